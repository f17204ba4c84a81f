/*
 * Follows the most recently changed log file and shows the lines added to it as model rows.
 * start() picks the file, moves to its end and starts a timer; each tick leads to parseTurn, which
 * reads chunks, cuts them at newlines and inserts the parsed rows as one batch. A long backlog is
 * spread over several short turns so that the event loop keeps running. Between turns, m_pending
 * holds the bytes not yet parsed.
 */
#include "utils/logs_manager.h"

#include "SRC/log_model.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

namespace {

constexpr int kRefreshIntervalMs = 1000;
constexpr qint64 kTurnMs = 20;
constexpr qint64 kReadChunk = 256 * 1024;
// The clock is read once per this many lines.
constexpr int kLinesPerClockRead = 256;
// Has to match the role of text_log, the fourth name given to setRoles; createFilterModel searches
// by it.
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

LogModel::LogModel(QObject* parent) : VariantModel(parent) {
    // These names must equal the strings in RowKeys, under which parseLine stores the values.
    setRoles({"date_time", "function_name", "memory_address", "text_log"});
}

LogModel::~LogModel() {
    m_timer.stop();
    m_file.close();
}

void LogModel::start() {
    if (m_started) return;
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
    // QDir::Time sorts the newest first, so this is the latest modified file.
    m_file.setFileName(files.first().absoluteFilePath());
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        qWarning().noquote() << "Cannot open file:" << m_file.errorString();
        return;
    }
    // Written before the read position moves to the end, so not shown.
    qDebug() << "File open";
    const qint64 end = m_file.size();
    // If the last byte is not a newline, the file ends in the middle of a line. The first piece
    // read later would be only the rest of that line, so parseTurn drops it.
    if (end > 0 && m_file.seek(end - 1)) {
        char last = '\n';
        m_dropFirstLine = m_file.getChar(&last) && last != '\n';
    }
    m_file.seek(end);
    connect(&m_timer, &QTimer::timeout, this, &LogModel::refresh);
    m_timer.start(kRefreshIntervalMs);
}

void LogModel::refresh() {
    // With a continuation already queued, running a turn here would leave two chains of turns
    // going.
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
            // No full line is left: drop the parsed bytes, keep the unfinished tail and read on.
            // After "ab\ncd", "cd" stays until its newline arrives, on a later tick if need be.
            m_pending.remove(0, position);
            position = 0;
            const QByteArray read = m_file.read(kReadChunk);
            if (read.isEmpty()) break;
            m_pending.append(read);
            continue;
        }
        // A view into m_pending, so it must be parsed before that buffer changes; the row holds
        // copies.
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
    m_pending.remove(0, position);
    insertBatch(static_cast<int>(rows().size()), std::move(batch));
    if (more) {
        m_turnScheduled = true;
        // The zero timer lets waiting events run before the next turn.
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
    // At least one message word is required: six fields with a level, five without.
    if (parts.size() <= firstWord) return std::nullopt;

    const QByteArrayView date = parts[0];
    const QByteArrayView time = parts[1];
    // Keeps two characters fewer than the date has: a ten-character date cuts 12:34:56.789 to
    // 12:34:56. The lower bound of 0 covers a one-character date.
    const qsizetype timeLength = std::min(time.size(), std::max<qsizetype>(0, date.size() - 2));
    QByteArray function = parts[fileField].toByteArray();
    // Cuts the seven characters of "[file:/", so "[file:/main.cpp:42]" ends up as "main.cpp:42".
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
    // Despite the key, this is the thread field, taken unchanged.
    row.insert(keys.memoryAddress, text(parts[fileField + 1]));
    row.insert(keys.textLog, QString::fromUtf8(message).trimmed());
    return row;
}

// The proxy belongs to parent; with a null parent the caller has to delete it.
QSortFilterProxyModel* LogModel::createFilterModel(QObject* parent) {
    auto* proxy = new QSortFilterProxyModel(parent);
    proxy->setSourceModel(this);
    proxy->setFilterRole(kTextLogRole);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // A regular expression set from QML brings its own case option; the
    // search stays case-blind whatever it says.
    connect(proxy, &QSortFilterProxyModel::filterCaseSensitivityChanged, proxy, [proxy](Qt::CaseSensitivity cs) {
        // This emits the signal again, but with CaseInsensitive, so the handler stops there.
        if (cs == Qt::CaseSensitive) proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    });
    return proxy;
}
