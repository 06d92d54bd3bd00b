# Posting purchase items through the data module into an empty and a large CompraItem table.
if(TARGET test_support)
    add_executable(dm_post_bench ${CMAKE_CURRENT_LIST_DIR}/dm_post.cpp)
    target_link_libraries(dm_post_bench PRIVATE dm test_support benchmark::benchmark)
    target_compile_definitions(dm_post_bench PRIVATE
        "ARDENTIA_SCHEMA_SQL=\"${CMAKE_SOURCE_DIR}/db/schema.sql\"")
    ardentia_link_fbclient(dm_post_bench)
endif()
