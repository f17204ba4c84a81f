# The connector talks HTTP through Qt's network module and seals keys with
# libsodium; its role tests run the VPN manager over a recording backend.
set_target_properties(${TEST_TARGET} PROPERTIES AUTOMOC ON)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core Qt6::Network Qt6::Test PkgConfig::SODIUM mirelk_vpn)
# One case runs an exit on the stand-in core in-process.
add_dependencies(${TEST_TARGET} tarvel-vpn-core)
mirelk_build_paths(${TEST_TARGET} MIRELK_VPN_CORE "$<TARGET_FILE:tarvel-vpn-core>")
