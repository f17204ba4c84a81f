#pragma once

// A whole file's bytes as a string, empty when it cannot be read. Read
// through the stream buffer: the optimiser's null-dereference check takes a
// string built from stream-buffer iterators for a fault.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

inline std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace test_support
