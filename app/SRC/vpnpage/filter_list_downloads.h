#pragma once

// The local copies of the VPN's filter lists: one rule-set file per list in
// the filter folder, with its entity tag in a sidecar file whose time says
// when the list was last checked. A round asks the servers for the lists
// that are missing or not checked for a day (every list when forced), with
// the stored tag so that an unchanged list costs a 304. Files are written
// off the GUI thread: the body first, then the tag, each through a
// temporary file, so a failed save never hides the old list behind a new
// tag. A body that is no rule set, or too large, replaces nothing.

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QThread;

class FilterListDownloads : public QObject {
    Q_OBJECT

public:
    static constexpr int kFreshSeconds = 86400;
    static constexpr int kTransferTimeoutMs = 120000;
    static constexpr qint64 kMaxBodyBytes = qint64{32} << 20;
    static constexpr int kMaxEtagBytes = 256;

    struct Status {
        int present = 0; // lists whose file exists
        int lists = 0;
        QString size;      // of the present files together; empty when none
        QString updatedAt; // the newest file's time; empty when none
    };

    explicit FilterListDownloads(QObject* parent = nullptr);
    ~FilterListDownloads() override;

    // Starts a round for these lists; `completion` replaces the one before
    // and runs once, when the last reply of all running rounds is handled,
    // with whether a round saved a new body.
    void download(const QStringList& urls, bool force, std::function<void(bool)> completion);
    int pending() const { return m_pending; }

    // The folder's files of these lists.
    static Status status(const QStringList& urls);
    static QVariantList details(const QStringList& urls);

    static QString folder();
    static QString ruleSetPath(const QString& url);
    // An entity tag worth keeping: 1..256 bytes, no control bytes.
    static bool isKeptEtag(const QByteArray& etag);
    static QString dataSize(qint64 bytes);

private:
    class Transfers;

    // Back on this thread once a reply's files are written.
    void finishReply(bool saved);

    std::unique_ptr<QThread> m_thread; // made on first use; ended and joined by the destructor
    Transfers* m_transfers = nullptr;  // lives on m_thread, deleted there when it ends
    int m_pending = 0;
    bool m_changed = false;
    std::function<void(bool)> m_completion;
};
