# The program folder: a copy of it anywhere is an installation.
set(TESSARO_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)

# Everything that belongs in the program folder hangs on this target.
add_custom_target(programs ALL)

# tessaro_library(<name> SOURCES <file>... LINKS <target>... QT <module>...): one layer. QT names
# the Qt modules that the layer itself uses; it gets those of the layers it links as well. Only a
# layer that names Widgets has windows. Each layer reuses the precompiled header of what it names:
# that of platform/ui for Widgets, of platform for Gui, and of base for the rest, which use no more
# than Qt Core and Network.
function(tessaro_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS;QT")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    list(TRANSFORM arg_QT PREPEND Qt6:: OUTPUT_VARIABLE qt_targets)
    target_link_libraries(${name} PUBLIC ${arg_LINKS} ${qt_targets})

    set(modules Core ${arg_QT})
    foreach(link IN LISTS arg_LINKS)
        if(TARGET ${link})
            get_target_property(linked ${link} TESSARO_QT)
            if(linked)
                list(APPEND modules ${linked})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES modules)
    list(SORT modules)
    if("Widgets" IN_LIST modules AND NOT "Widgets" IN_LIST arg_QT)
        message(FATAL_ERROR "${name} links a layer with windows, so it must name Qt Widgets")
    endif()
    set_target_properties(${name} PROPERTIES TESSARO_QT "${modules}")
    list(JOIN modules " " shown)
    message(STATUS "Layer ${name}: Qt ${shown}")

    if("Widgets" IN_LIST arg_QT)
        set(header platform_ui)
    elseif("Gui" IN_LIST arg_QT)
        set(header platform)
    else()
        set(header base)
    endif()
    if(NOT name STREQUAL header)
        target_precompile_headers(${name} REUSE_FROM ${header})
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
