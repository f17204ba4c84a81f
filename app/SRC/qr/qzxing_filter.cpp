/*
 * Decodes the sink's frames one at a time on a single worker thread. takeFrame marks the filter
 * busy and starts the job, and a queued call brings the result back to finish on this object's
 * thread, which clears the mark. Frames that come in between are counted and dropped, so no
 * backlog builds up.
 */
#include "SRC/qr/qzxing_filter.h"

#include <QElapsedTimer>
#include <QVideoFrame>
#include <QVideoSink>

QZXingFilter::QZXingFilter(QObject* parent) : QObject(parent), m_decoder(this) {
    m_worker.setMaxThreadCount(1);
}

QZXingFilter::~QZXingFilter() {
    // A decode in flight ends before the object it reports to goes; its
    // queued report is dropped with the object.
    m_worker.clear();
    m_worker.waitForDone();
}

void QZXingFilter::setVideoSink(QVideoSink* sink) {
    if (sink == m_sink) return;
    disconnect(m_frames);
    m_sink = sink;
    // The connection is kept so that a later change of sink can cut exactly this one.
    if (sink) m_frames = connect(sink, &QVideoSink::videoFrameChanged, this, &QZXingFilter::takeFrame);
    emit videoSinkChanged();
}

void QZXingFilter::takeFrame(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    if (m_busy) {
        ++m_dropped;
        return;
    }
    ++m_decoded;
    m_busy = true;
    emit isDecodingChanged();
    emit decodingStarted();
    emit m_decoder.decodingStarted();
    // Copied before the job starts, so the worker does not read m_decoder while its properties may
    // change.
    const QrFrameDecoder::Settings settings = m_decoder.settings();
    m_worker.start([this, frame, settings] {
        QElapsedTimer timer;
        timer.start();
        const std::optional<QString> text = QrFrameDecoder::decode(frame, settings);
        const int elapsed = static_cast<int>(timer.elapsed());
        QMetaObject::invokeMethod(this, [this, text, elapsed] { finish(text, elapsed); }, Qt::QueuedConnection);
    });
}

void QZXingFilter::finish(const std::optional<QString>& text, int decodeTime) {
    // Cleared ahead of the signals, so a frame delivered from one of their handlers is accepted.
    m_busy = false;
    emit isDecodingChanged();
    m_decoder.announce(text);
    emit decodingFinished(text.has_value(), decodeTime);
}
