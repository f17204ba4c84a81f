# Paths of the build's programs and of the source tree for the tests and
# benchmarks. They reach the code as macros that read a file the build writes
# beside each program ("<program>.paths"), not as string literals: a compile
# then does not depend on the folder the tree was cloned into, and the
# compiler cache serves a fresh clone elsewhere as it serves this one.
#
#     mirelk_build_paths(<target> KEY VALUE [KEY VALUE ...])
#
# VALUE may hold generator expressions ($<TARGET_FILE:...>). In the code each
# KEY is a `const char*` expression.

add_library(mirelk_build_paths STATIC "${PROJECT_SOURCE_DIR}/tests/support/build_paths.cpp")
target_link_libraries(mirelk_build_paths PRIVATE mirelk_options)
target_include_directories(mirelk_build_paths PUBLIC "${PROJECT_SOURCE_DIR}/tests")

function(mirelk_build_paths target)
  set(_args ${ARGN})
  list(LENGTH _args _count)
  math(EXPR _odd "${_count} % 2")
  if(_count EQUAL 0 OR _odd)
    message(FATAL_ERROR "mirelk_build_paths(${target}): give KEY VALUE pairs")
  endif()
  while(_args)
    list(POP_FRONT _args _key _value)
    set_property(TARGET ${target} APPEND PROPERTY MIRELK_BUILD_PATHS "${_key}=${_value}")
    target_compile_definitions(${target} PRIVATE "${_key}=::test_support::build_path(\"${_key}\")")
  endwhile()
  get_property(_wired TARGET ${target} PROPERTY MIRELK_BUILD_PATHS_WIRED)
  if(_wired)
    return()
  endif()
  set_property(TARGET ${target} PROPERTY MIRELK_BUILD_PATHS_WIRED ON)
  target_link_libraries(${target} PRIVATE mirelk_build_paths)
  target_compile_options(${target} PRIVATE "SHELL:-include support/build_paths.h")
  # Object libraries (the benchmarks of the sanitizer build) are compiled,
  # never run: they need the macros, not the file.
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "EXECUTABLE")
    file(GENERATE OUTPUT "$<TARGET_FILE:${target}>.paths"
         CONTENT "$<JOIN:$<GENEX_EVAL:$<TARGET_PROPERTY:${target},MIRELK_BUILD_PATHS>>,\n>\n")
  endif()
endfunction()
