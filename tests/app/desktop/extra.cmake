# Fake desktop services on the tests' own message bus.
set_target_properties(${TEST_TARGET} PROPERTIES AUTOMOC ON)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::DBus)
