#pragma once

// The credentials hash for signing in without login and password, kept in
// the file ".auth_hash" of the data folder (the current directory). The hash
// opens the user's profile, so the file holds it sealed by the user's data
// protection. A file placed there from outside in the clear is still read,
// and load() replaces it by the sealed form.

#include <string>

class DataProtection;

class AutologinHash {
public:
    AutologinHash() = default;
    AutologinHash(const AutologinHash&) = default;
    AutologinHash& operator=(const AutologinHash&) = default;
    ~AutologinHash();

    // True when the file exists, can be read and yields a 64-character hash.
    static bool exists();
    static bool exists(const DataProtection& protection);

    // Reads the file into hash(); true when that text has 64 characters. The
    // text stays as read also when the result is false.
    bool load();
    bool load(const DataProtection& protection);

    const std::string& hash() const { return m_hash; }

private:
    std::string m_hash;
};
