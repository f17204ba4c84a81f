#include "SRC/client/edge_band_clip.h"

#include <algorithm>

EdgeBandClip::EdgeBandClip(QQuickItem* parent) : QQuickItem(parent) {}

void EdgeBandClip::setEdge(qreal edge) {
    edge = std::max<qreal>(0, edge);
    if (qFuzzyCompare(edge + 1, m_edge + 1)) return;
    m_edge = edge;
    emit edgeChanged();
}

QRectF EdgeBandClip::clipRect() const {
    // Two bands taller than the item leave nothing drawn, not a negative height.
    const qreal band = std::min(m_edge, height() / 2);
    return QRectF(0, band, width(), height() - 2 * band);
}
