#pragma once

// Qt 6.4's GStreamer media backend watches each pipeline's message bus from
// the GUI thread's GLib main context, at the priority of Qt's own timers and
// events. A turn of that loop hands a watch one message, and while the window
// animates each turn also waits for a frame: the hundred messages with which
// a pipeline starts reach the player one a frame, so a video shown with an
// animation is told that it has loaded, and starts, only once the animation
// is over. Put ahead of Qt's sources, a watch hands over all its waiting
// messages before the loop turns to the next frame. Without GLib's loop (a
// backend of another platform) there is nothing to do.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class MediaBusWatches : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MediaBusWatches)
    QML_SINGLETON
public:
    explicit MediaBusWatches(QObject* parent = nullptr);

    // Puts the bus watches of the default main context attached since the
    // last call (a media player's, once it has been made) ahead of the
    // context's other sources. Returns how many it moved.
    Q_INVOKABLE int putAhead();

    // The priority a watch is given: just ahead of Qt's sources.
    static int aheadPriority();

private:
    // The id of the first source not looked at yet. GLib gives each source
    // attached to a context the next id, so the new ones lie above.
    unsigned m_nextId = 1;
};
