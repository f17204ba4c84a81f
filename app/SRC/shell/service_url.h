#pragma once

// The address of an outside service, taken from a setting. The program
// speaks to no outside address unless one is configured, and then only over
// https, or over http to a loopback address (a test server on this machine).

#include <QString>
#include <QUrl>

// The configured address, or an empty URL when `text` is empty or not
// allowed (the latter logged once per call as a Warning naming `setting`).
QUrl checkedServiceUrl(const QString& text, const char* setting);
