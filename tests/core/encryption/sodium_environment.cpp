// The node initialises libsodium once at start; the tests do it here.

#include <gtest/gtest.h>
#include <sodium.h>

namespace {

class SodiumEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};

[[maybe_unused]] testing::Environment* const sodium_environment =
    testing::AddGlobalTestEnvironment(new SodiumEnvironment);

} // namespace
