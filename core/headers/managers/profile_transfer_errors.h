#pragma once

// Errors of carrying a profile between devices as an export file.

#include <cstdint>
#include <string>

#include "utils/ostrel_magic.h"

// Errors of the export.
enum class ImportError : std::uint32_t {
    NoNetworkId = 0,
    EmptyProfile = 1,
    CryptoError = 2, // sealing the record failed
    NoActor = 3,
    FileError = 4, // the held seed's file could not be read
};
OSTREL_REFLECT_ENUM(ImportError, NoNetworkId, EmptyProfile, CryptoError, NoActor, FileError)

// Errors of importing decoded export data.
enum class ImportProfileError : std::uint32_t {
    EmptyData = 0,
    EmptyCredentials = 1,
    WrongCredentials = 2,
    InvalidJson = 3,
    NotStarted = 4, // the node has not started: no profiles to import into
};
OSTREL_REFLECT_ENUM(ImportProfileError, EmptyData, EmptyCredentials, WrongCredentials, InvalidJson, NotStarted)

// Errors of importing an export file.
enum class ImportFileError : std::uint32_t {
    EmptyCredentials = 0,
    CannotOpen = 1,
    EmptyFile = 3,
    Base64Error = 4,
    ImportFailed = 5,
};
OSTREL_REFLECT_ENUM(ImportFileError, EmptyCredentials, CannotOpen, EmptyFile, Base64Error, ImportFailed)

// The text shown to the user for an import failure.
std::string import_profile_error_message(ImportProfileError error);
