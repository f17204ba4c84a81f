/*
 * Tests a hash over a multiset of strings, whose state is a row of 16-bit lanes that adding and
 * removing elements raise and lower modulo 65536. The first tests use only the class and compare
 * states, their bytes and their digests. The last ones compare it with fixed digests and with a
 * state and digest rebuilt through the external b3sum program, which reads its input from files in
 * a scratch folder.
 */
#include "utils/lattice_hash.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Utils::LatticeHash;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDomain = "vector-lthash16";

// Starts from the empty state and adds one element at a time, so an empty list gives the empty
// state and a repeated element counts each time.
LatticeHash of(const std::vector<std::string>& elements) {
    LatticeHash hash;
    for (const auto& element : elements) hash.add(element);
    return hash;
}

class LatticeHashFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device device;
        // The process id and a random number keep test processes that run at once out of each
        // other's folder.
        m_dir = fs::temp_directory_path() /
                ("mirelk_lthash_" + std::to_string(::getpid()) + "_" + std::to_string(device()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failed cleanup there instead of throwing.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    fs::path write(const std::string& name, const std::string& content) const {
        const fs::path path = m_dir / name;
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before b3sum reads it.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // b3sum's output for the file, `length` bytes long, raw.
    std::string b3sum(const fs::path& path, std::size_t length) const {
        const fs::path out = m_dir / "out";
        const std::string command = std::string(MIRELK_B3SUM) + " --raw --length " + std::to_string(length) + " '" +
                                    path.string() + "' > '" + out.string() + "'";
        // A failed command gives an empty string, which the size assertions in the test turn into
        // a failure.
        if (std::system(command.c_str()) != 0) return {};
        return read(out);
    }

    fs::path m_dir;
};

} // namespace

TEST(LatticeHash, TheOrderOfAddingDoesNotMatter) {
    const LatticeHash forward = of({"alpha", "beta", "gamma", "beta"});
    const LatticeHash backward = of({"beta", "gamma", "beta", "alpha"});
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.bytes(), backward.bytes());
    EXPECT_EQ(forward.digest(kDomain), backward.digest(kDomain));
}

TEST(LatticeHash, RemovingWhatWasAddedGivesTheEarlierState) {
    const LatticeHash empty;
    LatticeHash hash = of({"kept"});
    const LatticeHash kept = hash;
    hash.add("row 1");
    hash.add("row 2");
    EXPECT_NE(hash, kept);
    hash.remove("row 1");
    EXPECT_EQ(hash, of({"kept", "row 2"}));
    // A replacement: the old form out, the new one in.
    hash.remove("row 2");
    hash.add("row 2, renamed");
    EXPECT_EQ(hash, of({"row 2, renamed", "kept"}));
    hash.remove("row 2, renamed");
    EXPECT_EQ(hash, kept);
    hash.remove("kept");
    EXPECT_EQ(hash, empty);
    EXPECT_EQ(hash.bytes(), std::string(LatticeHash::state_size, '\0'));
    // Removing before adding wraps round and comes back.
    hash.remove("absent");
    // A lane at 0 minus 5 becomes 65531, and adding 5 again gives 65536, which is 0 modulo 65536.
    hash.add("absent");
    EXPECT_EQ(hash, empty);
}

TEST(LatticeHash, DifferentMultisetsGiveDifferentDigests) {
    struct Case {
        std::vector<std::string> one, other;
    };
    // The pairs include a repeated element against a single one, no element against one empty
    // string, and one string against its two halves.
    const std::vector<Case> cases = {
        {{"a"}, {"b"}},
        {{"a", "a"}, {"a"}},
        {{"a", "b"}, {"a", "a"}},
        {{}, {""}},
        {{"ab"}, {"a", "b"}},
        {{"a", "b", "c"}, {"a", "b", "d"}},
        {{std::string("\0", 1)}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.one.size() << " against " << c.other.size() << " elements");
        EXPECT_NE(of(c.one), of(c.other));
        EXPECT_NE(of(c.one).digest(kDomain), of(c.other).digest(kDomain));
    }
    // The domain separates uses of one state.
    EXPECT_NE(of({"a"}).digest(kDomain), of({"a"}).digest("other-use"));
    // One domain is a prefix of the other, but the length hashed in front of it, 2 against 1,
    // already tells them apart.
    EXPECT_NE(of({"a"}).digest("ab"), of({"a"}).digest("a"));
}

TEST(LatticeHash, StateBytesRoundTripAndOtherLengthsAreRefused) {
    const LatticeHash hash = of({"x", "y"});
    const auto again = LatticeHash::from_bytes(hash.bytes());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, hash);
    EXPECT_FALSE(LatticeHash::from_bytes(hash.bytes().substr(1)));
    EXPECT_FALSE(LatticeHash::from_bytes(hash.bytes() + "z"));
    EXPECT_FALSE(LatticeHash::from_bytes({}));
}

// Worked out with b3sum and separate arithmetic: the lanes of "alpha" plus
// twice those of "beta", then the digest over the length-prefixed domain
// and the state.
TEST(LatticeHash, KnownAnswers) {
    EXPECT_EQ(LatticeHash().digest(kDomain), "f9d8f663688c7ee3c5f1750c929e3fb2167b4c316f7913af87fcd11776813064");
    EXPECT_EQ(of({"alpha", "beta", "beta"}).digest(kDomain),
              "b4cd77d4ca3b94190606dc1d4222e56fe56fbf903a24fdcefae94ef8fe11b687");
}

TEST_F(LatticeHashFiles, AgreesWithAnIndependentBlake3) {
    // 3000 bytes span more than one 1024-byte BLAKE3 chunk. The two-byte element needs its
    // explicit length, since it starts with a zero byte.
    const std::vector<std::string> elements = {"alpha", "beta", std::string(3000, 'r'), std::string("\0\xff", 2), ""};
    std::vector<unsigned> sum(LatticeHash::lane_count, 0);
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const std::string output = b3sum(write("element" + std::to_string(e), elements[e]), LatticeHash::state_size);
        ASSERT_EQ(output.size(), LatticeHash::state_size);
        for (std::size_t i = 0; i < LatticeHash::lane_count; ++i) {
            const auto low = static_cast<unsigned char>(output[2 * i]);
            const auto high = static_cast<unsigned char>(output[2 * i + 1]);
            // Lanes are little-endian: bytes 0x34 0x12 give 52 + 256 * 18 = 4660. The modulo wraps
            // the sum as 16-bit arithmetic does, so 65535 + 2 gives 1.
            sum[i] = (sum[i] + low + 256u * high) % 65536u;
        }
    }
    std::string state;
    for (const unsigned lane : sum) {
        state.push_back(static_cast<char>(lane % 256));
        state.push_back(static_cast<char>(lane / 256));
    }
    const LatticeHash hash = of(elements);
    EXPECT_EQ(hash.bytes(), state);

    // The digest input is the domain length in four little-endian bytes, here 15, 0, 0, 0, then
    // the domain, then the state.
    const std::string prefixed = std::string{static_cast<char>(kDomain.size()), 0, 0, 0} + std::string(kDomain) + state;
    const std::string digest = b3sum(write("state", prefixed), 32);
    ASSERT_EQ(digest.size(), 32u);
    std::string hex;
    for (const char byte : digest) {
        static constexpr char kDigits[] = "0123456789abcdef";
        hex.push_back(kDigits[static_cast<unsigned char>(byte) >> 4]);
        hex.push_back(kDigits[static_cast<unsigned char>(byte) & 0x0F]);
    }
    EXPECT_EQ(hash.digest(kDomain), hex);
}
