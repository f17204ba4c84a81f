/*
 * Small helpers for version comparison, file names, disk space and text. The disk figures concern
 * the volume holding the running program, found through /proc/self/exe, not the current directory.
 */
#include "utils/system_info.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <QMimeDatabase>
#include <QRegularExpression>
#include <QString>
#include <sys/statvfs.h>

namespace {

// std::stoi's reading: leading blanks and a sign, then digits up to the first
// other character; no number or one out of the int range gives 0.
int version_part(const std::string& part) {
    try {
        return std::stoi(part);
    } catch (const std::exception&) {
        return 0;
    }
}

std::filesystem::path program_folder() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return program.parent_path();
}

bool program_volume(struct statvfs& info) {
    const std::filesystem::path folder = program_folder();
    return !folder.empty() && ::statvfs(folder.c_str(), &info) == 0;
}

} // namespace

namespace Utils {

// Pads to at least three parts but keeps extra ones: "1.2" gives 1, 2, 0 and "1..3" gives 1, 0, 3.
std::vector<int> split_version(const std::string& version) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (start < version.size()) {
        const std::size_t dot = version.find('.', start);
        const std::size_t end = dot == std::string::npos ? version.size() : dot;
        parts.push_back(version_part(version.substr(start, end - start)));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    while (parts.size() < 3) parts.push_back(0);
    return parts;
}

int compare_versions(const std::string& first, const std::string& second) {
    const std::vector<int> a = split_version(first);
    const std::vector<int> b = split_version(second);
    for (std::size_t i = 0; i < 4; ++i) {
        const int left = i < a.size() ? a[i] : 0;
        const int right = i < b.size() ? b[i] : 0;
        if (left < right) return 0;
        if (left > right) return 1;
    }
    return 2;
}

bool is_older_version(const std::string& first, const std::string& second) {
    return compare_versions(first, second) == 0;
}

QString fix_file_name(const QString& name, const QString& replacement) {
    static const QRegularExpression forbidden(QStringLiteral("[+%@!:*?/\"<>|\u00AB\u00BB]+"));
    QString result = name.simplified();
    // A run of forbidden characters becomes one replacement, so "a<>b" gives "a_b" with "_";
    // backslashes are replaced one by one.
    result.replace(forbidden, replacement);
    result.replace(QLatin1Char('\\'), replacement);
    return result;
}

// A non-empty name is cleaned and remembered for later calls; an empty one only reads the current
// value. The static has no lock, so set it before other threads use it.
QString data_folder_name(const QString& name) {
    static QString folder_name = QStringLiteral("ostrel-data");
    if (!name.isEmpty()) folder_name = fix_file_name(name, QStringLiteral("_"));
    return folder_name;
}

std::int64_t available_disk_space() {
    struct statvfs info {};
    if (!program_volume(info)) return -1;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize; -1 means the volume
    // could not be read.
    return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

std::int64_t free_disk_space() {
    struct statvfs info {};
    if (!program_volume(info)) return -1;
    // f_bfree includes blocks reserved for root, so this can exceed available_disk_space.
    return static_cast<std::int64_t>(info.f_bfree) * static_cast<std::int64_t>(info.f_frsize);
}

QString preferred_suffix(const QString& file_name) {
    const QMimeDatabase database;
    return database.mimeTypeForFile(file_name).preferredSuffix();
}

// Changes only ASCII letters, whatever the locale, so multi-byte UTF-8 characters stay intact.
std::string to_upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace Utils
