# kr_add_test(<name> SOURCES ... [LIBS ...] [GUI] [GMOCK])
# A GoogleTest executable registered with ctest; GMOCK links the mocking library as well. Tests without
# GUI carry the label "headless", window tests (GUI: only in the GUI build) the label "gui"; both run with
# QT_QPA_PLATFORM=offscreen. The shared helpers are the target `testkit` (tests/testkit).
function(kr_add_test name)
    cmake_parse_arguments(T "GUI;GMOCK" "" "SOURCES;LIBS" ${ARGN})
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
    gtest_discover_tests(${name}
        PROPERTIES LABELS "${labels}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()
