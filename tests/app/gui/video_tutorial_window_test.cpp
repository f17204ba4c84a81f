// The video tutorial player in the main window on the tests' X server, with
// the media backend decoding the videos from the resources: each video
// loads with its length, plays, shows a picture of its own mid-way (not the
// preview still) and pauses at its end with the play overlay; hiding takes
// the media away. Pictures of the player with a subtitle at desktop and
// phone sizes, and a user's case against the real root controller: the
// shell opens a tutorial, it plays with its caption, the close button ends
// it. Without an H.264 decoder in the media backend the playing cases skip.
// The tests' own runtime folder holds no sound server: the audio goes to no
// device.

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/data_path_config.h"
#include "gui_harness.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::DataRoot;

namespace {

constexpr int kPlaying = 1;  // QMediaPlayer::PlayingState
constexpr int kFormatError = 2; // QMediaPlayer::FormatError

struct Tutorial {
    const char* page;
    const char* key;
    int lengthMs;
    const char* firstCue;
};

constexpr Tutorial kTutorials[] = {
    {"vpn_page", "vpn", 43100, "Hey there! Find out why Mirelk is better than a regular VPN."},
    {"dfs_page", "storage", 47400, "Hey! Here you can safely store your personal files."},
    {"wallet_page", "wallet", 27400,
     "Hey there! This is your decentralized crypto wallet, not linked to any personal data."},
    {"mining_page", "mining", 26500,
     "Hey there! If you want to earn, you can run a node and help support the Ostrel network."},
};

QQuickItem* item(QQuickWindow* window, const char* name) {
    return window->findChild<QQuickItem*>(QString::fromLatin1(name));
}

// The media players in the window (the player's content holds one while it
// shows).
QList<QObject*> mediaPlayers(QQuickWindow* window) {
    QList<QObject*> players;
    for (QObject* object : window->findChildren<QObject*>())
        if (object->inherits("QMediaPlayer")) players << object;
    return players;
}

QObject* mediaPlayer(QQuickWindow* window) {
    const QList<QObject*> players = mediaPlayers(window);
    return players.size() == 1 ? players.first() : nullptr;
}

bool showTutorial(QQuickWindow* window, const char* page) {
    return QMetaObject::invokeMethod(window, "showVideoTutorialFor", Q_ARG(QVariant, QString::fromLatin1(page)));
}

// Waits until the video plays; the backend's error text when it cannot.
enum class Playback { Plays, NoDecoder, Failed };
Playback waitUntilPlaying(QQuickWindow* window, QString* error) {
    QObject* player = nullptr;
    const bool done = spinUntil([&] {
        player = mediaPlayer(window);
        if (!player) return false;
        if (player->property("error").toInt() != 0) return true;
        return player->property("playbackState").toInt() == kPlaying && player->property("position").toLongLong() > 0;
    }, 30000);
    if (!done || !player) {
        const QList<QObject*> players = mediaPlayers(window);
        *error = QStringLiteral("the video did not start within 30 s (%1 players").arg(players.size());
        if (players.size() == 1)
            *error += QStringLiteral(", state %1, status %2, position %3, source %4")
                          .arg(players.first()->property("playbackState").toInt())
                          .arg(players.first()->property("mediaStatus").toInt())
                          .arg(players.first()->property("position").toLongLong())
                          .arg(players.first()->property("source").toUrl().toString());
        *error += QLatin1Char(')');
        return Playback::Failed;
    }
    if (player->property("error").toInt() == 0) return Playback::Plays;
    *error = player->property("errorString").toString();
    // A format the backend cannot decode, or GStreamer naming what it lacks.
    const QString lower = error->toLower();
    return player->property("error").toInt() == kFormatError || lower.contains("decoder") ||
                   lower.contains("codec") || lower.contains("plugin") || lower.contains("h264")
               ? Playback::NoDecoder
               : Playback::Failed;
}

// Seeks the shown video as the player's own rules do.
void seek(QQuickWindow* window, qint64 position) {
    QMetaObject::invokeMethod(item(window, "tutorialVideo"), "seek", Q_ARG(QVariant, QVariant::fromValue(position)));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRect sceneRectOf(QQuickItem* shown) { return shown->mapRectToScene(shown->boundingRect()).toAlignedRect(); }

// The share of sampled pixels in which two pictures of one size differ
// clearly.
double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 0;
    int differing = 0;
    int sampled = 0;
    for (int y = 0; y < a.height(); y += 3) {
        for (int x = 0; x < a.width(); x += 3) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            ++sampled;
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60)
                ++differing;
        }
    }
    return sampled ? double(differing) / sampled : 0;
}

// The main window with the player's own document and the shell's stand-ins
// for the other pages, signed in by hiding the login page.
class PlayerWindow {
public:
    PlayerWindow() : m_run(QStringLiteral("qrc:/Main.qml"), {}, {QStringLiteral("/UI/TarvelVideoTutorial.qml")}) {}
    gui_test::WindowRun& run() { return m_run; }

private:
    gui_test::WindowRun m_run;
};

bool signIn(QQuickWindow* window) {
    QQuickItem* login = item(window, "loginPage");
    if (!login) return false;
    login->setVisible(false);
    return spinUntil([&] { return !login->isVisible(); });
}

} // namespace

class VideoTutorialWindow : public gui_test::ManagedDisplayStoreTest {};

TEST_F(VideoTutorialWindow, EachVideoPlaysFromTheResourcesAndPausesAtItsEnd) {
    PlayerWindow shown;
    QQuickWindow* window = shown.run().window();
    ASSERT_NE(window, nullptr) << shown.run().warnings().join("\n").toStdString();
    ASSERT_TRUE(shown.run().shown());
    ASSERT_TRUE(signIn(window));
    // The player is made when it first shows.
    EXPECT_EQ(item(window, "videoTutorialBox"), nullptr);
    EXPECT_TRUE(mediaPlayers(window).isEmpty()) << "nothing loaded while hidden";

    for (const Tutorial& tutorial : kTutorials) {
        SCOPED_TRACE(tutorial.key);
        ASSERT_TRUE(showTutorial(window, tutorial.page));
        QQuickItem* player = item(window, "videoTutorialBox");
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->isVisible());
        QString error;
        const Playback playback = waitUntilPlaying(window, &error);
        if (playback == Playback::NoDecoder)
            GTEST_SKIP() << "the media backend cannot decode the videos here: " << error.toStdString();
        ASSERT_EQ(playback, Playback::Plays) << error.toStdString();
        QObject* media = mediaPlayer(window);
        // The resource's private copy plays, holding the resource's bytes.
        const QUrl source = media->property("source").toUrl();
        EXPECT_TRUE(source.isLocalFile()) << source.toString().toStdString();
        EXPECT_TRUE(source.toLocalFile().endsWith(QStringLiteral("/tutorial_%1.mp4").arg(tutorial.key)));
        EXPECT_EQ(fileBytes(source.toLocalFile()), fileBytes(QStringLiteral(":/video/UI/Video/%1.mp4").arg(tutorial.key)));
        const qint64 duration = media->property("duration").toLongLong();
        EXPECT_LE(std::abs(duration - tutorial.lengthMs), 100) << "duration " << duration;

        // Mid-way the picture is the video's own, not the preview still.
        seek(window, duration / 2);
        QQuickItem* video = item(window, "tutorialVideo");
        ASSERT_NE(video, nullptr);
        const QRect area = sceneRectOf(video);
        QImage still(QStringLiteral(":/video/UI/Video/%1_preview.webp").arg(tutorial.key));
        ASSERT_FALSE(still.isNull());
        // The still as the player crops it: scaled to fill, centred.
        still = still.scaled(area.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        still = still.copy((still.width() - area.width()) / 2, (still.height() - area.height()) / 2, area.width(),
                           area.height()).convertToFormat(QImage::Format_RGB32);
        QImage midway;
        EXPECT_TRUE(spinUntil([&] {
            if (media->property("position").toLongLong() < duration / 2 + 500) return false;
            midway = window->grabWindow().copy(area).convertToFormat(QImage::Format_RGB32);
            return gui_test::notBlank(midway, QRect(0, 0, area.width(), area.height() / 2), QColor("#0D0B21")) &&
                   differingShare(midway, still) > 0.01;
        }, 20000)) << "mid-way differs from the still by " << differingShare(midway, still);
        midway.save(QString(MIRELK_GUI_OUTPUT) + "/video_tutorial_midway_" + tutorial.key + ".png");

        // Played into its end, it pauses there with the play overlay.
        seek(window, duration - 1200);
        EXPECT_TRUE(spinUntil([&] { return video->property("atEnd").toBool(); }, 20000)) << "the end is caught";
        EXPECT_TRUE(spinUntil([&] { return media->property("playbackState").toInt() != kPlaying; }, 5000));
        EXPECT_TRUE(item(window, "tutorialPlayOverlay")->isVisible());
        EXPECT_TRUE(player->isVisible()) << "the end leaves the player shown";

        // Hiding takes the content and its media away.
        player->setVisible(false);
        EXPECT_TRUE(spinUntil([&] { return mediaPlayers(window).isEmpty(); }, 5000)) << "no media after hiding";
        EXPECT_EQ(item(window, "tutorialVideo"), nullptr);
    }
}

TEST_F(VideoTutorialWindow, PicturesWithASubtitleAtDesktopAndPhoneSizes) {
    PlayerWindow shown;
    QQuickWindow* window = shown.run().window();
    ASSERT_NE(window, nullptr) << shown.run().warnings().join("\n").toStdString();
    ASSERT_TRUE(shown.run().shown());
    ASSERT_TRUE(signIn(window));
    struct Size {
        int width;
        int height;
        const char* name;
    };
    for (const Size size : {Size{1280, 800, "video_tutorial_1280x800"}, Size{390, 844, "video_tutorial_phone"}}) {
        SCOPED_TRACE(size.name);
        window->resize(size.width, size.height);
        // The window keeps its minimum width (400 px): the phone picture is
        // 400 wide.
        ASSERT_TRUE(spinUntil([&] { return window->width() == std::max(size.width, 400); }, 10000));
        ASSERT_TRUE(showTutorial(window, "wallet_page"));
        QString error;
        const Playback playback = waitUntilPlaying(window, &error);
        if (playback == Playback::NoDecoder)
            GTEST_SKIP() << "the media backend cannot decode the videos here: " << error.toStdString();
        ASSERT_EQ(playback, Playback::Plays) << error.toStdString();
        // Into the second cue, paused there so the picture holds still.
        seek(window, 4500);
        QObject* media = mediaPlayer(window);
        ASSERT_TRUE(spinUntil([&] { return media->property("position").toLongLong() >= 4600; }, 10000));
        QMetaObject::invokeMethod(item(window, "tutorialVideo"), "pause");
        QQuickItem* caption = item(window, "tutorialSubtitleText");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->property("text").toString(), QStringLiteral("That's what makes it secure."));
        EXPECT_TRUE(caption->isVisible());
        // The phone layout's card: the player's area (below the window's
        // header there) less 32 px each way.
        QQuickItem* card = item(window, "tutorialCard");
        QQuickItem* shownPlayer = item(window, "videoTutorialBox");
        const bool mobile = size.width < 450;
        EXPECT_EQ(card->width(), mobile ? shownPlayer->width() - 32 : 354);
        EXPECT_EQ(card->height(), mobile ? shownPlayer->height() - 32 : 628);
        const QImage picture = gui_test::keepPicture(window, size.name, sceneRectOf(caption));
        // The caption's white letters over the video.
        const QRect captionArea = sceneRectOf(caption);
        int white = 0;
        for (int y = captionArea.top(); y <= captionArea.bottom(); ++y)
            for (int x = captionArea.left(); x <= captionArea.right(); ++x)
                if (picture.pixelColor(x, y).lightness() > 230) ++white;
        EXPECT_GT(white, 20);
        QQuickItem* player = item(window, "videoTutorialBox");
        player->setVisible(false);
    }
}

// The user's case against the real root controller: the shell's
// showVideoTutorialFor opens the VPN tutorial, which plays with its first
// caption; the close button, clicked on the screen, ends it.
class VideoTutorialReal : public gui_test::ManagedDisplayStoreTest {};

namespace {

// The main window with the real root controller on a fresh data root and
// the player's own document.
class RealWindow {
public:
    RealWindow()
        : m_run(QStringLiteral("qrc:/Main.qml"),
                [this](QQmlEngine& engine, QQmlContext& context) {
                    m_controller = std::make_unique<TarvelController>(&engine, m_root.applied());
                    context.setContextProperty("tarvelController", m_controller.get());
                },
                {QStringLiteral("/UI/TarvelVideoTutorial.qml")}) {}
    // The controller goes before the engine it publishes into.
    ~RealWindow() { m_controller.reset(); }
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;

    bool applied() const { return m_root.applied(); }
    TarvelController* controller() const { return m_controller.get(); }
    gui_test::WindowRun& run() { return m_run; }

private:
    DataRoot m_root;
    std::unique_ptr<TarvelController> m_controller;
    gui_test::WindowRun m_run;
};

} // namespace

TEST_F(VideoTutorialReal, TheShellOpensATutorialThatPlaysWithCaptionsAndTheCloseButtonEndsIt) {
    {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
    }
    RealWindow real;
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
    ASSERT_TRUE(signIn(window));

    ASSERT_TRUE(showTutorial(window, "vpn_page"));
    EXPECT_TRUE(window->property("tutorialVisible").toBool());
    QString error;
    const Playback playback = waitUntilPlaying(window, &error);
    if (playback == Playback::NoDecoder)
        GTEST_SKIP() << "the media backend cannot decode the videos here: " << error.toStdString();
    ASSERT_EQ(playback, Playback::Plays) << error.toStdString();
    QQuickItem* caption = item(window, "tutorialSubtitleText");
    ASSERT_NE(caption, nullptr);
    // The first caption while the first four seconds play.
    EXPECT_EQ(caption->property("text").toString(),
              QStringLiteral("Hey there! Find out why Mirelk is better than a regular VPN."));
    QObject* media = mediaPlayer(window);
    ASSERT_TRUE(spinUntil([&] { return media->property("position").toLongLong() >= 1500; }, 20000));
    gui_test::keepPicture(window, "video_tutorial_real_playing", sceneRectOf(caption));
    // Playback goes on into the second caption.
    EXPECT_TRUE(spinUntil([&] {
        return caption->property("text").toString() ==
               QStringLiteral("With a regular VPN, your traffic is visible to the company that owns the service.");
    }, 20000)) << caption->property("text").toString().toStdString();
    gui_test::keepPicture(window, "video_tutorial_real_second_caption", sceneRectOf(caption));

    QQuickItem* close = item(window, "tutorialCloseButton");
    ASSERT_NE(close, nullptr);
    const QPoint at = window->mapToGlobal(sceneRectOf(close).center());
    ASSERT_TRUE(gui_test::xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    EXPECT_TRUE(spinUntil([&] { return !window->property("tutorialVisible").toBool(); }, 10000));
    EXPECT_TRUE(spinUntil([&] { return mediaPlayers(window).isEmpty(); }, 5000)) << "no media after closing";
    gui_test::keepPicture(window, "video_tutorial_real_closed", QRect(0, 0, window->width(), window->height()));
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
