/*
 * Answers each request with a warning in the log and returns at once. No signal follows, so a
 * caller must not wait for one. File names and paths appear in the log, but the content handed
 * over for saving does not.
 */
#include "SRC/platform/tarvel_file_picker.h"

#include "utils/logs_manager.h"

TarvelFilePicker* TarvelFilePicker::instance() {
    // A static object, built on the first call; callers must not delete it.
    static TarvelFilePicker picker;
    return &picker;
}

void TarvelFilePicker::pickFolderAndSaveFile(const QString& fileName, const QString& /*content*/) {
    LOG_MESSAGE(LogLevel::Warning, "[FilePicker] Saving {} is not implemented on this platform", fileName.toStdString());
}

void TarvelFilePicker::pickProfileFile() {
    LOG_MESSAGE(LogLevel::Warning, "[FilePicker] Picking a profile is not implemented on this platform");
}

void TarvelFilePicker::pickAnyFile() {
    LOG_MESSAGE(LogLevel::Warning, "[FilePicker] Picking a file is not implemented on this platform");
}

void TarvelFilePicker::exportFile(const QString& filePath) {
    LOG_MESSAGE(LogLevel::Warning, "[FilePicker] Exporting {} is not implemented on this platform", filePath.toStdString());
}

void TarvelFilePicker::readFileContents(const QString& filePath) {
    LOG_MESSAGE(LogLevel::Warning, "[FilePicker] Reading {} is not implemented on this platform", filePath.toStdString());
}
