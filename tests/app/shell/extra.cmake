# The settings store and the paths are Qt's.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core)
# The install step of the build tree, for the desktop entry it installs.
target_compile_definitions(${TEST_TARGET} PRIVATE MIRELK_CMAKE="${CMAKE_COMMAND}")
mirelk_build_paths(${TEST_TARGET} MIRELK_BUILD_DIR "${CMAKE_BINARY_DIR}")
