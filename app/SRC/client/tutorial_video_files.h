#pragma once

// The tutorial videos as local files for the media player. Qt 6.4's
// GStreamer backend reads resource media through an application source in
// pull mode whose reads race the GUI thread after every seek: the demuxer
// gets a short read and the video ends at once. A local file is read by
// GStreamer itself. The resource is copied into the user's private
// temporary folder, checked against the resource on every use and written
// anew when it differs.

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QUrl>

class TutorialVideoFiles : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialVideos)
    QML_SINGLETON
public:
    explicit TutorialVideoFiles(QObject* parent = nullptr);

    // For a tutorial video of the resources ("qrc:/video/UI/Video/<word
    // characters>.mp4") the file URL of its private copy; any other source,
    // or a copy that cannot be made, is given back as it is.
    Q_INVOKABLE QUrl playable(const QString& source) const;

    // Resources larger than this are not copied.
    static constexpr qint64 kMaxBytes = 64 * 1024 * 1024;
};
