// The bug report under the tests' X server, in the dark and the light theme:
// the token screen, the form holding three pictures, and the screenshot
// editor with a shape in each of its five colours, over the program's own
// tracker client and private folder. The pictures are kept in gui_output for
// a person to look at.

#include <cstdlib>
#include <memory>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include "SRC/etutils.h"
#include "SRC/shell/private_temp_folder.h"
#include "SRC/client/tracker_helper.h"
#include "gui_harness.h"

namespace {

// A shown item of that name below `under` in the visual tree (a list's
// delegates are not the window's QObject children).
QQuickItem* shownItem(QQuickItem* under, const QString& name) {
    // Searches depth first and returns the first match; `under` itself is not tested. A hidden
    // child is skipped with its whole subtree, so null means either absent or not shown.
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) return child;
        if (QQuickItem* found = shownItem(child, name)) return found;
    }
    return nullptr;
}

QQuickItem* shownItem(QQuickWindow* window, const QString& name) { return shownItem(window->contentItem(), name); }

QRect areaOf(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()).toAlignedRect(); }

// A picture a tester might attach: bands of colour with a dark box, so that
// a thumbnail of it is plainly not the dialog's fill.
QString drawPicture(const QString& folder, const QString& name, QSize size, QColor band) {
    // Returns the saved file's path, or an empty string if saving failed.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // Bands are 40 px high and alternate, starting with the lighter one: y = 0 gives
    // band.lighter(160), y = 40 gives band.
    for (int y = 0; y < size.height(); y += 40)
        painter.fillRect(0, y, size.width(), 40, y / 40 % 2 ? band : band.lighter(160));
    // The box covers the middle half each way, so it holds the centre: for 1280 x 800 it starts at
    // 320, 200 and is 640 x 400. The thumbnail check below reads that centre.
    painter.fillRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2, QColor("#202030"));
    painter.end();
    const QString path = folder + "/" + name;
    return image.save(path) ? path : QString();
}

} // namespace

// Each theme pass walks one window through token screen, form and editor, then closes the dialog
// so that the next pass starts from the same state.
TEST(BugReportSheet, TokenScreenFormWithThreePicturesAndTheEditorInFiveColours) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // A null result means the variable was unset, which differs from set but empty; the end of the
    // test uses this to restore it exactly.
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    // Has to come before PrivateTempFolder::forThisProcess(), which could not see the new value
    // otherwise.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    {
        // Locals are destroyed in reverse order, so the window goes first, then the tracker and
        // utils its bindings use, and the engine last. The enclosing block finishes all that
        // before the variable is restored.
        QQmlEngine engine;
        EtUtils utils(nullptr);
        const PrivateTempFolder folder = PrivateTempFolder::forThisProcess();
        ASSERT_TRUE(folder.ensure());
        // The base address ends in a slash, and the link checked below must join it to "profile"
        // with just that one.
        TrackerHelper tracker(TrackerSettings{QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("trk_")}, nullptr,
                              folder);
        ASSERT_TRUE(tracker.configured());
        // Both are set before the sheet loads so that its bindings find them on first evaluation.
        // The context does not own them.
        engine.rootContext()->setContextProperty("etUtils", &utils);
        engine.rootContext()->setContextProperty("trackerHelper", &tracker);
        std::string error;
        const std::unique_ptr<QQuickWindow> sheet = gui_test::loadSheet(engine, "BugReportSheet.qml", error);
        ASSERT_TRUE(sheet) << error;
        QQuickWindow* window = sheet.get();
        window->resize(1280, 800);
        // The new size counts only once the window system has reported it back, so the test waits
        // for it.
        ASSERT_TRUE(gui_test::spinUntil([&] { return window->width() == 1280; }));
        QObject* dialog = window->property("dialog").value<QObject*>();
        ASSERT_NE(dialog, nullptr);

        const QStringList pictures{drawPicture(folder.path(), "sheet_wide.png", {1280, 800}, QColor("#3891D5")),
                                   drawPicture(folder.path(), "sheet_tall.png", {600, 1000}, QColor("#C0504D")),
                                   drawPicture(folder.path(), "sheet_small.png", {320, 240}, QColor("#44AA66"))};
        for (const QString& path : pictures) ASSERT_FALSE(path.isEmpty());

        // Draws twice, so that changes triggered during the first frame are in the picture by the
        // second. EXPECT fits here because an ASSERT would leave only the lambda, not the test.
        const auto settle = [&] {
            EXPECT_TRUE(gui_test::drawFrame(window));
            EXPECT_TRUE(gui_test::drawFrame(window));
        };

        for (const bool dark : {true, false}) {
            const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
            // Functions written in QML without type annotations take their arguments as QVariant,
            // so a plain bool argument would not match.
            QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, dark));

            QMetaObject::invokeMethod(window, "showTokenScreen");
            // A Qt Quick popup reports opened only after its enter transition, so the picture does
            // not catch it half faded in.
            ASSERT_TRUE(gui_test::spinUntil([&] { return dialog->property("opened").toBool(); }));
            settle();
            QQuickItem* token = shownItem(window, QStringLiteral("tokenScreen"));
            ASSERT_NE(token, nullptr) << theme.toStdString();
            QQuickItem* link = shownItem(window, QStringLiteral("tokenLink"));
            ASSERT_NE(link, nullptr);
            EXPECT_TRUE(link->property("text").toString().contains(QLatin1String("127.0.0.1:9/profile")))
                << link->property("text").toString().toStdString();
            EXPECT_EQ(shownItem(window, QStringLiteral("notConfiguredText")), nullptr);
            gui_test::keepPicture(window, ("bug_report_sheet_token_" + theme).toLatin1().constData(), areaOf(token));

            QMetaObject::invokeMethod(window, "showForm", Q_ARG(QVariant, pictures));
            QQuickItem* strip = nullptr;
            // The assignment is the condition: the search repeats until it finds a shown strip,
            // and strip then holds it.
            ASSERT_TRUE(gui_test::spinUntil([&] { return (strip = shownItem(window, QStringLiteral("imageStrip"))); }));
            ASSERT_TRUE(gui_test::spinUntil([&] { return strip->property("count").toInt() == 3; }));
            // Every thumbnail has its picture loaded and drawn.
            for (int index = 0; index < 3; ++index) {
                QQuickItem* thumbnail = nullptr;
                ASSERT_TRUE(gui_test::spinUntil([&] {
                    // Looked up afresh on every try, because the list may not have made the
                    // delegate yet. A picture that fails to load never becomes ready, so the wait
                    // runs out and the index is printed.
                    thumbnail = shownItem(window, QStringLiteral("thumbnail%1").arg(index));
                    if (!thumbnail) return false;
                    for (QQuickItem* child : thumbnail->childItems())
                        if (child->objectName() == QLatin1String("thumbnailImage"))
                            return child->property("status").toInt() == 1; // Image.Ready
                    return false;
                })) << index;
            }
            settle();
            QImage form = gui_test::keepPicture(window, ("bug_report_sheet_form_" + theme).toLatin1().constData(),
                                                areaOf(shownItem(window, QStringLiteral("formScreen"))));
            // The first thumbnail's middle shows the picture's dark box, not the tile's fill.
            const QRect first = areaOf(shownItem(window, QStringLiteral("thumbnail0")));
            // Lightness runs from 0 to 255. The box colour #202030 has (48 + 32) / 2 = 40, under
            // the limit of 60, while the first picture's band #3891D5 has about 134.
            const QColor middle = form.pixelColor(first.center() * form.devicePixelRatio());
            EXPECT_LT(middle.lightness(), 60) << middle.name().toStdString();

            QObject* editor = nullptr;
            QVariant shown;
            QMetaObject::invokeMethod(window, "showEditorInFiveColours", Q_RETURN_ARG(QVariant, shown));
            ASSERT_TRUE(gui_test::spinUntil([&] {
                // The property may still be empty on early tries; a null editor just means trying
                // again.
                editor = dialog->property("_editorInstance").value<QObject*>();
                return editor && editor->property("opened").toBool();
            }));
            ASSERT_EQ(editor->property("shapes").toList().size(), 5);
            QQuickItem* canvas = nullptr;
            ASSERT_TRUE(gui_test::spinUntil([&] { return (canvas = shownItem(window, QStringLiteral("shapeCanvas"))); }));
            settle();
            QImage drawn = window->grabWindow();
            // Each colour is drawn by its own shape, in that shape's column of
            // the picture (the swatches below show every colour anyway).
            const QStringList colours = editor->property("colorChoices").toStringList();
            ASSERT_EQ(colours.size(), 5);
            const QRect canvasArea = areaOf(canvas);
            const qreal ratio = drawn.devicePixelRatio();
            for (int i = 0; i < colours.size(); ++i) {
                const QColor wanted(colours[i]);
                // Shape i is looked for in a strip 130 px wide, one every 150 px: i = 0 covers 35
                // to 164 from the canvas's left edge, i = 4 covers 635 to 764. A strip wholly
                // outside the canvas becomes empty, and the colour then counts as not found.
                const QRect column = QRect(canvasArea.left() + 35 + i * 150, canvasArea.top() + 70, 130, 200)
                                         .intersected(canvasArea);
                bool found = false;
                for (int y = column.top(); y <= column.bottom() && !found; ++y)
                    for (int x = column.left(); x <= column.right() && !found; ++x) {
                        // The loops count logical pixels while the image holds device pixels: at a
                        // ratio of 2, (100, 80) reads (200, 160).
                        const QColor at = drawn.pixelColor(QPoint(x, y) * ratio);
                        // Each channel may be off by up to 11, which allows for slight blending.
                        // The first match ends both loops.
                        found = std::abs(at.red() - wanted.red()) < 12 && std::abs(at.green() - wanted.green()) < 12 &&
                                std::abs(at.blue() - wanted.blue()) < 12;
                    }
                EXPECT_TRUE(found) << colours[i].toStdString() << " is not drawn (" << theme.toStdString() << ")";
            }
            // A missing colour is only an EXPECT failure, so the picture is still saved to show
            // what was drawn.
            drawn.save(QString(MIRELK_GUI_OUTPUT) + "/bug_report_sheet_editor_" + theme + ".png");
            QMetaObject::invokeMethod(editor, "close");
            QMetaObject::invokeMethod(dialog, "close");
            // Waits until the dialog is really hidden; otherwise the next pass could take the
            // closing dialog for the newly opened one.
            ASSERT_TRUE(gui_test::spinUntil([&] { return !dialog->property("visible").toBool(); }));
        }
        QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, true));
    }
    if (previousRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
}
