// The looks of the profile export page and of the export column in its
// three modes, in the desktop dialog window and in the mobile form, in the
// program's main window with a fixed test phrase and HEX, under the tests' X
// server. The pictures are kept in gui_output for a person to look at.

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "window_input.h"
#include "window_run.h"

namespace {

using gui_test::spinUntil;
using gui_test::sceneRect;

const QStringList kTestPhrase = {"abandon", "ability", "able",    "about",    "above",   "absent",
                                 "absorb",  "abstract", "absurd", "abuse",    "access",  "accident",
                                 "account", "accuse",  "achieve", "acid",     "acoustic", "acquire",
                                 "across",  "act",     "action",  "actor",    "actress", "actual"};
const char* kTestHex = "5f1c0e9a7b3d42e8a61f09c4d2b7e05a3c8f61d947b20e5ac13f78d60b92e4a7"
                       "1d5e8c3b07f946a2e0d3c9b8a74f12e6d05b9c3a8e7f41d2c06b9a5e3f8c7d12";

QQuickItem* named(QQuickWindow* window, const char* name) {
    return window->findChild<QQuickItem*>(QString::fromLatin1(name));
}

// Every shown item of the tree inside `area`, by scene rectangle.
void expectInside(QQuickItem* item, const QRect& area, const char* look) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || child->width() <= 0 || child->height() <= 0) continue;
        // The page's and the column's own items; the page background's
        // decoration reaches past the window on purpose.
        const QString name = child->objectName();
        if (name.startsWith("export") || name == "namefileTF" || name.startsWith("protect") || name.startsWith("phase")) {
            EXPECT_TRUE(area.contains(sceneRect(child)))
                << look << ": " << child->objectName().toStdString() << " at " << sceneRect(child).y() << "+"
                << sceneRect(child).height() << " outside " << area.height();
        }
        expectInside(child, area, look);
    }
}

} // namespace

// On the program's settings store, with a window manager.
class ExportSheet : public gui_test::ManagedDisplayStoreTest {};

TEST_F(ExportSheet, ThePageAndTheColumnInEachModeAndForm) {
    gui_test::WindowRun run(QStringLiteral("qrc:/Main.qml"), {},
                            {QStringLiteral("/UI/Pages/ExportPage.qml"), QStringLiteral("/UI/Pages/ExportColumn.qml")});
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    window->resize(1280, 800);
    ASSERT_TRUE(spinUntil([&] { return window->width() == 1280 && window->height() == 800; }, 15000));
    // Signed in, as the login page would leave it.
    window->setProperty("logined", true);
    named(window, "loginPage")->setVisible(false);
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = named(window, "exportPage")) != nullptr; }));

    // The export page over the main pages.
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "showExportPage"));
    ASSERT_TRUE(page->isVisible());
    QQuickItem* text = named(window, "exportPageText");
    ASSERT_NE(text, nullptr);
    gui_test::keepPicture(window, "export_page", sceneRect(text));
    expectInside(page, QRect(0, 0, 1280, 800), "export page");
    page->setVisible(false);

    auto* dialog = window->findChild<QQuickWindow*>(QStringLiteral("exportDialog"));
    ASSERT_NE(dialog, nullptr);
    QQuickItem* column = named(window, "exportColumn");
    ASSERT_NE(column, nullptr);
    const struct Look {
        int type;
        const char* name;
    } looks[] = {{0, "export_column_file"}, {1, "export_column_phrase"}, {2, "export_column_hex"}};

    // The dialog window, 450 px wide.
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        dialog->setProperty("type", look.type);
        dialog->setProperty("is_new_version", look.type != 0);
        dialog->show();
        ASSERT_TRUE(spinUntil([&] { return dialog->isExposed(); }));
        column->setProperty("_phrasesModel", QVariant(kTestPhrase));
        column->setProperty("_hex", QString::fromLatin1(kTestHex));
        // The column grows as its rows are laid out, and the window manager
        // applies each new height in its own time: the check waits for the
        // height of the settled column.
        const auto fits = [&] { return dialog->height() == int(column->implicitHeight()) + 60; };
        ASSERT_TRUE(spinUntil(fits));
        spinUntil([] { return false; }, 300);
        ASSERT_TRUE(spinUntil(fits, 15000)) << dialog->height() << " for " << column->implicitHeight();
        EXPECT_EQ(dialog->width(), 450);
        EXPECT_EQ(column->width(), 390);
        gui_test::keepPicture(dialog, look.name, sceneRect(named(window, "exportHeader")));
        expectInside(column, QRect(0, 0, dialog->width(), dialog->height()), look.name);
        dialog->close();
        ASSERT_TRUE(spinUntil([&] { return !dialog->isVisible(); }));
    }

    // The mobile form over the whole container.
    window->resize(400, 820);
    ASSERT_TRUE(spinUntil([&] { return window->property("isMobile").toBool() && window->width() == 400; }, 15000));
    QQuickItem* sheet = named(window, "exportMobileDialog");
    ASSERT_NE(sheet, nullptr);
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        dialog->setProperty("type", look.type);
        dialog->setProperty("is_new_version", look.type != 0);
        sheet->setVisible(true);
        column->setProperty("_phrasesModel", QVariant(kTestPhrase));
        column->setProperty("_hex", QString::fromLatin1(kTestHex));
        spinUntil([] { return false; }, 300);
        const QString name = QString::fromLatin1(look.name) + "_mobile";
        gui_test::keepPicture(window, name.toLatin1().constData(), sceneRect(named(window, "exportHeader")));
        expectInside(column, sceneRect(sheet), look.name);
        sheet->setVisible(false);
    }
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
