/*
 * Gives the interface one object of small helpers over files, the clipboard, country names, SQLite
 * files, the shell and the node's network settings. Calls that delete, and the target of a single
 * file copy, first pass through FileUrl::toAbsoluteLocalPath and are refused when it yields
 * nothing. Calls about the server address need m_nodeReady, then run on the network manager's own
 * thread. The table readers open a database read-only, copy the rows out and close it before
 * shaping the result. Failure is mostly told by the value returned: false, an empty string or
 * list, or -1 for a row count.
 */
#include "utils/logs_manager.h"

#include "SRC/etutils.h"

#include <array>
#include <utility>

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QUrl>

#include "SRC/shell/file_url.h"
#include "SRC/client/profile_fields.h"
#include "SRC/platform/sensitive_clipboard.h"
#include "SRC/shell/xdg_shell_opener.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "utils/db_connector.h"
#include "utils/encoding.h"
#include "utils/hash.h"
#include "utils/net_address.h"
#include "utils/owner_thread.h"
#include "utils/system_info.h"

namespace {

constexpr qint64 kVibratePauseMs = 100;
constexpr int kVibrateDefaultMs = 400;
// A table row is padded to at least this many cells, so a narrow table still has the keys "c1" to
// "cc14".
constexpr int kTableMinimumPositions = 14;

// Territories whose Qt names join two names with "And", shown with "&".
constexpr std::array kAmpersandTerritories{
    QLocale::AntiguaAndBarbuda,        QLocale::BosniaAndHerzegovina,
    QLocale::CeutaAndMelilla,          QLocale::HeardAndMcDonaldIslands,
    QLocale::SaintKittsAndNevis,       QLocale::SaintPierreAndMiquelon,
    QLocale::SaintVincentAndGrenadines, QLocale::SaoTomeAndPrincipe,
    QLocale::SouthGeorgiaAndSouthSandwichIslands, QLocale::SvalbardAndJanMayen,
    QLocale::TrinidadAndTobago,        QLocale::TurksAndCaicosIslands,
    QLocale::WallisAndFutuna,
};
// Regions and territories the country search leaves out.
constexpr std::array kExcludedTerritories{
    QLocale::BritishIndianOceanTerritory, QLocale::Europe,          QLocale::EuropeanUnion,
    QLocale::FrenchGuiana,               QLocale::LatinAmerica,    QLocale::OutlyingOceania,
    QLocale::PalestinianTerritories,     QLocale::WesternSahara,   QLocale::World,
};
// The codes are plain numbers once stored, so a Qt that numbers these territories differently must
// stop the build here instead of showing a stored code as another country.
static_assert(QLocale::UnitedStates == 248 && QLocale::AntiguaAndBarbuda == 10 && QLocale::WallisAndFutuna == 256 &&
                  QLocale::BritishIndianOceanTerritory == 33 && QLocale::World == 258,
              "the territory codes QML stores are those of Qt 6.4");

template <typename List>
bool contains(const List& list, int code) {
    for (const auto territory : list)
        if (territory == code) return true;
    return false;
}

// "c1" ... "c9", then "cc10", "cc11" ...: map keys that sort in column order.
QString cellKey(int position) {
    // A plain "c10" would sort between "c1" and "c2". The second letter comes after the digits in
    // sort order, so "cc10" follows "c9". This holds for positions 1 to 99.
    return (position < 10 ? QStringLiteral("c") : QStringLiteral("cc")) + QString::number(position);
}

// Makes a table name usable inside SQL text, where a name cannot be a bound parameter. Quotes
// inside the name are doubled before the outer ones are added: a"b becomes "a""b".
std::string quotedIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return (QLatin1Char('"') + quoted + QLatin1Char('"')).toStdString();
}

bool isDatabaseFile(const QString& dbPath) { return !dbPath.isEmpty() && QFileInfo(dbPath).isFile(); }

// Copies src into dst; `excluded` is the copy's own top folder (found once
// it exists), never entered, so a target inside the source is not copied
// into itself.
void copyFolder(const QString& src, const QString& dst, QString excluded = {}) {
    // mkpath also succeeds for a folder that already exists. A missing source skips mkpath, so no
    // empty target is made for it; the copy goes on only where the target is a folder already.
    if (!QFileInfo::exists(src) || !QDir().mkpath(dst)) {
        if (!QFileInfo(dst).isDir()) return;
    }
    // canonicalFilePath is empty for a path that does not exist, so this must come after mkpath.
    // Nested calls receive the value and keep it, which leaves the top target excluded at every
    // depth.
    if (excluded.isEmpty()) excluded = QFileInfo(dst).canonicalFilePath();
    const QDir source(src);
    // Links to folders are left out, so a link pointing back up the tree cannot make the recursion
    // endless.
    for (const QFileInfo& folder : source.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks |
                                                        QDir::Hidden | QDir::System)) {
        // Copying /a into /a/b lists /a/b among the subfolders of /a; without this test it would
        // be copied into /a/b/b, and so on.
        if (folder.canonicalFilePath() == excluded) continue;
        copyFolder(src + QDir::separator() + folder.fileName(), dst + QDir::separator() + folder.fileName(),
                   excluded);
    }
    for (const QFileInfo& file : source.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString target = dst + QDir::separator() + file.fileName();
        const QFileInfo existing(target);
        // Equal size counts as already copied, which makes a repeated copy cheap. Contents are not
        // compared.
        if (existing.exists() && existing.size() == file.size()) continue;
        // QFile::copy does not overwrite, so a target of another size has to go first.
        QFile::remove(target);
        QFile::copy(file.filePath(), target);
    }
}

} // namespace

EtUtils::EtUtils(OstrelNode* node, QObject* parent) : EtUtils(node, std::make_unique<XdgShellOpener>(), parent) {}

EtUtils::EtUtils(OstrelNode* node, std::unique_ptr<ShellOpener> shell, QObject* parent)
    : QObject(parent),
      m_clipboard(QGuiApplication::clipboard()),
      m_node(node),
      m_shell(std::move(shell)),
      m_sensitive(std::make_unique<SensitiveClipboard>(m_clipboard)) {
    setIsRelease(true);
    if (m_node) {
        // The node thread makes the network manager; it is read only after
        // the node has said so.
        connect(m_node, &OstrelNode::nodeInitialised, this, [this] { m_nodeReady = true; });
        // A node that was initialised before this object was made will not signal again. Its
        // network manager is looked at directly only when the node lives on this thread, because
        // on another thread the read could race with its creation.
        if (m_node->thread() == thread() && m_node->network_manager()) m_nodeReady = true;
    }
}

EtUtils::~EtUtils() = default;

void EtUtils::setIsRelease(bool isRelease) {
    // The signal is sent only on a real change, so a binding that writes the same value back does
    // not loop.
    if (m_isRelease == isRelease) return;
    m_isRelease = isRelease;
    emit isReleaseChanged(isRelease);
}

QString EtUtils::calcHash(const QString& value) const {
    return QString::fromStdString(Utils::calculate_hash(value.toStdString()));
}

bool EtUtils::fileExists(const QString& filePath) const { return QFileInfo(FileUrl::toLocalPath(filePath)).isFile(); }

bool EtUtils::dirExists(const QString& dirPath) const { return QFileInfo(FileUrl::toLocalPath(dirPath)).isDir(); }

// Deletes a folder with all it holds. A relative path is refused, since it would be resolved
// against whatever the working directory happens to be.
bool EtUtils::dirRemove(const QString& dirPath) const {
    const auto path = FileUrl::toAbsoluteLocalPath(dirPath);
    if (!path) {
        LOG_MESSAGE(LogLevel::Warning, "[EtUtils] Folder removal refused: not an absolute path");
        return false;
    }
    QDir dir(*path);
    // removeRecursively reports true for a folder that is already gone; the exists test turns that
    // case into false. False can also mean that only part of the content was removed.
    return dir.exists() && dir.removeRecursively();
}

// Asks whether a Qt image plugin recognises the file, without decoding the picture, so a damaged
// image can still pass.
bool EtUtils::isImage(const QString& filePath) const {
    QImageReader reader(FileUrl::toLocalPath(filePath));
    return reader.canRead();
}

bool EtUtils::fileRemove(const QString& filePath) const {
    const auto path = FileUrl::toAbsoluteLocalPath(filePath);
    if (!path) {
        LOG_MESSAGE(LogLevel::Warning, "[EtUtils] File removal refused: not an absolute path");
        return false;
    }
    return QFile::remove(*path);
}

bool EtUtils::testFile(const QString& filePath) const {
    QFile file(FileUrl::toLocalPath(filePath));
    const bool opened = file.open(QIODevice::ReadOnly);
    LOG_MESSAGE(LogLevel::None, "{}", opened);
    if (opened) LOG_MESSAGE(LogLevel::None, "{}", fmt::format("{} bytes", file.size()));
    return true;
}

bool EtUtils::vibrate(int) {
    if (!m_vibrateTimer.isValid() || m_vibrateTimer.elapsed() >= kVibratePauseMs) m_vibrateTimer.restart();
    return false;
}

bool EtUtils::vibrate() { return vibrate(kVibrateDefaultMs); }

QString EtUtils::toFilePath(const QString& path) const { return QUrl::fromLocalFile(path).toString(); }

// The size is asked of the reader without loading the picture into a QImage. It is an invalid
// QSize when the file cannot be read as an image.
QSize EtUtils::imageSize(const QString& path) const {
    QImageReader reader(FileUrl::toLocalPath(path));
    return reader.size();
}

QString EtUtils::serverIp() const {
    // m_nodeReady is tested before the node is touched: until it is set, the node thread may still
    // be creating the network manager.
    if (!m_nodeReady) return {};
    NetworkManager* network = m_node->network_manager();
    if (!network) return {};
    // The address belongs to the network manager's thread, so it is read there. A call without a
    // result becomes an empty string here, and false in setServerIp.
    const auto text = Utils::call_on_owner_thread(network, [network] { return network->first_node(); });
    return text ? QString::fromStdString(*text) : QString();
}

bool EtUtils::setServerIp(const QString& serverIp) {
    if (!m_nodeReady) return false;
    NetworkManager* network = m_node->network_manager();
    if (!network) return false;
    const std::string address = serverIp.toStdString();
    LOG_MESSAGE(LogLevel::None, "[UI] Set server IP to {}", address);
    return Utils::call_on_owner_thread(network, [network, &address] { return network->set_first_node(address); })
        .value_or(false);
}

bool EtUtils::isValidNode(const QString& address) const {
    const std::string text = address.toStdString();
    return Utils::is_ip_address(text) || Utils::is_valid_domain(text);
}

// Takes plain paths only: a file: URL does not count as absolute and is refused, unlike in
// copyFile. Nothing is returned, so a caller cannot tell a partial copy from a full one.
void EtUtils::copyDir(const QString& src, const QString& dst) const {
    if (!QDir::isAbsolutePath(src) || !QDir::isAbsolutePath(dst)) {
        LOG_MESSAGE(LogLevel::Warning, "[EtUtils] Folder copy refused: not an absolute path");
        return;
    }
    copyFolder(src, dst);
}

bool EtUtils::copyFile(const QString& src, const QString& dst) const {
    const auto target = FileUrl::toAbsoluteLocalPath(dst);
    if (!target) {
        LOG_MESSAGE(LogLevel::Warning, "[EtUtils] File copy refused: not an absolute path");
        return false;
    }
    // Fails when the target exists; a caller who wants to replace a file must remove it first.
    return QFile::copy(FileUrl::toLocalPath(src), *target);
}

uint EtUtils::filesCountInDir(const QString& path) const {
    const QDir dir(path);
    // QDir takes an empty path as the working directory, so without the first test an empty
    // argument would count the files there. Subfolders count as one entry each and are not
    // entered.
    if (path.isEmpty() || !dir.exists()) return 0;
    return static_cast<uint>(
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::Drives).size());
}

int EtUtils::privateProfileExist() const { return AccountController::profiles_list().empty() ? 0 : 1; }

QString EtUtils::country(int id) const {
    if (id == QLocale::UnitedStates) return QStringLiteral("USA");
    QString name = QLocale::territoryToString(static_cast<QLocale::Territory>(id));
    // The replacement is limited to the listed territories because "Andorra" would otherwise
    // become "&orra". It is case-sensitive, so the "and" within "Islands" stays.
    if (contains(kAmpersandTerritories, id)) name.replace(QStringLiteral("And"), QStringLiteral("&"));
    return name;
}

// Matches against the names that country() shows, ignoring case. Typing "trinidad and" is also
// tried as "trinidad &", which finds the name shown with "&". An empty text matches each code that
// is not excluded.
QVariantList EtUtils::findCountries(const QString& country) const {
    const QString text = country.toLower();
    QString withAmpersand = text;
    withAmpersand.replace(QStringLiteral("and"), QStringLiteral("&"));
    const bool hasAnd = text.contains(QStringLiteral("and"));
    QVariantList found;
    // Code 0 is Qt's "any territory", so the search starts at 1.
    for (int code = 1; code <= QLocale::LastTerritory; ++code) {
        if (contains(kExcludedTerritories, code)) continue;
        const QString name = this->country(code).toLower();
        // The plain text is tried first, so a search such as "finland" still matches although its
        // second form is "finl&".
        if (name.contains(text) || (hasAnd && name.contains(withAmpersand))) found.push_back(static_cast<uint>(code));
    }
    return found;
}

void EtUtils::copyToClipboard(const QString& str) const {
    m_clipboard->setText(str);
    // On X11 the selection is a second clipboard, pasted with the middle button; platforms without
    // one skip this.
    if (m_clipboard->supportsSelection()) m_clipboard->setText(str, QClipboard::Selection);
}

void EtUtils::copySensitiveText(const QString& text) { m_sensitive->copy(text); }

void EtUtils::dropSensitiveText(const QString& text) { m_sensitive->drop(text); }

void EtUtils::makePath(const QString& str) const { QDir().mkpath(str); }

QString EtUtils::parentFolder() const {
    // Worked out once, from the working directory at the first call; a later change of directory
    // does not alter the answer.
    static const QString folder = [] {
        QDir dir = QDir::current();
        dir.cdUp();
        return QUrl::fromLocalFile(dir.absolutePath()).toString();
    }();
    return folder;
}

QString EtUtils::fileName(const QString& url) const { return QFileInfo(FileUrl::toLocalPath(url)).fileName(); }

QString EtUtils::findLocalIp() const {
    // Looked up at the first call and kept for the life of the process, so a later change of
    // network is not seen.
    static const QString address = [] {
        const QString text = Utils::find_local_ip(0).ip().toString();
        return text == QLatin1String("0.0.0.0") ? QStringLiteral("127.0.0.1") : text;
    }();
    return address;
}

QString EtUtils::clipboardText() const {
    QString text = m_clipboard->text();
    // U+FFFC stands in text for an embedded object such as a picture, which plain text cannot
    // carry. The angle brackets are then escaped, so pasted "<b>" is shown as typed and not taken
    // as markup.
    text.remove(QChar(0xFFFC));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return text;
}

// Reduces the HTML of a rich text document to the content of its paragraph: <html><body><p
// style="x">Hi</p></body></html> gives Hi. The head before the first "<p" goes first, then the
// rest of that opening tag, then the fixed ending.
QString EtUtils::getPureHtml(const QString& newText) const {
    QString text = newText;
    const qsizetype paragraph = text.indexOf(QStringLiteral("<p"));
    if (paragraph > 0) text.remove(0, paragraph);
    const qsizetype tagEnd = text.indexOf(QLatin1Char('>'));
    if (tagEnd >= 0) text.remove(0, tagEnd + 1);
    // Cuts 18 characters without looking at them, so the input must end in exactly this closing
    // sequence. A text shorter than that becomes empty.
    text.chop(18); // "</p></body></html>"
    text.remove(QStringLiteral("<!--StartFragment-->"));
    text.remove(QStringLiteral("<!--EndFragment-->"));
    // Qt writes an empty paragraph as a lone line break, which counts as no text.
    return text == QLatin1String("<br />") ? QString() : text;
}

QVariantList EtUtils::fieldNames(const QString& field) const {
    QVariantList entries;
    const QMap<int, QString>* options = ProfileFields::fieldOptions(field);
    if (!options) return entries;
    // QMap iterates in key order, so the entries come out by ascending index.
    for (auto it = options->cbegin(); it != options->cend(); ++it)
        entries.push_back(QVariantMap{{QStringLiteral("index"), static_cast<uint>(it.key())},
                                      {QStringLiteral("name"), it.value()}});
    return entries;
}

// The figure is free disk space in MiB: 209715200 bytes give 200.
int EtUtils::freeMemory() const { return static_cast<int>(Utils::free_disk_space() / 1048576); }

bool EtUtils::isSqlite(const QString& filePath) const {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // An SQLite 3 file starts with these 13 characters. A shorter or empty file yields fewer bytes
    // and compares unequal.
    return file.read(13) == "SQLite format";
}

bool EtUtils::isGif(const QString& fileUrl) const {
    // A name containing ".gif" is enough and the file is not opened; otherwise the first three
    // bytes decide.
    if (fileUrl.contains(QStringLiteral(".gif"))) return true;
    QFile file(FileUrl::toLocalPath(fileUrl));
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(3) == "GIF";
}

QString EtUtils::fileType(const QString& fileName) const {
    return Utils::preferred_suffix(FileUrl::toLocalPath(fileName));
}

int EtUtils::tableCount(const QString& dbPath, const QString& table) const {
    // -1 means the table could not be looked at, which keeps it apart from 0 for an empty table.
    if (!isDatabaseFile(dbPath) || table.isEmpty()) return -1;
    DbConnector db(dbPath.toStdString());
    if (!db.open_read_only()) return -1;
    const auto count = db.count(quotedIdentifier(table));
    db.close();
    return static_cast<int>(count);
}

QVariantList EtUtils::tableNames(const QString& dbPath) const {
    QVariantList names;
    if (!isDatabaseFile(dbPath)) return names;
    DbConnector db(dbPath.toStdString());
    if (!db.open_read_only()) return names;
    for (const std::string& name : db.table_names()) names.push_back(QString::fromStdString(name));
    db.close();
    return names;
}

// Returns a list of maps, one per line of the table view: the first holds the column names, the
// others the cells as text. A table without rows gives an empty list, without the heading line.
QVariantList EtUtils::tableData(const QString& dbPath, const QString& table) const {
    QVariantList result;
    if (!isDatabaseFile(dbPath) || table.isEmpty()) return result;
    DbConnector db(dbPath.toStdString());
    if (!db.open_read_only()) return result;
    // SELECT * leaves out the implicit rowid, so it is asked for by name and heads the list. The
    // order of the headers decides which column each cell key shows.
    std::vector<std::string> headers{"rowid"};
    for (const DBColumn& column : db.table_columns(table.toStdString())) headers.push_back(column.name);
    const std::vector<DbRow> rows = db.select("SELECT rowid, * FROM " + quotedIdentifier(table));
    db.close();
    if (rows.empty()) return result;

    // Three columns and the rowid make 4 headers, padded to 14 positions; twenty columns make 21
    // and get no padding.
    const int positions = std::max(kTableMinimumPositions, static_cast<int>(headers.size()));
    const auto padded = [&](auto cell) {
        QVariantMap map;
        for (int n = 1; n <= positions; ++n) map.insert(cellKey(n), cell(n));
        return map;
    };
    result.push_back(padded([&](int n) {
        return n <= static_cast<int>(headers.size()) ? QString::fromStdString(headers[static_cast<std::size_t>(n - 1)])
                                                     : QString();
    }));
    for (const DbRow& row : rows) {
        result.push_back(padded([&](int n) {
            if (n > static_cast<int>(headers.size())) return QString();
            // Positions count from 1 and headers from 0. Cells are found by column name, and one
            // the row does not hold is shown empty.
            const auto cell = row.find(headers[static_cast<std::size_t>(n - 1)]);
            return cell == row.end() ? QString() : QString::fromStdString(cell->second);
        }));
    }
    return result;
}

void EtUtils::openFolder(const QString& folder, const QString& program) const {
    if (program.isEmpty()) {
        m_shell->openFolder(folder);
    } else {
        m_shell->startProgram(program, {QDir::currentPath()});
    }
}

QString EtUtils::randomId(int n) const {
    // A negative count would turn into a huge unsigned one in the cast below.
    if (n <= 0) return {};
    return QString::fromStdString(Utils::random_hex(static_cast<std::uint64_t>(n)));
}

// Returns at once; the callback runs later, once for each address, with the address as text. With
// this object as the context, Qt drops the call if the object is destroyed first.
void EtUtils::lookupHost(const QString& hostName, const QJSValue& callback) {
    QHostInfo::lookupHost(hostName, this, [callback](const QHostInfo& info) mutable {
        // A failed lookup carries no addresses, so the error text is then the only call made.
        if (info.error() != QHostInfo::NoError) callback.call({QJSValue(info.errorString())});
        for (const QHostAddress& address : info.addresses()) callback.call({QJSValue(address.toString())});
    });
}

bool EtUtils::isValidIp(const QString& ip) const { return Utils::is_valid_ip(ip); }

QString EtUtils::privateTempFolder() const { return m_private.ensure() ? m_private.path() : QString(); }

// Writes the picture as PNG whatever suffix the name has, and returns the path only after the data
// is written. A variant that holds no image converts to a null QImage and gives an empty string.
QString EtUtils::savePrivateImage(const QVariant& image, const QString& name) const {
    const QImage picture = image.value<QImage>();
    if (picture.isNull()) return {};
    const std::unique_ptr<QFile> file = m_private.createFile(name);
    if (!file) return {};
    QImageWriter writer(file.get(), "png");
    // Buffered data may fail to reach the disk only at the flush, for example on a full volume, so
    // both steps must succeed.
    if (!writer.write(picture) || !file->flush()) {
        LOG_MESSAGE(LogLevel::Warning, "[EtUtils] A picture could not be written: {}", writer.errorString().toStdString());
        // Removes the partly written file, so that no broken picture stays behind under this name.
        file->remove();
        return {};
    }
    file->close();
    return m_private.filePath(name);
}
