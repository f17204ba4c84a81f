// The login page's looks under the tests' X server: the waiter, the card in
// registration and sign-in mode at both steps, the sign-in button with the
// keyboard focus, and the acknowledgement before a registration, in the dark
// and the light theme at 1280 x 800 and in the phone layout at 420 x 800. The pictures are kept in gui_output for a person
// to look at.

#include <memory>

#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include "gui_harness.h"

TEST(LoginSheet, WaiterCardAndAcknowledgementInBothThemesAndThePhoneLayout) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
    QQmlEngine engine;
    // The theme's settings ask for the release flag before any page.
    engine.rootContext()->setContextProperty("etUtils", QVariant::fromValue<QObject*>(nullptr));
    std::string error;
    const std::unique_ptr<QQuickWindow> sheet = gui_test::loadSheet(engine, "LoginSheet.qml", error);
    ASSERT_TRUE(sheet) << error;
    QQuickWindow* window = sheet.get();

    struct Look {
        const char* name;
        int width;
        bool dark;
    } looks[] = {{"dark", 1280, true}, {"light", 1280, false}, {"phone", 420, true}, {"phoneLight", 420, false}};
    const char* states[] = {"waiter", "registration", "registrationOptions", "signIn", "signInOptions",
                            "acknowledgement"};
    for (const Look& look : looks) {
        window->resize(look.width, 800);
        ASSERT_TRUE(gui_test::spinUntil([&] { return window->width() == look.width; })) << look.name;
        QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, look.dark));
        for (const char* state : states) {
            SCOPED_TRACE(std::string(look.name) + " " + state);
            QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(state)));
            const bool waiting = QString::fromLatin1(state) == "waiter";
            const char* shown = waiting ? "loginWaiter"
                              : QString::fromLatin1(state) == "acknowledgement" ? "registrationNotice"
                                                                                : "card";
            QQuickItem* item = nullptr;
            for (QQuickItem* candidate : window->findChildren<QQuickItem*>(QString::fromLatin1(shown)))
                if (candidate->isVisible()) item = candidate;
            ASSERT_NE(item, nullptr) << shown;
            ASSERT_TRUE(gui_test::drawFrame(window));
            ASSERT_TRUE(gui_test::drawFrame(window));
            const QRect area = item->mapRectToScene(item->boundingRect()).toAlignedRect();
            const QString name = QStringLiteral("login_%1_%2").arg(QString::fromLatin1(state), QString::fromLatin1(look.name));
            gui_test::keepPicture(window, name.toLatin1().constData(), area);
            if (QString::fromLatin1(state) != "signIn") continue;
            // The card's button with the keyboard focus, as Tab from the
            // password gives it: its ring shows.
            QQuickItem* button = nullptr;
            for (QQuickItem* candidate : item->findChildren<QQuickItem*>(QStringLiteral("actionButton")))
                if (candidate->isVisible()) button = candidate;
            ASSERT_NE(button, nullptr);
            button->forceActiveFocus(Qt::TabFocusReason);
            QQuickItem* ring = button->findChild<QQuickItem*>(QStringLiteral("focusRing"));
            ASSERT_NE(ring, nullptr);
            ASSERT_TRUE(gui_test::spinUntil([&] { return ring->isVisible(); })) << "the focused button shows its ring";
            ASSERT_TRUE(gui_test::drawFrame(window));
            ASSERT_TRUE(gui_test::drawFrame(window));
            const QString focused = QStringLiteral("login_signInFocus_%1").arg(QString::fromLatin1(look.name));
            gui_test::keepPicture(window, focused.toLatin1().constData(), area);
            button->setFocus(false);
        }
    }
    QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, true));
}
