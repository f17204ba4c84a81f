#pragma once

// Points HOME, the XDG folders and the data root at fresh folders below
// `home`, so that settings, caches and data never touch the user's. Call it
// before the application object exists.

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace test_support {

inline void useOwnFolders(const TempDir& home) {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TARVEL_DATA_ROOT"}) {
        const auto folder = home / name;
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        ::setenv(name, folder.c_str(), 1);
    }
    ::setenv("HOME", home.path().c_str(), 1);
}

} // namespace test_support
