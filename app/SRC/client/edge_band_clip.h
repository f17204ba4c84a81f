#pragma once

// An item whose clip (when `clip` is on) leaves out a band of `edge` pixels at
// its top and at its bottom, where the caller draws its children again, faded
// out towards the edge, from textures of those bands alone. Pointer input
// still reaches the children under the bands: only the drawing is clipped.
// The scene graph reads the clip rectangle when the item's size changes, so
// `edge` is meant to follow the height (a change of `edge` alone shows at the
// next resize).

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class EdgeBandClip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal edge READ edge WRITE setEdge NOTIFY edgeChanged)

public:
    explicit EdgeBandClip(QQuickItem* parent = nullptr);

    qreal edge() const { return m_edge; }
    void setEdge(qreal edge);

    QRectF clipRect() const override;

signals:
    void edgeChanged();

private:
    qreal m_edge = 0;
};
