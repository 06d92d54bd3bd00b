# Reading the items of documents with 1, 50 and 990 items.
add_executable(nfe_items_bench ${CMAKE_CURRENT_LIST_DIR}/nfe_items.cpp)
target_link_libraries(nfe_items_bench PRIVATE nfe benchmark::benchmark)
