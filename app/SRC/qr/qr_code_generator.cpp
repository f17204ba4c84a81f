#include "SRC/qr/qr_code_generator.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QUrl>

#include "SRC/qr/qr_generator_registry.h"

namespace {

constexpr int kMinPngSide = 64;
constexpr int kMaxPngSide = 4096;
constexpr double kMinContrast = 3.0;

// Only the GUI thread makes generators, so a plain counter will do.
quint64 generatorCounter = 0;

struct Preset {
    const char* name;
    const char* background;
    const char* foreground;
    const char* foregroundEnd;
    const char* eyeOuter;
    const char* eyeInner;
    const char* logoColor;
    const char* logoPlate;
};

constexpr Preset kPresets[] = {
    {"wallet", "#D9E3E5", "#0D0A20", "#0D0A20", "#0D0A20", "#0D0A20", "#D9E3E5", "#0D0A20"},
    {"light", "#FFFFFF", "#0D0A20", "#243063", "#1F5C8B", "#0D0A20", "#0D0A20", "#FFFFFF"},
    {"mono", "#FFFFFF", "#0D0A20", "#0D0A20", "#0D0A20", "#0D0A20", "#0D0A20", "#FFFFFF"},
    {"ocean", "#0D0A20", "#70C8FF", "#42FFA0", "#70C8FF", "#42FFA0", "#FFFFFF", "#0D0A20"},
};
// Any other name.
constexpr Preset kFallbackPreset{"", "#0D0A20", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#0D0A20"};

void applyColours(QrStyle& style, const Preset& preset) {
    style.background = QColor(QLatin1String(preset.background));
    style.foreground = QColor(QLatin1String(preset.foreground));
    style.foregroundEnd = QColor(QLatin1String(preset.foregroundEnd));
    style.eyeOuter = QColor(QLatin1String(preset.eyeOuter));
    style.eyeInner = QColor(QLatin1String(preset.eyeInner));
    style.logoColor = QColor(QLatin1String(preset.logoColor));
    style.logoPlate = QColor(QLatin1String(preset.logoPlate));
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = QrCodeGenerator::relativeLuminance(a);
    const double lb = QrCodeGenerator::relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Saves name files to write; a relative path or another scheme names nothing.
bool isWritableTarget(const QString& path) { return !path.isEmpty() && QDir::isAbsolutePath(path); }

} // namespace

QrCodeGenerator::QrCodeGenerator(QObject* parent)
    : QObject(parent), m_text(QStringLiteral("MK38bba1d1adb262b8682974c28f35f682ec5ecca4")), m_errorCorrection(2) {
    applyColours(m_style, kFallbackPreset);
    m_style.logoPlateRadius = 0.5;
    m_generatorId = QString::number(++generatorCounter);
    QrGeneratorRegistry::registerGenerator(m_generatorId, this);
    applyPreset(QStringLiteral("wallet"));
    rebuild();
}

QrCodeGenerator::~QrCodeGenerator() { QrGeneratorRegistry::unregisterGenerator(m_generatorId); }

template <typename T>
void QrCodeGenerator::assign(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    changed();
}

void QrCodeGenerator::assignBounded(double& field, double value, double low, double high) {
    value = std::clamp(value, low, high);
    if (qFuzzyCompare(field, value)) return;
    field = value;
    changed();
}

void QrCodeGenerator::changed() {
    emit inputChanged();
    scheduleRebuild();
}

void QrCodeGenerator::setText(const QString& value) { assign(m_text, value); }
void QrCodeGenerator::setErrorCorrection(int value) { assign(m_errorCorrection, std::clamp(value, 0, 3)); }
void QrCodeGenerator::setModuleRadius(double value) { assignBounded(m_style.moduleRadius, value, 0.0, 0.5); }
void QrCodeGenerator::setModuleScale(double value) { assignBounded(m_style.moduleScale, value, 0.3, 1.0); }
void QrCodeGenerator::setEyeOuterRadius(double value) { assignBounded(m_style.eyeOuterRadius, value, 0.0, 0.5); }
void QrCodeGenerator::setEyeInnerRadius(double value) { assignBounded(m_style.eyeInnerRadius, value, 0.0, 0.5); }
void QrCodeGenerator::setMerge(bool value) { assign(m_style.merge, value); }
void QrCodeGenerator::setGradient(bool value) { assign(m_style.gradient, value); }
void QrCodeGenerator::setShowLogo(bool value) { assign(m_style.showLogo, value); }
void QrCodeGenerator::setLogoScale(double value) { assignBounded(m_style.logoScale, value, 0.05, 0.28); }
void QrCodeGenerator::setLogoPlateRadius(double value) { assignBounded(m_style.logoPlateRadius, value, 0.0, 0.5); }
void QrCodeGenerator::setLogoPadding(double value) { assignBounded(m_style.logoPadding, value, 0.0, 0.5); }
void QrCodeGenerator::setForeground(const QColor& value) { assign(m_style.foreground, value); }
void QrCodeGenerator::setForegroundEnd(const QColor& value) { assign(m_style.foregroundEnd, value); }
void QrCodeGenerator::setBackground(const QColor& value) { assign(m_style.background, value); }
void QrCodeGenerator::setEyeOuter(const QColor& value) { assign(m_style.eyeOuter, value); }
void QrCodeGenerator::setEyeInner(const QColor& value) { assign(m_style.eyeInner, value); }
void QrCodeGenerator::setLogoColor(const QColor& value) { assign(m_style.logoColor, value); }
void QrCodeGenerator::setLogoPlate(const QColor& value) { assign(m_style.logoPlate, value); }
void QrCodeGenerator::setQuietZone(int value) { assign(m_style.quietZone, std::clamp(value, 0, 8)); }

QString QrCodeGenerator::imageSource() const {
    if (m_svg.isEmpty()) return {};
    return QStringLiteral("image://qr/%1/%2").arg(m_generatorId).arg(m_revision);
}

void QrCodeGenerator::applyPreset(const QString& name) {
    const Preset* chosen = &kFallbackPreset;
    for (const Preset& preset : kPresets)
        if (name == QLatin1String(preset.name)) chosen = &preset;
    applyColours(m_style, *chosen);
    if (chosen == &kPresets[0]) {
        m_style.gradient = false;
        m_style.logoPlateRadius = 0.3;
    }
    changed();
}

void QrCodeGenerator::scheduleRebuild() {
    if (m_rebuildPending) return;
    m_rebuildPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_rebuildPending = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

void QrCodeGenerator::rebuild() {
    m_matrix = encodeQr(m_text, m_errorCorrection, 0);
    if (m_matrix.size == 0) {
        QrGeneratorRegistry::replaceSvg(m_svg, QString());
        m_contrastIssue = None;
        m_minDisplayPx = 0;
    } else {
        QrGeneratorRegistry::replaceSvg(m_svg, renderQrSvg(m_matrix, m_style, 0));
        m_minDisplayPx = 3 * (m_matrix.size + 2 * m_style.quietZone);
        m_contrastIssue = rateContrast();
    }
    ++m_revision;
    emit svgChanged();
}

double QrCodeGenerator::relativeLuminance(const QColor& colour) {
    const auto linear = [](int component) {
        const double v = component / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

QrCodeGenerator::ContrastIssue QrCodeGenerator::rateContrast() const {
    const QColor& bg = m_style.background;
    if (contrastRatio(m_style.eyeOuter, bg) < kMinContrast) return Eye;
    if (contrastRatio(m_style.eyeInner, bg) < kMinContrast) return Pupil;
    const double modules =
        std::min(contrastRatio(m_style.foreground, bg), contrastRatio(m_style.foregroundEnd, bg));
    if (modules < kMinContrast) return Modules;
    return None;
}

QString QrCodeGenerator::savePng(const QString& path, int pixelSize) {
    if (m_svg.isEmpty()) return {};
    QSvgRenderer renderer(m_svg.toUtf8());
    if (!renderer.isValid()) return {};
    const int side = std::clamp(pixelSize, kMinPngSide, kMaxPngSide);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, side, side));
    }
    const QString target = path.isEmpty() ? defaultSavePath(QStringLiteral("png")) : toLocalPath(path);
    if (!isWritableTarget(target) || !image.save(target, "PNG")) return {};
    emit saved(target);
    return target;
}

QString QrCodeGenerator::saveSvg(const QString& path) {
    if (m_svg.isEmpty()) return {};
    const QString target = path.isEmpty() ? defaultSavePath(QStringLiteral("svg")) : toLocalPath(path);
    if (!isWritableTarget(target)) return {};
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    const QByteArray bytes = m_svg.toUtf8();
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    if (!written) return {};
    emit saved(target);
    return target;
}

QString QrCodeGenerator::defaultSavePath(const QString& extension) {
    // On Linux the Desktop location is named even when no such folder exists.
    QString folder;
    for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation}) {
        const QString candidate = QStandardPaths::writableLocation(location);
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) {
            folder = candidate;
            break;
        }
    }
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString name = QStringLiteral("tarvel-qr-%1.%2")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")), extension);
    return QDir(folder).filePath(name);
}

QString QrCodeGenerator::toLocalPath(const QString& text) {
    if (text.startsWith(QLatin1String("file:"))) return QUrl(text).toLocalFile();
    return text;
}
