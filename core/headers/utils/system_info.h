#pragma once

// Small helpers of the node: version texts, the data folder name and file
// name clean-up, disk space of the program's volume, file suffixes and
// upper-casing.

#include <cstdint>
#include <string>
#include <vector>

class QString;

namespace Utils {

// Parts of a dotted version; a part without a number counts 0; at least 3.
std::vector<int> split_version(const std::string& version);

// 0 when `first` is lower, 1 when higher, 2 when equal (the first four parts
// decide, a missing fourth counting 0).
int compare_versions(const std::string& first, const std::string& second);

// True when `first` is lower than `second`.
bool is_older_version(const std::string& first, const std::string& second);

// The data folder's name ("ostrel-data" until set); a non-empty argument
// replaces it after the clean-up of fix_file_name with "_". Set it during
// start-up, before other threads read it.
QString data_folder_name(const QString& name);

// White space simplified, each run of the characters + % @ ! : * ? / " < > |
// « » replaced by `replacement`, then each '\' by `replacement`.
QString fix_file_name(const QString& name, const QString& replacement);

// Bytes available to this user / free in total on the volume that holds the
// program's own folder; -1 when the volume cannot be read.
std::int64_t available_disk_space();
std::int64_t free_disk_space();

// The preferred suffix (without dot) of the file's MIME type, found by name
// and content; empty when unknown.
QString preferred_suffix(const QString& file_name);

// ASCII letters upper-cased; every other byte unchanged.
std::string to_upper(std::string text);

} // namespace Utils
