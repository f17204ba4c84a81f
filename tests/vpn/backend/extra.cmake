# The backend runs against the scripted cores of tests/tools and the stand-in.
add_dependencies(${TEST_TARGET} mirelk_scripted_vpn_core mirelk_scripted_vpn_core_no_stop_all tarvel-vpn-core)
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
mirelk_build_paths(${TEST_TARGET}
  MIRELK_SCRIPTED_CORE "$<TARGET_FILE:mirelk_scripted_vpn_core>"
  MIRELK_SCRIPTED_CORE_NO_STOP_ALL "$<TARGET_FILE:mirelk_scripted_vpn_core_no_stop_all>"
  MIRELK_VPN_CORE "$<TARGET_FILE:tarvel-vpn-core>")
