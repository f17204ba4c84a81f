#pragma once

// The DAG deletes folders it has moved aside ("dag_to_remove", "dag/*_del_*")
// on detached threads. A test that started a DAG waits for them before its
// temporary folder is removed, so that the removal does not race them.

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

namespace test_support {

inline void wait_for_background_removals() {
    namespace fs = std::filesystem;
    for (int i = 0; i < 1000; ++i) {
        bool pending = false;
        for (const char* root : {".", "dag"}) {
            std::error_code ec;
            for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
                const auto name = it->path().filename().string();
                pending = pending || name.find("_del_") != std::string::npos || name == "dag_to_remove";
            }
        }
        if (!pending) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace test_support
