#pragma once

// The camera-frame filter of the QR decoding kit ("QZXing" 3.3): it watches
// a video sink (the preview's, or any other source of frames) and decodes
// its frames with its `decoder` on a worker thread of its own. One frame is
// decoded at a time; frames that arrive meanwhile are dropped, so a slow
// decode never queues frames nor holds up the GUI thread.

#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QVideoSink>

#include "SRC/qr/qzxing.h"

class QVideoFrame;

class QZXingFilter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVideoSink* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(QZXing* decoder READ decoder CONSTANT)
    Q_PROPERTY(bool decoding READ isDecoding NOTIFY isDecodingChanged)

public:
    explicit QZXingFilter(QObject* parent = nullptr);
    ~QZXingFilter() override;

    QVideoSink* videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink* sink);
    QZXing* decoder() { return &m_decoder; }
    bool isDecoding() const { return m_busy; }

    // Frames taken for decoding and frames dropped while one was in flight.
    int framesDecoded() const { return m_decoded; }
    int framesDropped() const { return m_dropped; }

signals:
    void videoSinkChanged();
    void isDecodingChanged();
    void decodingStarted();
    void decodingFinished(bool succeeded, int decodeTime);

private:
    void takeFrame(const QVideoFrame& frame);
    void finish(const std::optional<QString>& text, int decodeTime);

    QZXing m_decoder;
    QPointer<QVideoSink> m_sink;
    QMetaObject::Connection m_frames;
    QThreadPool m_worker;
    bool m_busy = false;
    int m_decoded = 0;
    int m_dropped = 0;
};
