#pragma once

// The QML interface's small services ("etUtils"): file and folder
// operations, image and file-type probes, the clipboard, territory names,
// the node network's first node, host-name lookup, a read-only SQLite table
// browser and random identifiers. Everything runs on the caller's (the GUI)
// thread; lookupHost answers later on it.

#include <memory>

#include <QElapsedTimer>
#include <QJSValue>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantList>

#include "SRC/shell/private_temp_folder.h"
#include "SRC/client/profile.h"
#include "network/socket_types.h"

class OstrelNode;
class QClipboard;
class SensitiveClipboard;
class ShellOpener;

class EtUtils : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRelease READ isRelease WRITE setIsRelease NOTIFY isReleaseChanged)

public:
    // `node` is not owned; its network manager may not exist yet.
    explicit EtUtils(OstrelNode* node, QObject* parent = nullptr);
    EtUtils(OstrelNode* node, std::unique_ptr<ShellOpener> shell, QObject* parent);
    ~EtUtils() override;

    bool isRelease() const { return m_isRelease; }

    Q_INVOKABLE QString calcHash(const QString& value) const;
    Q_INVOKABLE bool fileExists(const QString& filePath) const;
    Q_INVOKABLE bool dirExists(const QString& dirPath) const;
    // An absolute path only (a relative or empty one would name the data folder).
    Q_INVOKABLE bool dirRemove(const QString& dirPath) const;
    Q_INVOKABLE bool isImage(const QString& filePath) const;
    Q_INVOKABLE bool fileRemove(const QString& filePath) const;
    // Logs whether the file opens and its size, never its content.
    Q_INVOKABLE bool testFile(const QString& filePath) const;
    // No vibration on this platform: always false.
    Q_INVOKABLE bool vibrate(int milliseconds);
    Q_INVOKABLE bool vibrate();
    Q_INVOKABLE void wipe() {}
    Q_INVOKABLE QString toFilePath(const QString& path) const;
    Q_INVOKABLE QSize imageSize(const QString& path) const;
    // Empty until the node is initialised.
    Q_INVOKABLE QString serverIp() const;
    Q_INVOKABLE bool setServerIp(const QString& serverIp);
    Q_INVOKABLE bool isValidNode(const QString& address) const;
    Q_INVOKABLE Network::Protocol networkProtocol() const { return Network::Protocol::WebSocket; }
    Q_INVOKABLE bool setNetworkProtocol(Network::Protocol) { return false; }
    Q_INVOKABLE bool serverAllowLocal() const { return true; }
    Q_INVOKABLE bool setAllowLocal(bool) { return false; }
    // Neither follows folder links nor copies the target into itself.
    Q_INVOKABLE void copyDir(const QString& src, const QString& dst) const;
    Q_INVOKABLE bool copyFile(const QString& src, const QString& dst) const;
    Q_INVOKABLE uint filesCountInDir(const QString& path) const;
    Q_INVOKABLE int privateProfileExist() const;
    Q_INVOKABLE QString country(int id) const;
    Q_INVOKABLE QVariantList findCountries(const QString& country) const;
    Q_INVOKABLE void copyToClipboard(const QString& str) const;
    // Recovery words and keys: the clipboard alone, marked secret, for a minute.
    Q_INVOKABLE void copySensitiveText(const QString& text);
    Q_INVOKABLE void dropSensitiveText(const QString& text);
    SensitiveClipboard* sensitiveClipboard() const { return m_sensitive.get(); }
    Q_INVOKABLE void makePath(const QString& str) const;
    Q_INVOKABLE QString parentFolder() const;
    Q_INVOKABLE QString fileName(const QString& url) const;
    Q_INVOKABLE QString findLocalIp() const;
    Q_INVOKABLE int androidSdk() const { return -1; }
    Q_INVOKABLE QString clipboardText() const;
    Q_INVOKABLE QString getPureHtml(const QString& newText) const;
    Q_INVOKABLE QVariantList fieldNames(const QString& field) const;
    // A fresh profile record (type 1, version 1).
    Q_INVOKABLE Profile makeProfile() const { return Profile(); }
    Q_INVOKABLE int freeMemory() const;
    Q_INVOKABLE bool isSqlite(const QString& filePath) const;
    Q_INVOKABLE bool isGif(const QString& fileUrl) const;
    Q_INVOKABLE QString fileType(const QString& fileName) const;
    // The browser opens every database read-only and changes no file.
    Q_INVOKABLE int tableCount(const QString& dbPath, const QString& table) const;
    Q_INVOKABLE QVariantList tableNames(const QString& dbPath) const;
    Q_INVOKABLE QVariantList tableData(const QString& dbPath, const QString& table) const;
    Q_INVOKABLE void openFolder(const QString& folder, const QString& program) const;
    Q_INVOKABLE QString randomId(int n) const;
    Q_INVOKABLE void lookupHost(const QString& hostName, const QJSValue& callback);
    Q_INVOKABLE bool isValidIp(const QString& ip) const;
    // The client layer's private temporary folder (made or checked); empty
    // when it is refused.
    Q_INVOKABLE QString privateTempFolder() const;
    // Writes `image` (a QImage, as an item grab gives it) as PNG into a new
    // 0600 file `name` of the private folder; its path, empty on failure.
    Q_INVOKABLE QString savePrivateImage(const QVariant& image, const QString& name) const;

public slots:
    void setIsRelease(bool isRelease);

signals:
    void isReleaseChanged(bool isRelease);

private:
    bool m_isRelease = false;
    QElapsedTimer m_vibrateTimer;
    QClipboard* m_clipboard;
    OstrelNode* m_node;
    // Set once the node has made its network manager.
    bool m_nodeReady = false;
    std::unique_ptr<ShellOpener> m_shell;
    std::unique_ptr<SensitiveClipboard> m_sensitive;
    PrivateTempFolder m_private = PrivateTempFolder::forThisProcess();
};
