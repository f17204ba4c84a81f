/*
 * Prepares logging, then runs either the GUI or the console program and turns an escaped exception
 * into exit code 1. A GUI failure is printed to standard output, a console one goes to the log.
 */
#include <exception>
#include <iostream>
#include <string>

#include <QString>

#include "SRC/Helper.h"
#include "utils/logs_manager.h"

int main(int argc, char** argv) {
    // The logger's "main" thread is this one.
    LogsManager::instance();
    std::ios::sync_with_stdio(false);
    // Installed before the branch, so both modes send Qt's messages through it from the start.
    qInstallMessageHandler(qtMessageHandler);
    LogsManager::instance().set_console_echo(false);

    if (wantsGui(argc, argv)) {
        try {
            return runTarvel(argc, argv);
        } catch (const std::exception& e) {
            std::cout << "EXCEPTION: " << e.what() << std::endl;
        } catch (...) {
            std::cout << "EXCEPTION UNKNOWN" << std::endl;
        }
        // Reached only after a caught exception, since the try block returns.
        return 1;
    }
    try {
        return runConsoleTarvel(argc, argv);
    } catch (const std::exception& e) {
        LOG_MESSAGE(LogLevel::None, "Unable to start service as {}, error: {}", startupSubject(argc, argv).toStdString(),
                    e.what());
    } catch (...) {
        LOG_MESSAGE(LogLevel::None, "Unable to start service as {}, unknown error!",
                    startupSubject(argc, argv).toStdString());
    }
    return 1;
}
