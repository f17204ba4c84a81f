#include "media_bus_watches.h"

#include <cstring>

#include <glib.h>

namespace {

// The name GStreamer gives the source of a bus watch.
constexpr const char* kBusWatchName = "GStreamer message bus watch";

// How far back a call looks. A player's watch is attached as the player is
// made, right before the call; a long session's thousands of passing sources
// (a library's idle callbacks, say) are not worth a look each.
constexpr guint kLookBack = 1024;

// The id the context's next source will get.
guint nextSourceId(GMainContext* context) {
    GSource* marker = g_idle_source_new();
    const guint id = g_source_attach(marker, context);
    g_source_destroy(marker);
    g_source_unref(marker);
    return id + 1;
}

} // namespace

MediaBusWatches::MediaBusWatches(QObject* parent) : QObject(parent) {}

int MediaBusWatches::aheadPriority() { return G_PRIORITY_DEFAULT - 1; }

int MediaBusWatches::putAhead() {
    GMainContext* context = g_main_context_default();
    const guint end = nextSourceId(context);
    int moved = 0;
    // Ids only grow (until they wrap, after four billion sources): the ones
    // below were looked at before, or belong to sources removed since.
    const guint first = end - m_nextId > kLookBack ? end - kLookBack : m_nextId;
    for (guint id = first; id < end; ++id) {
        GSource* source = g_main_context_find_source_by_id(context, id);
        if (!source) continue;
        const char* name = g_source_get_name(source);
        if (!name || std::strcmp(name, kBusWatchName) != 0) continue;
        if (g_source_get_priority(source) <= aheadPriority()) continue;
        g_source_set_priority(source, aheadPriority());
        ++moved;
    }
    m_nextId = end;
    return moved;
}
