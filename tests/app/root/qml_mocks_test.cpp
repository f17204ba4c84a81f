// The QML tests' recording mocks stand in for the real controllers under
// their context names: every function and signal a mock declares must exist
// on the real class, with the same number of arguments, and every property
// with the same name, type and notification, so the mocks cannot drift from
// what the program offers. A mock's own knobs (the answers a test sets) are
// named per mock below.

#include <memory>
#include <vector>

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "SRC/storage/dfs_folder_model.h"
#include "SRC/etutils.h"
#include "SRC/platform/tarvel_file_picker.h"
#include "SRC/client/tracker_helper.h"
#include "SRC/platform/tarvel_file_picker.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/platform/keychainclass.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/client/welcome_page.h"

namespace {

// Name and argument count of every method (slots, signals, invokables) of
// the class, the clones of default arguments included.
QSet<QString> methodsOf(const QMetaObject& meta) {
    QSet<QString> methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        methods.insert(QString::fromLatin1(method.name()) + "/" + QString::number(method.parameterCount()));
    }
    return methods;
}

struct MockCase {
    const char* mock;
    const QMetaObject* real;
    // Properties of the mock alone: what a test sets to steer its answers.
    std::vector<const char*> knobs;
};

const std::vector<MockCase>& mockCases() {
    static const std::vector<MockCase> cases = {
        {"MockTarvelController.qml",
         &TarvelController::staticMetaObject,
         {"answerBiometricAvailable", "answerLogFiles", "convertedAnswers", "answerConverted", "answerBatteryOptimized",
          "answerAvailableGB", "answerDataFolder", "answerSendTx", "answerSendTxError", "answerSendTxSignal",
          "answerExportedData", "answerRemoveFile", "answerFilterDetails"}},
        {"MockWelcomePage.qml", &WelcomePage::staticMetaObject, {"storedHash", "answerDigest", "testMembers"}},
        {"MockUiController.qml",
         &ClientController::staticMetaObject,
         {"checkUpdateAnswers", "answerCheckUpdate", "answerDownloadUpdate", "holdCheckUpdate", "heldCheckUpdate", "phrase",
          "hex", "testMembers", "blockchainLight", "answerHasNode", "answerProfileEmpty", "answerNewProfile",
          "answerSignIn", "answerSignInWithinCall", "answerProfiles", "answerLanguage", "answerSignInRoad",
          "answerUserName", "answerAddUsername", "answerExistsUsername", "answerRemoveUsername", "answerVerifyPassword",
          "answerChangeCredentials", "answerDeleteProfile", "answerValidatePhrase", "answerImportPhrase",
          "answerImportHex", "answerConnections", "answerAdvertisingId", "answerAppsFlyerId", "answerConversionData",
          "answerAioReportStatus"}},
        {"MockKeyChain.qml", &KeyChainClass::staticMetaObject, {}},
        {"MockEtUtils.qml", &EtUtils::staticMetaObject, {"answerServerIp", "answerSetServerIp", "answerPrivateFolder", "answerSaveFails"}},
        {"MockTrackerHelper.qml", &TrackerHelper::staticMetaObject, {"answerConfigured"}},
        {"MockFilePicker.qml", &TarvelFilePicker::staticMetaObject, {}},
        {"MockWalletUIController.qml", &WalletUIController::staticMetaObject, {"answerChainReady"}},
        {"MockDfsFileFilterModel.qml", &DfsFileFilterModel::staticMetaObject, {"answerExportData", "answerFileSizes", "answerAvailableBytes"}},
        {"MockDfsFolderModel.qml", &DfsFolderModel::staticMetaObject, {}},
        {"MockConnectController.qml", &ConnectController::staticMetaObject, {"answerStopVpnConnection"}},
    };
    return cases;
}

std::unique_ptr<QObject> createMock(QQmlEngine& engine, const char* name, QString* error) {
    QQmlComponent component(&engine, QUrl::fromLocalFile(QString::fromUtf8(MIRELK_SOURCE_DIR) +
                                                         QStringLiteral("/tests/app/qml/mocks/") +
                                                         QString::fromUtf8(name)));
    std::unique_ptr<QObject> mock(component.create());
    if (!mock) *error = component.errorString();
    return mock;
}

bool isNumber(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// A QML "var" takes any value; a QML number ("real") stands for any number
// type of the class; anything else is the same type.
bool sameType(const QMetaProperty& mock, const QMetaProperty& real) {
    const QMetaType mockType = mock.metaType();
    if (mockType.id() == QMetaType::QVariant) return true;
    if (mockType.id() == QMetaType::Double) return isNumber(real.metaType());
    // QML reads an enumeration as an int.
    if (mockType.id() == QMetaType::Int && (real.metaType().flags() & QMetaType::IsEnumeration)) return true;
    return mockType == real.metaType();
}

bool hasSignal(const QMetaObject& meta, const QByteArray& name) {
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) return true;
    }
    return false;
}

// What differs between the mock's properties and the class's: a property
// neither on the class nor a knob, a knob the class has, another type, or
// another notification.
QStringList propertyDrift(const QObject& mock, const QMetaObject& real, const std::vector<const char*>& knobList) {
    QStringList drift;
    const QMetaObject* meta = mock.metaObject();
    QSet<QString> knobs;
    for (const char* knob : knobList) knobs.insert(QString::fromLatin1(knob));
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        const int index = real.indexOfProperty(property.name());
        if (index < 0) {
            if (!knobs.contains(name)) drift << name + ": neither a property of the class nor a knob";
            continue;
        }
        if (knobs.contains(name)) drift << name + ": a property of the class, not a knob";
        const QMetaProperty actual = real.property(index);
        if (!sameType(property, actual))
            drift << name + ": " + QString::fromLatin1(property.typeName()) + " in the mock, " +
                         QString::fromLatin1(actual.typeName()) + " in the class";
        // QML bindings re-read the class's property on its notification, and
        // tests emit the mock's: the mock must have the class's signal (its
        // own "Changed" one, or a signal it declares), or the class a constant.
        if (actual.isConstant()) {
            if (property.isWritable()) drift << name + ": constant in the class, writable in the mock";
        } else if (!actual.hasNotifySignal()) {
            drift << name + ": no notification in the class";
        } else if (!hasSignal(*meta, actual.notifySignal().name())) {
            drift << name + ": notified by " + QString::fromLatin1(actual.notifySignal().name()) +
                         " in the class, which the mock lacks";
        }
    }
    return drift;
}

std::unique_ptr<QObject> inlineMock(QQmlEngine& engine, const char* body) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQml\nQtObject { ") + body + " }", QUrl(QStringLiteral("inline.qml")));
    return std::unique_ptr<QObject>(component.create());
}

} // namespace

TEST(QmlMocks, EveryMockedPropertyIsTheRealOneOrAKnob) {
    QQmlEngine engine;
    for (const MockCase& c : mockCases()) {
        SCOPED_TRACE(c.mock);
        QString error;
        const std::unique_ptr<QObject> mock = createMock(engine, c.mock, &error);
        ASSERT_TRUE(mock) << error.toStdString();
        EXPECT_EQ(propertyDrift(*mock, *c.real, c.knobs).join(QStringLiteral("; ")).toStdString(), "");
    }
}

// The check itself: a renamed, retyped or unlisted property is caught.
TEST(QmlMocks, ThePropertyCheckFindsDrift) {
    struct Case {
        const char* body;
        const QMetaObject* real;
        std::vector<const char*> knobs;
        const char* drift; // empty: none
    } cases[] = {
        {"property string availableGB: \"\"; property string mainActor: \"\"", &TarvelController::staticMetaObject, {}, ""},
        {"property int availableGB: 0", &TarvelController::staticMetaObject, {}, "availableGB: int in the mock, QString in the class"},
        {"property bool usernameActiv: false", &ClientController::staticMetaObject, {},
         "usernameActiv: neither a property of the class nor a knob"},
        {"property bool answerX: false", &ClientController::staticMetaObject, {"answerX"}, ""},
        {"property bool usernameActive: false", &ClientController::staticMetaObject, {"usernameActive"},
         "usernameActive: a property of the class, not a knob"},
        {"property var usernameActive: null", &ClientController::staticMetaObject, {}, ""},
        {"property real networkSockets: 0", &ClientController::staticMetaObject, {}, ""},
        {"property string networkSockets: \"\"", &ClientController::staticMetaObject, {},
         "networkSockets: QString in the mock, int in the class"},
        {"property int connectStatus: 0", &ConnectController::staticMetaObject, {}, ""},
        {"property string sessionUptime: \"\"", &ConnectController::staticMetaObject, {},
         "sessionUptime: notified by sessionStatsChanged in the class, which the mock lacks"},
        {"property string sessionUptime: \"\"; signal sessionStatsChanged()", &ConnectController::staticMetaObject, {}, ""},
    };
    QQmlEngine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::unique_ptr<QObject> mock = inlineMock(engine, c.body);
        ASSERT_TRUE(mock);
        EXPECT_EQ(propertyDrift(*mock, *c.real, c.knobs).join(QStringLiteral("; ")).toStdString(), c.drift);
    }
}

TEST(QmlMocks, EveryMockedFunctionAndSignalExistsOnTheRealClass) {
    QQmlEngine engine;
    for (const MockCase& c : mockCases()) {
        SCOPED_TRACE(c.mock);
        QString error;
        const std::unique_ptr<QObject> mock = createMock(engine, c.mock, &error);
        ASSERT_TRUE(mock) << error.toStdString();
        const QMetaObject* meta = mock->metaObject();
        // The mock's own notifications of its own properties are not mocked members.
        QSet<QString> notifications;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            notifications.insert(QString::fromLatin1(meta->property(i).name()) + "Changed");
        const QSet<QString> real = methodsOf(*c.real);
        int checked = 0;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            const QString name = QString::fromLatin1(method.name());
            if (notifications.contains(name)) continue;
            const QString key = name + "/" + QString::number(method.parameterCount());
            EXPECT_TRUE(real.contains(key)) << key.toStdString() << " is not a member of " << c.real->className();
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}
