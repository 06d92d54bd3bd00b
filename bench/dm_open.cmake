# Opening qrCompraItem over an empty and a large CompraItem table.
if(TARGET test_support)
    ardentia_database_bench(dm_open dm)
endif()
