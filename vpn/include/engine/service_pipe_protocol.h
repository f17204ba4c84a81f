#pragma once

// The contract between the application and TarvelVpnService: the service's
// socket path, the frame (4-byte little-endian length, then a UTF-8 JSON
// body of at most 16 MiB), the request envelope and the system error texts.
// One exchange per connection: one request frame, one reply frame.
//
// The frame functions work on a connected stream socket (or any descriptor
// for reading); writes use send() with MSG_NOSIGNAL, so a peer that went away
// yields an error, not SIGPIPE. Each takes an optional deadline: past it the
// call fails with kPipeTimedOutText.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "engine/file_descriptor.h"

namespace tarvel::vpn {

using PipeDeadline = std::optional<std::chrono::steady_clock::time_point>;

inline constexpr std::uint32_t kMaxPipeMessageSize = 0x1000000; // 16 MiB, included
inline constexpr std::string_view kDefaultPipeName = R"(\\.\pipe\TarvelVpnService)";
inline constexpr std::string_view kPipeNamePrefix = R"(\\.\pipe\)";
// Where the service keeps its socket when it runs as root (systemd's
// RuntimeDirectory); a service run by a user uses $XDG_RUNTIME_DIR/tarvel-vpn.
inline constexpr std::string_view kSystemRuntimeFolder = "/run/tarvel-vpn";
inline constexpr std::string_view kUserRuntimeSubfolder = "tarvel-vpn";

// Open files a request may carry (SCM_RIGHTS, with its first byte).
inline constexpr std::size_t kMaxPipeFiles = 16;

inline constexpr std::string_view kPipeTooLargeText = "Pipe message is too large";
inline constexpr std::string_view kPipeClosedWritingText = "Pipe closed while writing message";
inline constexpr std::string_view kPipeClosedReadingText = "Pipe closed while reading message";
inline constexpr std::string_view kPipeTimedOutText = "Pipe timed out";

// "<operation> failed. System error <code>: <text>".
std::string formatSystemError(std::string_view operation, int code);
// "<code>: <text>".
std::string systemErrorMessage(int code);

// The runtime folder of a service run with this effective uid: the system
// folder for root, else $XDG_RUNTIME_DIR/tarvel-vpn; empty when there is
// none (no /tmp fallback).
std::string serviceRuntimeFolder(bool root);

// The socket path of a pipe name: empty gives the default name; an absolute
// path is taken as it stands; "\\.\pipe\NAME" becomes <runtime>/NAME.sock.
// Returns empty and sets error for anything else (a relative path, a NAME
// holding '/', or no runtime folder).
std::string pipeSocketPath(std::string_view pipeName, bool root, std::string& error);

bool writePipeBytes(int fd, const void* data, std::size_t count, std::string& error, PipeDeadline deadline = {});
bool readPipeBytes(int fd, void* data, std::size_t count, std::string& error, PipeDeadline deadline = {});

// Refuses a body over the limit with kPipeTooLargeText and writes nothing.
bool writePipeMessage(int fd, std::string_view body, std::string& error, PipeDeadline deadline = {});
// A length over the limit fails with kPipeTooLargeText before any body byte
// is read. The body grows as bytes arrive; it is never sized from the
// length field alone.
bool readPipeMessage(int fd, std::string& body, std::string& error, PipeDeadline deadline = {});
// The two steps of readPipeMessage, for a reader that decides between them
// whether to take the body: the length (refused over the limit), then a
// body of that length, read as it arrives.
bool readPipeLength(int fd, std::uint32_t& size, std::string& error, PipeDeadline deadline = {});
bool readPipeBody(int fd, std::uint32_t size, std::string& body, std::string& error, PipeDeadline deadline = {});

// As writePipeMessage, passing `files` (at most kMaxPipeFiles) with the
// frame's first byte.
bool writePipeMessageWithFiles(int fd, std::string_view body, std::span<const int> files, std::string& error,
                               PipeDeadline deadline = {});
// As readPipeLength, also taking the files passed with the frame's first
// byte; more than kMaxPipeFiles fail the read.
bool readPipeLengthWithFiles(int fd, std::uint32_t& size, std::vector<FileDescriptor>& files, std::string& error,
                             PipeDeadline deadline = {});

// The paths of a document's local rule sets, in order: the files a start
// request passes for them, one each.
std::vector<std::string> ruleSetPaths(const boost::json::value& document);

// Strict JSON (no comments, no trailing commas, depth at most 32). On a
// parse error: empty, and error holds the parser's own text ("syntax
// error", "incomplete JSON", ...).
std::optional<boost::json::value> parsePipeJson(std::string_view text, std::string& error);

// {"version":1,"requestId":id,"command":command,"payload":payload}, compact.
std::string makePipeRequest(std::int64_t requestId, std::string_view command, const boost::json::object& payload);

// Fields of a request or reply as both ends read them: a missing or mistyped
// string is empty; an integer is its low 32 bits, otherwise the fallback.
std::string pipeJsonString(const boost::json::object& object, std::string_view key);
int pipeJsonInt(const boost::json::object& object, std::string_view key, int fallback);

} // namespace tarvel::vpn
