#pragma once

// The build's programs and the source tree, for tests and benchmarks. The
// build writes them beside each program ("<program>.paths", KEY=VALUE lines)
// and passes each KEY as a macro that calls build_path, so no compile holds
// the folder the tree lives in. An unknown key or a missing file ends the
// program with a message: a test must never run against a guessed path.

namespace test_support {

const char* build_path(const char* key);

} // namespace test_support
