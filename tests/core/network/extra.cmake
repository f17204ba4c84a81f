# Network tests: Qt test helpers may declare QObjects of their own.
set_target_properties(${TEST_TARGET} PROPERTIES AUTOMOC ON)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core Qt6::Network Qt6::WebSockets)
