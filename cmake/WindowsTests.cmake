# The tests for Windows, built with the same compiler and run under Wine
# (CMAKE_CROSSCOMPILING_EMULATOR). GoogleTest is built from Debian's
# sources. The Qt for Windows here has no QtTest, so the window tests,
# which drive the windows through it, are not built; neither are the
# tests that need a Linux call (listed with their reasons in
# the global property MIRUTE_WINDOWS_LEFT_OUT, printed at configure time).
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_library(mirute_test_support INTERFACE)
target_include_directories(mirute_test_support INTERFACE ${CMAKE_SOURCE_DIR})

# Sources that only Linux can run, with the reason.
set(linux_only_sources
  FullDiskTest.cpp     "mounts a small tmpfs to fill the disk")

# One test per program: under Wine, a process per test case would cost
# a second each.
function(mirute_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  if(T_GUI OR "Qt6::Test" IN_LIST T_LIBS)
    set_property(GLOBAL APPEND PROPERTY MIRUTE_WINDOWS_LEFT_OUT "${name}: drives the windows through QtTest")
    return()
  endif()
  set(sources "")
  foreach(source IN LISTS T_SOURCES)
    list(FIND linux_only_sources ${source} at)
    if(at GREATER_EQUAL 0)
      math(EXPR why "${at} + 1")
      list(GET linux_only_sources ${why} reason)
      set_property(GLOBAL APPEND PROPERTY MIRUTE_WINDOWS_LEFT_OUT "${name}/${source}: ${reason}")
    else()
      list(APPEND sources ${source})
    endif()
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_LIBS} mirute_test_support GTest::gtest_main GTest::gtest GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  add_dependencies(mirute_windows_tests ${name})
endfunction()

add_custom_target(mirute_windows_tests)
foreach(layer records core problems seats answering soak)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/${layer} ${CMAKE_BINARY_DIR}/tests/${layer})
endforeach()
add_dependencies(mirute_windows_tests mirute_soak)
# Of the window layer, the served page's messages: read without a window.
add_subdirectory(${CMAKE_SOURCE_DIR}/tests/ui/browser ${CMAKE_BINARY_DIR}/tests/ui/browser)
set_property(GLOBAL APPEND PROPERTY MIRUTE_WINDOWS_LEFT_OUT
  "tests/ui (but for the page's messages), tests/app (window, viewer, scaling, start-up tests): drive the windows through QtTest"
  "browser_page_tests: the page in Linux's Chromium against a scripted socket; the page served by mirute.exe is checked by windows-test instead"
  "tests/app/summary: runs mirute-summary through fork and waitpid; the CSV bytes are compared by windows-test instead"
  "layer_tests: reads the source tree, the same on every platform")
# Qt's own dialogs in Japanese from the portable folder: run there by
# scripts/windows-dialog-check.sh.
add_executable(toolkit_words_check ${CMAKE_SOURCE_DIR}/tools/ToolkitWordsCheck.cpp)
target_link_libraries(toolkit_words_check PRIVATE mirute_summary_window_code mirute_platform)
add_dependencies(mirute_windows_tests toolkit_words_check)
get_property(left_out GLOBAL PROPERTY MIRUTE_WINDOWS_LEFT_OUT)
foreach(item IN LISTS left_out)
  message(STATUS "Not built for Windows: ${item}")
endforeach()
