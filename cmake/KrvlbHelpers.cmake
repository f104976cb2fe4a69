# kr_add_test(<name> SOURCES ... [LIBS ...] [GUI] [GMOCK] [SHARDS n] [EACH_CASE])
# A GoogleTest executable registered with ctest as one test, or as n tests that each run a share of its
# cases (GoogleTest's sharding) where the cases take long. One process per executable keeps the start-up
# of the window layer and the sanitizers' exit checks to one per executable. GMOCK links the mocking
# library as well. EACH_CASE registers every case as a test of its own, in a process of its own, for an
# executable whose cases do not yet run one after another. Tests without GUI carry the label "headless",
# window tests (GUI: only in the GUI build) the label "gui"; both run with QT_QPA_PLATFORM=offscreen. The
# shared helpers are the target `testkit` (tests/testkit).
function(kr_add_test name)
    cmake_parse_arguments(T "GUI;GMOCK;EACH_CASE" "SHARDS" "SOURCES;LIBS" ${ARGN})
    if(T_GUI AND NOT KRVLB_GUI)
        return()
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    if(T_GMOCK)
        target_link_libraries(${name} PRIVATE GTest::gmock)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(T_GUI)
        set(labels gui)
    else()
        set(labels headless)
    endif()
    if(T_EACH_CASE)
        gtest_discover_tests(${name} PROPERTIES LABELS "${labels}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            DISCOVERY_TIMEOUT 60)
        return()
    endif()
    if(NOT T_SHARDS)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES LABELS "${labels}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
        return()
    endif()
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
        add_test(NAME ${name}.${i} COMMAND ${name})
        set_tests_properties(${name}.${i} PROPERTIES LABELS "${labels}"
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}")
    endforeach()
endfunction()
