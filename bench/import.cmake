# The purchase import of a large invoice into an empty and a large database, against the raw
# cost of inserting the same rows.
if(TARGET test_support AND TARGET purchase_import)
    ardentia_database_bench(import purchase_import)
    target_compile_definitions(import_bench PRIVATE
        "ARDENTIA_FIXTURES=\"${CMAKE_SOURCE_DIR}/tests/fixtures\"")
endif()
