// QML calls the wallet controller as the wallet page does: the next history
// page from the last row's 64-bit date, and every role of a row.

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/wallet/wallet_fixture.h"

namespace {

using wallet_test::makeTx;
using wallet_test::WalletNode;

// Runs real QML against the controller, because the conversions between C++ values and JavaScript
// are what is being checked: the date must come back into loadTransactions unchanged, and the
// delegate must find each role by its name.
TEST(WalletQml, TheNextPageIsAskedFromARowsDate) {
    WalletNode w;
    ASSERT_TRUE(w.makeReady());
    WalletUIController& c = w.makeController();
    c.startControl();
    c.showWalletTransactions(QString::fromStdString(w.mainActor.id_.text()), false);
    const Transaction t = makeTx(TransactionType::Regular, w.network, w.mainActor.id_, "1.25", 1, 1700000005123);
    c.newTx(t, 1);
    ASSERT_EQ(c.txs()->rowCount(), 1);

    // The spy stands in for an answer: it records the request sent to the transaction cache, whose
    // fourth argument is the date to continue from.
    QSignalSpy asked(&w.dag().transaction_cache(), &TransactionCache::request);
    QQmlEngine engine;
    // Both context properties have to be set before create(), since the bindings and
    // Component.onCompleted look the names up while the object is being created.
    engine.rootContext()->setContextProperty("walletUIController", &c);
    engine.rootContext()->setContextProperty("walletTxsModel", c.txs());
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQml
import QtQml.Models
QtObject {
    property var roles: []
    property var delegates: Instantiator {
        model: walletTxsModel
        delegate: QtObject {
            property var values: [wallet, dateTx, participant, amount, is_deposit, token, typeTx, hash, section,
                                  statusTx]
        }
    }
    Component.onCompleted: {
        roles = delegates.objectAt(0).values.map(function (v) { return String(v) })
        walletUIController.loadTransactions(walletTxsModel.get(0).dateTx)
    }
}
)",
                      QUrl("qrc:/wallet_test.qml"));
    // Declared after the engine and the component, so the QML object is destroyed before them.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    ASSERT_EQ(asked.size(), 1);
    // 1700000005123 does not fit in 32 bits, so a narrowed argument would arrive as another
    // number.
    EXPECT_EQ(asked.at(0).at(3).value<unsigned long>(), 1700000005123UL);
    EXPECT_TRUE(c.txLoading());
    // The positions follow the order of the values array in the delegate, for example 1 for dateTx
    // and 9 for statusTx.
    const QStringList roles = root->property("roles").toStringList();
    ASSERT_EQ(roles.size(), 10);
    // The main actor's transactions are shown, yet the wallet role holds the network's id, which
    // is the sender of this deposit.
    EXPECT_EQ(roles.at(0), QString::fromStdString(w.network.id_.text()));
    EXPECT_EQ(roles.at(1), "1700000005123");
    EXPECT_EQ(roles.at(3), "1.25");
    EXPECT_EQ(roles.at(4), "true");
    EXPECT_EQ(roles.at(6), "1");
    EXPECT_EQ(roles.at(7), QString::fromStdString(t.hash()));
    EXPECT_EQ(roles.at(8), "1");
    EXPECT_EQ(roles.at(9), "Processing");
}

} // namespace
