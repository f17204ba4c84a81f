// The shared dialogs over a page under the tests' X server, each in the dark
// and the light theme: the confirmation dialog in password and destructive
// modes, the message box with every part, the OK message box. The pictures
// are kept in gui_output for a person to look at.

#include <memory>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

#include "SRC/client/gui_startup.h"
#include "gui_harness.h"

TEST(DialogSheet, EachDialogOverAPageInBothThemes) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
    QQmlEngine engine;
    std::string error;
    const std::unique_ptr<QQuickWindow> sheet = gui_test::loadSheet(engine, "DialogSheet.qml", error);
    ASSERT_TRUE(sheet) << error;
    QQuickWindow* window = sheet.get();

    for (const bool dark : {true, false}) {
        QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, dark));
        ASSERT_TRUE(gui_test::drawFrame(window));
        const QImage plain = window->grabWindow();
        for (const char* name : {"password", "destructive", "messageBox", "okBox"}) {
            QObject* dialog = window->findChild<QObject*>(QString::fromLatin1(name));
            ASSERT_NE(dialog, nullptr) << name;
            QMetaObject::invokeMethod(dialog, "open");
            ASSERT_TRUE(gui_test::spinUntil([&] { return dialog->property("opened").toBool(); })) << name;
            ASSERT_TRUE(gui_test::drawFrame(window));
            ASSERT_TRUE(gui_test::drawFrame(window));
            const QImage image = window->grabWindow();
            const QString file = (QString(MIRELK_GUI_OUTPUT) + "/dialog_%1_%2.png")
                                     .arg(QString::fromLatin1(name), dark ? "dark" : "light");
            EXPECT_TRUE(image.save(file));
            const QColor background = dark ? QColor("#0D0A20") : QColor("#E3EDF2");
            EXPECT_TRUE(gui_test::notBlank(image, QRect(300, 200, 600, 400), background)) << name;
            // A corner of the page, far from the dialog: 30 % darker.
            const qreal ratio = image.devicePixelRatio();
            for (const QPoint at : {QPoint(60, 60), QPoint(1140, 740), QPoint(250, 60)}) {
                const QPoint p = at * ratio;
                const QColor before = plain.pixelColor(p);
                const QColor after = image.pixelColor(p);
                for (const auto& [was, now] : {std::pair{before.red(), after.red()}, {before.green(), after.green()},
                                              {before.blue(), after.blue()}})
                    EXPECT_NEAR(now, was * 0.7, 3) << name << " at " << at.x() << "," << at.y();
            }
            QMetaObject::invokeMethod(dialog, "close");
            ASSERT_TRUE(gui_test::spinUntil([&] { return !dialog->property("visible").toBool(); })) << name;
        }
    }
    QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, true));
}
