#pragma once

// The window's one command-line option: `--connect-to-node <address>` (or
// `--connect-to-node=<address>`), as the console node takes it, names the
// node a new user's first start joins. A command line of that option alone
// starts the window; any other option keeps the console's road, which also
// takes it.

#include <QString>
#include <QStringList>

class FirstNodeArgument {
public:
    static constexpr const char* kOption = "--connect-to-node";

    // The address the arguments (program name first) give, empty when they
    // are not exactly that option with one address.
    static QString address(const QStringList& arguments);
    // Whether the arguments are that option alone (the window's road).
    static bool isWindowCommandLine(int argc, char** argv);
};
