// The log pages and the login card's language pop-up under the tests' X
// server: the log viewer with 50 entries over the real log model and search,
// the export list by day, the pop-up over the card with every language's
// name drawn in its own script, and the card in German. The pictures are
// kept in gui_output for a person to look at.

#include <algorithm>
#include <memory>

#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTranslator>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "SRC/client/log_filter_model.h"
#include "SRC/client/log_model.h"
#include "gui_harness.h"

namespace {

// Several items may carry one objectName, such as those on hidden pages. isVisible is also false
// when a parent is hidden, so the result is the first match whose whole chain is shown, or null,
// which the callers must check.
QQuickItem* visibleItem(QQuickWindow* window, const QString& name) {
    for (QQuickItem* candidate : window->findChildren<QQuickItem*>(name))
        if (candidate->isVisible()) return candidate;
    return nullptr;
}

// Scene coordinates in logical pixels, rounded outwards so that a fractional edge stays inside the
// rectangle.
QRect areaOf(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()).toAlignedRect(); }

} // namespace

TEST(LogSheet, LogPagesAndTheLanguagePopUpInEveryScript) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
    QQmlEngine engine;
    // The null gives QML a defined name to read. Without it an access to etUtils would be a
    // ReferenceError.
    engine.rootContext()->setContextProperty("etUtils", QVariant::fromValue<QObject*>(nullptr));
    LogModel logModel;
    std::unique_ptr<LogFilterModel> search(logModel.createFilterModel(nullptr));
    QVariantList rows;
    // The rows differ by index: every third one, from 0, is on [main], and every seventh has the
    // long text. Row 7 gets the time 10:07, Section 4007 and 21 transactions; row 8 gets the short
    // line.
    for (int i = 0; i < 50; ++i)
        rows.append(QVariantMap{{"date_time", QStringLiteral("2026.12.17 10:%1:05").arg(i % 60, 2, 10, QLatin1Char('0'))},
                                {"function_name", QStringLiteral("dag.cpp:%1").arg(100 + i)},
                                {"memory_address", i % 3 == 0 ? QStringLiteral("[main]") : QStringLiteral("[139876]")},
                                {"text_log", i % 7 == 0 ? QStringLiteral("[Dag] Section %1 added, %2 transactions taken in "
                                                                         "from the peer 10.0.0.%3 after checking each")
                                                              .arg(4000 + i).arg(i * 3).arg(i)
                                                        : QStringLiteral("[Network] Peer %1 answered").arg(i)}});
    logModel.appends(rows);
    engine.rootContext()->setContextProperty("logModel", &logModel);
    // The context keeps only the pointer; the unique_ptr stays the owner.
    engine.rootContext()->setContextProperty("sortFilterLogModel", search.get());
    std::string error;
    // Declared after the engine and both models, so the window is destroyed before anything its
    // bindings read.
    const std::unique_ptr<QQuickWindow> sheet = gui_test::loadSheet(engine, "LogSheet.qml", error);
    ASSERT_TRUE(sheet) << error;
    QQuickWindow* window = sheet.get();
    window->resize(1280, 800);
    ASSERT_TRUE(gui_test::spinUntil([&] { return window->width() == 1280; }));

    const auto show = [&](const char* state) {
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(state)));
        EXPECT_TRUE(gui_test::drawFrame(window));
        EXPECT_TRUE(gui_test::drawFrame(window));
    };

    show("logPage");
    // Looked up only after show, because visibleItem passes over items of a state that is not on
    // the screen.
    QQuickItem* list = visibleItem(window, QStringLiteral("listModelLog"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 50);
    gui_test::keepPicture(window, "log_page_50_entries", areaOf(list));

    show("export");
    QQuickItem* exportList = visibleItem(window, QStringLiteral("logExportList"));
    ASSERT_NE(exportList, nullptr);
    EXPECT_EQ(exportList->property("count").toInt(), 6); // two days, four files
    gui_test::keepPicture(window, "log_export_list", areaOf(exportList));

    // Every name in its own script: its text's area is not all the row's fill.
    show("languages");
    QQuickItem* languages = nullptr;
    // The lambda assigns as it tests, so the wait ends with languages set to the first visible
    // list.
    ASSERT_TRUE(gui_test::spinUntil([&] { return (languages = visibleItem(window, QStringLiteral("loginLangList"))); }));
    const int count = languages->property("count").toInt();
    ASSERT_EQ(count, 22);
    for (int index = 0; index < count; ++index) {
        // itemAtIndex gives null for a row the view has not created, so the row is asked for and
        // two frames are drawn before the lookup.
        QMetaObject::invokeMethod(window, "showLanguageRow", Q_ARG(QVariant, index));
        ASSERT_TRUE(gui_test::drawFrame(window));
        ASSERT_TRUE(gui_test::drawFrame(window));
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(languages, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        ASSERT_NE(row, nullptr) << index;
        QQuickItem* name = nullptr;
        // Only direct children are searched, so langName must sit immediately under the row.
        for (QQuickItem* child : row->childItems())
            if (child->objectName() == QLatin1String("langName")) name = child;
        ASSERT_NE(name, nullptr) << index;
        const QString text = name->property("text").toString();
        QImage image = window->grabWindow();
        // The row's fill over the pop-up's background, as drawn: a pixel of
        // the row right of its name.
        const QRect nameArea = areaOf(name).intersected(areaOf(row));
        // The item may be wider than its text, so the width is cut to contentWidth: an item 200
        // wide with 64 of text is checked over 64.
        const QRect textArea(nameArea.topLeft(), QSize(std::min<int>(nameArea.width(), name->property("contentWidth").toInt()),
                                                       nameArea.height()));
        // A row from x 100 and 300 wide has its right edge at 399, so the sample is taken at x
        // 359, halfway down.
        const QPoint besideName(areaOf(row).right() - 40, areaOf(row).center().y());
        // The grabbed image is in device pixels, the areas in logical ones. At a ratio of 2, the
        // point (359, 50) is read at (718, 100).
        const QColor background = image.pixelColor(besideName * image.devicePixelRatio());
        // EXPECT rather than ASSERT, so one undrawn name does not hide the results for the
        // languages after it.
        EXPECT_TRUE(gui_test::notBlank(image, QRect(textArea.topLeft() * image.devicePixelRatio(),
                                                    textArea.size() * image.devicePixelRatio()),
                                       background))
            << text.toStdString() << " is not drawn";
        // The first, a middle and the last of the 22 rows, each picture taking in the whole list.
        if (index == 0 || index == 8 || index == 21)
            gui_test::keepPicture(window, QStringLiteral("login_languages_%1").arg(index).toLatin1().constData(),
                                  areaOf(languages));
    }

    // The card in German: the program's own translation.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/translations/Mirelk_de.qm")));
    // The application does not own the translator. If an ASSERT below leaves the test early, the
    // destructor of german still unregisters it.
    QCoreApplication::installTranslator(&german);
    // Installing a translator does not change strings already bound in QML; retranslate evaluates
    // them again.
    engine.retranslate();
    QMetaObject::invokeMethod(window, "setLanguage", Q_ARG(QVariant, QStringLiteral("de")));
    show("card");
    QQuickItem* card = visibleItem(window, QStringLiteral("card"));
    ASSERT_NE(card, nullptr);
    gui_test::keepPicture(window, "login_card_german", areaOf(card));
    QQuickItem* code = visibleItem(window, QStringLiteral("languageCode"));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->property("text").toString(), "DE");
    // Removed, then retranslated while the window still lives, so German does not carry over into
    // later tests of the process.
    QCoreApplication::removeTranslator(&german);
    engine.retranslate();
}
