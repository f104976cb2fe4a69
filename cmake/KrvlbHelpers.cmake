# The time limits of the tests, all of them here. They are far above need (a run of the program takes a
# second or two) for the sanitizer build on a two-core machine that runs a second build beside it, and
# they nest: a run of the program inside a test is stopped after KR_RUN_TIMEOUT, so that the test says
# which run hung before its own limit ends it (KR_TEST_TIMEOUT; KR_LONG_TEST_TIMEOUT for a test of two
# such runs). The tests get the run's limit in seconds as KR_RUN_SECONDS: in their environment (scripts)
# and compiled in (testkit: KRVLB_RUN_SECONDS).
set(KR_RUN_TIMEOUT 900)
set(KR_TEST_TIMEOUT 1800)
set(KR_LONG_TEST_TIMEOUT 3600)

# kr_add_isolated_test(<name> <seconds> COMMAND...): a ctest test that runs in a world of its own
# (tests/testkit/isolated.sh: its own home, XDG folders, temporary and working folder, no display), with
# a time limit (one of the limits above).
function(kr_add_isolated_test name seconds)
    add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/testkit/isolated.sh ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${seconds} ENVIRONMENT "KR_RUN_SECONDS=${KR_RUN_TIMEOUT}")
endfunction()

# kr_add_test(<name> SOURCES ... [LIBS ...] [GUI] [GMOCK] [PROGRAM] [SHARDS n])
# A GoogleTest executable registered with ctest as one test, or as n tests that each run a share of its
# cases (GoogleTest's sharding) where the cases take long. One process per executable keeps the start-up
# of the window layer and the sanitizers' exit checks to one per executable. GMOCK links the mocking
# library as well. Tests without GUI carry the label "headless", window tests (GUI: only in the GUI build)
# the label "gui"; each runs in a world of its own (kr_add_isolated_test) with QT_QPA_PLATFORM=offscreen.
# The shared helpers are the target `testkit` (tests/testkit). PROGRAM marks a test of the program as a whole (label "program"); the others are the
# libraries' tests, which the target `krvlb_release` leaves out.
function(kr_add_test name)
    cmake_parse_arguments(T "GUI;GMOCK;PROGRAM" "SHARDS" "SOURCES;LIBS" ${ARGN})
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
    if(T_PROGRAM)
        list(APPEND labels program)
    else()
        set_property(GLOBAL APPEND PROPERTY KRVLB_UNIT_TESTS ${name})
    endif()
    if(NOT T_SHARDS)
        kr_add_isolated_test(${name} ${KR_TEST_TIMEOUT} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES LABELS "${labels}")
        return()
    endif()
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
        kr_add_isolated_test(${name}.${i} ${KR_TEST_TIMEOUT} $<TARGET_FILE:${name}>)
        set_tests_properties(${name}.${i} PROPERTIES LABELS "${labels}")
        set_property(TEST ${name}.${i} APPEND PROPERTY ENVIRONMENT
                     "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}")
    endforeach()
endfunction()

# kr_add_release_target(): the target `krvlb_release`, everything the build makes but the libraries' tests:
# the program, every library and tool, the benchmarks and the tests of the program as a whole. The release
# build of scripts/test builds it; the libraries' tests run in the sanitizer build.
function(kr_collect_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        kr_collect_targets(${sub} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kr_add_release_target)
    kr_collect_targets(${PROJECT_SOURCE_DIR} targets)
    get_property(unit_tests GLOBAL PROPERTY KRVLB_UNIT_TESTS)
    add_custom_target(krvlb_release)
    foreach(t ${targets})
        get_target_property(type ${t} TYPE)
        if(NOT t IN_LIST unit_tests AND type MATCHES "EXECUTABLE|LIBRARY" AND NOT type STREQUAL "INTERFACE_LIBRARY")
            add_dependencies(krvlb_release ${t})
        endif()
    endforeach()
endfunction()
