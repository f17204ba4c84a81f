// The font singletons as the QML engine makes them: the families they
// publish, the faces the font system then picks, and the icon font's glyphs.

#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QMetaProperty>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QString>

#include <gtest/gtest.h>

namespace {

// An object that holds the singleton `name` in its property "singleton",
// once every font loader of the singleton has finished.
struct SingletonHolder {
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    QObject* singleton = nullptr;

    explicit SingletonHolder(const char* name) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml\nimport Mirelk 1.0\nQtObject { property QtObject singleton: %1 }\n")
                              .arg(QLatin1String(name))
                              .toUtf8(),
                          QUrl());
        holder.reset(component.create());
        if (!holder) ADD_FAILURE() << component.errorString().toStdString();
        if (holder) singleton = holder->property("singleton").value<QObject*>();
    }
};

QRawFont faceOf(const QString& family, QFont::Weight weight) {
    QFont font(family);
    font.setPixelSize(20);
    font.setWeight(weight);
    return QRawFont::fromFont(font);
}

} // namespace

TEST(ThemeFonts, FamiliesAndTheFacesTheyGive) {
    SingletonHolder fonts("Montserrat");
    ASSERT_NE(fonts.singleton, nullptr);
    const QString monserrat = fonts.singleton->property("monserrat").toString();
    const QString dmsans = fonts.singleton->property("dmsans").toString();
    const QString manrope = fonts.singleton->property("manrope").toString();
    EXPECT_FALSE(monserrat.isEmpty());
    EXPECT_FALSE(dmsans.isEmpty());
    EXPECT_FALSE(manrope.isEmpty());

    // Bold Montserrat text takes the loaded bold face, not a thickened medium.
    const QRawFont bold = faceOf(monserrat, QFont::Bold);
    EXPECT_EQ(bold.familyName(), monserrat);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_EQ(bold.styleName(), "Bold");
    const QRawFont medium = faceOf(monserrat, QFont::Medium);
    EXPECT_EQ(medium.weight(), QFont::Medium);
    EXPECT_EQ(medium.styleName(), "Medium");
    // The two faces draw differently: the bold one is not the medium one.
    const quint32 glyph = bold.glyphIndexesForString("M").value(0);
    EXPECT_NE(bold.pathForGlyph(glyph).boundingRect(), medium.pathForGlyph(glyph).boundingRect());

    // A weight request on Manrope takes the nearest of its seven faces.
    EXPECT_EQ(faceOf(manrope, QFont::ExtraLight).styleName(), "ExtraLight");
    EXPECT_EQ(faceOf(manrope, QFont::Normal).styleName(), "Regular");
    EXPECT_EQ(faceOf(manrope, QFont::DemiBold).styleName(), "SemiBold");
    EXPECT_EQ(faceOf(manrope, QFont::ExtraBold).styleName(), "ExtraBold");
    EXPECT_EQ(faceOf(manrope, QFont::Black).styleName(), "ExtraBold");

    EXPECT_EQ(faceOf(dmsans, QFont::Normal).familyName(), dmsans);
}

TEST(ThemeFonts, EveryIconNameHasAGlyph) {
    SingletonHolder icons("IcoMoon");
    ASSERT_NE(icons.singleton, nullptr);
    EXPECT_EQ(icons.singleton->property("iconmoon").toString(), "icomoon");
    QFile file(":/fonts/UI/Fonts/IcoMoon/fonts/icomoon.ttf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRawFont font(file.readAll(), 32);
    ASSERT_TRUE(font.isValid());

    const QMetaObject* meta = icons.singleton->metaObject();
    int glyphs = 0;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (name == "iconmoon" || property.metaType().id() != QMetaType::QString) continue;
        const QString text = property.read(icons.singleton).toString();
        ASSERT_EQ(text.size(), 1) << name.toStdString();
        ++glyphs;
        EXPECT_TRUE(font.supportsCharacter(text.at(0))) << name.toStdString();
        // Drawn: the glyph has an outline (the picture of `stop` too).
        const QList<quint32> indexes = font.glyphIndexesForString(text);
        ASSERT_EQ(indexes.size(), 1);
        EXPECT_FALSE(font.pathForGlyph(indexes.at(0)).isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(glyphs, 114);
}
