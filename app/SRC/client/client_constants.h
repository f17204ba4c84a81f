#pragma once

// Process-wide data the client layer's controllers share.

#include <string>

#include <QString>

// The prefix of the file URLs QML hands to the controllers; removed from the
// text before a file is opened. Every unit that includes it has its own copy.
static const std::wstring fileUrlPrefix = L"file:///";

// The language code of the interface translation currently installed: the
// matched code, or "en" once the translation was removed; empty until the
// first choice. GUI thread only.
extern QString loadedLanguage;
