#pragma once

// The log page's model: it follows the log file the logger writes during this
// run and turns every line written after start() into a row of four texts.
// It holds the newest rows only: past its limit the oldest go, and the first
// row then says so.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QTimer>
#include <QVariantMap>

#include <optional>

#include "utils/variant_model.h"

class LogFilterModel;

class LogModel : public VariantModel {
    Q_OBJECT

public:
    // About a day of a busy node's logging.
    static constexpr int kDefaultMaxRows = 200000;

    explicit LogModel(QObject* parent = nullptr, int maxRows = kDefaultMaxRows);
    ~LogModel() override;

    // First call only: opens the logger's file output and follows the newest
    // log file from its current end.
    Q_INVOKABLE void start();

    // The row of one logger line (without its line end), or nothing for a
    // line that is skipped: empty, or with an empty message.
    static std::optional<QVariantMap> parseLine(QByteArrayView line);

    // The proxy the log page searches: filtered on "text_log", case-blind.
    LogFilterModel* createFilterModel(QObject* parent);

    // Removes every row; lines written afterwards still come.
    Q_INVOKABLE void clear();

public slots:
    // Reads what was appended since the last read; a backlog is parsed in
    // turns of about 20 ms, each one insertion, so the GUI stays responsive.
    void refresh();

private:
    void parseTurn();
    // Drops the oldest rows past the limit, in one removal.
    void dropOldest();

    QFile m_file;
    QTimer m_timer;
    bool m_started = false;
    // Read but not yet parsed; ends with the unfinished tail of a line that
    // is still being written, which waits for its newline.
    QByteArray m_pending;
    // The first line after start() began before it: its head is not shown,
    // so neither is its tail.
    bool m_dropFirstLine = false;
    bool m_turnScheduled = false;
    int m_maxRows;
    // The first row is the note that older rows were dropped.
    bool m_dropped = false;
};
