# MIRUTE_FUZZ=ON builds the libFuzzer targets in fuzz/ (target mirute_fuzz).
# The libraries they test are built with coverage and the sanitizers too.
option(MIRUTE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(MIRUTE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MIRUTE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -UNDEBUG)
  add_link_options(-fsanitize=address,undefined)
endif()
