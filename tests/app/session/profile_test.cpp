// The profile record: its layout per type, its typed fields and their edge
// cases, and its properties as QML reads and writes them.

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "SRC/etutils.h"
#include "SRC/client/profile.h"
#include "support/log_capture.h"

namespace {

// Casting to the base list makes the comparison run over the raw byte arrays, slot by slot, so a
// difference in any stored element shows whatever the typed accessors return.
QByteArrayList elements(const Profile& p) { return static_cast<const QByteArrayList&>(p); }

} // namespace

TEST(ProfileRecord, DefaultIsACustomerWithSixteenEmptyFields) {
    const Profile p;
    ASSERT_EQ(p.size(), 16);
    EXPECT_EQ(p.at(0), "1");
    EXPECT_EQ(p.at(1), "1");
    for (int i = 2; i < 16; ++i) EXPECT_TRUE(p.at(i).isEmpty()) << i;
    // The list has sixteen elements here, so isEmpty() answers for the profile's content, and the
    // "1" in elements 0 and 1 does not count as content.
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(p.typeString(), "Customer");
    // Empty fields keep their separators: sixteen fields give fifteen " | ", one in the opening
    // text and fourteen added by the loop.
    QString expected = "1 | 1";
    for (int i = 2; i < 16; ++i) expected += " | ";
    EXPECT_EQ(p.toString(), expected);
    EXPECT_EQ(elements(EtUtils(nullptr).makeProfile()), elements(p));
}

TEST(ProfileRecord, TypeChangesResizeWithoutMovingValues) {
    struct Case {
        const char* name;
        std::function<void(Profile&)> change;
        int size;
        std::function<void(const Profile&)> check;
    };
    // Each case changes a default profile, has its size compared and then runs its own check. The
    // resize keeps elements at their index, so a value survives only if its index also exists in
    // the new type.
    const Case cases[] = {
        {"model and back keeps the base fields",
         [](Profile& p) {
             p.setBio("hello");
             p.setType(2);
             EXPECT_EQ(p.size(), 29);
             EXPECT_EQ(p.typeString(), "Model");
             p.setType(1);
         },
         16, [](const Profile& p) { EXPECT_EQ(p.bio(), "hello"); }},
        {"model to agency reads unit and category as direction and work style",
         [](Profile& p) {
             // Fields of different types share positions. The unit flag is stored as "1" and the
             // category as "3 4"; after the cut from 29 to 18 elements the agency's accessors read
             // the same two slots as {1} and {3, 4}.
             p.setType(2);
             p.setUnit(true);
             p.setCategory({3, 4});
             p.setType(4);
         },
         18,
         [](const Profile& p) {
             EXPECT_EQ(p.direction(), QList<int>{1});
             EXPECT_EQ(p.workStyle(), (QList<int>{3, 4}));
             EXPECT_EQ(p.typeString(), "Agency");
         }},
        {"type 6 keeps three elements and every field is element 0",
         [](Profile& p) { p.setType(6); }, 3,
         [](const Profile& p) {
             EXPECT_EQ(p.at(0), "6");
             // With this type userId() falls on the slot that holds the type, so it answers "6".
             EXPECT_EQ(p.userId(), "6");
             EXPECT_EQ(p.typeString(), "Unknown");
         }},
        {"an unknown type empties the record", [](Profile& p) { p.setType(9); }, 0,
         [](const Profile& p) { EXPECT_EQ(p.type(), 0); }},
        {"agent and fashion maker", [](Profile& p) { p.setType(5); }, 20,
         [](const Profile& p) { EXPECT_EQ(p.typeString(), "Fashion Maker"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile p;
        c.change(p);
        EXPECT_EQ(p.size(), c.size);
        // For type 9 the check calls type() on a list with no elements, which must answer 0 rather
        // than read element 0.
        c.check(p);
    }
}

TEST(ProfileRecord, FieldEdgeCases) {
    {
        Profile p;
        test_support::LogCapture log;
        // A customer record has no slot for body. The setter logs the field with its joined values
        // and leaves all elements as they were, and the getter then gives an empty list.
        p.setBody({1, 2});
        EXPECT_NE(log.text().find("Profile list: \"index out of range\" for field body and value 1 2"),
                  std::string::npos);
        EXPECT_EQ(elements(p), elements(Profile()));
        EXPECT_TRUE(p.body().isEmpty());
    }
    {
        Profile p;
        p.setType(2);
        p.setHair({});
        EXPECT_TRUE(p.value("hair").isEmpty());
        EXPECT_TRUE(p.hair().isEmpty());
        // The text keeps the numbers in full, but reading narrows each one to a signed 16-bit
        // value: 70000 comes back as 4464, while 9 and -3 fit and stay.
        p.setHair({9, -3, 70000});
        EXPECT_EQ(p.value("hair"), "9 -3 70000");
        EXPECT_EQ(p.hair(), (QList<int>{9, -3, 70000 - 65536}));
        // The text is split at every single space, so "1  x 2" gives "1", "", "x" and "2"; the
        // empty and the unreadable piece both count as 0.
        p.setField("sports", "1  x 2");
        EXPECT_EQ(p.sports(), (QList<int>{1, 0, 0, 2}));
    }
    {
        Profile p;
        // With no day stored before it, the month's two digits become the whole text, so they are
        // read back as the day and the year, and the month reads 0.
        p.setBirthMonth(5);
        EXPECT_EQ(p.value("birthday"), "05");
        EXPECT_EQ(p.birthDay(), 5);
        EXPECT_EQ(p.birthYear(), 5);
        EXPECT_EQ(p.birthMonth(), 0);
        p.setField("birthday", "");
        // Setting day, month and year in this order on an empty field builds eight digits: 07, 11
        // and 1990 become "07111990".
        p.setBirthDay(7);
        p.setBirthMonth(11);
        p.setBirthYear(1990);
        EXPECT_EQ(p.value("birthday"), "07111990");
        EXPECT_EQ(p.birthDay(), 7);
        EXPECT_EQ(p.birthMonth(), 11);
        EXPECT_EQ(p.birthYear(), 1990);
    }
    {
        Profile p;
        // The country is written as a signed 16-bit number, 40000 - 65536 = -25536, and the getter
        // turns it back into the unsigned 40000.
        p.setCountry(40000);
        EXPECT_EQ(p.value("country"), "-25536");
        EXPECT_EQ(p.country(), 40000);
        // Unlike the number lists, a text list drops empty pieces, so leading, trailing and
        // doubled spaces add no entries.
        p.setField("avatar", "  one   two  ");
        EXPECT_EQ(p.avatar(), (QStringList{"one", "two"}));
        p.setAvatar({"a", "b"});
        EXPECT_EQ(p.value("avatar"), "a b");
        // The magnitude needs more than 32 bits and the sign must survive, so this fails if the
        // value passes through a narrower or unsigned type.
        p.setRegisterDate(-1700000000000);
        EXPECT_EQ(p.registerDate(), -1700000000000);
        p.setField("registerDate", "not a number");
        EXPECT_EQ(p.registerDate(), 0);
        EXPECT_FALSE(p.isEmpty());
        EXPECT_EQ(p.fieldIndex("ethereum"), 15);
        EXPECT_EQ(p.fieldIndex("Ethereum"), -1);
        // Neither field has a slot in a customer record; reading them gives an empty value and
        // false.
        EXPECT_TRUE(p.value("portfolio").isEmpty());
        EXPECT_FALSE(p.unit());
    }
    EXPECT_EQ(Profile::joinNumbers({}), "");
    EXPECT_EQ(Profile::joinNumbers({1, 22, -3}), "1 22 -3");
}

// Every property read and written from QML on a record handed in as a value.
TEST(ProfileRecord, QmlReadsAndWritesItsProperties) {
    Profile model;
    model.setType(2);
    model.setUserId("u1");
    model.setBio("bio");
    model.setUnit(true);
    model.setCategory({1, 2});
    model.setSizes({90, 60, 90});
    model.setPortfolio({"p1", "p2"});
    model.setCountry(40000);

    QQmlEngine engine;
    // The variant holds its own copy of the record, so what the script writes never reaches the
    // local model.
    engine.rootContext()->setContextProperty("given", QVariant::fromValue(model));
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQml
QtObject {
    property var p: given
    property int count: 0
    property string names: ""
    property var changed
    Component.onCompleted: {
        var keys = ["userId", "type", "typeString", "registerDate", "birthDay", "birthMonth", "birthYear",
                    "avatar", "bio", "url", "urlName", "ethereum", "country", "facebook", "instagram",
                    "portfolio", "unit", "category", "body", "hair", "hairLength", "eye", "sizes", "ethnicity",
                    "style", "sports", "skin", "scope", "direction", "workStyle", "fashion"]
        for (var i = 0; i < keys.length; ++i)
            if (p[keys[i]] !== undefined) { count++; names += keys[i] + ":" + p[keys[i]] + ";" }
        var copy = given
        copy.bio = "from qml"
        copy.url = "https://example.test"
        copy.birthYear = 2001
        copy.hair = [4, 5]
        changed = copy
    }
}
)",
                      QUrl());
    // create() runs Component.onCompleted before it returns, so the results can be read at once,
    // with no event loop.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    // All 31 keys must answer something other than undefined, including fields that belong to
    // other profile types than the model's; on failure the message lists those that did.
    EXPECT_EQ(object->property("count").toInt(), 31) << object->property("names").toString().toStdString();
    const QString names = object->property("names").toString();
    EXPECT_TRUE(names.contains("typeString:Model;"));
    EXPECT_TRUE(names.contains("country:40000;"));
    EXPECT_TRUE(names.contains("unit:true;"));
    EXPECT_TRUE(names.contains("category:1,2;"));
    EXPECT_TRUE(names.contains("portfolio:p1,p2;"));

    const Profile changed = object->property("changed").value<Profile>();
    EXPECT_EQ(changed.bio(), "from qml");
    EXPECT_EQ(changed.url(), "https://example.test");
    EXPECT_EQ(changed.birthYear(), 2001);
    EXPECT_EQ(changed.hair(), (QList<int>{4, 5}));
    // The script never wrote the user id, so it shows that the other elements came through the
    // copy and the writes intact.
    EXPECT_EQ(changed.userId(), "u1");
}

TEST(ProfileOptions, TablesThroughTheUtilityObject) {
    EtUtils utils(nullptr);
    const QVariantList unit = utils.fieldNames("unit");
    ASSERT_EQ(unit.size(), 2);
    EXPECT_EQ(unit[0].toMap().value("index").toInt(), 0);
    EXPECT_EQ(unit[0].toMap().value("name").toString(), "Imperial");
    EXPECT_EQ(unit[1].toMap().value("name").toString(), "Metric");
    EXPECT_EQ(utils.fieldNames("ethnicity")[3].toMap().value("name").toString(), "Causian");
    EXPECT_EQ(utils.fieldNames("hair")[9].toMap().value("name").toString(), "Gray/White");
    // Field names are matched by case, and a field without a table of options, such as sizes,
    // gives an empty list.
    EXPECT_TRUE(utils.fieldNames("Body").isEmpty());
    EXPECT_TRUE(utils.fieldNames("sizes").isEmpty());
    EXPECT_EQ(utils.fieldNames("workStyle"), utils.fieldNames("direction"));
}
