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

#include "SRC/log_model.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTextLog = Qt::UserRole + 4;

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
