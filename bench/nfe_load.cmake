# Loading NF-e files into the document model, against pugixml on the same files.
find_package(pugixml REQUIRED)
add_executable(nfe_load_bench ${CMAKE_CURRENT_LIST_DIR}/nfe_load.cpp)
target_link_libraries(nfe_load_bench PRIVATE nfe test_helpers benchmark::benchmark pugixml::pugixml)
