# The VPN manager (a Qt library) on a recording backend, and real chains of
# managers, one manager driver per network namespace, on the stand-in core.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_vpn Qt6::Core)
add_dependencies(${TEST_TARGET} mirelk_vpn_manager_driver mirelk_vpn_core_driver tarvel-vpn-core)
mirelk_build_paths(${TEST_TARGET}
  MIRELK_VPN_CORE "$<TARGET_FILE:tarvel-vpn-core>"
  MIRELK_VPN_CORE_DRIVER "$<TARGET_FILE:mirelk_vpn_core_driver>"
  MIRELK_VPN_MANAGER_DRIVER "$<TARGET_FILE:mirelk_vpn_manager_driver>")
