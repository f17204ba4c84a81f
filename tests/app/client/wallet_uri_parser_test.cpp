/*
 * Tests how payment links are built from an address, amount and token, parsed back into a map, and
 * received through the desktop's URL handlers. The two directions are checked apart by tables,
 * then together, both directly and by way of a QR picture. A fake camera whose answer the test
 * controls covers the permission request, and a last test calls the parser from QML. URL handlers
 * are shared by the whole process, so a test that installs them has to leave none behind.
 */
#include <QCoreApplication>
#include <QDesktopServices>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/qr/qr_code_generator.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "support/qr_decode.h"
#include "support/qt_message_capture.h"
#include "support/temp_dir.h"

namespace {

// Forty hexadecimal digits in lower case, the form that both building and parsing give back
// whatever case went in.
const QString kAddress = QStringLiteral("468faf2f1be6504a9a26f7f027f7e43380b0d77d");

// Keeps the callback instead of calling it, so a test can look at the state between the request
// and the answer.
class FakeCamera final : public CameraPermission {
public:
    Status status() const override { return m_status; }
    void request(std::function<void(bool)> answered) override {
        ++requests;
        m_pending = std::move(answered);
    }
    void answer(bool granted) {
        m_status = granted ? Status::Granted : Status::Denied;
        // The status is updated before the callback runs, so a callback that asks for it sees the
        // new value. The exchange empties the stored callback first, so a second answer does not
        // call it again.
        if (m_pending) std::exchange(m_pending, {})(granted);
    }
    int requests = 0;

private:
    Status m_status = Status::Undetermined;
    std::function<void(bool)> m_pending;
};

} // namespace

TEST(WalletUriParser, Build) {
    const QString upper = kAddress.toUpper();
    struct Case {
        QString address;
        QString amount;
        QString token;
        QString link;
    };
    // A bad amount is dropped while the link survives: "1.2345" has too many decimals and "00.1" a
    // needless leading zero. A comma turns into a point and "5." into "5", while "12.50" keeps its
    // last zero. A bad address is different and gives an empty link.
    const Case cases[] = {
        {kAddress, "12,50", "KELT", "kelt://" + kAddress + "?amount=12.50&token=KELT"},
        {kAddress, "5.", "", "kelt://" + kAddress + "?amount=5"},
        {kAddress, "1.2345", "", "kelt://" + kAddress},
        {kAddress, "00.1", "", "kelt://" + kAddress},
        {kAddress, "abc", "kelt", "kelt://" + kAddress + "?token=kelt"},
        {kAddress, "", "", "kelt://" + kAddress},
        // Zero is no amount: the payer's form would be locked at it.
        {kAddress, "0", "", "kelt://" + kAddress},
        {kAddress, "0.000", "KELT", "kelt://" + kAddress + "?token=KELT"},
        {kAddress, "0,", "KELT", "kelt://" + kAddress + "?token=KELT"},
        {kAddress, "0.001", "", "kelt://" + kAddress + "?amount=0.001"},
        {kAddress, "10", "", "kelt://" + kAddress + "?amount=10"},
        {kAddress, "", "A B&C", "kelt://" + kAddress + "?token=A%20B%26C"},
        {upper, "1", "", "kelt://" + kAddress + "?amount=1"},
        {kAddress.left(39), "1", "", ""},
        {kAddress + "0", "1", "", ""},
        {kAddress.left(39) + "-", "1", "", ""},
        // Letters beyond f are no wallet id.
        {kAddress.left(39) + "g", "1", "", ""},
        {"MK38bba1d1adb262b8682974c28f35f682ec5ecc", "", "", ""},
    };
    const WalletUriParser parser;
    for (const Case& c : cases)
        EXPECT_EQ(parser.build(c.address, c.amount, c.token), c.link) << c.address.toStdString() << " " << c.amount.toStdString();
}

TEST(WalletUriParser, Parse) {
    struct Case {
        QString input;
        bool valid;
        QString amount;
        QString token;
    };
    // The scheme may be kelt or mirelk in any case, or be missing altogether. Values are
    // percent-decoded before they are judged, so "%31%2E5" becomes "1.5", and tokens come back in
    // upper case. An unusable amount leaves the link valid, but an address of the wrong length or
    // with a wrong letter does not.
    const Case cases[] = {
        {"kelt://" + kAddress, true, "", ""},
        {"KELT://" + kAddress.toUpper(), true, "", ""},
        {"  kelt://" + kAddress + "//  ", true, "", ""},
        {kAddress, true, "", ""},
        {"mirelk://" + kAddress + "?token=abc&amount=3", true, "3", "ABC"},
        {"MiReLk://" + kAddress + "/?amount=1,5", true, "1.5", ""},
        {"kelt://" + kAddress + "?amount=0&token=KELT", true, "", "KELT"},
        {"kelt://" + kAddress + "?amount=0.000", true, "", ""},
        {"kelt://" + kAddress + "?amount=0.5", true, "0.5", ""},
        {"kelt://" + kAddress + "?amount=1.2345", true, "", ""},
        {"kelt://" + kAddress + "?", true, "", ""},
        {"kelt://" + kAddress + "?amount=%31%2E5&token=A%20B", true, "1.5", "A B"},
        {"kelt://" + kAddress + "?other=1", true, "", ""},
        {"https://" + kAddress, false, "", ""},
        {"bitcoin:" + kAddress, false, "", ""},
        {"kelt://" + kAddress.left(39) + "z?amount=1", false, "", ""},
        {"kelt://" + kAddress + "00", false, "", ""},
        {"kelt:///" + kAddress, false, "", ""},
        {"", false, "", ""},
        {"   ", false, "", ""},
    };
    const WalletUriParser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const QVariantMap map = parser.parse(c.input);
        EXPECT_EQ(map.value("valid").toBool(), c.valid);
        // An invalid link must not hand out the address it contained, not even when only the
        // scheme was wrong.
        EXPECT_EQ(map.value("address").toString(), c.valid ? kAddress : QString());
        EXPECT_EQ(map.value("amount").toString(), c.amount);
        EXPECT_EQ(map.value("token").toString(), c.token);
    }
}

TEST(WalletUriParser, BuildThenParseRoundTrip) {
    const WalletUriParser parser;
    // The token "T&K=?" holds the characters that divide a query, so it survives only if it is
    // escaped. The long amount has more digits than a double can keep, so it must travel as text.
    for (const auto& [amount, token] : {std::pair{"12.5", "KELT"}, std::pair{"0.001", ""}, std::pair{"", "T&K=?"},
                                        std::pair{"999999999999999999999999999999.999", "x y"}}) {
        const QVariantMap map = parser.parse(parser.build(kAddress, amount, token));
        EXPECT_TRUE(map.value("valid").toBool());
        EXPECT_EQ(map.value("address").toString(), kAddress);
        EXPECT_EQ(map.value("amount").toString(), QString::fromLatin1(amount));
        EXPECT_EQ(map.value("token").toString(), QString::fromLatin1(token).toUpper());
    }
}

// The deposit page's road: link, QR code, picture, scanner, link.
TEST(WalletUriParser, LinkThroughQrCodeAndBack) {
    const test_support::TempDir dir;
    WalletUriParser parser;
    QrCodeGenerator generator;
    generator.setText(parser.build(kAddress, QStringLiteral("250,5"), QStringLiteral("KELT")));
    generator.setErrorCorrection(3);
    QCoreApplication::processEvents();
    const QString png = generator.savePng(QString::fromStdString((dir / "deposit.png").string()), 512);
    ASSERT_FALSE(png.isEmpty());
    // The picture is read by the test decoder and not by the generator, so the code itself has to
    // be right.
    const auto decoded = test_support::decodeImage(QImage(png));
    ASSERT_TRUE(decoded);
    const QVariantMap map = parser.parse(QString::fromStdString(decoded->bytes));
    EXPECT_TRUE(map.value("valid").toBool());
    EXPECT_EQ(map.value("address").toString(), kAddress);
    EXPECT_EQ(map.value("amount").toString(), QLatin1String("250.5"));
    EXPECT_EQ(map.value("token").toString(), QLatin1String("KELT"));
}

TEST(WalletUriParser, LeavingTakesItsHandlersAlongWithoutAWarning) {
    test_support::QtMessageCapture capture;
    {
        // The parser is destroyed at the end of this block while messages are still being
        // captured, which brings those from its destructor into the check below.
        WalletUriParser parser;
        parser.installUrlHandlers();
    }
    for (const auto& message : capture.messages())
        EXPECT_EQ(message.text.find("UrlHandler"), std::string::npos) << message.text;
}

TEST(WalletUriParser, OpenedUrlsArePendingUntilTaken) {
    WalletUriParser parser;
    parser.installUrlHandlers();
    QSignalSpy opened(&parser, &WalletUriParser::paymentLinkOpened);

    EXPECT_TRUE(QDesktopServices::openUrl(QUrl("kelt://" + kAddress.toUpper() + "?amount=7,25")));
    // No event loop runs in between, so the signal must arrive before openUrl returns.
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), kAddress);
    EXPECT_EQ(opened.at(0).at(1).toString(), QLatin1String("7.25"));

    // An invalid link changes nothing and says nothing.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mirelk://not-a-wallet")));
    EXPECT_EQ(opened.count(), 1);

    // The rejected link came after the good one, so this also shows that it did not overwrite the
    // pending link.
    QVariantMap first = parser.takePendingLink();
    EXPECT_TRUE(first.value("valid").toBool());
    EXPECT_EQ(first.value("address").toString(), kAddress);
    EXPECT_EQ(first.value("amount").toString(), QLatin1String("7.25"));
    EXPECT_FALSE(first.contains("token"));
    // Taking the link empties it, so the same payment cannot be opened twice.
    const QVariantMap second = parser.takePendingLink();
    EXPECT_FALSE(second.value("valid").toBool());
    EXPECT_TRUE(second.value("address").toString().isEmpty());
    EXPECT_TRUE(second.value("amount").toString().isEmpty());

    // The second scheme has a handler too, and a new link can become pending after the first was
    // taken.
    EXPECT_TRUE(QDesktopServices::openUrl(QUrl("mirelk://" + kAddress)));
    EXPECT_EQ(opened.count(), 2);
    EXPECT_TRUE(parser.takePendingLink().value("valid").toBool());
    // Handlers are registered for the process, so both schemes are cleared explicitly before the
    // next test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("kelt"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mirelk"));
}

TEST(WalletUriParser, CameraPermission) {
    EXPECT_TRUE(WalletUriParser().requestCameraPermission()); // a desktop grants the camera

    auto camera = std::make_unique<FakeCamera>();
    // The plain pointer is fetched before the move, which leaves the unique_ptr empty. It stays
    // usable as long as the parser keeps the camera.
    FakeCamera* fake = camera.get();
    WalletUriParser parser(nullptr, std::move(camera));
    QSignalSpy changed(&parser, &WalletUriParser::cameraPermissionChanged);
    // With the status undetermined the call returns false and passes the question on. The result
    // follows later through the signal, once the fake has answered.
    EXPECT_FALSE(parser.requestCameraPermission());
    EXPECT_EQ(fake->requests, 1);
    EXPECT_EQ(changed.count(), 0);
    fake->answer(true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_TRUE(parser.requestCameraPermission());
    // Permission was already granted by then, so the second call returns true without another
    // signal.
    EXPECT_EQ(changed.count(), 1);
}

TEST(WalletUriParser, FromQml) {
    QQmlEngine engine;
    // The parser has the engine as parent but lives on the stack. Being declared later, it is
    // destroyed first and leaves the engine's children, so the engine does not delete it again.
    WalletUriParser parser(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("walletUriParser"), &parser);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        QtObject {
            property string link: walletUriParser.build("468FAF2F1BE6504A9A26F7F027F7E43380B0D77D", "1,5", "KELT")
            property var parsed: walletUriParser.parse(link)
            property bool ok: parsed.valid && parsed.amount === "1.5" && parsed.token === "KELT"
        }
    )", QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(root->property("link").toString(), "kelt://" + kAddress + "?amount=1.5&token=KELT");
    // This holds only if the whole chain of bindings worked: the link is built, parsed, and the
    // map's fields are read as plain JavaScript values.
    EXPECT_TRUE(root->property("ok").toBool());
}
