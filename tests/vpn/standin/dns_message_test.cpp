// What the TUN inbound reads of a DNS query from a program, and the answers
// it makes itself.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dns_message.h"
#include "support/dns_query.h"

namespace {

using tarvel::standin::answersDnsQuestion;
using tarvel::standin::dnsAddressQuery;
using tarvel::standin::readDnsAddresses;
using tarvel::standin::emptyDnsAnswer;
using tarvel::standin::readDnsQuestion;

// Type 28 is AAAA. The end is the offset just past the question: 12 header bytes, 11 for the name
// (1+4+1+4+1) and 4 for type and class give 27, the whole message.
TEST(DnsMessage, ReadsTheOneQuestionOfAQuery) {
    const std::vector<std::uint8_t> query = test_support::dns_query_message("sink.test", 28, 0x1234);
    const auto question = readDnsQuestion(query);
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->id, 0x1234);
    EXPECT_EQ(question->type, 28);
    EXPECT_EQ(question->end, query.size());
}

// Each case changes one thing in a copy of a good 27-byte query. Byte 2 holds the answer bit, byte
// 5 the low half of the question count, and byte 12 the first label's length. Cutting at 16 ends
// inside "sink"; cutting 3 from the end leaves one byte of the type.
TEST(DnsMessage, RefusesWhatIsNoPlainQuery) {
    const std::vector<std::uint8_t> good = test_support::dns_query_message("sink.test", 1, 7);
    const struct Case {
        const char* what;
        std::vector<std::uint8_t> message;
    } cases[] = {
        {"an answer", [&] { auto m = good; m[2] |= 0x80; return m; }()},
        {"two questions", [&] { auto m = good; m[5] = 2; return m; }()},
        {"no question", [&] { auto m = good; m[5] = 0; return m; }()},
        {"a name by pointer", [&] { auto m = good; m[12] = 0xc0; return m; }()},
        {"cut in the name", std::vector<std::uint8_t>(good.begin(), good.begin() + 16)},
        {"cut in the type", std::vector<std::uint8_t>(good.begin(), good.end() - 3)},
        {"a header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 12)},
        {"a name over 255 bytes", [] {
             std::string name;
             // Five labels of 60 take 61 bytes each, 305 in all, and "test" with the closing zero
             // brings 311. Each label is within DNS's limit of 63, so only the total is wrong.
             for (int i = 0; i < 5; ++i) name += std::string(60, 'a') + ".";
             return test_support::dns_query_message(name + "test", 1, 7);
         }()},
    };
    for (const Case& c : cases) EXPECT_FALSE(readDnsQuestion(c.message).has_value()) << c.what;
}

TEST(DnsMessage, EmptyAnswersKeepIdAndQuestionAndMarkTruncation) {
    const std::vector<std::uint8_t> query = test_support::dns_query_message("sink.test", 28, 0xbeef);
    const auto question = readDnsQuestion(query);
    ASSERT_TRUE(question.has_value());
    for (const bool truncated : {false, true}) {
        const std::vector<std::uint8_t> answer = emptyDnsAnswer(query, *question, truncated);
        // Header and question only, so the answer is exactly as long as the query.
        ASSERT_EQ(answer.size(), query.size());
        EXPECT_TRUE(answersDnsQuestion(answer, *question));
        // Bit 0x02 of byte 2 is the truncation flag, which tells a DNS client to ask again over
        // TCP.
        EXPECT_EQ((answer[2] & 0x02) != 0, truncated);
        EXPECT_EQ(answer[2] & 0x01, query[2] & 0x01); // recursion desired, as asked
        EXPECT_EQ(answer[3] & 0x0f, 0);               // no error
        EXPECT_EQ(answer[5], 1);                      // the question
        // Low bytes of the answer, authority and additional counts.
        EXPECT_EQ(answer[7] | answer[9] | answer[11], 0);
        EXPECT_TRUE(std::equal(query.begin() + 12, query.end(), answer.begin() + 12));
    }
    std::vector<std::uint8_t> other = emptyDnsAnswer(query, *question, false);
    // Turns the id 0xbeef into 0xbeee; an answer with the right question but another id must not
    // be taken.
    other[1] ^= 1;
    EXPECT_FALSE(answersDnsQuestion(other, *question));
    EXPECT_FALSE(answersDnsQuestion(query, *question)); // a query is no answer
}

TEST(DnsMessage, AsksForAddressesAndReadsTheARecordsOfTheAnswer) {
    const std::vector<std::uint8_t> query = dnsAddressQuery("doh.example.test", 0x0102);
    ASSERT_EQ(query, test_support::dns_query_message("doh.example.test", 1, 0x0102));
    // A name with an empty label gives an empty message, and that includes a trailing dot. The
    // next check does the same for a label of 64, one over the DNS limit.
    for (const char* bad : {"", ".test", "a..test", "test."}) EXPECT_TRUE(dnsAddressQuery(bad, 1).empty()) << bad;
    EXPECT_TRUE(dnsAddressQuery(std::string(64, 'a') + ".test", 1).empty());
    const auto question = readDnsQuestion(query);
    ASSERT_TRUE(question.has_value());

    // Two A records (the first by pointer to the question's name), an AAAA
    // between them that is skipped.
    std::vector<std::uint8_t> answer = query;
    // 0x81 marks an answer with recursion desired; 0x80 is recursion available with code 0, no
    // error. Byte 7 then announces three answer records.
    answer[2] = 0x81;
    answer[3] = 0x80;
    answer[7] = 3;
    // Appends one record: owner, type, class 1, a 60 second lifetime, data length and data. Only
    // the low length byte is filled, so the data must stay under 256 bytes. The owner c0 0c is a
    // pointer to offset 12, where the question's name starts.
    const auto record = [&](std::vector<std::uint8_t> owner, std::uint16_t type, std::vector<std::uint8_t> data) {
        answer.insert(answer.end(), owner.begin(), owner.end());
        answer.insert(answer.end(), {static_cast<std::uint8_t>(type >> 8), static_cast<std::uint8_t>(type), 0, 1, 0, 0,
                                     0, 60, 0, static_cast<std::uint8_t>(data.size())});
        answer.insert(answer.end(), data.begin(), data.end());
    };
    record({0xc0, 0x0c}, 1, {192, 0, 2, 7});
    record({0xc0, 0x0c}, 28, std::vector<std::uint8_t>(16, 1));
    // The owner here is "doh", not the name asked for, and its address still counts: the reader
    // does not compare owners with the question.
    record({3, 'd', 'o', 'h', 0}, 1, {192, 0, 2, 8});
    const auto addresses = readDnsAddresses(answer, *question);
    ASSERT_EQ(addresses.size(), 2u);
    EXPECT_EQ(addresses[0], (std::array<std::uint8_t, 4>{192, 0, 2, 7}));
    EXPECT_EQ(addresses[1], (std::array<std::uint8_t, 4>{192, 0, 2, 8}));

    // Cut inside the last record: the whole ones before it count.
    EXPECT_EQ(readDnsAddresses(std::vector<std::uint8_t>(answer.begin(), answer.end() - 2), *question).size(), 1u);
    // An error answer, or one to another query, gives none.
    std::vector<std::uint8_t> refused = answer;
    // Code 3, name error, in the low four bits. The three records are still there, so the code
    // alone must empty the result.
    refused[3] = 0x83;
    EXPECT_TRUE(readDnsAddresses(refused, *question).empty());
    std::vector<std::uint8_t> other = answer;
    other[0] ^= 1;
    EXPECT_TRUE(readDnsAddresses(other, *question).empty());
}

} // namespace
