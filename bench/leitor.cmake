# The tag reader reading every field of a document with many groups.
add_executable(leitor_bench ${CMAKE_CURRENT_LIST_DIR}/leitor.cpp)
target_link_libraries(leitor_bench PRIVATE nfe benchmark::benchmark benchmark::benchmark_main)
