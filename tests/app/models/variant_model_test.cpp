// The list model QML binds to: roles, the count's timing, insertions,
// removals, moves, edits and searches, with Qt's model checker attached.

#include <QAbstractItemModelTester>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "utils/variant_model.h"

namespace {

// The numbers follow the order of the keys given to the model: "id" is first and gets UserRole +
// 1, "name" is second and gets UserRole + 2. Reordering the keys in Letters means changing these
// too.
constexpr int kId = Qt::UserRole + 1;
constexpr int kName = Qt::UserRole + 2;

QVariantMap named(const QString& name) { return {{QStringLiteral("name"), name}}; }

// A model over rows named by the letters of `letters`, checked by Qt's tester.
struct Letters {
    // The members are built before this body runs, so the tester already checks these appends.
    explicit Letters(const QString& letters) {
        for (const QChar c : letters) model.append(named(QString(c)));
    }
    // A row without a name adds nothing to the text, so an empty row shows in the count but not
    // here.
    QString names() const {
        QString out;
        for (const QVariantMap& row : model.rows()) out += row.value(QStringLiteral("name")).toString();
        return out;
    }
    VariantModel model{nullptr, {"id", "name"}};
    // Declared after the model, so it is built on a live model and destroyed before it. In Fatal
    // mode a broken model rule ends the process at the faulty signal.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST(VariantModel, RolesNameTheKeysOfTheRows) {
    Letters l("");
    const QHash<int, QByteArray> expected{{kId, "id"}, {kName, "name"}};
    EXPECT_EQ(l.model.roleNames(), expected);
    l.model.append({{QStringLiteral("name"), QStringLiteral("x")}, {QStringLiteral("extra"), 7}});
    const QModelIndex first = l.model.index(0);
    EXPECT_EQ(l.model.data(first, kName).toString(), "x");
    EXPECT_FALSE(l.model.data(first, kId).isValid()); // the row lacks the key
    EXPECT_FALSE(l.model.data(first, kName + 5).isValid()); // no such role
    // With one row, the sibling at row 3 is an invalid index, and data() has to answer it with an
    // invalid value.
    EXPECT_FALSE(l.model.data(l.model.index(0).siblingAtRow(3), kName).isValid());
    // A key outside the role list stays in the row: get() returns it although no role reaches it.
    EXPECT_EQ(l.model.get(0).value(QStringLiteral("extra")).toInt(), 7);
    EXPECT_TRUE(l.model.get(-1).isEmpty());
    EXPECT_TRUE(l.model.get(1).isEmpty());
}

TEST(VariantModel, CountChangesBeforeTheInsertionIsFinished) {
    Letters l("");
    std::vector<std::string> order;
    int countSeen = -1;
    // The handler asks the model as well as the argument, because a QML binding on count reads the
    // property again while this signal is being delivered.
    QObject::connect(&l.model, &VariantModel::countChanged, [&](int count) {
        order.push_back("count " + std::to_string(count));
        countSeen = l.model.count();
    });
    QObject::connect(&l.model, &QAbstractItemModel::rowsInserted, [&] { order.push_back("inserted"); });
    l.model.append(named("A"));
    EXPECT_EQ(order, (std::vector<std::string>{"count 1", "inserted"}));
    EXPECT_EQ(countSeen, 1);
    EXPECT_EQ(l.model.property("count").toInt(), 1);

    order.clear();
    l.model.appends({named("B"), QVariant(42), named("C")});
    // One signal pair covers the whole batch: 1 row plus 3 elements makes 4, with the number 42
    // counted as a row.
    EXPECT_EQ(order, (std::vector<std::string>{"count 4", "inserted"}));
    EXPECT_EQ(l.names(), "ABC"); // the element that is no map became an empty row
    EXPECT_TRUE(l.model.get(2).isEmpty());

    order.clear();
    // The rows are A, B, an empty one and C. Two go in at index 1, making 6, and the prepended one
    // makes 7.
    l.model.inserts(1, {named("X"), named("Y")});
    l.model.prepend(named("P"));
    EXPECT_EQ(order, (std::vector<std::string>{"count 6", "inserted", "count 7", "inserted"}));
    EXPECT_EQ(l.names(), "PAXYBC");
}

TEST(VariantModel, EmptyAndRefusedInsertionsSignalNothing) {
    Letters l("ABC");
    // This is the first signal of an insertion, so a refused call that merely began one would be
    // caught too.
    QSignalSpy aboutToInsert(&l.model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy count(&l.model, &VariantModel::countChanged);
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const std::vector<Case> cases{
        {"appends of nothing", [&] { l.model.appends({}); }},
        {"inserts of nothing", [&] { l.model.inserts(1, {}); }},
        {"insert past the end", [&] { l.model.insert(4, named("Z")); }},
        {"insert before the start", [&] { l.model.insert(-1, named("Z")); }},
        {"inserts past the end", [&] { l.model.inserts(9, {named("Z")}); }},
        {"inserts before the start", [&] { l.model.inserts(-2, {named("Z")}); }},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(aboutToInsert.count(), 0) << c.what;
        EXPECT_EQ(count.count(), 0) << c.what;
        EXPECT_EQ(l.names(), "ABC") << c.what;
    }
    l.model.insert(3, named("D")); // at the end is inside 0 ... count
    EXPECT_EQ(l.names(), "ABCD");
}

TEST(VariantModel, ClearSignalsTheCountOnceAndOnlyWithRows) {
    Letters l("");
    QSignalSpy count(&l.model, &VariantModel::countChanged);
    QSignalSpy removed(&l.model, &QAbstractItemModel::rowsRemoved);
    l.model.clear();
    EXPECT_EQ(count.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    for (const char* name : {"A", "B", "C"}) l.model.append(named(name));
    // Drops the three signals of the appends, so that what follows counts clear() alone.
    count.clear();
    l.model.clear();
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.first().first().toInt(), 0);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(l.model.rowCount(), 0);
}

TEST(VariantModel, RemoveTakesTheRowsThatExist) {
    struct Case {
        int index;
        int count;
        const char* after;
        int countSignals;
    };
    // The count is cut to the rows that remain: {3, 10} on five rows takes D and E and leaves
    // "ABC". A negative index is refused, not moved up to 0, and a count of 0 or less removes
    // nothing.
    const std::vector<Case> cases{
        {5, 1, "ABCDE", 0}, {1, 2, "ADE", 1}, {3, 10, "ABC", 1}, {-1, 1, "ABCDE", 0},
        {0, 0, "ABCDE", 0}, {2, -1, "ABCDE", 0}, {0, 5, "", 1},
    };
    for (const Case& c : cases) {
        Letters l("ABCDE");
        QSignalSpy count(&l.model, &VariantModel::countChanged);
        l.model.remove(c.index, c.count);
        EXPECT_EQ(l.names(), c.after) << c.index << "," << c.count;
        EXPECT_EQ(count.count(), c.countSignals) << c.index << "," << c.count;
        EXPECT_EQ(l.model.count(), l.model.rowCount());
    }
}

TEST(VariantModel, MoveTable) {
    struct Case {
        int from;
        int to;
        int n;
        const char* after;
    };
    // Moving down, `to` is where the last row of the block lands: {0, 4, 2} puts B at 4 and A at
    // 3, giving "CDEABF". Moving up, it is where the first row lands: {4, 1, 2} puts E at 1. A
    // block that runs past the end, as in {4, 0, 3} with 4 + 3 > 6, is refused whole and not cut
    // as remove() does.
    const std::vector<Case> cases{
        {0, 4, 2, "CDEABF"}, {4, 1, 2, "AEFBCD"}, {0, 1, 3, "ABCDEF"}, // destination inside the block
        {5, 0, 1, "FABCDE"}, {0, 5, 1, "BCDEFA"}, {2, 2, 1, "ABCDEF"}, {-1, 2, 1, "ABCDEF"},
        {6, 0, 1, "ABCDEF"}, {0, 6, 1, "ABCDEF"}, {4, 0, 3, "ABCDEF"}, {1, 3, 0, "ABCDEF"},
    };
    for (const Case& c : cases) {
        Letters l("ABCDEF");
        QSignalSpy count(&l.model, &VariantModel::countChanged);
        l.model.move(c.from, c.to, c.n);
        EXPECT_EQ(l.names(), c.after) << c.from << "->" << c.to << " n " << c.n;
        EXPECT_EQ(count.count(), 0);
    }
}

TEST(VariantModel, EditsReportTheRoleWritten) {
    Letters l("AB");
    QSignalSpy changed(&l.model, &QAbstractItemModel::dataChanged);
    // Reads the roles, the third argument of the newest dataChanged. It needs at least one
    // recorded signal, which the assertion after the first edit ensures.
    const auto lastRoles = [&] { return changed.last().at(2).value<QList<int>>(); };

    l.model.set(1, "name", QStringLiteral("Z"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.last().at(1).toModelIndex().row(), 1);
    EXPECT_EQ(lastRoles(), QList<int>{kName});
    EXPECT_EQ(l.names(), "AZ");

    l.model.set(0, "note", 5); // a key that is no role is added and reported as role 0
    EXPECT_EQ(lastRoles(), QList<int>{0});
    EXPECT_EQ(l.model.get(0).value(QStringLiteral("note")).toInt(), 5);

    l.model.set(2, "name", QStringLiteral("Q")); // out of range: nothing
    // Still the two signals of the edits to "name" and "note".
    EXPECT_EQ(changed.count(), 2);

    EXPECT_TRUE(l.model.setData(l.model.index(0), QStringLiteral("id0"), kId));
    EXPECT_EQ(lastRoles(), QList<int>{kId});
    EXPECT_EQ(l.model.data(l.model.index(0), kId).toString(), "id0");
    EXPECT_EQ(changed.count(), 3);
    // Nothing written: false and no signal.
    EXPECT_FALSE(l.model.setData(l.model.index(0).siblingAtRow(7), QStringLiteral("x"), kId));
    // One past the last role, so no key belongs to it. The next line tries role 0, which set()
    // reports for a key without a role but which setData() does not accept.
    EXPECT_FALSE(l.model.setData(l.model.index(0), QStringLiteral("x"), kName + 1));
    EXPECT_FALSE(l.model.setData(l.model.index(0), QStringLiteral("x"), Qt::DisplayRole));
    EXPECT_EQ(changed.count(), 3);
    // An unknown role has no name, and a write that went ahead regardless would leave a value
    // under the empty key.
    EXPECT_FALSE(l.model.get(0).contains(QString()));
    EXPECT_EQ(l.model.count(), 2);
}

TEST(VariantModel, FindWithTwoAndThreeArguments) {
    VariantModel model(nullptr, {"kind"});
    // Rows 0 to 4 get the kinds 0, 1, 0, 1, 0, and n equals the row number, so a result tells
    // which row it came from.
    for (int i = 0; i < 5; ++i)
        model.append({{QStringLiteral("kind"), i % 2}, {QStringLiteral("n"), i}});
    model.append({{QStringLiteral("n"), 9}}); // no kind: never matches, whatever the value

    // QML sees the two forms the default argument gives.
    QVariantList two;
    // Called by name through the meta-object, as QML does, so the default argument must be visible
    // there as well. Without the third argument the search stops at the first match: n 1, not n 3.
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "findByField", Q_RETURN_ARG(QVariantList, two),
                                          Q_ARG(QByteArray, "kind"), Q_ARG(QVariant, 1)));
    ASSERT_EQ(two.size(), 1);
    EXPECT_EQ(two.first().toMap().value(QStringLiteral("n")).toInt(), 1);

    QVariantList all;
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "findByField", Q_RETURN_ARG(QVariantList, all),
                                          Q_ARG(QByteArray, "kind"), Q_ARG(QVariant, 0), Q_ARG(bool, false)));
    ASSERT_EQ(all.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(all[i].toMap().value(QStringLiteral("n")).toInt(), 2 * i);

    EXPECT_EQ(model.findIndexByField("kind", 1), 1);
    EXPECT_EQ(model.findIndexByField("n", 9), 5);
    EXPECT_EQ(model.findIndexByField("missing", 1), -1);
    // Row 5 has no kind, and reading a missing key from a QVariantMap gives an invalid QVariant.
    // Searching for an invalid value must still not find that row.
    EXPECT_EQ(model.findIndexByField("kind", QVariant()), -1);
    EXPECT_TRUE(model.findByField("kind", QVariant(), false).isEmpty());
    EXPECT_EQ(model.findIndexByField("kind", 7), -1);
}

TEST(VariantModel, QmlCallsWithIndexesOutOfRange) {
    Letters l("ABC");
    // Declared after the model, so the engine that refers to it is destroyed first.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("listModel", &l.model);
    // The two insertions and the move are refused, the removal is cut to B and C, then A becomes Q
    // and D is appended. That leaves Q and D: count 2, D at index 1, one match for Q. get(5) gives
    // an empty map, whose name is undefined. The value of the script is its last expression, the
    // array.
    QQmlExpression script(engine.rootContext(), nullptr,
                          "listModel.insert(10, {name: 'Z'}); listModel.inserts(-1, [{name: 'Z'}]);"
                          "listModel.move(2, 9, 1); listModel.remove(1, 10);"
                          "listModel.set(0, 'name', 'Q'); listModel.append({name: 'D'});"
                          "[listModel.count, listModel.findIndexByField('name', 'D'),"
                          " listModel.findByField('name', 'Q').length, listModel.get(5).name === undefined]");
    const QVariantList answer = script.evaluate().toList();
    ASSERT_FALSE(script.hasError()) << script.error().toString().toStdString();
    EXPECT_EQ(answer, (QVariantList{2, 1, 1, true}));
    EXPECT_EQ(l.names(), "QD");
}
