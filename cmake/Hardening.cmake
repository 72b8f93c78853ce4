# Builds that look for memory errors and undefined behaviour.
#
#   EPURE_SANITIZE=ON  everything is built with AddressSanitizer (leak
#                      detection included) and UndefinedBehaviorSanitizer;
#                      the test suite then runs under them.
#   EPURE_FUZZ=ON      (clang only) the libFuzzer targets under fuzz/ are
#                      added, and every library is instrumented for them.
#                      Build them with `cmake --build DIR --target fuzzers`.
option(EPURE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(EPURE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

set(EPURE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

if(EPURE_SANITIZE OR EPURE_FUZZ)
  add_compile_options(${EPURE_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
  # The sanitizers' reports need file and line, nothing more: line tables
  # alone build a fifth faster than full debugging information.
  add_compile_options($<$<CXX_COMPILER_ID:Clang>:-gline-tables-only>)
endif()

if(EPURE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "EPURE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage for the fuzzer in every library; the targets add the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# A target that no fuzz target links (the windows, the program, the tests)
# goes without the fuzzer's coverage, which there only costs build time.
function(epure_without_fuzzer_coverage target)
  if(EPURE_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
endfunction()

# Called at the end of the top-level CMakeLists, once the layers exist.
function(epure_add_hardening_targets)
  if(EPURE_FUZZ)
    add_subdirectory(${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_BINARY_DIR}/fuzz)
  endif()
endfunction()
