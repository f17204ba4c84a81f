// The language list names each language in its own script; the theme's fonts
// draw Latin and Cyrillic only, so the system must hold fonts for the rest.

#include <QFontDatabase>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(ScriptFonts, EveryScriptOfTheLanguageListHasAFont) {
    const std::vector<std::pair<const char*, QFontDatabase::WritingSystem>> scripts{
        {"Japanese", QFontDatabase::Japanese},           {"Chinese", QFontDatabase::SimplifiedChinese},
        {"Korean", QFontDatabase::Korean},               {"Thai", QFontDatabase::Thai},
        {"Devanagari (Hindi)", QFontDatabase::Devanagari}, {"Bengali", QFontDatabase::Bengali},
        {"Vietnamese", QFontDatabase::Vietnamese},       {"Cyrillic", QFontDatabase::Cyrillic},
    };
    for (const auto& [name, system] : scripts)
        EXPECT_FALSE(QFontDatabase::families(system).isEmpty()) << "no font for " << name;
}
