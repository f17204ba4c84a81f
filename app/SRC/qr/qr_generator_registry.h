#pragma once

// The process-wide table from a QR generator's id to the live generator,
// through which the "qr" image provider finds the document to draw. Every
// access takes the one registry mutex for its whole duration; a generator
// also replaces its document under that mutex, so a reader on another thread
// copies either the old or the new document, never a torn one.

#include <QByteArray>
#include <QString>

class QrCodeGenerator;

class QrGeneratorRegistry {
public:
    static void registerGenerator(const QString& id, QrCodeGenerator* generator);
    static void unregisterGenerator(const QString& id);

    // The UTF-8 document of the generator registered under `id`; empty when
    // none is (or its text did not fit).
    static QByteArray svgOf(const QString& id);

    // Stores `document` into `target` (a generator's own document) under the
    // registry mutex.
    static void replaceSvg(QString& target, QString document);

    static bool contains(const QString& id);
};
