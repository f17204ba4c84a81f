# Each namespace of the chain runs the core driver of tests/tools.
add_dependencies(${TEST_TARGET} mirelk_vpn_core_driver tarvel-vpn-core)
mirelk_build_paths(${TEST_TARGET}
  MIRELK_VPN_CORE "$<TARGET_FILE:tarvel-vpn-core>"
  MIRELK_VPN_CORE_DRIVER "$<TARGET_FILE:mirelk_vpn_core_driver>")
# The filter list case downloads its list as the application does.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_app Qt6::Network)
