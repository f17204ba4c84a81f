# The running tests load the stand-in through the in-process backend.
add_dependencies(${TEST_TARGET} tarvel-vpn-core)
mirelk_build_paths(${TEST_TARGET} MIRELK_VPN_CORE "$<TARGET_FILE:tarvel-vpn-core>")
