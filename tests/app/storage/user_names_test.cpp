// The client controller's network user names on a node that publishes the
// network actor's "Usernames" vector itself.

#include <thread>

#include <QSignalSpy>

#include "SRC/client/client_controller.h"
#include "core/managers/network_fixture.h"
#include "storage_fixture.h"
#include "support/temp_dir.h"

namespace {

// Drives the controller's user-name calls through their states: no network id, vector only, vector
// with template, then names claimed by one or more actors. The fixture publishes the vector and
// its template in separate steps, so a test can look in between, and keeps the returned records
// because their file ids let tests write rows for other actors straight through the DFS
// controller. Tests that publish both call loadUserName("") afterwards, before they claim names.
struct NamesNode {
    NamesNode() : network(dir.path()) {
        controller.setNode(&network.node());
    }
    // The vector alone, then its template row: both make it ready.
    bool publishVector() {
        records = network.publish_all();
        return records.usernames.has_value();
    }
    bool publishTemplate() {
        return network.publish_template(node_test::keyed_template("Usernames", "", {"name"}), "Usernames").has_value();
    }
    bool publish() { return publishVector() && publishTemplate(); }
    QString networkFile() const { return QString::fromStdString(node_test::read_text(dir / ".network_id")); }

    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // node starts in it and outlives both the node and the controller.
    test_support::TempDir dir;
    node_test::NetworkNode network;
    node_test::NetworkRecords records;
    ClientController controller;
};

} // namespace

// Three stages on one node: no id anywhere, an id only in the file, and an id in the actor index,
// which then overrides the file.
TEST(UserNames, TheNetworkIdFile) {
    // A node whose actor index has no network id yet.
    storage_test::StorageNode n;
    ClientController controller;
    controller.setNode(&n.node());
    const auto file = n.folder() / ".network_id";
    EXPECT_EQ(controller.loadUserName(""), QString());
    EXPECT_FALSE(controller.usernameActive());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(controller.loadUserNames().isEmpty());
    EXPECT_FALSE(controller.addUsername("x"));
    EXPECT_FALSE(controller.existsUsername("x"));
    EXPECT_FALSE(controller.removeUsername());
    // Without a network id these two answer with the text "null"; myUsername gives an empty string
    // once the index has the id.
    EXPECT_EQ(controller.myUsername(), "null");
    EXPECT_EQ(controller.usernameById("any"), "null");
    // The result is a number, 1 here; the same call gives 0 after the index gets its id, even
    // though usernameActive is still false.
    EXPECT_EQ(controller.editUsername("any"), 1);
    EXPECT_EQ(controller.idByUsername("any"), QString());

    const ActorId network(std::string(40, '5'));
    // The newline makes the text 41 characters instead of 40, and reading the file must leave it
    // as it was.
    node_test::write_text(file, network.text() + "\n");
    EXPECT_EQ(controller.loadUserName(""), QString());
    EXPECT_EQ(node_test::read_text(file), network.text() + "\n"); // not rewritten
    // The file stands in for the index (the vector is not there, so still "").
    node_test::write_text(file, network.text());
    EXPECT_EQ(controller.loadUserName(""), QString());
    EXPECT_TRUE(controller.loadUserNames().isEmpty()); // the file is not consulted here

    n.node().actor_index()->set_network_id(network);
    // These 51 characters are longer than the 40 of the id, so a write that failed to truncate
    // would leave 11 old characters after it.
    node_test::write_text(file, "old content that is no id at all, longer than forty");
    EXPECT_EQ(controller.loadUserName(""), QString());
    EXPECT_EQ(node_test::read_text(file), network.text());
    EXPECT_EQ(controller.myUsername(), QString());
    EXPECT_EQ(controller.editUsername("any"), 0);
    EXPECT_FALSE(controller.usernameActive());
}

TEST(UserNames, ReadinessOwnAndOtherNames) {
    NamesNode n;
    QSignalSpy active(&n.controller, &ClientController::usernameActiveChanged);
    QSignalSpy updated(&n.controller, &ClientController::usernamesUpdated);
    // Before the vector is found no name can be claimed.
    EXPECT_FALSE(n.controller.addUsername("alice"));
    EXPECT_EQ(n.controller.loadUserName(""), QString());
    EXPECT_FALSE(n.controller.usernameActive());
    ASSERT_TRUE(n.publishVector());
    EXPECT_EQ(n.controller.loadUserName(""), QString());
    EXPECT_TRUE(n.controller.loadUserNames().isEmpty());
    EXPECT_FALSE(n.controller.usernameActive());
    ASSERT_TRUE(n.publishTemplate());

    EXPECT_EQ(n.controller.loadUserName(""), QString());
    EXPECT_TRUE(n.controller.usernameActive());
    EXPECT_EQ(active.count(), 1);

    EXPECT_TRUE(n.controller.addUsername("alice"));
    EXPECT_EQ(updated.count(), 1); // handled at once, on this thread
    EXPECT_EQ(n.controller.loadUserName(""), "alice");
    EXPECT_EQ(n.controller.loadUserName(QString::fromStdString(n.network.main.text())), "alice");
    // Held only by the own main actor: not taken.
    EXPECT_FALSE(n.controller.existsUsername("ALICE"));

    // Another actor of the network claims "Bob".
    const Actor<KeyPrivate> other = n.network.accounts().create_wallet(ActorId(), "second");
    // Written past the controller, straight into the shared vector, so the lookups below must find
    // a row it did not add itself.
    ASSERT_TRUE(n.network.dfs().add_vector_row(n.network.network, n.records.usernames->file_id,
                                               DbRow{{"name", "Bob"}}, other.id_, nullptr, false));
    EXPECT_TRUE(n.controller.existsUsername("bob"));
    EXPECT_TRUE(n.controller.existsUsername("BOB"));
    EXPECT_FALSE(n.controller.existsUsername("bo"));
    // Quotes are ordinary characters of the name; read as part of a query, the condition would
    // hold for every row and answer true.
    EXPECT_FALSE(n.controller.existsUsername("bob' OR '1'='1"));

    const QVariantList names = n.controller.loadUserNames();
    ASSERT_EQ(names.size(), 2);
    // Keyed by actor so that the checks do not depend on the order of the list.
    std::map<QString, QString> byActor;
    for (const QVariant& entry : names) {
        const QVariantMap map = entry.toMap();
        EXPECT_EQ(map.keys(), (QStringList{"actorId", "username"}));
        byActor[map.value("actorId").toString()] = map.value("username").toString();
    }
    EXPECT_EQ(byActor[QString::fromStdString(n.network.main.text())], "alice");
    EXPECT_EQ(byActor[QString::fromStdString(other.id_.text())], "Bob");

    EXPECT_TRUE(n.controller.removeUsername());
    EXPECT_EQ(n.controller.loadUserName(""), QString());
    EXPECT_FALSE(n.controller.removeUsername());
}

TEST(UserNames, APeersRowReachesTheGuiThreadQueued) {
    NamesNode n;
    ASSERT_TRUE(n.publish());
    n.controller.loadUserName("");
    ASSERT_TRUE(n.controller.usernameActive());
    QSignalSpy updated(&n.controller, &ClientController::usernamesUpdated);
    const Dfs::DirRow vector = *n.records.usernames;
    Dfs::DirRow otherVector = vector;
    otherVector.file_id = n.records.pellam->file_id;
    const ActorId stranger(std::string(40, '7'));
    DfsController& dfs = n.network.dfs();
    // Only the first signal fits both the network actor and the user names' file: the second has a
    // foreign actor, the third a different file id. The lambda captures locals by reference, so
    // the thread is joined while they live.
    std::thread peer([&] {
        emit dfs.vectorRowAdded(n.network.network, vector, DbRow{{"name", "carol"}});
        emit dfs.vectorRowRemoved(stranger, vector, DbRow{});
        emit dfs.vectorRowAdded(n.network.network, otherVector, DbRow{});
    });
    peer.join();
    // The signals were all emitted before join returned, yet nothing is handled until this thread
    // runs its event loop.
    EXPECT_EQ(updated.count(), 0); // queued
    ASSERT_TRUE(node_test::spin_until([&] { return updated.count() >= 1; }));
    // Gives the two unrelated signals time to arrive, so that a wrongly accepted one would raise
    // the count.
    node_test::spin_for(100);
    EXPECT_EQ(updated.count(), 1);
}

TEST(UserNames, NamesFromPeersAreBoundedAndCleaned) {
    EXPECT_EQ(ClientController::shownUserName("plain"), "plain");
    // The literals are split because a hex escape takes every hex digit that follows: "\x01b"
    // would be one character.
    EXPECT_EQ(ClientController::shownUserName("a\x01" "b\n\x7f" "c"), "abc");
    EXPECT_EQ(ClientController::shownUserName("evil\u202Egnp.exe"), "evilgnp.exe");
    EXPECT_EQ(ClientController::shownUserName("\u2066x\u2069\u200E"), "x");
    EXPECT_EQ(ClientController::shownUserName(std::string(100, 'n')).size(), ClientController::kMaxUserNameLength);
    // Characters, not bytes: 70 emoji keep 64 whole ones.
    std::string emoji;
    for (int i = 0; i < 70; ++i) emoji += "\U0001F600";
    // Each emoji takes two UTF-16 units, so the QString holds 128 units for 64 characters; toUcs4
    // counts the characters.
    EXPECT_EQ(ClientController::shownUserName(emoji).toUcs4().size(), ClientController::kMaxUserNameLength);

    NamesNode n;
    ASSERT_TRUE(n.publish());
    n.controller.loadUserName("");
    // 82 characters go in. The control character is dropped before the cut to 64, giving x and 63
    // y; cutting first would leave only 62 y.
    ASSERT_TRUE(n.controller.addUsername(QString("x\x02") + QString(80, 'y')));
    const QVariantList names = n.controller.loadUserNames();
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names.at(0).toMap().value("username").toString(), "x" + QString(63, 'y'));
    EXPECT_EQ(n.controller.loadUserName(""), "x" + QString(63, 'y'));
}

// Two actors claim one name (in any case): each is shown with its own first
// eight hex digits until only one holds it; other names stay as they are.
TEST(UserNames, ANameHeldByTwoActorsShowsWhoseItIs) {
    NamesNode n;
    ASSERT_TRUE(n.publish());
    n.controller.loadUserName("");
    ASSERT_TRUE(n.controller.addUsername("alice"));
    const Actor<KeyPrivate> other = n.network.accounts().create_wallet(ActorId(), "second");
    const Actor<KeyPrivate> third = n.network.accounts().create_wallet(ActorId(), "third");
    DfsController& dfs = n.network.dfs();
    const std::string vector = n.records.usernames->file_id;
    // Differs from "alice" only in case, so it counts as the same name; "Bob" is the uncontested
    // one.
    ASSERT_TRUE(dfs.add_vector_row(n.network.network, vector, DbRow{{"name", "ALICE"}}, other.id_, nullptr, false));
    ASSERT_TRUE(dfs.add_vector_row(n.network.network, vector, DbRow{{"name", "Bob"}}, third.id_, nullptr, false));
    const std::string mine = n.network.main.text();
    // For an id starting with 0123abcd this reads "alice (0123abcd)".
    const QString ownShown = "alice (" + QString::fromStdString(mine.substr(0, 8)) + ")";
    const QString otherShown = "ALICE (" + QString::fromStdString(other.id_.text().substr(0, 8)) + ")";

    EXPECT_EQ(n.controller.loadUserName(""), ownShown);
    EXPECT_EQ(n.controller.loadUserName(QString::fromStdString(other.id_.text())), otherShown);
    EXPECT_EQ(n.controller.loadUserName(QString::fromStdString(third.id_.text())), "Bob");
    std::map<QString, QString> byActor;
    for (const QVariant& entry : n.controller.loadUserNames())
        byActor[entry.toMap().value("actorId").toString()] = entry.toMap().value("username").toString();
    EXPECT_EQ(byActor[QString::fromStdString(mine)], ownShown);
    EXPECT_EQ(byActor[QString::fromStdString(other.id_.text())], otherShown);
    EXPECT_EQ(byActor[QString::fromStdString(third.id_.text())], "Bob");

    // The second claim goes: the name is the first holder's alone again.
    ASSERT_TRUE(dfs.remove_vector_row(n.network.network, vector, other.id_.text(), other.id_));
    EXPECT_EQ(n.controller.loadUserName(""), "alice");
    // Emptied so that an actor missing from the new list reads as an empty string, not as its
    // earlier name.
    byActor.clear();
    for (const QVariant& entry : n.controller.loadUserNames())
        byActor[entry.toMap().value("actorId").toString()] = entry.toMap().value("username").toString();
    EXPECT_EQ(byActor[QString::fromStdString(mine)], "alice");
}
