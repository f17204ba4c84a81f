// The log page's model on the log file the logger writes in the test's data
// folder (the process's current directory, set by main.cpp).

#include "utils/logs_manager.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SRC/client/log_filter_model.h"
#include "SRC/client/log_model.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTextLog = Qt::UserRole + 4;
// The search budget of the cases over many rows: the tests' build matches a
// hundred thousand rows in about the program's own budget.
constexpr qint64 kSlowBuildBudgetMs = 2000;

bool spinUntil(const std::function<bool()>& done, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

QStringList texts(const VariantModel& model) {
    QStringList out;
    for (const QVariantMap& row : model.rows()) out << row.value(QStringLiteral("text_log")).toString();
    return out;
}

// A log file of "another run", newer than the logger's own, written by hand.
class ForeignLog {
public:
    explicit ForeignLog(const std::string& head = {}) : m_path(fs::path("logs") / "zz-other-run.log") {
        fs::create_directories("logs");
        write(head);
        fs::last_write_time(m_path, fs::file_time_type::clock::now() + std::chrono::hours(1));
    }
    ~ForeignLog() { fs::remove(m_path); }
    void write(const std::string& text) {
        std::ofstream out(m_path, std::ios::app | std::ios::binary);
        out << text;
    }
    std::string name() const { return m_path.filename().string(); }

private:
    fs::path m_path;
};

} // namespace

TEST(LogModel, LinesBecomeRowsByTheLoggersLineForm) {
    struct Case {
        const char* line;
        bool shown;
        const char* dateTime;
        const char* function;
        const char* thread;
        const char* text;
    };
    const std::vector<Case> cases{
        {"2025.01.31 08:15:02.047 [Info] [file:/example:118] [main] Section  added", true, "2025.01.31 08:15:02",
         "example:118", "[main]", "Section added"},
        {"2025.01.31 08:15:02.047 [Warning] [file:/net.cpp:9] [8812]   spaced   out  ", true, "2025.01.31 08:15:02",
         "net.cpp:9", "[8812]", "spaced out"},
        // Level 0 has no level field: the fields are found all the same.
        {"2025.01.31 08:15:02.047 [file:/example:0] [main] File open", true, "2025.01.31 08:15:02", "example:0",
         "[main]", "File open"},
        {"2025.01.31 08:15:02.047 [file:/example:0] [main] Word", true, "2025.01.31 08:15:02", "example:0", "[main]",
         "Word"},
        {"2025.01.31 08:15:02.047 [Info] [file:/example:118] [main] ", false, "", "", "", ""},
        {"2025.01.31 08:15:02.047 [file:/example:0] [main]", false, "", "", "", ""},
        {"", false, "", "", "", ""},
        {"    ", false, "", "", "", ""},
        {"continuation of a message", false, "", "", "", ""},
        // Not of the logger's form: read by position, as tagged lines are.
        {"a b c [file:/x.cpp:1]] [7] one two", true, "a ", "x.cpp:1", "[7]", "one two"},
        {"2025.01.31 08:15:02.047 [Info] [file:/ünï.cpp:3] [main] ärger ☃", true, "2025.01.31 08:15:02", "ünï.cpp:3",
         "[main]", "ärger ☃"},
    };
    for (const Case& c : cases) {
        const QByteArray line(c.line);
        const auto row = LogModel::parseLine(line);
        ASSERT_EQ(row.has_value(), c.shown) << c.line;
        if (!row) continue;
        EXPECT_EQ(row->size(), 4) << c.line;
        EXPECT_EQ(row->value("date_time").toString().toStdString(), c.dateTime) << c.line;
        EXPECT_EQ(row->value("function_name").toString().toStdString(), c.function) << c.line;
        EXPECT_EQ(row->value("memory_address").toString().toStdString(), c.thread) << c.line;
        EXPECT_EQ(row->value("text_log").toString().toStdString(), c.text) << c.line;
    }
}

TEST(LogModel, FollowsTheLoggersFileFromStart) {
    LOG_MESSAGE(LogLevel::Info, "[Test] before the model exists");
    LogModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 1), "date_time");
    EXPECT_EQ(model.roleNames().value(kTextLog), "text_log");
    model.start();
    ASSERT_TRUE(LogsManager::instance().log_file_open());
    EXPECT_EQ(LogsManager::instance().base_name(), "mirelk");
    const std::string logFile = LogsManager::instance().log_file_path();
    LOG_MESSAGE(LogLevel::Info, "[Test] written after start");
    LOG_MESSAGE(LogLevel::None, "[Test] untagged after start");

    // The one-second timer brings the lines in.
    ASSERT_TRUE(spinUntil([&] { return model.rowCount() >= 2; }));
    EXPECT_EQ(texts(model), (QStringList{"[Test] written after start", "[Test] untagged after start"}));
    const QVariantMap first = model.get(0);
    EXPECT_EQ(first.value("memory_address").toString(), "[main]");
    EXPECT_TRUE(first.value("function_name").toString().startsWith("log_model_test.cpp:"));
    EXPECT_EQ(first.value("date_time").toString().size(), 19);

    // A second start changes nothing and reopens nothing.
    model.start();
    EXPECT_EQ(LogsManager::instance().log_file_path(), logFile);
    model.clear();
    LOG_MESSAGE(LogLevel::Warning, "[Test] after clear");
    model.refresh();
    EXPECT_EQ(texts(model), QStringList{"[Test] after clear"});
}

TEST(LogModel, FollowsTheNewestFileAndWaitsForUnfinishedLines) {
    const std::string line = "2025.01.31 08:15:02.047 [Info] [file:/example:118] [main] ";
    // The file ends in the middle of a line when the model starts.
    ForeignLog log(line + "old line\n" + line + "begun before");
    LogModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.start();
    log.write(" start\n" + line + "Sec");
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0); // the tail of the old line is dropped, the new one not finished
    log.write("tion added\n");
    model.refresh();
    EXPECT_EQ(texts(model), QStringList{"Section added"});
    EXPECT_EQ(inserted.count(), 1);

    // A backlog arrives in a few insertions of many rows each.
    std::string backlog;
    for (int i = 0; i < 20000; ++i) backlog += line + "row " + std::to_string(i) + "\n";
    log.write(backlog);
    inserted.clear();
    model.refresh();
    // The model tester checks every insertion, which under a loaded sanitizer
    // run takes seconds for this many rows.
    ASSERT_TRUE(spinUntil([&] { return model.rowCount() == 20001; }, 60000));
    EXPECT_GE(inserted.count(), 1);
    EXPECT_LT(inserted.count(), 200);
    EXPECT_EQ(model.get(20000).value("text_log").toString(), "row 19999");
    EXPECT_EQ(model.count(), 20001);
}

TEST(LogModel, TheProxySearchesTheMessageCaseBlind) {
    ForeignLog log;
    LogModel model;
    model.start();
    std::unique_ptr<QSortFilterProxyModel> proxy(model.createFilterModel(nullptr));
    QAbstractItemModelTester tester(proxy.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(proxy->filterRole(), kTextLog);
    log.write("2025.01.31 08:15:02.047 [Info] [file:/section.cpp:1] [main] Section added\n"
              "2025.01.31 08:15:02.047 [Info] [file:/other.cpp:1] [main] peer SECTION synced\n"
              "2025.01.31 08:15:02.047 [Info] [file:/section.cpp:2] [main] nothing here\n");
    model.refresh();
    ASSERT_EQ(model.rowCount(), 3);
    // As a pattern text and as a regular expression with its own (case-sensitive) options.
    for (const QRegularExpression& pattern : {QRegularExpression("sect.on"), QRegularExpression("SECT.ON")}) {
        proxy->setFilterRegularExpression(pattern);
        ASSERT_EQ(proxy->rowCount(), 2); // the file name holds "section" too, but only the message counts
        EXPECT_EQ(proxy->index(1, 0).data(kTextLog).toString(), "peer SECTION synced");
        proxy->setFilterRegularExpression(QString());
        EXPECT_EQ(proxy->rowCount(), 3);
    }
    proxy->setFilterRegularExpression(QStringLiteral("added"));
    EXPECT_EQ(proxy->rowCount(), 1);
}

// Past its limit the model keeps the newest rows, each read one insertion and
// one removal, and its first row says that older ones went.
TEST(LogModel, PastItsLimitTheNewestRowsStayAndTheFirstRowSaysSo) {
    ForeignLog log;
    constexpr int kLimit = 10;
    LogModel model(nullptr, kLimit);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.start();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    const auto write = [&](int from, int to) {
        std::string text;
        for (int i = from; i < to; ++i)
            text += "2025.01.31 08:15:02.047 [Info] [file:/a.cpp:1] [main] line " + std::to_string(i) + "\n";
        log.write(text);
        inserted.clear();
        removed.clear();
        model.refresh();
    };
    const auto expectNewest = [&](int last) {
        ASSERT_EQ(model.rowCount(), kLimit);
        EXPECT_TRUE(model.get(0).value("text_log").toString().startsWith("Older lines were dropped"));
        EXPECT_EQ(model.get(0).value("date_time").toString(), "");
        for (int row = 1; row < kLimit; ++row)
            EXPECT_EQ(model.get(row).value("text_log").toString(),
                      QStringLiteral("line %1").arg(last - (kLimit - 1) + row));
    };
    write(0, 8);
    EXPECT_EQ(model.rowCount(), 8);
    EXPECT_EQ(removed.count(), 0);
    write(8, 13); // past the limit: the note takes the oldest row's place
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    expectNewest(12);
    write(13, 40); // more than the limit in one read: the ones that would go at once never come
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    expectNewest(39);
    model.clear();
    write(40, 42);
    EXPECT_EQ(texts(model), (QStringList{"line 40", "line 41"}));
}

// The search the log page types: case-blind on the message only, and a
// pattern that does not compile leaves the search in force.
TEST(LogFilterModel, TheSearchIsCaseBlindOnTheMessageAndABadPatternKeepsThePrevious) {
    VariantModel source(nullptr, {"date_time", "function_name", "memory_address", "text_log"});
    source.append({{"function_name", "section.cpp:1"}, {"text_log", "Section added"}});
    source.append({{"function_name", "other.cpp:1"}, {"text_log", "peer SECTION synced"}});
    source.append({{"function_name", "section.cpp:2"}, {"text_log", "nothing here"}});
    LogFilterModel proxy;
    proxy.setSourceModel(&source);
    proxy.setFilterRole(kTextLog);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    struct Step {
        const char* typed;
        bool refused;
        int rows; // shown after the step
    };
    const std::vector<Step> steps{
        {"section", false, 2}, // lower case finds upper case; the file names hold it too, but only messages count
        {".", false, 3},
        {"sect(", true, 3},       // an unmatched parenthesis: the previous search stays
        {"other.cpp", false, 0},  // a source file's name is not searched
        {"nothing[", true, 0},
        {"", false, 3},
        {"SYNCED$", false, 1},
        {"(*LIMIT_MATCH=99999999)x", true, 1}, // options of its own are not taken
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        const QString before = proxy.search();
        const QString error = proxy.applySearch(QString::fromUtf8(step.typed));
        EXPECT_EQ(!error.isEmpty(), step.refused) << error.toStdString();
        EXPECT_EQ(proxy.search(), step.refused ? before : QString::fromUtf8(step.typed));
        EXPECT_EQ(proxy.rowCount(), step.rows);
    }
    // Rows that come later are searched as they come.
    source.append({{"text_log", "later synced"}});
    EXPECT_EQ(proxy.rowCount(), 2);
}

// Over many rows the held rows are matched on several threads: the rows shown
// are exactly those whose message matches, in their order, whatever share of
// the rows each thread took; rows that come later are matched as they come.
// A plain text is found without the expression engine, and finds exactly
// what the expression finds: also the letters that fold to the ASCII ones
// (the Kelvin sign, the long s), not the Turkish dotted I, and a message that
// is a number.
TEST(LogFilterModel, OverManyRowsTheSearchShowsExactlyTheMatchingRowsInOrder) {
    VariantModel source(nullptr, {"date_time", "function_name", "memory_address", "text_log"});
    QVariantList rows;
    const QStringList words{QStringLiteral("Section"),       QStringLiteral("peer"),
                            QStringLiteral("\u00c4rger"),    QStringLiteral("\u00e4rger"),
                            QStringLiteral("sync"),          QStringLiteral("\u212aelvin"),
                            QStringLiteral("mi\u017f\u017fing"), QStringLiteral("\u0130stanbul")};
    constexpr int kRows = 20011;
    for (int i = 0; i < kRows; ++i)
        rows.append(QVariantMap{
            {"function_name", QStringLiteral("section.cpp")},
            {"text_log", i % 1000 == 7 ? QVariant(i * 10)
                                       : QVariant(QStringLiteral("%1 %2 from %3").arg(words[i % words.size()]).arg(i).arg(i % 97))}});
    source.appends(rows);
    LogFilterModel proxy(nullptr, kSlowBuildBudgetMs);
    proxy.setSourceModel(&source);
    proxy.setFilterRole(kTextLog);
    const auto expected = [&](const QString& pattern) {
        QStringList out;
        const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : texts(source))
            if (pattern.isEmpty() || re.match(text).hasMatch()) out << text;
        return out;
    };
    const auto shown = [&] {
        QStringList out;
        for (int r = 0; r < proxy.rowCount(); ++r) out << proxy.index(r, 0).data(kTextLog).toString();
        return out;
    };
    for (const char* typed : {"section", "SECTION 1", "\u00e4rger", "^peer \\d*7 ", "from 96$", "2047|2048|4095|4096",
                              "", "nothing like this", "KELVIN", "missing", "istanbul", "s 1", "70", "sync"}) {
        const QString pattern = QString::fromUtf8(typed);
        SCOPED_TRACE(typed);
        ASSERT_EQ(proxy.applySearch(pattern), "");
        EXPECT_EQ(shown(), expected(pattern));
    }
    source.append({{"text_log", "sync later"}});
    source.append({{"text_log", "not this one"}});
    EXPECT_EQ(shown(), expected(QStringLiteral("sync")));
    EXPECT_EQ(shown().constLast(), "sync later");
}

// A pattern with nested repetition backtracks without end on long lines; over
// many rows the search gives up within its budget and the previous one stays.
TEST(LogFilterModel, ASearchThatBacktracksWithoutEndIsUndoneAndThePreviousStays) {
    // Many rows are matched on several threads before the proxy filters;
    // fewer than that are matched by the proxy itself, under the same budget.
    struct Source {
        int rows;
        qint64 budgetMs;
    };
    for (const Source& held : {Source{100000, kSlowBuildBudgetMs}, Source{8000, 200}}) {
        SCOPED_TRACE(held.rows);
        VariantModel source(nullptr, {"date_time", "function_name", "memory_address", "text_log"});
        QVariantList rows;
        const QString line = QString(40, QLatin1Char('a')) + QLatin1Char('!');
        for (int i = 0; i < held.rows; ++i)
            rows.append(QVariantMap{{"text_log", i % 1000 == 0 ? QStringLiteral("marker") : line}});
        source.appends(rows);
        LogFilterModel proxy(nullptr, held.budgetMs);
        proxy.setSourceModel(&source);
        proxy.setFilterRole(kTextLog);
        ASSERT_EQ(proxy.applySearch("marker"), "");
        ASSERT_EQ(proxy.rowCount(), held.rows / 1000);
        // Each line alone would take 2^40 steps; the cap ends each, the budget the whole.
        const QString error = proxy.applySearch("(a+)+$");
        EXPECT_EQ(error, "This search takes too long");
        EXPECT_EQ(proxy.search(), "marker");
        EXPECT_EQ(proxy.rowCount(), held.rows / 1000);
        EXPECT_EQ(proxy.index(0, 0).data(kTextLog).toString(), "marker");
    }
}
