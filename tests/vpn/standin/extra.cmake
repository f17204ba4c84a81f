# The running tests load the stand-in through the in-process backend.
add_dependencies(${TEST_TARGET} tarvel-vpn-core)
target_compile_definitions(${TEST_TARGET} PRIVATE MIRELK_VPN_CORE="$<TARGET_FILE:tarvel-vpn-core>")
