#pragma once

// The program's former identity (organisation "TARVEL TECHNOLOGY LTD"):
// its settings are carried over once, and its default data folder is still
// used when only that one holds data.

#include <QString>

namespace AppIdentity {

inline constexpr const char* kLegacyOrganization = "TARVEL TECHNOLOGY LTD";
inline constexpr const char* kLegacyGuiApplication = "Mirelk";
inline constexpr const char* kLegacyConsoleApplication = "Mirelk Console";
inline constexpr const char* kOrganization = "Velmor Group";
inline constexpr const char* kGuiApplication = "MirelkVpn";
inline constexpr const char* kConsoleApplication = "MirelkVpn Console";
inline constexpr const char* kMigratedKey = "settingsMigratedFrom_v1";

// The former-identity counterpart of a default root, or empty.
QString legacyRoot(const QString& root);

// Copies the former store's keys that the current store lacks, once.
void migrateSettings(const QString& legacyApplication);

} // namespace AppIdentity
