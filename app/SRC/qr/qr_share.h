#pragma once

// Hands the deposit page's address card to the user: on the clipboard or
// saved where the user chooses. The card lives in the client layer's private
// temporary folder, never under a fixed name in the shared /tmp.

#include <QObject>
#include <QString>
#include <QUrl>

#include "SRC/shell/private_temp_folder.h"

class QrShare : public QObject {
    Q_OBJECT

public:
    explicit QrShare(QObject* parent = nullptr);
    QrShare(PrivateTempFolder folder, QObject* parent);

    // The card file; the private folder and an empty 0600 card are made on
    // the way, so the page's render writes into a file of ours. Empty when
    // the folder is refused.
    Q_INVOKABLE QString tempCardPath() const;
    Q_INVOKABLE bool copyImageToClipboard(const QString& path) const;
    // `target` is a file URL or an absolute path; an existing file is
    // replaced only by a complete copy.
    Q_INVOKABLE bool saveImageAs(const QString& sourcePath, const QUrl& target) const;
    Q_INVOKABLE void discardTempCard() const;
    // Sharing sheets exist only on mobile platforms.
    Q_INVOKABLE void shareImage(const QString& path) const;

private:
    PrivateTempFolder m_folder;
};
