/*
 * Turns a request into a response object that is both the engine's handle and the pool's task. The
 * SVG is fetched when the request is made, run() rasterises it on a pool thread, and
 * textureFactory() wraps the image once finished() is out. The destructor and run() meet on
 * m_runMutex, so the object outlives its own render.
 */
#include "SRC/qr/svg_image_provider.h"

#include <algorithm>

#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

#include "SRC/qr/qr_generator_registry.h"

namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 1024;

} // namespace

SvgImageProvider::~SvgImageProvider() = default;

int SvgImageProvider::sideFor(const QSize& requestedSize) {
    // The longer side decides: 300x200 gives 300, 5000x10 gives 1024, and an unset size (-1x-1)
    // gives 64.
    return std::clamp(std::max(requestedSize.width(), requestedSize.height()), kMinSide, kMaxSide);
}

QQuickImageResponse* SvgImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    const QString key = id.section(QLatin1Char('/'), 0, 0);
    auto* response = new Response(QrGeneratorRegistry::svgOf(key), sideFor(requestedSize));
    QThreadPool::globalInstance()->start(response, 0);
    return response;
}

SvgImageProvider::Response::Response(QByteArray svg, int side) : m_svg(std::move(svg)), m_side(side) {
    // The engine deletes the response, so the pool must not do so after run().
    setAutoDelete(false);
}

SvgImageProvider::Response::~Response() {
    if (QThreadPool::globalInstance()->tryTake(this)) return; // never started
    std::unique_lock lock(m_runMutex);
    m_runEnded.wait(lock, [this] { return m_ran; });
}

QQuickTextureFactory* SvgImageProvider::Response::textureFactory() const {
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

void SvgImageProvider::Response::run() {
    QImage image(m_side, m_side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An empty or invalid SVG leaves the square transparent, and the response still finishes.
    if (!m_svg.isEmpty()) {
        QSvgRenderer renderer(m_svg);
        if (renderer.isValid()) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, m_side, m_side));
        }
    }
    // Stored before finished(), which lets the engine ask for the texture.
    m_image = std::move(image);
    emit finished();
    // Nothing of this object is touched once the destructor may go on.
    const std::lock_guard lock(m_runMutex);
    m_ran = true;
    m_runEnded.notify_all();
}
