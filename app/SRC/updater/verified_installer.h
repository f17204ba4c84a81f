#pragma once

// Starts a downloaded installer only when its detached Ed25519 signature
// (64 raw bytes) verifies against the publisher's public key. The file is
// read once through a descriptor opened without following links; those very
// bytes are checked and then run from a sealed in-memory copy, so nothing
// can swap the file between the check and the start. The installer runs
// detached (its own session), with no arguments and `workDir` as its
// working folder.

#include <QString>

class VerifiedInstaller {
public:
    enum class Result {
        Started,
        Missing,      // no file, not a regular file of ours, or empty
        BadKey,       // the publisher key is not 64 hex digits
        BadSignature, // no signature of 64 bytes, or it does not verify
        Failed,       // too large, unreadable, or could not be started
    };

    static constexpr qint64 kMaxBytes = 512LL * 1024 * 1024;

    static Result start(const QString& file, const QString& signatureFile, const QString& publisherKeyHex,
                        const QString& workDir);

    static const char* describe(Result result);
};
