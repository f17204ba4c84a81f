/*
 * Supplies random data, hex conversion, whole-file reads and writes, command output and captured
 * log output. Bad hex and failing commands throw, so they cannot pass for ordinary results. The
 * random helpers draw from libsodium, which a global gtest environment initialises before the
 * tests run.
 */
#pragma once

// Small helpers shared by the cryptography tests.

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sodium.h>

#include "encryption/encryption_tools.h"
#include "utils/logs_manager.h"

namespace crypto_test {

inline Cryptography::Bytes bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

inline Cryptography::Bytes random_bytes(std::size_t size) {
    Cryptography::Bytes bytes(size);
    // An empty vector may have a null data pointer, so nothing is requested at size 0.
    if (size > 0) randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

template <std::size_t N>
std::array<std::uint8_t, N> random_array() {
    std::array<std::uint8_t, N> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

template <std::size_t N>
std::array<std::uint8_t, N> from_hex(const std::string& hex) {
    std::array<std::uint8_t, N> bytes{};
    // For N = 32 the text must have 64 digits; shorter text would otherwise leave zero bytes at
    // the end.
    if (hex.size() != 2 * N || sodium_hex2bin(bytes.data(), N, hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0)
        throw std::invalid_argument("bad hex in test: " + hex);
    return bytes;
}

inline std::string hex_of(const std::uint8_t* data, std::size_t size) {
    // sodium_bin2hex also writes a closing NUL: 32 bytes need 65 characters, and pop_back removes
    // the last.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.pop_back();
    return hex;
}

template <typename Container>
std::string hex_of(const Container& bytes) {
    return hex_of(bytes.data(), bytes.size());
}

inline void write_bytes(const std::filesystem::path& path, const Cryptography::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Cryptography::Bytes read_bytes(const std::filesystem::path& path) {
    // A file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    return {content.begin(), content.end()};
}

// Runs a command and returns its standard output; throws when it fails.
inline std::string run_command(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("popen failed: " + command);
    std::string output;
    std::array<char, 4096> buffer;
    std::size_t count;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), count);
    // pclose waits for the command and returns its status, so it comes after the output has been
    // read to its end.
    if (::pclose(pipe) != 0) throw std::runtime_error("command failed: " + command);
    return output;
}

// Everything the logger prints to the console while `body` runs, with every
// level echoed.
template <typename Body>
std::string console_output_of(Body&& body) {
    // The echo setting belongs to the shared LogsManager, so the old value is put back afterwards.
    // gtest allows one stdout capture at a time, so the body must not start another.
    auto& logs = LogsManager::instance();
    const bool echo = logs.console_echo();
    logs.set_console_echo(true);
    testing::internal::CaptureStdout();
    body();
    std::string output = testing::internal::GetCapturedStdout();
    logs.set_console_echo(echo);
    return output;
}

} // namespace crypto_test
