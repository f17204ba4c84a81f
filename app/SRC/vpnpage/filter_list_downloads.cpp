/*
 * Fetches rule sets over HTTP on a worker thread and reports on the copies held on disk. download
 * picks the lists to ask for and queues them to Transfers, which checks each reply and writes the
 * body and tag on that thread, then queues finishReply back to the owner. m_pending and m_changed
 * have no lock, so download must be called on the owner's own thread. status and details read only
 * the files and need no download before them.
 */
#include "SRC/vpnpage/filter_list_downloads.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QThread>
#include <QUrl>

#include "filter_settings.h"
#include "singbox_filter_rules.h"

namespace {

const QString kNever = QStringLiteral("never");
const QString kNone = QString(QChar(0x2014));

// The file at path is replaced only by commit. A short write, as on a full disk, is cancelled and
// leaves the old content in place.
bool saveAtomically(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString shortTime(const QDateTime& time) { return QLocale().toString(time, QLocale::ShortFormat); }

} // namespace

// The network manager and the replies, on the downloads' own thread: each
// body is read and written there; the owner hears of each reply's end.
class FilterListDownloads::Transfers : public QObject {
public:
    struct Get {
        QNetworkRequest request;
        QString path;
        QString etagPath;
    };

    explicit Transfers(FilterListDownloads* owner) : m_owner(owner) {}

    void start(const QList<Get>& gets) {
        // Made here and not in the constructor, which runs on the owner's thread: a child object
        // has to be created on the thread its parent lives on.
        if (!m_network) m_network = new QNetworkAccessManager(this);
        for (const Get& get : gets) {
            QNetworkReply* reply = m_network->get(get.request);
            // A body beyond the bound is not read to its end.
            connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
                // Aborting ends the reply with an error and still emits finished, so onReply runs
                // and the reply is counted as handled.
                if (received > kMaxBodyBytes) reply->abort();
            });
            // The lambda holds its own copy of get, since the list is gone by the time the reply
            // ends.
            connect(reply, &QNetworkReply::finished, this, [this, reply, get] { onReply(reply, get); });
        }
    }

private:
    void onReply(QNetworkReply* reply, const Get& get) {
        // This only schedules the deletion; store can still read the reply below.
        reply->deleteLater();
        const bool saved = store(reply, get.path, get.etagPath);
        // Queued to the owner's thread; dropped when the owner is gone.
        FilterListDownloads* owner = m_owner;
        // Sent for failed and unchanged replies too, because finishReply counts replies and not
        // saves.
        QMetaObject::invokeMethod(owner, [owner, saved] { owner->finishReply(saved); }, Qt::QueuedConnection);
    }

    // Returns true only when a new body was written. A 304 gives false, although it may rewrite
    // the tag file.
    static bool store(QNetworkReply* reply, const QString& path, const QString& etagPath) {
        if (reply->error() != QNetworkReply::NoError) {
            qDebug() << "Filter list download failed:" << reply->url().toString() << reply->errorString();
            return false;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QByteArray etag = reply->rawHeader("ETag").trimmed();
        if (!isKeptEtag(etag)) etag.clear();
        bool saved = false;
        if (status == 304) {
            qDebug() << "Filter list unchanged:" << path;
        } else {
            // One byte beyond the bound is asked for, so that a body of exactly 33554432 bytes
            // passes while a longer one shows itself by its size.
            const QByteArray body = reply->read(kMaxBodyBytes + 1);
            if (body.size() > kMaxBodyBytes || !body.startsWith("SRS")) {
                qDebug() << "Filter list is no rule set, kept the old one:" << path;
                return false;
            }
            saved = saveAtomically(path, body);
            if (saved)
                qDebug() << "Filter list saved:" << path;
            else
                qDebug() << "Filter list could not be saved:" << path;
            // A new body without a tag of its own must not keep the old tag.
            if (saved && etag.isEmpty()) QFile::remove(etagPath);
            // The tag on disk still describes the old body, so it is left untouched when the new
            // body was not written.
            if (!saved) return false;
        }
        QByteArray kept = etag;
        if (kept.isEmpty() && status == 304) {
            // Unchanged and no tag sent: the stored one still holds.
            QFile old(etagPath);
            if (old.open(QIODevice::ReadOnly)) kept = old.read(kMaxEtagBytes + 1).trimmed();
        }
        // After a 304 this often writes the same tag again. The write still matters: it renews the
        // sidecar's modification time, which download measures against kFreshSeconds.
        if (isKeptEtag(kept)) saveAtomically(etagPath, kept);
        return saved;
    }

    FilterListDownloads* m_owner;
    QNetworkAccessManager* m_network = nullptr; // Qt child, made on this thread
};

FilterListDownloads::FilterListDownloads(QObject* parent) : QObject(parent) {}

FilterListDownloads::~FilterListDownloads() {
    if (!m_thread) return;
    // The transfers (and any reply still running) go with the thread's end.
    m_thread->quit();
    // Destroying a QThread that still runs is fatal in Qt, so the destructor blocks here before
    // m_thread is released.
    m_thread->wait();
}

QString FilterListDownloads::folder() { return QString::fromStdString(tarvel::vpn::filterListsFolder()); }

QString FilterListDownloads::ruleSetPath(const QString& url) {
    return QString::fromStdString(tarvel::vpn::filterRuleSetPath(folder().toStdString(), url.toStdString()));
}

bool FilterListDownloads::isKeptEtag(const QByteArray& etag) {
    if (etag.isEmpty() || etag.size() > kMaxEtagBytes) return false;
    for (const char c : etag) {
        // Read as unsigned, so that bytes from 0x80 up are kept; as a signed char they would be
        // negative and fall under the 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

// Binary units with two decimals: 1536 bytes becomes 1.50 KiB, with the locale's decimal sign.
QString FilterListDownloads::dataSize(qint64 bytes) {
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
}

void FilterListDownloads::download(const QStringList& urls, bool force, std::function<void(bool)> completion) {
    m_completion = std::move(completion);
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("FilterLists"));
        // Made without a parent, because Qt does not move an object that has one to another
        // thread.
        m_transfers = new Transfers(this);
        m_transfers->moveToThread(m_thread.get());
        // Qt still carries out deferred deletions after finished is emitted, so the transfers and
        // their network manager are destroyed on the worker thread.
        connect(m_thread.get(), &QThread::finished, m_transfers, &QObject::deleteLater);
        m_thread->start();
    }
    QDir().mkpath(folder());
    QList<Transfers::Get> gets;
    for (const QString& url : urls) {
        const QString path = ruleSetPath(url);
        const QString etagPath = path + QStringLiteral(".etag");
        const QFileInfo ruleSet(path);
        const QFileInfo sidecar(etagPath);
        // A list checked 3600 seconds ago is skipped, one checked 90000 seconds ago is asked for.
        // A list whose server sends no usable tag has no sidecar and is therefore fetched in every
        // round.
        if (!force && ruleSet.exists() && sidecar.exists() &&
            sidecar.lastModified().secsTo(QDateTime::currentDateTime()) < kFreshSeconds)
            continue;

        QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
        request.setTransferTimeout(kTransferTimeoutMs);
        // The tag is sent only while the rule set itself exists. With a leftover tag alone the
        // server could answer 304 and there would be no file to use.
        if (ruleSet.exists()) {
            QFile tag(etagPath);
            if (tag.open(QIODevice::ReadOnly)) {
                const QByteArray value = tag.read(kMaxEtagBytes + 1).trimmed();
                if (isKeptEtag(value)) request.setRawHeader("If-None-Match", value);
            }
        }
        gets.append({request, path, etagPath});
    }
    // This round adds no reply to wait for, so completion is not called here. If an earlier round
    // is still running, its last reply calls the completion set above.
    if (gets.isEmpty()) {
        qDebug() << "Filter lists are fresh, nothing to check";
        return;
    }
    // Added and not assigned, since an earlier round may be unfinished: with 2 replies outstanding
    // and 3 new requests, the completion waits for 5.
    m_pending += static_cast<int>(gets.size());
    Transfers* transfers = m_transfers;
    QMetaObject::invokeMethod(transfers, [transfers, gets] { transfers->start(gets); }, Qt::QueuedConnection);
}

void FilterListDownloads::finishReply(bool saved) {
    if (saved) m_changed = true;
    if (--m_pending > 0) return;
    m_pending = 0;
    // m_changed gathers the saves of all rounds that overlapped; it is copied and cleared so that
    // the next round starts from false.
    const bool changed = m_changed;
    m_changed = false;
    if (m_completion) m_completion(changed);
}

FilterListDownloads::Status FilterListDownloads::status(const QStringList& urls) {
    Status result;
    result.lists = static_cast<int>(urls.size());
    qint64 total = 0;
    QDateTime latest;
    for (const QString& url : urls) {
        const QFileInfo file(ruleSetPath(url));
        if (!file.exists()) continue;
        ++result.present;
        total += file.size();
        if (!latest.isValid() || file.lastModified() > latest) latest = file.lastModified();
    }
    if (result.lists == 0) return result;
    result.size = dataSize(total);
    if (latest.isValid()) result.updatedAt = shortTime(latest);
    return result;
}

QVariantList FilterListDownloads::details(const QStringList& urls) {
    QVariantList rows;
    for (const QString& url : urls) {
        const QString path = ruleSetPath(url);
        const QFileInfo file(path);
        const QFileInfo sidecar(path + QStringLiteral(".etag"));
        uint version = 0;
        QFile head(path);
        // A file that is missing, shorter than four bytes or without the "SRS" mark is listed with
        // version 0.
        if (head.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = head.read(4);
            if (bytes.size() == 4 && bytes.startsWith("SRS")) version = static_cast<unsigned char>(bytes.at(3));
        }
        const bool present = file.exists();
        // The name leaves out the first seven characters of the file name. The checked time comes
        // from the sidecar, because a 304 leaves the rule set's own time as it was.
        rows.append(QVariantMap{{QStringLiteral("url"), url},
                                {QStringLiteral("name"), file.fileName().mid(7)},
                                {QStringLiteral("present"), present},
                                {QStringLiteral("size"), present ? dataSize(file.size()) : kNone},
                                {QStringLiteral("srsVersion"), version},
                                {QStringLiteral("downloaded"), present ? shortTime(file.lastModified()) : kNone},
                                {QStringLiteral("checked"), sidecar.exists() ? shortTime(sidecar.lastModified()) : kNever}});
    }
    return rows;
}
