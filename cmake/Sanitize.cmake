# MIRUTE_SANITIZE=ON builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, assertions on, so the whole test suite runs
# under them. Any finding stops the program: a test that shows one fails.
option(MIRUTE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(MIRUTE_SANITIZE)
  set(_mirute_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # -O1 keeps the instrumented build quick to compile and run. The standard
  # library's own checks catch an index past a std::array or std::vector,
  # which AddressSanitizer misses inside one object (a seat's Slots).
  add_compile_options(${_mirute_san} -O1 -UNDEBUG -D_GLIBCXX_ASSERTIONS)
  add_link_options(${_mirute_san})
  foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
    string(REPLACE "-DNDEBUG" "" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()
