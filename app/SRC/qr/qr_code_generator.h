#pragma once

// The QML type that turns a text into a styled QR code: any change of the
// text, the level or a style property re-encodes and re-renders once per
// pass of the event loop, and the result is published as the SVG text and as
// an "image://qr/<id>/<revision>" URL for the "qr" image provider.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include "SRC/qr/qr_encoder.h"
#include "SRC/qr/qr_svg_renderer.h"

class QrCodeGenerator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputChanged)
    Q_PROPERTY(int errorCorrection READ errorCorrection WRITE setErrorCorrection NOTIFY inputChanged)
    Q_PROPERTY(double moduleRadius READ moduleRadius WRITE setModuleRadius NOTIFY inputChanged)
    Q_PROPERTY(double moduleScale READ moduleScale WRITE setModuleScale NOTIFY inputChanged)
    Q_PROPERTY(double eyeOuterRadius READ eyeOuterRadius WRITE setEyeOuterRadius NOTIFY inputChanged)
    Q_PROPERTY(double eyeInnerRadius READ eyeInnerRadius WRITE setEyeInnerRadius NOTIFY inputChanged)
    Q_PROPERTY(bool merge READ merge WRITE setMerge NOTIFY inputChanged)
    Q_PROPERTY(bool gradient READ gradient WRITE setGradient NOTIFY inputChanged)
    Q_PROPERTY(bool showLogo READ showLogo WRITE setShowLogo NOTIFY inputChanged)
    Q_PROPERTY(double logoScale READ logoScale WRITE setLogoScale NOTIFY inputChanged)
    Q_PROPERTY(double logoPlateRadius READ logoPlateRadius WRITE setLogoPlateRadius NOTIFY inputChanged)
    Q_PROPERTY(double logoPadding READ logoPadding WRITE setLogoPadding NOTIFY inputChanged)
    Q_PROPERTY(QColor foreground READ foreground WRITE setForeground NOTIFY inputChanged)
    Q_PROPERTY(QColor foregroundEnd READ foregroundEnd WRITE setForegroundEnd NOTIFY inputChanged)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY inputChanged)
    Q_PROPERTY(QColor eyeOuter READ eyeOuter WRITE setEyeOuter NOTIFY inputChanged)
    Q_PROPERTY(QColor eyeInner READ eyeInner WRITE setEyeInner NOTIFY inputChanged)
    Q_PROPERTY(QColor logoColor READ logoColor WRITE setLogoColor NOTIFY inputChanged)
    Q_PROPERTY(QColor logoPlate READ logoPlate WRITE setLogoPlate NOTIFY inputChanged)
    Q_PROPERTY(int quietZone READ quietZone WRITE setQuietZone NOTIFY inputChanged)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY svgChanged)
    Q_PROPERTY(QString svg READ svg NOTIFY svgChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY svgChanged)
    Q_PROPERTY(int version READ version NOTIFY svgChanged)
    Q_PROPERTY(int matrixSize READ matrixSize NOTIFY svgChanged)
    Q_PROPERTY(ContrastIssue contrastIssue READ contrastIssue NOTIFY svgChanged)
    Q_PROPERTY(int minDisplayPx READ minDisplayPx NOTIFY svgChanged)

public:
    enum ContrastIssue { None = 0, Eye = 1, Pupil = 2, Modules = 3 };
    Q_ENUM(ContrastIssue)

    explicit QrCodeGenerator(QObject* parent = nullptr);
    ~QrCodeGenerator() override;

    QString text() const { return m_text; }
    int errorCorrection() const { return m_errorCorrection; }
    double moduleRadius() const { return m_style.moduleRadius; }
    double moduleScale() const { return m_style.moduleScale; }
    double eyeOuterRadius() const { return m_style.eyeOuterRadius; }
    double eyeInnerRadius() const { return m_style.eyeInnerRadius; }
    bool merge() const { return m_style.merge; }
    bool gradient() const { return m_style.gradient; }
    bool showLogo() const { return m_style.showLogo; }
    double logoScale() const { return m_style.logoScale; }
    double logoPlateRadius() const { return m_style.logoPlateRadius; }
    double logoPadding() const { return m_style.logoPadding; }
    QColor foreground() const { return m_style.foreground; }
    QColor foregroundEnd() const { return m_style.foregroundEnd; }
    QColor background() const { return m_style.background; }
    QColor eyeOuter() const { return m_style.eyeOuter; }
    QColor eyeInner() const { return m_style.eyeInner; }
    QColor logoColor() const { return m_style.logoColor; }
    QColor logoPlate() const { return m_style.logoPlate; }
    int quietZone() const { return m_style.quietZone; }

    void setText(const QString& value);
    void setErrorCorrection(int value);
    void setModuleRadius(double value);
    void setModuleScale(double value);
    void setEyeOuterRadius(double value);
    void setEyeInnerRadius(double value);
    void setMerge(bool value);
    void setGradient(bool value);
    void setShowLogo(bool value);
    void setLogoScale(double value);
    void setLogoPlateRadius(double value);
    void setLogoPadding(double value);
    void setForeground(const QColor& value);
    void setForegroundEnd(const QColor& value);
    void setBackground(const QColor& value);
    void setEyeOuter(const QColor& value);
    void setEyeInner(const QColor& value);
    void setLogoColor(const QColor& value);
    void setLogoPlate(const QColor& value);
    void setQuietZone(int value);

    QString imageSource() const;
    QString svg() const { return m_svg; }
    bool valid() const { return m_matrix.size > 0; }
    int version() const { return m_matrix.size > 0 ? (m_matrix.size - 17) / 4 : 0; }
    int matrixSize() const { return m_matrix.size; }
    ContrastIssue contrastIssue() const { return m_contrastIssue; }
    int minDisplayPx() const { return m_minDisplayPx; }
    QString generatorId() const { return m_generatorId; }
    qint64 revision() const { return m_revision; }

    Q_INVOKABLE void applyPreset(const QString& name);
    // Both return the path written, or empty text on failure. An empty path
    // means a new file in the Desktop folder (else Documents, else home).
    Q_INVOKABLE QString savePng(const QString& path = QString(), int pixelSize = 1024);
    Q_INVOKABLE QString saveSvg(const QString& path = QString());

    static QString defaultSavePath(const QString& extension);
    static QString toLocalPath(const QString& text);
    static double relativeLuminance(const QColor& colour);

signals:
    void inputChanged();
    void svgChanged();
    void saved(QString path);

private:
    template <typename T>
    void assign(T& field, T value);
    void assignBounded(double& field, double value, double low, double high);
    void changed();
    void scheduleRebuild();
    void rebuild();
    ContrastIssue rateContrast() const;

    QString m_text;
    int m_errorCorrection;
    QrStyle m_style;
    QrMatrix m_matrix;
    QString m_svg;
    QString m_generatorId;
    qint64 m_revision = 0;
    ContrastIssue m_contrastIssue = None;
    int m_minDisplayPx = 0;
    bool m_rebuildPending = false;
};
