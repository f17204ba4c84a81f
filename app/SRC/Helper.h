#pragma once

// The two start-ups of the program and what the entry point installs
// before either: the route of Qt's own messages into the logger.

#include <QtGlobal>

class QMessageLogContext;
class QString;

// The graphical application.
int runTarvel(int argc, char** argv);
// The headless console node.
int runConsoleTarvel(int argc, char** argv);

// True when the command line asks for the graphical application.
bool wantsGui(int argc, char** argv);

// Qt's debug and warning messages become untagged log lines, critical and
// fatal ones Critical and Fatal lines, the rest Info lines.
void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The word the start-up error line names: the argument after the first
// option, unless it is a password.
QString startupSubject(int argc, char** argv);

// The bytes the console node takes as free on its volume. The environment
// variable MIRELK_AVAILABLE_DISK_BYTES replaces the measured value (for
// tests of the storage-mode thresholds).
qint64 consoleAvailableDiskBytes();

// The types the console's queued signals carry, registered with Qt's
// meta-type system.
void registerConsoleMetaTypes();
