/*
 * Follows the newest .log file in the logs folder and turns its lines into model rows. After
 * start() a one-second timer calls refresh(), which runs parseTurn(): it reads chunks into
 * m_pending, cuts them at newlines, gives the lines to parseLine() and inserts the resulting rows
 * as one batch, after which dropOldest() enforces the row limit. A turn that runs out of time
 * queues its own continuation, and m_turnScheduled keeps the timer's calls out until that has run.
 */
#include "utils/logs_manager.h"

#include "SRC/client/log_model.h"

#include "SRC/client/log_filter_model.h"

#include <QDebug>
#include <algorithm>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace {

constexpr int kRefreshIntervalMs = 1000;
constexpr qint64 kTurnMs = 20;
constexpr qint64 kReadChunk = 256 * 1024;
// The clock is read once per this many lines.
constexpr int kLinesPerClockRead = 256;
// createFilterModel() filters on this role. "text_log" is the fourth name given to setRoles(), so
// check this number when that list changes.
constexpr int kTextLogRole = Qt::UserRole + 4;

// The row keys, made once and shared by every row.
struct RowKeys {
    QString dateTime = QStringLiteral("date_time");
    QString functionName = QStringLiteral("function_name");
    QString memoryAddress = QStringLiteral("memory_address");
    QString textLog = QStringLiteral("text_log");
};
const RowKeys& rowKeys() {
    static const RowKeys keys;
    return keys;
}

QString text(QByteArrayView bytes) { return QString::fromUtf8(bytes); }

} // namespace

// At least two rows are kept, so that the note about dropped lines still leaves room for one real
// line.
LogModel::LogModel(QObject* parent, int maxRows) : VariantModel(parent), m_maxRows(std::max(2, maxRows)) {
    setRoles({"date_time", "function_name", "memory_address", "text_log"});
}

LogModel::~LogModel() {
    m_timer.stop();
    m_file.close();
}

void LogModel::start() {
    if (m_started) return;
    // Set before the checks below, so a start that finds no folder or file is not tried again by a
    // later call.
    m_started = true;
    LogsManager::instance().enable_file_output();

    const QString folder = QDir::currentPath() + QStringLiteral("/logs");
    const QDir dir(folder);
    if (!dir.exists()) {
        qWarning().noquote() << "Folder does not exist:" << folder;
        return;
    }
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.log")}, QDir::Files | QDir::NoSymLinks, QDir::Time);
    if (files.isEmpty()) {
        qWarning().noquote() << "No .log files found in" << folder;
        return;
    }
    m_file.setFileName(files.first().absoluteFilePath());
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        qWarning().noquote() << "Cannot open file:" << m_file.errorString();
        return;
    }
    // Written before the read position moves to the end, so not shown.
    qDebug() << "File open";
    const qint64 end = m_file.size();
    // The last byte tells whether the file ends inside a line. If it is not a newline, the next
    // bytes read will be the rest of that line, and parseTurn() skips them.
    if (end > 0 && m_file.seek(end - 1)) {
        char last = '\n';
        m_dropFirstLine = m_file.getChar(&last) && last != '\n';
    }
    m_file.seek(end);
    connect(&m_timer, &QTimer::timeout, this, &LogModel::refresh);
    m_timer.start(kRefreshIntervalMs);
}

void LogModel::refresh() {
    // While a continuation is queued it will read the new data itself, so the timer has nothing to
    // add.
    if (!m_file.isOpen() || m_turnScheduled) return;
    parseTurn();
}

void LogModel::parseTurn() {
    m_turnScheduled = false;
    QElapsedTimer clock;
    clock.start();
    QList<QVariantMap> batch;
    qsizetype position = 0;
    bool more = false;
    int sinceClockRead = 0;
    for (;;) {
        const qsizetype newline = m_pending.indexOf('\n', position);
        if (newline < 0) {
            // No whole line is left, so the parsed part is cut off and the unfinished tail moves
            // to the front, where the next chunk completes it.
            m_pending.remove(0, position);
            position = 0;
            const QByteArray read = m_file.read(kReadChunk);
            if (read.isEmpty()) break;
            m_pending.append(read);
            continue;
        }
        // A view into m_pending, valid only until the buffer changes; parseLine() copies what it
        // keeps.
        const QByteArrayView line(m_pending.constData() + position, newline - position);
        position = newline + 1;
        if (m_dropFirstLine) {
            m_dropFirstLine = false;
            continue;
        }
        if (auto row = parseLine(line)) batch.push_back(std::move(*row));
        if (++sinceClockRead == kLinesPerClockRead) {
            sinceClockRead = 0;
            if (clock.elapsed() >= kTurnMs) {
                more = true;
                break;
            }
        }
    }
    // Needed when the clock ended the loop, so that the next turn does not parse these lines
    // again. After a read that gave nothing, position is 0 and nothing is removed.
    m_pending.remove(0, position);
    // Rows that would go at once are not inserted at all.
    const qsizetype room = m_maxRows - 1;
    if (batch.size() > room) batch.erase(batch.begin(), batch.end() - room);
    insertBatch(static_cast<int>(rows().size()), std::move(batch));
    dropOldest();
    if (more) {
        m_turnScheduled = true;
        QTimer::singleShot(0, this, &LogModel::parseTurn);
    }
}

std::optional<QVariantMap> LogModel::parseLine(QByteArrayView line) {
    // Fields are separated by single spaces; runs of spaces count as one.
    QList<QByteArrayView> parts;
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype end = start;
        while (end < line.size() && line[end] != ' ') ++end;
        if (end > start) parts.push_back(line.sliced(start, end - start));
        start = end + 1;
    }
    // A line is "date time [Level] [file:/name:line] [thread] message"; the
    // level field is missing at level 0.
    const bool untagged = parts.size() >= 3 && parts[2].startsWith("[file:/");
    const qsizetype fileField = untagged ? 2 : 3;
    const qsizetype firstWord = fileField + 2;
    // At least one message word is required: five parts without a level field, six with one.
    if (parts.size() <= firstWord) return std::nullopt;

    const QByteArrayView date = parts[0];
    const QByteArrayView time = parts[1];
    // The time is cut to two characters less than the date's length: beside a ten-character date,
    // "12:34:56.789" becomes "12:34:56".
    const qsizetype timeLength = std::min(time.size(), std::max<qsizetype>(0, date.size() - 2));
    QByteArray function = parts[fileField].toByteArray();
    // Seven is the length of "[file:/", so "[file:/main.cpp:42]" ends up as "main.cpp:42".
    function.remove(0, std::min<qsizetype>(7, function.size()));
    function.replace("]", "");

    QByteArray message;
    for (qsizetype i = firstWord; i < parts.size(); ++i) {
        if (i > firstWord) message.append(' ');
        message.append(parts[i]);
    }

    const RowKeys& keys = rowKeys();
    QVariantMap row;
    row.insert(keys.dateTime, text(date) + QLatin1Char(' ') + text(time.first(timeLength)));
    row.insert(keys.functionName, QString::fromUtf8(function));
    row.insert(keys.memoryAddress, text(parts[fileField + 1]));
    row.insert(keys.textLog, QString::fromUtf8(message).trimmed());
    return row;
}

LogFilterModel* LogModel::createFilterModel(QObject* parent) {
    auto* proxy = new LogFilterModel(parent);
    proxy->setSourceModel(this);
    proxy->setFilterRole(kTextLogRole);
    return proxy;
}

void LogModel::clear() {
    // The note goes with the other rows, so the next overflow has to write a new one.
    m_dropped = false;
    VariantModel::clear();
}

void LogModel::dropOldest() {
    const int excess = static_cast<int>(rows().size()) - m_maxRows;
    if (excess <= 0) return;
    if (!m_dropped) {
        // The oldest row becomes the note, so the count stays at the limit.
        m_dropped = true;
        const RowKeys& keys = rowKeys();
        set(0, keys.dateTime.toUtf8(), QString());
        set(0, keys.functionName.toUtf8(), QString());
        set(0, keys.memoryAddress.toUtf8(), QString());
        set(0, keys.textLog.toUtf8(), tr("Older lines were dropped from this view; the log file keeps them."));
    }
    // Row 0 is the note and stays. With a limit of 5 and 7 rows, excess is 2: rows 1 and 2 go,
    // leaving the note and the four newest.
    remove(1, excess);
}
