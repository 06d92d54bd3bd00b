# The purchase search over 100,000 purchases, and the start-up up to the main window shown.
if(TARGET test_support)
    add_executable(search_bench ${CMAKE_CURRENT_LIST_DIR}/search.cpp)
    target_link_libraries(search_bench PRIVATE windows test_support benchmark::benchmark)
    target_compile_definitions(search_bench PRIVATE
        "ARDENTIA_SCHEMA_SQL=\"${CMAKE_SOURCE_DIR}/db/schema.sql\"")
    ardentia_link_fbclient(search_bench)
endif()
