/*
 * Gives the file store's functions one set of numbered failure reasons, returned in place of a
 * value through Utils::expected.
 */
#pragma once

#include <cstdint>

#include "utils/ostrel_magic.h"

namespace Dfs {

// Error of the file store's expected results.
enum class DfsError : std::int32_t {
    // Zero is a failure too, so a value-initialised DfsError reads as Unknown, not as success.
    Unknown = 0,
    NotExists = 1,
    // Also reported by DirsSpace::read_max_last_modified when the newest time is not a number.
    NotFile = 2,
    NotReadable = 3,
    StorageFull = 4,
    AlreadyExists = 5,
    DirError = 6,
    DirValueNotExists = 7,
    DirDuplicate = 8,
    CollectionCreationError = 9,
    InvalidName = 10,
    InvalidTemplate = 11,
    NotWritable = 12,
    WrongTemplate = 13,
    IncorrectSecurityData = 14,
    IncorrectEncryption = 15,
    NoOwnerActor = 16,
    NoAuthorActor = 17,
    MaxFileSize = 18,
    FolderNotFound = 19,
    FolderCycle = 20,
    ParentNotFolder = 21,
    InvalidFolderName = 22,
};
// Repeats the enumerators by hand, so a new one must be added here as well.
OSTREL_REFLECT_ENUM(DfsError, Unknown, NotExists, NotFile, NotReadable, StorageFull, AlreadyExists, DirError,
                    DirValueNotExists, DirDuplicate, CollectionCreationError, InvalidName, InvalidTemplate, NotWritable,
                    WrongTemplate, IncorrectSecurityData, IncorrectEncryption, NoOwnerActor, NoAuthorActor, MaxFileSize,
                    FolderNotFound, FolderCycle, ParentNotFolder, InvalidFolderName)

} // namespace Dfs
