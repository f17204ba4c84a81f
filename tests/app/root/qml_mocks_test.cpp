// The QML tests' recording mocks stand in for the real controllers under
// their context names: every function and signal a mock declares must exist
// on the real class, with the same number of arguments, so the mocks cannot
// drift from what the program offers.

#include <memory>

#include <QMetaMethod>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client_controller.h"
#include "SRC/dfs_file_filter_model.h"
#include "SRC/connect_controller.h"
#include "SRC/keychainclass.h"
#include "SRC/wallet_ui_controller.h"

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

} // namespace

TEST(QmlMocks, EveryMockedFunctionAndSignalExistsOnTheRealClass) {
    struct Case {
        const char* mock;
        const QMetaObject* real;
    } cases[] = {
        {"MockTarvelController.qml", &TarvelController::staticMetaObject},
        {"MockUiController.qml", &ClientController::staticMetaObject},
        {"MockKeyChain.qml", &KeyChainClass::staticMetaObject},
        {"MockWalletUIController.qml", &WalletUIController::staticMetaObject},
        {"MockDfsFileFilterModel.qml", &DfsFileFilterModel::staticMetaObject},
        {"MockConnectController.qml", &ConnectController::staticMetaObject},
    };
    QQmlEngine engine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mock);
        QQmlComponent component(
            &engine, QUrl::fromLocalFile(QString(MIRELK_SOURCE_DIR) + "/tests/app/qml/mocks/" + c.mock));
        std::unique_ptr<QObject> mock(component.create());
        ASSERT_TRUE(mock) << component.errorString().toStdString();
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
