/*
 * Works out the former counterpart of a data root and copies the former settings store into the
 * current one. Both rest on the organisation and application names held by QCoreApplication, so
 * these must be set before either call.
 */
#include "SRC/app_identity.h"

#include <QCoreApplication>
#include <QMap>
#include <QSettings>
#include <QVariant>

#include "utils/logs_manager.h"

namespace AppIdentity {

// Swaps the last two path parts, "/<organisation>/<application>", for the former names and keeps
// what precedes them. A root with any other ending, such as a folder the user chose, gives an
// empty result.
QString legacyRoot(const QString& root) {
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    if (organization.isEmpty() || application.isEmpty()) return {};
    const QString ending = "/" + organization + "/" + application;
    if (!root.endsWith(ending, Qt::CaseSensitive)) return {};
    const QString legacyApplication =
        application == kConsoleApplication ? kLegacyConsoleApplication : kLegacyGuiApplication;
    return root.left(root.size() - ending.size()) + "/" + kLegacyOrganization + "/" + legacyApplication;
}

void migrateSettings(const QString& legacyApplication) {
    {
        QSettings current;
        if (current.contains(kMigratedKey)) return;
    }
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();

    QMap<QString, QVariant> former;
    // A default-made QSettings picks its store from these names, so they are swapped while the
    // former one is read and put back before `current` is made.
    QCoreApplication::setOrganizationName(kLegacyOrganization);
    QCoreApplication::setApplicationName(legacyApplication);
    {
        QSettings legacy;
        for (const QString& key : legacy.allKeys()) former.insert(key, legacy.value(key));
    }
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);

    QSettings current;
    int copied = 0;
    for (auto it = former.cbegin(); it != former.cend(); ++it) {
        // A value already set under the current identity wins over the former one.
        if (current.contains(it.key())) continue;
        current.setValue(it.key(), it.value());
        ++copied;
    }
    current.setValue(kMigratedKey, QString(kLegacyOrganization) + "/" + legacyApplication);
    current.sync();
    LOG_MESSAGE(LogLevel::None, "Settings: migrated {} of {} keys from {}/{}", copied, former.size(),
                kLegacyOrganization, legacyApplication.toStdString());
}

} // namespace AppIdentity
