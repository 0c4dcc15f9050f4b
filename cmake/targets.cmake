# The program folder: a copy of it anywhere is an installation.
set(TESSARO_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)

# Everything that belongs in the program folder hangs on this target.
add_custom_target(programs ALL)

# tessaro_library(<name> SOURCES <file>... LINKS <target>...): one layer.
function(tessaro_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(NOT name STREQUAL "platform")
        target_precompile_headers(${name} REUSE_FROM platform)
    endif()
endfunction()

# tessaro_program(<name> <library>): the folder's main.cpp, built into the program folder.
function(tessaro_program name library)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESSARO_PROGRAM_DIR})
    add_dependencies(programs ${name})
endfunction()

# tessaro_test(<name> SOURCES <file>... LINKS <target>...): the tests of one layer. CTest runs each
# case in a process of its own, labelled with the name.
function(tessaro_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE test_main ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM test_support)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name})
endfunction()

# tessaro_benchmark(<name> SOURCES <file>... LINKS <target>...): build/bench/<name>, for ./run bench.
function(tessaro_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name}_bench ${arg_SOURCES})
    target_link_libraries(${name}_bench PRIVATE bench_main ${arg_LINKS})
    target_precompile_headers(${name}_bench REUSE_FROM test_support)
    set_target_properties(${name}_bench PROPERTIES OUTPUT_NAME ${name})
    add_dependencies(benchmarks ${name}_bench)
endfunction()
