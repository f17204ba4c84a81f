# The settings store and the paths are Qt's.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core)
