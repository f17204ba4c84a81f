#pragma once

// What the in-process window cases do as a user would: find the item that
// shows, click its middle, type and press keys through the X server, and
// run the program on a data root of the case's own.

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <QDir>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "SRC/data_path_config.h"
#include "gui_harness.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"

namespace gui_test {

// The first shown item of that object name among the QObject children of
// `root` (null without a root).
inline QQuickItem* shownChild(QQuickItem* root, const char* name) {
    return root ? shownItem(static_cast<QObject*>(root), name) : nullptr;
}

// The item's rectangle in the scene; empty without an item.
inline QRect sceneRect(QQuickItem* item) {
    return item ? item->mapRectToScene(item->boundingRect()).toAlignedRect() : QRect();
}

// A click on the middle of the item, on the screen.
inline bool clickOn(QQuickWindow* window, QQuickItem* item) {
    if (!item) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPoint at = window->mapToGlobal(centre.toPoint());
    return xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// A click on the middle of the item once it stays in place. A line shown or
// hidden just before moves what follows it only at the page's next layout
// pass, which a loaded machine may run after the click was aimed.
inline bool clickOnceStill(QQuickWindow* window, QQuickItem* item) {
    if (!item) return false;
    QRectF last;
    int unchanged = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (unchanged < 3 && std::chrono::steady_clock::now() < deadline) {
        spinUntil([] { return false; }, 50);
        const QRectF now = item->mapRectToScene(item->boundingRect());
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
    }
    const QPoint at = window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    return xdotool(
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "1"});
}

// The text typed key by key, as a person types.
inline bool type(const QString& text) { return xdotool({"type", "--delay", "40", text}); }

// Each key pressed in turn, the window's events run for 400 ms after each.
inline bool keys(const QStringList& names) {
    for (const QString& name : names) {
        if (!xdotool({"key", "--clearmodifiers", name})) return false;
        spinUntil([] { return false; }, 400);
    }
    return true;
}

// A fresh data root entered for the case, the previous folder back after it.
class DataRoot {
public:
    DataRoot() : m_previous(QDir::currentPath()) {
        ::setenv("TARVEL_DATA_ROOT", m_root.path().c_str(), 1);
        Utils::data_folder_name("public-data");
        m_applied = DataPathConfig::apply(false, QString());
    }
    ~DataRoot() {
        QDir::setCurrent(m_previous);
        ::unsetenv("TARVEL_DATA_ROOT");
    }
    DataRoot(const DataRoot&) = delete;
    DataRoot& operator=(const DataRoot&) = delete;

    bool applied() const { return m_applied; }
    const std::filesystem::path& path() const { return m_root.path(); }

private:
    test_support::TempDir m_root;
    QString m_previous;
    bool m_applied = false;
};

} // namespace gui_test
