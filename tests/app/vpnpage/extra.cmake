# The VPN page controller headless: a real node, the real connector over a
# recording VPN manager, a ping responder on a Unix socket, TCP and HTTP
# responders for the network check and the look-up.
set_target_properties(${TEST_TARGET} PROPERTIES AUTOMOC ON)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core Qt6::Network Qt6::Test PkgConfig::SODIUM mirelk_vpn)
