# Posting purchase items through the data module into an empty and a large CompraItem table.
if(TARGET test_support)
    ardentia_database_bench(dm_post dm)
endif()
