/*
 * A file-scope hash maps ids to generators it does not own, and one mutex guards it. svgOf calls
 * into the generator with the lock held, so a generator has to be unregistered before it is
 * destroyed, and its svg() must not call back here: the mutex is not recursive and would deadlock.
 */
#include "SRC/qr/qr_generator_registry.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include "SRC/qr/qr_code_generator.h"

namespace {

QHash<QString, QrCodeGenerator*> qrGeneratorRegistry;
QMutex qrGeneratorRegistryMutex;

} // namespace

void QrGeneratorRegistry::registerGenerator(const QString& id, QrCodeGenerator* generator) {
    const QMutexLocker lock(&qrGeneratorRegistryMutex);
    // An id already present gets the new generator in place of the old one.
    qrGeneratorRegistry.insert(id, generator);
}

void QrGeneratorRegistry::unregisterGenerator(const QString& id) {
    const QMutexLocker lock(&qrGeneratorRegistryMutex);
    qrGeneratorRegistry.remove(id);
}

QByteArray QrGeneratorRegistry::svgOf(const QString& id) {
    const QMutexLocker lock(&qrGeneratorRegistryMutex);
    const auto it = qrGeneratorRegistry.constFind(id);
    if (it == qrGeneratorRegistry.constEnd()) return {};
    return it.value()->svg().toUtf8();
}

void QrGeneratorRegistry::replaceSvg(QString& target, QString document) {
    const QMutexLocker lock(&qrGeneratorRegistryMutex);
    target.swap(document);
    // The old document is released here, after the lock, by `document`'s destructor.
}

bool QrGeneratorRegistry::contains(const QString& id) {
    const QMutexLocker lock(&qrGeneratorRegistryMutex);
    return qrGeneratorRegistry.contains(id);
}
