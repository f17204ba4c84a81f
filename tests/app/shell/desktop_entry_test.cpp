// The install step puts the desktop entry in place that registers the
// program for payment links.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/file_text.h"
#include "support/temp_dir.h"

// Runs the real cmake install step for the desktop component into a temporary prefix, then checks
// the installed entry as text and, where the shell finds desktop-file-validate, with that tool
// too.
TEST(DesktopEntry, InstalledWithThePaymentLinkSchemes) {
    const test_support::TempDir prefix;
    const std::string command = std::string("'") + MIRELK_CMAKE + "' --install '" + MIRELK_BUILD_DIR +
                                "' --component desktop --prefix '" + prefix.path().string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = test_support::file_text(prefix / "share" / "applications" / "mirelk.desktop");
    ASSERT_FALSE(text.empty()) << "no desktop entry installed";
    // rfind from position 0 can match only at index 0, so this asks whether the text starts with
    // the group header.
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nMimeType=x-scheme-handler/kelt;x-scheme-handler/mirelk;\n"), std::string::npos) << text;
    // The link is the program's first argument.
    EXPECT_NE(text.find("\nExec=mirelk %u\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos) << text;
    // A machine without the validator skips this part instead of failing; the text checks have run
    // by then.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0) {
        const std::string validate =
            "desktop-file-validate '" + (prefix / "share" / "applications" / "mirelk.desktop").string() + "'";
        EXPECT_EQ(std::system(validate.c_str()), 0);
    }
}
