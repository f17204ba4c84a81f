#pragma once

// The image provider "qr": serves "image://qr/<generator id>/<revision>" by
// copying that generator's current SVG document under the registry mutex and
// rasterising it on Qt's global thread pool into a transparent square of the
// size asked for (64 to 1024 pixels).

#include <condition_variable>
#include <mutex>

#include <QByteArray>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QRunnable>

class SvgImageProvider : public QQuickAsyncImageProvider {
public:
    SvgImageProvider() = default;
    ~SvgImageProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    // The side drawn for a requested size.
    static int sideFor(const QSize& requestedSize);

    class Response : public QQuickImageResponse, public QRunnable {
    public:
        Response(QByteArray svg, int side);
        // Waits for a render in progress: the engine may delete a response
        // (when it goes away itself) while the pool still runs it.
        ~Response() override;

        QQuickTextureFactory* textureFactory() const override;
        void run() override;

    private:
        QByteArray m_svg;
        int m_side;
        QImage m_image;
        std::mutex m_runMutex;
        std::condition_variable m_runEnded;
        bool m_ran = false;
    };
};
