#pragma once

// The data root: the folder the node's data folder ("public-data") lives
// in. Chosen by the environment (TARVEL_DATA_ROOT), by the stored setting
// "dataRootPath" or by default; the data directory it gives becomes the
// process's current directory, against which every relative path of the
// node resolves.

#include <functional>

#include <QString>

namespace DataPathConfig {

// Trimmed, '\' turned into '/', one trailing '/' dropped.
QString normalized(const QString& path);

// The environment's root, else the stored one; empty when neither is set.
QString configuredRoot();
// The platform's per-user data folder of this program (or its former
// location, when only that one holds data).
QString defaultRoot();
QString dataDirFor(const QString& root);
// The data directory of the configured root, else of the default root.
QString dataDir();

// Creates the folder and writes and removes a test file in it.
bool isWritableDir(const QString& dir);

// Decides the root, records it as "dataRootPath" and returns it.
QString resolveRoot(bool allowPrompt, const QString& chosen);
// Resolves the root, creates and tests its data directory and makes it the
// current directory. On failure the line it logged is also given in
// `failure`, for a caller whose log file opens only later.
bool apply(bool allowPrompt, const QString& chosen, QString* failure = nullptr);

// A folder picked by the user; empty when cancelled or when no dialog can be
// shown (a console process has none).
QString promptForFolder();
// The dialog promptForFolder shows; an empty one means "no dialog". Tests
// install one that answers a folder, a cancel or nothing.
using FolderPrompt = std::function<QString()>;
void setFolderPrompt(FolderPrompt prompt);

// Forgets the root choice.
void clearRootSettings();

// Name of the marker file whose presence asks for a wipe at the next start.
inline constexpr const char* kWipeMarker = "wipe";

// Removes the node's data from the data directory `dataDir`: everything but
// this run's log folder and the single-instance lock. Refused (false) unless
// `dataDir` is the current directory: a start-up that could not enter its
// data directory runs in whatever folder it was started from.
bool wipeDataDirectory(const QString& dataDir);

// The start-up wipe: when asked for (option or marker), wipes the data,
// removes the marker and forgets the root choice. `appliedDir` is the data
// directory the start-up entered, empty when it could not enter one; then
// the wipe is refused and said so. True when it ran.
bool wipeAtStart(bool requested, const QString& appliedDir);

} // namespace DataPathConfig
