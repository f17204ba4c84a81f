# libFuzzer targets, one per decoder: tests/fuzz/<name>.cpp becomes
# fuzz_<name> (in <build>/fuzz), with its seed corpus in
# tests/fuzz/corpus/<name>/. Targets named app_* fuzz the application's
# decoders and link its library as well; service_* link the VPN service's.
# Needs clang (CC=clang CXX=clang++); the whole
# build is then instrumented for coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer. scripts/fuzz.sh configures, builds and runs it.
#
# Included before the libraries are added, so that the flags reach them; the
# targets themselves are added once the directory is processed.

option(MIRELK_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only)" OFF)

if(MIRELK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MIRELK_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  if(MIRELK_SANITIZE)
    message(FATAL_ERROR "MIRELK_FUZZ brings its own sanitizers; configure it with MIRELK_SANITIZE=OFF")
  endif()

  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
  # libstdc++ 12 offers std::source_location only to compilers with the
  # builtin clang 14 lacks.
  add_compile_options(
    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/tests/fuzz/support/source_location_shim.h>")

  function(mirelk_add_fuzz_targets)
    file(GLOB _fuzz_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/fuzz/*.cpp")
    foreach(_source IN LISTS _fuzz_sources)
      get_filename_component(_name "${_source}" NAME_WE)
      add_executable(fuzz_${_name} "${_source}")
      target_include_directories(fuzz_${_name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/fuzz")
      target_link_libraries(fuzz_${_name} PRIVATE mirelk_options mirelk_core tarvel_vpn_standin)
      if(_name MATCHES "^app_")
        target_link_libraries(fuzz_${_name} PRIVATE mirelk_app)
      endif()
      # Targets named service_* fuzz the VPN service's request handling and pipe.
      if(_name MATCHES "^service_")
        target_link_libraries(fuzz_${_name} PRIVATE tarvel_vpn_service)
      endif()
      target_link_options(fuzz_${_name} PRIVATE -fsanitize=fuzzer)
      set_target_properties(fuzz_${_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL mirelk_add_fuzz_targets)
endif()
