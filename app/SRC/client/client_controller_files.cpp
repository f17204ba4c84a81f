// The client controller's file actions: uploads into the store, file names,
// copies into the download folder and the profile's pictures.

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include "SRC/client/client_controller.h"
#include "SRC/shell/file_url.h"
#include "dfs/data_security.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_error.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"

// Counts the uploads under way so that the controller outlives them.
struct ClientController::UploadJobs {
    std::mutex mutex;
    std::condition_variable done;
    int running = 0;
};

namespace {

// What an upload needs, copied before it starts on whatever thread runs it.
struct UploadJob {
    QPointer<ClientController> controller;
    DfsController* dfs = nullptr;
    QString path;      // the entry as given, for the result
    QString localPath; // the file it names
    ActorId owner;
    ActorId author;
    int serviceFolder = 0;
    QString folderId;
};

QString uploadText(const UploadJob& job) {
    const QString name = QFileInfo(job.localPath).fileName();
    int kind = 0;
    switch (job.serviceFolder) {
    case 0: kind = 0; break;
    case 1: kind = 1; break;
    case 2: kind = 2; break;
    case 3: kind = 4; break;
    default: throw std::invalid_argument("Invalid integer for ServiceFolder");
    }
    const Dfs::DataSecurityVariant security = Dfs::DataSecuritySelf{job.owner};
    const std::filesystem::path local(QFile::encodeName(job.localPath).toStdString());
    const int secured = static_cast<int>(Dfs::DataSecurity::Self);
    const auto row = job.serviceFolder == 0 && !job.folderId.isEmpty()
                         ? job.dfs->load_file(job.owner, job.author, local, job.folderId.toStdString(),
                                              name.toStdString(), secured, &security)
                         : job.dfs->load_typed_file(job.owner, job.author, local, kind, name.toStdString(), secured,
                                                    &security);
    if (row) return name + QStringLiteral(" was successfully uploaded to storage.");
    if (row.error() == Dfs::DfsError::MaxFileSize)
        return QStringLiteral("Error: The file exceeds the allowed limit of 700 MB.");
    return QStringLiteral("Error: ") + QString::fromStdString(enum_to_string(row.error()));
}

void runUpload(const UploadJob& job) {
    QString text;
    try {
        text = uploadText(job);
    } catch (const std::exception& error) {
        text = QStringLiteral("Exception: %1").arg(QString::fromUtf8(error.what()));
    }
    // The controller waits for its uploads before it goes, so it is alive here;
    // the result reaches it in a later turn of its event loop.
    ClientController* target = job.controller.data();
    if (!target) return;
    const QString path = job.path;
    QPointer<ClientController> guard(target);
    QMetaObject::invokeMethod(
        target,
        [guard, text, path] {
            if (guard) emit guard->resultAddFile(text, path);
        },
        Qt::QueuedConnection);
}

QString downloadFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

bool sameContent(const QString& first, const QString& second) {
    QFile a(first);
    QFile b(second);
    if (a.size() != b.size() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!a.atEnd()) {
        if (a.read(kChunk) != b.read(kChunk)) return false;
    }
    return true;
}

// "name (n).ext" with the first n that names nothing in the folder.
QString freeName(const QString& folder, const QString& name) {
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1;; ++n) {
        const QString candidate = folder + QLatin1Char('/') + QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) return candidate;
    }
}

// The picture's content hash, or nothing (logged) when it cannot be read.
std::optional<QString> pictureHash(const QString& file) {
    const auto hash = Utils::calculate_file_hash(std::filesystem::path(QFile::encodeName(file).toStdString()));
    if (hash) return QString::fromStdString(*hash);
    LOG_MESSAGE(LogLevel::Warning, "[Profile] The picture cannot be read: {}", file.toStdString());
    return std::nullopt;
}

} // namespace

void ClientController::waitForUploads() {
    if (!m_uploads) return;
    std::unique_lock lock(m_uploads->mutex);
    m_uploads->done.wait(lock, [this] { return m_uploads->running == 0; });
}

void ClientController::addFiles(QStringList files, int service_folder, QString folder_id) {
    if (files.isEmpty()) return;
    UploadJob job;
    job.controller = this;
    job.dfs = m_node ? m_node->dfs_controller() : nullptr;
    job.path = files.first();
    job.localPath = FileUrl::toLocalPath(job.path);
    job.serviceFolder = service_folder;
    job.folderId = folder_id;
    if (job.dfs && m_node->account_controller()) {
        const ProfileSnapshot profile = m_node->account_controller()->snapshot();
        job.owner = profile.main;
        job.author = profile.main;
    }
    if (!job.dfs || job.owner.is_empty()) {
        // No store or no profile: the page still hears how the upload ended.
        const QString text = QStringLiteral("Error: ") + QString::fromStdString(enum_to_string(Dfs::DfsError::NoOwnerActor));
        const QString path = job.path;
        QMetaObject::invokeMethod(
            this, [this, text, path] { emit resultAddFile(text, path); }, Qt::QueuedConnection);
        return;
    }
    // Every upload runs on the pool, small ones too: a store of a few MiB
    // takes seconds, and a drop of many small files would freeze the window.
    if (!m_uploads) m_uploads = std::make_shared<UploadJobs>();
    {
        std::lock_guard lock(m_uploads->mutex);
        ++m_uploads->running;
    }
    std::shared_ptr<UploadJobs> jobs = m_uploads;
    QThreadPool::globalInstance()->start(
        [job, jobs] {
            runUpload(job);
            std::lock_guard lock(jobs->mutex);
            --jobs->running;
            jobs->done.notify_all();
        },
        0);
}

// A file: URL (as dialogs and drops give them) names its local file, so its
// name comes decoded.
QString ClientController::fileName(QString file) const { return QFileInfo(FileUrl::toLocalPath(file)).fileName(); }

QString ClientController::fixFileName(QString fileName) const {
    return Utils::fix_file_name(fileName, QStringLiteral("_"));
}

bool ClientController::uploadFile(QString filePath) const {
    if (QFileInfo::exists(filePath)) return true;
    LOG_MESSAGE(LogLevel::None, "[Upload] Cannot check existense of file {}", filePath.toStdString());
    return false;
}

int ClientController::saveFile(QString dfsPath) {
    const QString source = FileUrl::toLocalPath(dfsPath);
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile()) {
        LOG_MESSAGE(LogLevel::None, "Cant copy");
        return 0;
    }
    const QString folder = downloadFolder();
    QString target = folder + QLatin1Char('/') + sourceInfo.fileName();
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink()) {
        if (targetInfo.isFile() && sameContent(source, target)) {
            LOG_MESSAGE(LogLevel::None, "File already exists");
            return 2;
        }
        // Another file of that name is the user's: it stays, the copy takes a free name.
        target = freeName(folder, sourceInfo.fileName());
    }
    QDir().mkpath(folder);
    if (QFile::copy(source, target)) return 1;
    LOG_MESSAGE(LogLevel::None, "Cant copy");
    return 0;
}

void ClientController::shareFile(QString dfsPath, QString type) {
    Q_UNUSED(type)
    LOG_MESSAGE(LogLevel::None, "dfsPath {}", FileUrl::toLocalPath(dfsPath).toStdString());
}

QVariantMap ClientController::exportAttach(QString fileName) {
    const QString source = FileUrl::toLocalPath(fileName);
    QImageReader reader(source);
    QString extension = QString::fromLatin1(reader.format()).toLower();
    if (extension == QLatin1String("jpeg")) extension = QStringLiteral("jpg");
    const QString name =
        QStringLiteral("Image_") + QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('.') + extension;
    QString folder = downloadFolder();
    while (folder.endsWith(QLatin1Char('/')) && folder.size() > 1) folder.chop(1);
    QDir().mkpath(folder);
    const bool ok = QFile::copy(source, folder + QLatin1Char('/') + name);
    return {{"name", name}, {"path", folder}, {"ok", ok}};
}

void ClientController::addAvatar(QString imageFile, bool temp, int x, int y, int size) {
    const QString local = QUrl(imageFile).toLocalFile();
    LOG_MESSAGE(LogLevel::None, "addingAvatar {} {} {} {} {}", myId().toStdString(), local.toStdString(), x, y, size);
    const auto hash = pictureHash(temp ? imageFile : local);
    if (!hash) return;
    QStringList avatars = m_profile.avatar();
    avatars.prepend(*hash);
    m_profile.setAvatar(avatars);
    emit sendProfile();
    QTimer::singleShot(1000, this, [this] { emit updateAvatarImage(); });
}

void ClientController::addPortfolio(QString image) {
    const auto hash = pictureHash(image);
    if (!hash) return;
    QStringList portfolio = m_profile.portfolio();
    portfolio.append(*hash);
    m_profile.setPortfolio(portfolio);
    emit sendProfile();
}

qulonglong ClientController::currentDfsLimit() const {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    return dfs ? static_cast<qulonglong>(dfs->max_size()) : 0;
}
