/*
 * Passes the chosen folder to the handler given at construction; without one, applies the path to
 * the data path configuration first and then loads the main window.
 */
#include "SRC/client/app_controller.h"

#include <utility>

#include <QQmlApplicationEngine>
#include <QUrl>

#include "SRC/data_path_config.h"

AppController::AppController(QQmlApplicationEngine* engine, FolderSelectedHandler handler, QObject* parent)
    : QObject(parent), m_engine(engine), m_folderSelected(std::move(handler)) {}

void AppController::onFolderSelected(QString path) {
    if (m_folderSelected) {
        m_folderSelected(path);
        return;
    }
    DataPathConfig::apply(true, path);
    if (m_engine) m_engine->load(QUrl(QStringLiteral("qrc:/Main.qml")));
}
