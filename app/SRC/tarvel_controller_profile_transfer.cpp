// The root controller's profile import and export.

#include "SRC/TarvelController.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SRC/client/client_controller.h"
#include "SRC/shell/file_url.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "managers/profile_transfer_errors.h"
#include "utils/encoding.h"
#include "utils/fs_path.h"
#include "utils/logs_manager.h"
#include "utils/owner_thread.h"

namespace {

// Writes a secret file whole or not at all: a private temporary file in the
// same folder (mode 0600), synced, then renamed over the target.
enum class PrivateWrite { Done, Access, Write };

// The result tells where it stopped: Access when no temporary file could be made in the folder,
// Write when writing, syncing, closing or renaming failed. After Write an old target is still as
// it was, since only the rename touches it.
PrivateWrite writePrivateFile(const QString& path, const QByteArray& content) {
    const QFileInfo target(path);
    // For /home/u/p.txt this gives /home/u/.p.txt.XXXXXX, and mkstemp replaces the six X in place.
    // From then on pattern holds the real temporary name, which rename and unlink below rely on.
    // The same folder normally means the same file system, without which rename could not replace
    // the target in one step.
    QByteArray pattern = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                           QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return PrivateWrite::Access;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    qsizetype written = 0;
    // write may take fewer bytes than asked, so each turn goes on from what is already written:
    // with 10 bytes and a first write of 6, the second asks for 4. Empty content skips the loop
    // and still counts as complete.
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + written, static_cast<size_t>(content.size() - written));
        if (n <= 0) break;
        written += n;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on a file with missing content. close has its own line below so that the descriptor is freed
    // even when the write or the sync failed.
    const bool ok = written == content.size() && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed || ::rename(pattern.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(pattern.constData());
        return PrivateWrite::Write;
    }
    // A rename is a change of the folder, so the folder is synced as well to make it last through
    // a crash. By now the file is in place, so a failure here does not change the result.
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return PrivateWrite::Done;
}

const char* exportErrorName(ImportError error) {
    switch (error) {
    case ImportError::NoNetworkId: return "NoNetworkId";
    case ImportError::EmptyProfile: return "EmptyProfile";
    case ImportError::CryptoError: return "CryptoError";
    case ImportError::NoActor: return "NoActor";
    case ImportError::FileError: return "FileError";
    }
    return "";
}

struct ExportResult {
    Utils::expected<std::string, ImportError> data = Utils::unexpected(ImportError::EmptyProfile);
    // The text of the export file: a seed profile's file as it is, else
    // the sealed document in base64url.
    std::string fileText() const {
        // data is dereferenced without a test: callers must have found that it holds a value, as
        // exportProfile and exportedData do first.
        return seed ? *data : Utils::to_base64url(*data);
    }
    bool seed = false;
};

// There are two layers of failure: nullopt means there was no node or no result from its thread,
// while an error inside data means the export ran and failed. Callers test the outer one first.
std::optional<ExportResult> exportOnNode(OstrelNode* node) {
    if (!node) return std::nullopt;
    return Utils::call_on_owner_thread(node, [node] {
        ExportResult result;
        result.data = node->export_profile();
        // The kind is read in the same call as the export, so both are about the same profile.
        // Only kind 1 counts as a seed; without an account controller the result is treated as
        // sealed.
        result.seed = node->account_controller() && node->account_controller()->profile_kind() == 1;
        return result;
    });
}

} // namespace

// code is the number of an ImportProfileError, cast by the two import methods, so the cases must
// follow the numbering of that enum.
void TarvelController::emitImportError(int code) {
    QString message;
    switch (code) {
    case 0: message = tr("Import data is empty"); break;
    case 1: message = tr("Login and password is empty."); break;
    case 2: message = tr("The username or password you entered is incorrect. Please try again."); break;
    case 3: message = tr("Json data is empty"); break;
    default: break;
    }
    emit showMessageErrorBox(tr("Import error"), message);
}

namespace {

// Imports on the node's thread; the credentials are cleared there after use.
std::optional<Utils::expected<std::string, ImportProfileError>> importOnNode(OstrelNode* node, std::string data,
                                                                            std::string login, std::string password) {
    auto result = Utils::call_on_owner_thread(node, [node, &data, &login, &password] {
        return node->import_profile(data, login, password);
    });
    std::fill(password.begin(), password.end(), '\0');
    std::fill(data.begin(), data.end(), '\0');
    return result;
}

} // namespace

void TarvelController::importProfile(QString pathToFile, QString login, QString password) {
    LOG_MESSAGE(LogLevel::None, "{}", pathToFile.toStdString());
    if (login.isEmpty() || password.isEmpty())
        return emit showMessageErrorBox(tr("Import error"), tr("Login and password is empty."));
    OstrelNode* n = node();
    // The UI controller is needed only after the import, but it is tested here so that no profile
    // is imported which could not then be logged in.
    if (!n || !m_uiController) {
        LOG_MESSAGE(LogLevel::Warning, "[ProfileImport] No import before the node's set-up");
        return;
    }
    QFile file(FileUrl::toLocalPath(pathToFile));
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "Unable to open the file!" << std::endl;
        return emit exportImportKeystore(tr("Import operation failed: file access"));
    }
    // An exported profile is small: a larger file is none.
    const QByteArray content = file.read(kMaxImportFileBytes + 1);
    file.close();
    // The read asked for one byte more than the limit: a file of exactly the limit passes, while a
    // longer one yields limit + 1 bytes and is refused here without being loaded whole.
    if (content.isEmpty() || content.size() > kMaxImportFileBytes)
        return emit exportImportKeystore(tr("Import operation failed: file content"));
    const auto decoded = Utils::from_base64url(content.trimmed().toStdString());
    if (!decoded) return emit exportImportKeystore(tr("Import operation failed: base64"));
    const auto imported = importOnNode(n, *decoded, login.toStdString(), password.toStdString());
    if (!imported) return;
    if (!*imported) return emitImportError(static_cast<int>(imported->error()));
    const QString hash = QString::fromStdString(**imported);
    emit exportImportKeystore(tr("Profile successfully imported!"));
    // logIn takes no arguments, so the hash must be set before it.
    m_uiController->setAuthHash(hash);
    m_uiController->logIn();
    emit updateHash(hash);
}

void TarvelController::importProfileForIos(QString fileContent, QString login, QString password) {
    if (fileContent.isEmpty()) return emit exportImportKeystore(tr("Import operation failed: file content"));
    OstrelNode* n = node();
    if (!n || !m_uiController) {
        LOG_MESSAGE(LogLevel::Warning, "[ProfileImport] No import before the node's set-up");
        return;
    }
    QString text = fileContent;
    // The text between the first and the last quote is taken, so "abc" gives abc: first is 0, last
    // is 4, and mid(1, 3) remains. With no quote, or only one (first equals last), the text is
    // kept as it is.
    const qsizetype first = text.indexOf(u'"');
    const qsizetype last = text.lastIndexOf(u'"');
    if (first >= 0 && last != first) text = text.mid(first + 1, last - first - 1);
    const auto decoded = Utils::from_base64url(text.toStdString());
    if (!decoded) {
        qDebug() << "Base64 decoding failed: " << static_cast<int>(decoded.error());
        return;
    }
    const auto imported = importOnNode(n, *decoded, login.toStdString(), password.toStdString());
    if (!imported) return;
    if (!*imported) return emitImportError(static_cast<int>(imported->error()));
    qDebug() << "Profile successfully imported!";
    emit exportImportKeystore(tr("Profile successfully imported!"));
    // The import hashed the credentials as UTF-8; the login form must too.
    m_uiController->welcomePage()->setEmail(login.toUtf8());
    m_uiController->welcomePage()->setPassword(password.toUtf8());
    m_uiController->setAuthHash(QString::fromStdString(**imported));
    m_uiController->logIn();
}

void TarvelController::exportProfile(QString folderExport, QString nameFileExport) {
    if (folderExport.isEmpty() || nameFileExport.isEmpty()) {
        LOG_MESSAGE(LogLevel::Warning, "[ProfileExport] Folder or name is empty. Folder: {}, name: {}",
                    folderExport.toStdString(), nameFileExport.toStdString());
        return;
    }
    LOG_MESSAGE(LogLevel::None, "Start export profile");
    LOG_MESSAGE(LogLevel::None, "{} {}", folderExport.toStdString(), nameFileExport.toStdString());
    // The export comes before the path tests, so when both would fail the user is told about the
    // profile.
    const auto exported = exportOnNode(node());
    if (!exported) {
        LOG_MESSAGE(LogLevel::Warning, "[ProfileExport] No export before the node's set-up");
        return;
    }
    if (!exported->data) {
        const QString message = tr("Export operation failed: ") + QString::fromLatin1(exportErrorName(exported->data.error()));
        LOG_MESSAGE(LogLevel::Warning, "{}", message.toStdString());
        return emit exportImportKeystore(message);
    }
    // The name is one plain name: joined unchecked, "../x" would write
    // outside the chosen folder.
    if (!FileUrl::isPlainName(nameFileExport)) {
        emit exportImportKeystore(tr("Export operation failed: file path"));
        LOG_MESSAGE(LogLevel::Warning, "Export operation failed: file path");
        return;
    }
    // A folder given as a file URL is its local path.
    const QString folder = FileUrl::toLocalPath(folderExport);
    LOG_MESSAGE(LogLevel::None, "Start export to {}/{}", folder.toStdString(), nameFileExport.toStdString());
    const std::optional<QString> path = FileUrl::toAbsoluteLocalPath(QStringLiteral("%1/%2").arg(folder, nameFileExport));
    if (!path || !Utils::to_path(path->toStdString())) {
        emit exportImportKeystore(tr("Export operation failed: file path"));
        LOG_MESSAGE(LogLevel::Warning, "Export operation failed: file path");
        return;
    }
    std::string text = exported->fileText();
    const QByteArray content = QByteArray::fromStdString(text);
    std::fill(text.begin(), text.end(), '\0');
    switch (writePrivateFile(*path, content)) {
    case PrivateWrite::Access:
        emit exportImportKeystore(tr("Export operation failed: file access"));
        LOG_MESSAGE(LogLevel::Warning, "Export operation failed: file access");
        return;
    case PrivateWrite::Write:
        emit exportImportKeystore(tr("Export operation failed: file write"));
        LOG_MESSAGE(LogLevel::Warning, "Export operation failed: file write");
        return;
    case PrivateWrite::Done: break;
    }
    emit exportImportKeystore(tr("Profile successfully saved to file!"));
    LOG_MESSAGE(LogLevel::None, "Profile successfully saved to file");
}

// Gives the same text that exportProfile writes to a file. An empty string stands for both
// failures; exportImportKeystore is emitted when the export itself failed, not when the node is
// missing.
QString TarvelController::exportedData() {
    const auto exported = exportOnNode(node());
    if (!exported) {
        LOG_MESSAGE(LogLevel::Warning, "[ProfileExport] No export before the node's set-up");
        return {};
    }
    if (!exported->data) {
        emit exportImportKeystore(tr("Export operation failed: ") +
                                  QString::fromLatin1(exportErrorName(exported->data.error())));
        return {};
    }
    return QString::fromStdString(exported->fileText());
}
