// The VPN page's models: the country offers, the filter view over them and
// the route list.

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/vpnpage/connect_controller.h"
#include "SRC/vpnpage/country_model.h"
#include "SRC/vpnpage/vpn_connection_chain_list.h"
#include "support/model_watch.h"

namespace {

using test_support::ModelWatch;

// Offers are told apart by these keys: distinct keys count as separate peers, and one key may
// stand under several countries at once.
const std::string kPeerA(40, 'a');
const std::string kPeerB(40, 'b');
const std::string kPeerC(40, 'c');

// The row is passed on without a range check, so a case can ask for a row past the end and see
// what data() gives for it.
QVariant role(const CountryModel& model, int row, int role) { return model.data(model.index(row), role); }

} // namespace

TEST(CountryModel, OffersAreCountedPerPeerAndTheTypeRoleSwapsSingboxAndBoth) {
    CountryModel model;
    model.addOffer("Germany", kPeerA, 1);
    model.addOffer("Germany", kPeerB, 1);
    // The same peer again for the same country adds nothing: three offers from two peers count 2.
    model.addOffer("Germany", kPeerB, 1);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(role(model, 0, CountryModel::NameRole).toString(), "Germany");
    EXPECT_EQ(role(model, 0, CountryModel::CountRole).toInt(), 2);
    // Stored 1 (SINGBOX) reads 2; stored 2 (BOTH) reads 1.
    EXPECT_EQ(role(model, 0, CountryModel::TypeRole).toInt(), 2);
    EXPECT_EQ(model.get(0).value("type").toInt(), 2);
    // The row takes the type of the newest offer, so the stored 1 becomes 2 and reads 1, while the
    // third peer brings the count to 3.
    model.addOffer("Germany", kPeerC, 2);
    EXPECT_EQ(role(model, 0, CountryModel::TypeRole).toInt(), 1);
    EXPECT_EQ(model.get(0).value("type").toInt(), 1);
    EXPECT_EQ(model.get(0).value("count").toInt(), 3);

    // A type-0 offer lists no new country, but counts a new peer of a listed one.
    model.addOffer("France", kPeerA, 0);
    EXPECT_EQ(model.rowCount(), 1);
    model.addOffer("Germany", std::string(40, 'd'), 0);
    EXPECT_EQ(role(model, 0, CountryModel::CountRole).toInt(), 4);
    // The type-0 offer replaces the row's type as well. Zero has no counterpart in the swap and
    // reads as 0.
    EXPECT_EQ(role(model, 0, CountryModel::TypeRole).toInt(), 0);

    // Names are compared exactly.
    model.addOffer("germany", kPeerA, 1);
    EXPECT_EQ(model.rowCount(), 2);

    // data() answers an unknown role or row with an invalid QVariant, while get() answers an index
    // on either side of the range with an empty map.
    EXPECT_FALSE(role(model, 0, 3).isValid());
    EXPECT_FALSE(role(model, 5, CountryModel::NameRole).isValid());
    EXPECT_TRUE(model.get(-1).isEmpty());
    EXPECT_TRUE(model.get(model.rowCount()).isEmpty());
    const auto names = model.roleNames();
    // These strings matter beyond this model: CountryFilterModel finds a source's roles by name,
    // not by number.
    EXPECT_EQ(names.value(CountryModel::NameRole), "nameCountry");
    EXPECT_EQ(names.value(CountryModel::CountRole), "count");
    EXPECT_EQ(names.value(CountryModel::TypeRole), "type");
}

TEST(CountryModel, TheLastOfferRemovesTheRowAndAnUnknownPeerChangesNothing) {
    CountryModel model;
    model.addOffer("Germany", kPeerA, 1);
    model.addOffer("Germany", kPeerB, 1);
    // Spain shares kPeerA with Germany, so the withdrawals from Germany below also show that peers
    // are kept per country.
    model.addOffer("Spain", kPeerA, 1);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // A listed country with an unknown peer, then an unlisted country with a known peer: neither
    // may emit a change.
    model.removeOffer("Germany", kPeerC);
    model.removeOffer("Italy", kPeerA);
    EXPECT_EQ(changed.count(), 0);
    model.removeOffer("Germany", kPeerA);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.get(0).value("count").toInt(), 1);
    // The peer has left the row: its second withdrawal changes nothing.
    model.removeOffer("Germany", kPeerA);
    EXPECT_EQ(model.get(0).value("count").toInt(), 1);
    EXPECT_EQ(removed.count(), 0);
    model.removeOffer("Germany", kPeerB);
    // Only the withdrawal that empties the country takes its row out; the one before it was a data
    // change.
    ASSERT_EQ(removed.count(), 1);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.get(0).value("nameCountry").toString(), "Spain");
}

TEST(CountryModel, ANewCountryIsInsertedLastThenTheBusyIndicatorWithoutAReset) {
    CountryModel model;
    ModelWatch watch(&model);
    // Germany goes in before the handlers are connected, so the log holds only what Brazil's
    // offers emit.
    model.addOffer("Germany", kPeerA, 1);
    QStringList order;
    // The lambdas run directly inside each emit, so the list records the true order of the
    // signals. The two reset handlers are there to show that they stay silent.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { order << "inserted"; });
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, [&] { order << "aboutToReset"; });
    QObject::connect(&model, &CountryModel::runBusyIndicator, [&] { order << "busy"; });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { order << "reset"; });
    model.addOffer("Brazil", kPeerB, 2);
    // Connected only after the insertion, this handler watches the repeated offer, which has the
    // same peer and type and must log nothing.
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { order << "changed"; });
    model.addOffer("Brazil", kPeerB, 2);
    EXPECT_EQ(order, (QStringList{"inserted", "busy"}));
    EXPECT_EQ(model.get(1).value("nameCountry").toString(), "Brazil");
    order.clear();
    // A further peer's offer changes the row only.
    model.addOffer("Brazil", kPeerA, 2);
    // The busy indicator belongs to a new row; a further peer of a listed country does not start
    // it.
    EXPECT_EQ(order, QStringList{"changed"});
    EXPECT_EQ(model.get(1).value("count").toInt(), 2);
    EXPECT_EQ(watch.complaints(), 0u);
}

TEST(VpnConnectionChainList, StructureRolesAndClearHopsLeavesTheFirstRow) {
    VpnConnectionChainList list;
    // Clearing an empty list must do nothing, although clearing otherwise leaves one row behind.
    list.clearHops();
    EXPECT_EQ(list.rowCount(), 0);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    // addHop() takes the country first and the address second, the reverse of the role numbers.
    // Empty texts and "..." become rows like any other.
    list.addHop("", "");
    list.addHop("Germany", "198.51.100.2");
    list.addHop("...", "");
    list.addHop("France", "203.0.113.2");
    EXPECT_EQ(inserted.count(), 4);
    ASSERT_EQ(list.rowCount(), 4);
    EXPECT_EQ(list.columnCount(), 1);
    const QModelIndex second = list.index(1, 0);
    ASSERT_TRUE(second.isValid());
    EXPECT_FALSE(list.parent(second).isValid());
    // A row has no children, which keeps the model a flat list for views that walk it as a tree.
    EXPECT_EQ(list.rowCount(second), 0);
    EXPECT_EQ(list.columnCount(second), 0);
    EXPECT_EQ(list.data(second, VpnConnectionChainList::IpRole).toString(), "198.51.100.2");
    EXPECT_EQ(list.data(second, VpnConnectionChainList::CountryNameRole).toString(), "Germany");
    EXPECT_FALSE(list.data(second, 2).isValid());
    // With four rows and one column, row 4 and column 1 are the first positions outside.
    EXPECT_FALSE(list.index(4, 0).isValid());
    EXPECT_FALSE(list.index(0, 1).isValid());
    EXPECT_EQ(list.roleNames().value(0), "ip");
    EXPECT_EQ(list.roleNames().value(1), "countryName");

    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    list.clearHops();
    // Rows leave one by one, each with its own signal: four rows less the kept first make three. A
    // second clear finds only that row and emits nothing.
    EXPECT_EQ(removed.count(), 3);
    ASSERT_EQ(list.rowCount(), 1);
    list.clearHops();
    EXPECT_EQ(removed.count(), 3);
}

TEST(CountryFilterView, ACaseBlindFilterKeepsPartialMatches) {
    ConnectController page;
    page.addCountry("Germany", kPeerA, 1);
    page.addCountry("Brazil", kPeerB, 1);
    QSortFilterProxyModel* view = page.sortFilterCountryModel();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sourceModel(), page.countryModel());
    // Without a parent, the view is not deleted through the QObject tree.
    EXPECT_EQ(view->parent(), nullptr);
    // "ERMA" sits inside "Germany" in the other case, so one search checks both case and position.
    // Unlike CountryFilterModel's setFilterText(), this call filters at once, without
    // invalidate().
    view->setFilterFixedString("ERMA");
    ASSERT_EQ(view->rowCount(), 1);
    EXPECT_EQ(view->data(view->index(0, 0), CountryModel::NameRole).toString(), "Germany");
    view->setFilterFixedString("zz");
    EXPECT_EQ(view->rowCount(), 0);
}
