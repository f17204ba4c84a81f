#pragma once

// The folder of decrypted copies of stored files: <data folder>/tmp/files,
// made private (0700, like its parent "tmp") because what it holds was
// encrypted in the store. Each copy lives in dfs/<owner>/<file id>/ under the
// file's shown name, so two files of one name never share a copy. The folder
// is emptied when the program starts and at logout, so no copy outlives the
// session that opened it.

#include <string>

#include <QString>

class ActorId;

class DecryptedCopies {
public:
    // The absolute path of "tmp/files" in the current directory.
    static QString root();
    // Creates "tmp" and "tmp/files" as private folders; false when either is
    // refused (a symlink, another user's) or cannot be made.
    static bool ensureRoot();
    // The folder of one file's copy, created (0700) when `create` is set;
    // empty when it cannot be made.
    static QString fileFolder(const ActorId& owner, const std::string& fileId, bool create);
    // Removes every copy; the private folders stay.
    static void clear();
};
