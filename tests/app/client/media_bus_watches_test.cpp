// The media players' bus watches ahead of Qt's own sources: a watch made
// since the last call, among the recent sources, is moved once, other sources
// stay where they are; a moved watch hands over every waiting message before
// a turn of the loop runs Qt's timers; and Qt's media backend does make such
// a watch for each player on this machine.

#include <glib.h>

#include <QCoreApplication>
#include <QMediaPlayer>
#include <QTimer>

#include <gtest/gtest.h>

#include "SRC/client/media_bus_watches.h"

namespace {

// A source of the bus watch's name that is ready while it holds messages and
// hands over one at each dispatch, as a bus watch does.
struct FakeWatch {
    GSource source;
    int waiting;
};

gboolean fakePrepare(GSource* source, gint* timeout) {
    *timeout = -1;
    return reinterpret_cast<FakeWatch*>(source)->waiting > 0;
}
gboolean fakeCheck(GSource* source) { return reinterpret_cast<FakeWatch*>(source)->waiting > 0; }
gboolean fakeDispatch(GSource* source, GSourceFunc, gpointer) {
    --reinterpret_cast<FakeWatch*>(source)->waiting;
    return G_SOURCE_CONTINUE;
}
GSourceFuncs fakeFuncs = {fakePrepare, fakeCheck, fakeDispatch, nullptr, nullptr, nullptr};

// Attached to the default context for the holder's life.
class Source {
public:
    Source(const char* name, int waiting) : m_source(g_source_new(&fakeFuncs, sizeof(FakeWatch))) {
        reinterpret_cast<FakeWatch*>(m_source)->waiting = waiting;
        g_source_set_name(m_source, name);
        g_source_attach(m_source, nullptr);
    }
    ~Source() {
        g_source_destroy(m_source);
        g_source_unref(m_source);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    int priority() const { return g_source_get_priority(m_source); }
    int waiting() const { return reinterpret_cast<FakeWatch*>(m_source)->waiting; }

private:
    GSource* m_source;
};

constexpr const char* kWatchName = "GStreamer message bus watch";

// The messages still waiting when a zero timer first runs.
int waitingWhenATimerRuns(const Source& watch) {
    int seen = -1;
    QTimer::singleShot(0, [&] { seen = watch.waiting(); });
    while (seen < 0) QCoreApplication::processEvents();
    return seen;
}

TEST(MediaBusWatches, MovesEachNewWatchOnceAndNothingElse) {
    MediaBusWatches watches;
    watches.putAhead(); // what earlier cases left
    const Source watch(kWatchName, 0);
    const Source other("another source", 0);
    ASSERT_EQ(watch.priority(), G_PRIORITY_DEFAULT);

    EXPECT_EQ(watches.putAhead(), 1);
    EXPECT_EQ(watch.priority(), MediaBusWatches::aheadPriority());
    EXPECT_LT(MediaBusWatches::aheadPriority(), G_PRIORITY_DEFAULT);
    EXPECT_EQ(other.priority(), G_PRIORITY_DEFAULT);

    // Looked at once: a later call moves only what was made since.
    EXPECT_EQ(watches.putAhead(), 0);
    const Source later(kWatchName, 0);
    EXPECT_EQ(watches.putAhead(), 1);
    EXPECT_EQ(later.priority(), MediaBusWatches::aheadPriority());
}

TEST(MediaBusWatches, LooksOnlyAtTheRecentSources) {
    MediaBusWatches watches;
    watches.putAhead();
    const Source old(kWatchName, 0);
    // A long session's passing sources since the last call.
    for (int i = 0; i < 3000; ++i) {
        GSource* passing = g_idle_source_new();
        g_source_attach(passing, nullptr);
        g_source_destroy(passing);
        g_source_unref(passing);
    }
    const Source recent(kWatchName, 0);
    EXPECT_EQ(watches.putAhead(), 1);
    EXPECT_EQ(recent.priority(), MediaBusWatches::aheadPriority());
    EXPECT_EQ(old.priority(), G_PRIORITY_DEFAULT);
}

TEST(MediaBusWatches, AMovedWatchEmptiesBeforeQtsTimersRun) {
    MediaBusWatches watches;
    watches.putAhead();
    {
        // At the default priority each turn runs the timer beside one message.
        const Source watch(kWatchName, 50);
        EXPECT_GT(waitingWhenATimerRuns(watch), 40);
    }
    const Source watch(kWatchName, 50);
    ASSERT_EQ(watches.putAhead(), 1);
    EXPECT_EQ(waitingWhenATimerRuns(watch), 0);
}

TEST(MediaBusWatches, QtsMediaBackendWatchesEachPlayerFromThisLoop) {
    MediaBusWatches watches;
    // The first player also loads the backend, which watches a bus of its
    // own (its devices'): moved too, and no harm done.
    const QMediaPlayer first;
    EXPECT_GE(watches.putAhead(), 1);
    const QMediaPlayer player;
    EXPECT_EQ(watches.putAhead(), 1) << "no bus watch of the media player's to move";
    EXPECT_EQ(watches.putAhead(), 0);
}

} // namespace
