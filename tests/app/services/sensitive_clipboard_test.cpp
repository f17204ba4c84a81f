// Sensitive copies on the clipboard of an offscreen application, on a clock
// the test steps: the copy is marked secret, stays a minute and no longer,
// and is taken off at logout or on request only while the clipboard still
// holds it.

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMimeData>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SRC/etutils.h"
#include "SRC/platform/sensitive_clipboard.h"

namespace {

const QString kPhrase = QStringLiteral("abandon ability able about above absent");

class SensitiveClipboardTest : public testing::Test {
protected:
    void SetUp() override {
        clipboard()->clear(QClipboard::Clipboard);
        copies.setClock([this] { return now; });
    }
    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
    static QString held() { return clipboard()->text(QClipboard::Clipboard); }

    qint64 now = 1000;
    SensitiveClipboard copies{QGuiApplication::clipboard()};
};

} // namespace

TEST_F(SensitiveClipboardTest, TheCopyIsMarkedSecretAndLastsAMinute) {
    copies.copy(kPhrase);
    EXPECT_EQ(held(), kPhrase);
    const QMimeData* data = clipboard()->mimeData(QClipboard::Clipboard);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    EXPECT_TRUE(copies.holding());
    struct Step {
        qint64 at;
        bool stays;
    };
    // An early wake-up of the timer waits for the rest of the minute.
    for (const Step& step : std::vector<Step>{{1000 + 30000, true}, {1000 + 59999, true}, {1000 + 60000, false}}) {
        now = step.at;
        copies.expire();
        EXPECT_EQ(held() == kPhrase, step.stays) << step.at;
        EXPECT_EQ(copies.holding(), step.stays) << step.at;
    }
}

TEST_F(SensitiveClipboardTest, ACopyMadeSinceStays) {
    struct Case {
        const char* name;
        std::function<void(SensitiveClipboard&)> act;
    };
    const std::vector<Case> cases{
        {"the minute over", [this](SensitiveClipboard& c) { now += SensitiveClipboard::kLifetimeMs; c.expire(); }},
        {"logout", [](SensitiveClipboard& c) { c.dropHeld(); }},
        {"drop of the copied text", [](SensitiveClipboard& c) { c.drop(kPhrase); }},
    };
    for (const Case& c : cases) {
        copies.copy(kPhrase);
        clipboard()->setText(QStringLiteral("an address the user copied since"));
        c.act(copies);
        EXPECT_EQ(held(), QStringLiteral("an address the user copied since")) << c.name;
        // The same steps with the copy still there take it off.
        copies.copy(kPhrase);
        c.act(copies);
        EXPECT_TRUE(held().isEmpty()) << c.name;
        EXPECT_FALSE(copies.holding()) << c.name;
    }
}

TEST_F(SensitiveClipboardTest, DropTakesOffOnlyThatText) {
    // A phrase pasted from another program goes too.
    clipboard()->setText(kPhrase);
    copies.drop(QStringLiteral("another text"));
    EXPECT_EQ(held(), kPhrase);
    copies.drop(kPhrase);
    EXPECT_TRUE(held().isEmpty());
    // Nothing to copy and nothing to drop: the clipboard is left alone.
    clipboard()->setText(QStringLiteral("kept"));
    copies.copy(QString());
    copies.drop(QString());
    EXPECT_EQ(held(), QStringLiteral("kept"));
    EXPECT_FALSE(copies.holding());
}

TEST_F(SensitiveClipboardTest, QuitTakesTheCopyOff) {
    copies.copy(kPhrase);
    // As the event loop's end announces it.
    ASSERT_TRUE(QMetaMethod::fromSignal(&QCoreApplication::aboutToQuit)
                    .invoke(QCoreApplication::instance(), Qt::DirectConnection));
    EXPECT_TRUE(held().isEmpty());
}

TEST_F(SensitiveClipboardTest, TheUtilityObjectCopiesThroughIt) {
    EtUtils utils(nullptr);
    utils.sensitiveClipboard()->setClock([this] { return now; });
    utils.copySensitiveText(kPhrase);
    EXPECT_EQ(held(), kPhrase);
    EXPECT_EQ(clipboard()->mimeData(QClipboard::Clipboard)->data(QStringLiteral("x-kde-passwordManagerHint")),
              QByteArray("secret"));
    utils.dropSensitiveText(kPhrase);
    EXPECT_TRUE(held().isEmpty());
    // Going away with the program takes its copy along.
    {
        EtUtils shortLived(nullptr);
        shortLived.copySensitiveText(kPhrase);
    }
    EXPECT_TRUE(held().isEmpty());
}
