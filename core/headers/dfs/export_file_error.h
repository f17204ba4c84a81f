#pragma once

// Result of exporting a stored file to a local folder; the storage model
// turns the values into its messages.

#include <cstdint>

#include "utils/ostrel_magic.h"

enum class ExportFileError : std::int32_t {
    Unknown = 0,
    DirRowNotExists = 1,
    FileNotReadyState = 2,
    IncorrectDfsPath = 3,
    LocalFileNotExists = 4,
    LocalFileNotValid = 5,
    OutupDirNotExits = 6,
    NoWritePermissions = 7,
    OutputFileExists = 8,
    CopyError = 9,
};
OSTREL_REFLECT_ENUM(ExportFileError, Unknown, DirRowNotExists, FileNotReadyState, IncorrectDfsPath,
                    LocalFileNotExists, LocalFileNotValid, OutupDirNotExits, NoWritePermissions, OutputFileExists,
                    CopyError)
