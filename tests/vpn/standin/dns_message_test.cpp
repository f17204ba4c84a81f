// What the TUN inbound reads of a DNS query from a program, and the answers
// it makes itself.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "dns_message.h"
#include "support/dns_query.h"

namespace {

using tarvel::standin::answersDnsQuestion;
using tarvel::standin::emptyDnsAnswer;
using tarvel::standin::readDnsQuestion;

TEST(DnsMessage, ReadsTheOneQuestionOfAQuery) {
    const std::vector<std::uint8_t> query = test_support::dns_query_message("sink.test", 28, 0x1234);
    const auto question = readDnsQuestion(query);
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->id, 0x1234);
    EXPECT_EQ(question->type, 28);
    EXPECT_EQ(question->end, query.size());
}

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
        ASSERT_EQ(answer.size(), query.size());
        EXPECT_TRUE(answersDnsQuestion(answer, *question));
        EXPECT_EQ((answer[2] & 0x02) != 0, truncated);
        EXPECT_EQ(answer[2] & 0x01, query[2] & 0x01); // recursion desired, as asked
        EXPECT_EQ(answer[3] & 0x0f, 0);               // no error
        EXPECT_EQ(answer[5], 1);                      // the question
        EXPECT_EQ(answer[7] | answer[9] | answer[11], 0);
        EXPECT_TRUE(std::equal(query.begin() + 12, query.end(), answer.begin() + 12));
    }
    std::vector<std::uint8_t> other = emptyDnsAnswer(query, *question, false);
    other[1] ^= 1;
    EXPECT_FALSE(answersDnsQuestion(other, *question));
    EXPECT_FALSE(answersDnsQuestion(query, *question)); // a query is no answer
}

} // namespace
