# The purchase search over 100,000 purchases, and the start-up up to the main window shown.
if(TARGET test_support)
    ardentia_database_bench(search windows)
endif()
