#pragma once

// A service manager of the test's own for the installer: a unit folder in a
// temporary folder, and a systemctl and groupadd that are shell scripts
// recording every call and playing the unit's states from files.
//
// States: "state" holds the unit's is-active word (inactive when missing).
// A stop turns active into deactivating for "stop-polls" more is-active calls
// (2 when missing), then inactive; with "stop-hangs" present it never ends.
// "status-VERB" makes that verb exit with the status it holds.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "systemd_service_host.h"

namespace test_support {

class FakeServiceManager {
    TempDir m_dir; // first: the other members are paths inside it

public:
    explicit FakeServiceManager(const std::string& programFolderName = "Program Files/Tarvel VPN")
        : m_state(m_dir / "state"), m_units(m_dir / "units") {
        std::filesystem::create_directories(m_dir / programFolderName);
        m_executable = (m_dir / programFolderName / "TarvelVpnService").string();
        writeScript(m_executable, "#!/bin/sh\nexit 0\n");
        const std::string folder = m_dir.path().string();
        writeScript(systemctlPath(),
                    "#!/bin/sh\n"
                    "ulimit -S -f unlimited 2>/dev/null\n"
                    "d='" + folder + "'\n"
                    "echo \"$*\" >> \"$d/calls\"\n"
                    "state=$(cat \"$d/state\" 2>/dev/null || echo inactive)\n"
                    "verb=$1\n"
                    "[ \"$verb\" = stop ] && verb=stop-no-block\n"
                    "code=$(cat \"$d/status-$verb\" 2>/dev/null || echo 0)\n"
                    "case \"$1\" in\n"
                    "is-active)\n"
                    "  if [ \"$state\" = deactivating ] && [ ! -f \"$d/stop-hangs\" ]; then\n"
                    "    left=$(cat \"$d/stop-polls\" 2>/dev/null || echo 2)\n"
                    "    if [ \"$left\" -le 0 ]; then state=inactive; echo inactive > \"$d/state\";\n"
                    "    else echo $((left - 1)) > \"$d/stop-polls\"; fi\n"
                    "  fi\n"
                    "  echo \"$state\"; [ \"$state\" = active ] && exit 0; exit 3 ;;\n"
                    "stop) [ \"$state\" = active ] && echo deactivating > \"$d/state\"; exit $code ;;\n"
                    "start) [ \"$code\" = 0 ] && echo active > \"$d/state\"; exit $code ;;\n"
                    "show) if [ \"$state\" = inactive ]; then echo 0; else echo 4242; fi; exit $code ;;\n"
                    "*) exit $code ;;\n"
                    "esac\n");
        writeScript(groupaddPath(), "#!/bin/sh\n"
                                    "d='" + folder + "'\n"
                                    "echo \"$*\" >> \"$d/groupadd-calls\"\n"
                                    "exit $(cat \"$d/status-groupadd\" 2>/dev/null || echo 0)\n");
    }

    tarvel::vpn::SystemdServiceHost::Config config() const {
        return {m_units.string(), systemctlPath(), groupaddPath(), m_executable};
    }

    const std::filesystem::path& folder() const { return m_dir.path(); }
    const std::string& executable() const { return m_executable; }
    std::string unitPath() const { return (m_units / "TarvelVpnService.service").string(); }
    std::string unitFolder() const { return m_units.string(); }

    // The systemctl calls so far, one line each, and forgets them.
    std::vector<std::string> takeCalls() { return takeLines("calls"); }
    std::vector<std::string> takeGroupaddCalls() { return takeLines("groupadd-calls"); }

    void setState(const std::string& state) const { write(m_state.string(), state + "\n"); }
    std::string state() const {
        std::string text = read(m_state.string());
        return text.empty() ? "inactive" : text.substr(0, text.find('\n'));
    }
    void setStatus(const std::string& verb, int status) const { write((m_dir / ("status-" + verb)).string(), std::to_string(status) + "\n"); }
    void hangStops() const { write((m_dir / "stop-hangs").string(), ""); }

    // Every name in the unit folder.
    std::vector<std::string> unitFolderNames() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_units, error)) names.push_back(entry.path().filename().string());
        return names;
    }

    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::string systemctlPath() const { return (m_dir / "systemctl").string(); }
    std::string groupaddPath() const { return (m_dir / "groupadd").string(); }

    static void writeScript(const std::string& path, const std::string& text) {
        write(path, text);
        ::chmod(path.c_str(), 0755);
    }
    std::vector<std::string> takeLines(const std::string& name) {
        const std::string path = (m_dir / name).string();
        std::istringstream text(read(path));
        std::filesystem::remove(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    std::string m_executable;
    std::filesystem::path m_state;
    std::filesystem::path m_units;
};

} // namespace test_support
