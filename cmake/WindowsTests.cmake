# The tests for Windows, built with the same compiler and run under Wine
# (CMAKE_CROSSCOMPILING_EMULATOR). GoogleTest is built from Debian's
# sources. The window tests run on Qt's offscreen platform as on Linux.
# Every test program is built and run, the window tests among them; the
# sources that need a Linux call are not built (listed with their reasons
# in the global property MIRUTE_WINDOWS_LEFT_OUT, printed at configure
# time; a reason holds no ';', which would split it).
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_library(mirute_test_support INTERFACE)
target_include_directories(mirute_test_support INTERFACE ${CMAKE_SOURCE_DIR})

# Sources that only Linux can run, with the reason.
set(linux_only_sources
  FullDiskTest.cpp     "mounts a small tmpfs to fill the disk"
  SummaryToolTest.cpp  "runs mirute-summary through fork and waitpid (the CSV bytes are compared by windows-test instead)"
  SoundBeeperTest.cpp  "its players are shell scripts and Linux's sound services; Windows plays through its own sound API")

# Qt's offscreen platform on Windows finds fonts in one folder only
# (QT_QPA_FONTDIR), not the system's: the IPA fonts the portable folder
# carries, in a folder of their own.
set(test_fonts ${CMAKE_BINARY_DIR}/test-fonts)
file(COPY /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
          /usr/share/fonts/opentype/ipafont-mincho/ipam.ttf /usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf
     DESTINATION ${test_fonts})

# mirute_run_test(target suffix variables...): the program run as one
# test (under Wine, a process per test case would cost a second each),
# named target and suffix, with these environment variables.
function(mirute_run_test target suffix)
  add_test(NAME ${target}${suffix} COMMAND ${target})
  set_tests_properties(${target}${suffix} PROPERTIES
    ENVIRONMENT "${ARGN}" ENVIRONMENT_MODIFICATION
    "QT_QPA_PLATFORM=set:offscreen;QT_QPA_FONTDIR=set:Z:${test_fonts}")
  add_dependencies(mirute_windows_tests ${target})
endfunction()

function(mirute_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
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
  if(T_GUI)
    add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/support/GuiMain.cpp ${sources})
    target_link_libraries(${name} PRIVATE Qt6::Test)
  else()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} mirute_test_support GTest::gtest GTest::gmock)
  mirute_run_test(${name} "")
endfunction()

add_custom_target(mirute_windows_tests)
foreach(layer records core problems seats answering soak ui app)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/${layer} ${CMAKE_BINARY_DIR}/tests/${layer})
endforeach()
add_dependencies(mirute_windows_tests mirute_soak)
set_property(GLOBAL APPEND PROPERTY MIRUTE_WINDOWS_LEFT_OUT
  "browser_page_tests, served_page_tests, webkit_page_tests: the page in Linux's browsers, the same page on every system (the page served by mirute.exe is checked by windows-test instead)"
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
