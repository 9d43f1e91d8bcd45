find_package(GTest CONFIG REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)

file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(quillon_test_support STATIC ${support_sources})
target_include_directories(quillon_test_support PUBLIC tests)
target_link_libraries(quillon_test_support PUBLIC quillon_app GTest::gmock OpenSSL::SSL PkgConfig::HttpLib)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(REMOVE_ITEM test_sources ${support_sources})
add_executable(quillon_tests ${test_sources})
target_link_libraries(quillon_tests PRIVATE quillon_test_support GTest::gmock_main)
add_dependencies(quillon_tests quillon)
set_property(SOURCE tests/support/folders.cpp PROPERTY COMPILE_DEFINITIONS
    QUILLON_PROJECT_FOLDER="${PROJECT_SOURCE_DIR}")

# Most cases take less time than starting a process, so each process runs a share of them.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
math(EXPR shards "2 * ${cores}")
math(EXPR last_shard "${shards} - 1")
foreach(shard RANGE ${last_shard})
    add_test(NAME shard_${shard} COMMAND quillon_tests --gtest_brief=1)
    set_tests_properties(shard_${shard} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}"
        TIMEOUT 900)
endforeach()
