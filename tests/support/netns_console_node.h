#pragma once

// One real `mirelk` console node inside a network namespace, on a terminal of
// its own, as a user would run it: a data root, settings and home folder of
// its own (kept across restarts, removed with the object), a login and
// password, and the options given. The test types console commands and reads
// what the node prints; `kill()` ends it with SIGKILL, as a crash would, and
// `start()` runs it again on the same data directory.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/node_network.h"
#include "support/pty_process.h"
#include "support/temp_dir.h"

namespace test_support {

class NetnsConsoleNode {
public:
    NetnsConsoleNode(std::string program, std::string ns, std::string login)
        : m_program(std::move(program)), m_ns(std::move(ns)), m_login(std::move(login)) {}

    // The data root and the node's data directory inside it (its current
    // directory while it runs).
    std::filesystem::path root() const { return m_dir.path() / "root"; }
    std::filesystem::path data() const { return root() / "public-data"; }
    const std::string& login() const { return m_login; }
    std::string password() const { return m_login + "-Pw-7391"; }
    const std::string& ns() const { return m_ns; }

    // Starts the node with its credentials and `options`; a running one is
    // killed first.
    bool start(const std::vector<std::string>& options) {
        m_process.reset();
        std::vector<std::string> args{"netns", "exec", m_ns, m_program, "--login", m_login, "--password", password()};
        args.insert(args.end(), options.begin(), options.end());
        const std::map<std::string, std::string> environment{
            {"TARVEL_DATA_ROOT", root().string()},
            {"XDG_CONFIG_HOME", (m_dir.path() / "config").string()},
            {"XDG_DATA_HOME", (m_dir.path() / "share").string()},
            {"HOME", m_dir.path().string()},
            // More than the full storage modes need, whatever the test
            // machine's disk holds.
            {"MIRELK_AVAILABLE_DISK_BYTES", "107374182400"}};
        m_process = std::make_unique<PtyProcess>(NodeNetwork::kIp, args, environment);
        return m_process->started();
    }
    bool running() const { return m_process != nullptr; }

    // SIGKILL, as a crash or a power cut would end it.
    void kill() { m_process.reset(); }

    // Asks the node to end ("quit") and waits; its exit status or -1.
    int quit() {
        if (!m_process) return -1;
        m_process->type("quit\r");
        const int status = m_process->wait_exit(std::chrono::seconds(60));
        return status;
    }

    // Types a console command. Waits that follow look only at what the node
    // prints after it.
    void command(const std::string& line) {
        m_process->mark();
        m_process->type(line + "\r");
    }
    // Later waits look only at output from here on.
    void mark() { m_process->mark(); }
    bool wait_for(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        return m_process && m_process->wait_for(text, limit);
    }
    // Reads for up to `limit` so that the output is current.
    void settle(std::chrono::milliseconds limit) { m_process->wait_for("\x01\x02never", limit); }
    std::string output() const { return m_process ? m_process->output() : std::string(); }
    std::string since_mark() const { return m_process ? m_process->since_mark() : std::string(); }

    // Every log file of the data directory, one after another.
    std::string logs() const {
        std::string text;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(data() / "logs", ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            text += content.str();
        }
        return text;
    }

private:
    std::string m_program;
    std::string m_ns;
    std::string m_login;
    TempDir m_dir;
    std::unique_ptr<PtyProcess> m_process;
};

} // namespace test_support
