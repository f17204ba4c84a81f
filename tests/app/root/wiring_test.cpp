/*
 * Drives a live root controller by emitting signals at the objects it is wired to, or by calling
 * its handlers, and checks what comes out at the far end. Each test starts a ControllerRun of its
 * own and reads its results from signal spies, from getters of the receiving controllers and from
 * the text of the log file. Deliveries may be queued across threads, so those results are awaited
 * with spinUntil, which pumps the event loop. Log checks compare counts from before and after,
 * since the log may already hold the line.
 */
#include <functional>
#include <string>
#include <vector>

#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include "SRC/client/client_controller.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/wallet/notification_controller.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "chain/actor_index.h"
#include "chain/dag.h"
#include "chain/dag_packets.h"
#include "chain/transaction.h"
#include "dfs/dfs_controller.h"
#include "dfs/dirs_manager.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "managers/token_manager.h"
#include "network/network_manager.h"
#include "root_harness.h"
#include "utils/logs_manager.h"

using root_test::ControllerRun;
using root_test::spinUntil;

namespace {

// The run's log file, read back (every line is flushed as it is written).
std::string logText() {
    // The whole file is read again on each call, so a polling caller sees new lines. A file that
    // can't be opened reads as empty text, which counts as no occurrences.
    QFile file(QString::fromStdString(LogsManager::instance().log_file_path()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// The search moves on by one character after a hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// `before` has to be counted ahead of the action that writes the line, or the new line is already
// included and the wait runs out. The wait blocks for up to 10 seconds by itself. Inside a row's
// `arrived` it is nested in the 15-second wait of the loop, so a row whose line never comes fails
// after about 20 seconds: two full inner waits, the second begun before the outer limit.
bool logGains(const std::string& what, std::size_t before) {
    return spinUntil([&] { return occurrences(logText(), what) > before; }, 10000);
}

BigNumber number(long long value) {
    BigNumber n;
    n = value;
    return n;
}

// Everything but the type is fixed, the timestamp included, so the values are the same in each
// run. The section, 5, is used again at the end of the wiring test.
Transaction ownTransaction(TransactionType type) {
    Transaction tx;
    tx.set_sender(ActorId(std::string(40, 'a')));
    tx.set_receiver(ActorId(std::string(40, 'b')));
    tx.set_token(ActorId(std::string(40, 'c')));
    tx.set_amount(BigNumberFloat(1));
    tx.set_type(type);
    tx.set_section(number(5));
    tx.set_timestamp(1700000000000);
    return tx;
}

// One connection under test. `fire` runs once, while `arrived` is polled until it returns true or
// time runs out, so it has to stand being called many times. `number` only labels a failure.
struct Row {
    int number;
    std::function<void()> fire;
    std::function<bool()> arrived;
};

} // namespace

// Every connection of the node-initialised set-up, each fired at its sender
// and observed at its receiver.
TEST(RootWiring, EveryRowReachesItsReceiver) {
    ControllerRun run;
    ASSERT_TRUE(run.waitInitialised());
    TarvelController& c = run.controller();
    OstrelNode* node = c.node();
    NetworkManager* network = node->network_manager();
    ActorIndex* actors = node->actor_index();
    ClientController* ui = c.uiController();
    ConnectController* page = c.connectController();
    WalletUIController* wallet = c.walletUIController();
    VPNConnectorManager* connector = c.vpnConnector()->manager();

    // The lambda has qApp as its context object, so it runs on the GUI thread whichever thread
    // emits, and the plain int needs no lock.
    int connectRequests = 0;
    QObject::connect(network, &NetworkManager::connect_to_node, qApp, [&] { ++connectRequests; });
    QSignalSpy wipe(&c, &TarvelController::wipeData);
    QSignalSpy created(&c, &TarvelController::registrationProfileCreated);
    QThread* createdOn = nullptr;
    QString sessionAtAnnouncement;
    QObject::connect(&c, &TarvelController::registrationProfileCreated, &c,
                     [&] {
                         // The direct connection makes this run on the thread that emits the
                         // signal. An automatic one would be moved to the controller's own thread
                         // and would hide an emit from the node's thread. The session id is read
                         // at the same moment, to show that it was set before the announcement and
                         // not just soon after.
                         createdOn = QThread::currentThread();
                         sessionAtAnnouncement = ui->myId();
                     },
                     Qt::DirectConnection);
    QSignalSpy syncFinish(&c, &TarvelController::dagSyncFinish);
    QSignalSpy controlStarted(&c, &TarvelController::dagControlStarted);
    QSignalSpy controlEnded(&c, &TarvelController::dagControlEnded);
    QSignalSpy searchStarted(&c, &TarvelController::dagSearchControlStarted);
    QSignalSpy searchEnded(&c, &TarvelController::dagSearchControlEnded);
    QSignalSpy txApproved(&c, &TarvelController::dagTxApproved);
    QSignalSpy txNotApproved(&c, &TarvelController::dagTxNotApproved);
    QSignalSpy txSended(&c, &TarvelController::dagTxSended);
    QSignalSpy actorsStarted(&c, &TarvelController::actorsStarted);
    QSignalSpy actorsEnded(&c, &TarvelController::actorsEnded);
    QSignalSpy actorsProgress(&c, &TarvelController::actorsProgress);
    TokenManager* tokens = node->token_manager();
    DfsController* dfs = node->dfs_controller();
    ASSERT_NE(tokens, nullptr);
    ASSERT_NE(dfs, nullptr);
    QSignalSpy nameTaken(&c, &TarvelController::errorNameTokenExist);
    QSignalSpy symbolTaken(&c, &TarvelController::errorSymbolTokenExist);
    QSignalSpy tokenAdded(&c, &TarvelController::addedToken);
    QSignalSpy conversion(&c, &TarvelController::convertionStarted);
    const auto userNamesRow = [](const char* folder) {
        Dfs::DirRow r;
        r.folder = folder;
        r.name = "Usernames";
        return r;
    };
    std::size_t reloadsRightAfterEmit = 0;

    // Shared by rows 13, 14, 15 and 30, so that the approval and the refusal carry the hash of the
    // transaction that row 15 adds.
    const Transaction regular = ownTransaction(TransactionType::Regular);
    // One counter serves all the log rows. That works because rows run one after another and each
    // of them marks its text just before it emits.
    std::size_t before = 0;
    const auto mark = [&](const std::string& what) { before = occurrences(logText(), what); };

    // The order matters, since state carries over from row to row. Row 7 fires nothing and reads
    // what row 6 set off. Row 15 stands ahead of 13 and 14 because it adds the transaction whose
    // hash they use. Rows 19, 20 and 23 take the page from InProcess through Connected to
    // NotConnected.
    const std::vector<Row> rows = {
        {1, [&] { emit ui->connectToNode("", Network::Protocol::WebSocket, false, false, false); },
         [&] { return connectRequests == 1; }},
        {2, [&] { emit network->connectionStatusChanged(true); }, [&] { return ui->networkStatus(); }},
        {3, [&] { emit network->connectionsCountChanged(3); }, [&] { return ui->networkSockets() == 3; }},
        {4, [&] { emit ui->sendNotificationToken("linux", "id", "token"); },
         // The node's slot takes no action; the connection itself is checked.
         [&] {
             // disconnect returns true only if such a connection existed, which is the proof
             // wanted here. It also removes the connection, so a second call would return false;
             // the wait stops at the first true.
             return QObject::disconnect(ui, &ClientController::sendNotificationToken, node,
                                        &OstrelNode::notificationToken);
         }},
        {5,
         [&] {
             emit network->connectionError(Network::SocketServiceError::VersionTooOld, "127.0.0.1", "peer", "");
         },
         [&] { return wipe.count() == 1 && wipe.at(0).at(0).toInt() == 2; }},
        {6,
         [&] {
             // The id that comes back has 40 characters, the same length as the ActorId strings
             // built by hand in this file.
             emit ui->welcomePage()->regStarted(QByteArray(64, 'f'));
         },
         [&] { return created.count() == 1 && created.at(0).at(0).toString().size() == 40; }},
        // The registration completes on the client controller with the new id.
        {7, [] {}, [&] { return created.count() == 1 && ui->myId() == created.at(0).at(0).toString(); }},
        {8, [&] { emit node->dagSyncFinish(); }, [&] { return syncFinish.count() == 1; }},
        {9, [&] { emit node->dagControlStarted(); }, [&] { return controlStarted.count() == 1; }},
        {10, [&] { emit node->dagControlEnded(); }, [&] { return controlEnded.count() == 1; }},
        {11, [&] { emit node->dagSearchControlStarted(); }, [&] { return searchStarted.count() == 1; }},
        {12, [&] { emit node->dagSearchControlEnded(); }, [&] { return searchEnded.count() == 1; }},
        {15, [&] { node->dag()->add_sent_transaction(regular); },
         [&] { return txSended.count() == 1 && txSended.at(0).at(0).toString().toStdString() == regular.hash(); }},
        {13, [&] { emit node->dagTxApproved(regular.section(), regular.hash()); },
         [&] { return txApproved.count() == 1; }},
        {14,
         [&] {
             // The refusal enters at the DAG and not as a signal of the node, so the way from the
             // DAG to the controller is covered as well.
             TransactionResult refused;
             refused.section = regular.section();
             refused.hash = regular.hash();
             refused.error = TransactionProveError::Unknown;
             node->dag()->network_transaction_result(refused);
         },
         [&] { return txNotApproved.count() == 1; }},
        {16, [&] { emit actors->firstSyncStarted(); }, [&] { return actorsStarted.count() == 1; }},
        {17, [&] { emit actors->firstSyncEnded(); }, [&] { return actorsEnded.count() == 1; }},
        {18, [&] { emit actors->firstSyncProgress(2, 9); },
         [&] { return actorsProgress.count() == 1 && actorsProgress.at(0).at(1).toInt() == 9; }},
        {19, [&] { emit connector->vpnRecoveryStarted(); },
         [&] {
             return page->connectStatus() == ConnectStatus::InProcess && page->connectTextButton() == "Disconnect";
         }},
        {20, [&] { emit connector->vpnConnected({"203.0.113.7", "Germany"}, false); },
         [&] {
             return page->connectStatus() == ConnectStatus::Connected &&
                    page->currentConnectedIpAddress() == "203.0.113.7";
         }},
        {21,
         [&] {
             // The expected line holds both the address and the country, so finding it shows that
             // both arguments arrived, not just that the slot ran.
             mark("[VPN] Address learnt from a peer: 203.0.113.8 (Germany)");
             emit connector->addressSeenByPeersChanged("203.0.113.8", "Germany", false);
         },
         [&] { return logGains("[VPN] Address learnt from a peer: 203.0.113.8 (Germany)", before); }},
        {22, [&] { emit network->connectionsCountChanged(4); }, [&] { return page->countSocketConnections() == 4; }},
        {23,
         [&] {
             mark("VPN disconnected due to Update Connection failure.");
             emit connector->disconnectVpn();
         },
         // disconnectVpnServer (set-up step 3) and then disconnectVpnOnlyUI.
         [&] {
             // Both offsets come from one reading of the log, so they can be compared. The last
             // occurrence of each is taken, as earlier rows may have written the same text.
             const std::string text = logText();
             const std::size_t server = text.rfind("[ConnectController] Disconnect. Connection status");
             const std::size_t pageOnly = text.rfind("VPN disconnected due to Update Connection failure.");
             // The count comes first for a reason: a missing page line gives npos, which is
             // greater than any offset and would pass the order check.
             return occurrences(text, "VPN disconnected due to Update Connection failure.") > before &&
                    server != std::string::npos && server < pageOnly &&
                    page->connectStatus() == ConnectStatus::NotConnected;
         }},
        {24, [&] { emit tokens->errorNameTokenExist("Gold"); },
         [&] { return nameTaken.count() == 1 && nameTaken.at(0).at(0).toString() == "Gold"; }},
        {25, [&] { emit tokens->errorTickerTokenExist("GLD"); },
         [&] { return symbolTaken.count() == 1 && symbolTaken.at(0).at(0).toString() == "GLD"; }},
        {26, [&] { emit tokens->added(ActorId(std::string(40, 'a')), TokenId(std::string(40, 'f'))); },
         [&] { return tokenAdded.count() == 1; }},
        {27,
         [&] {
             mark("Request vpns...");
             emit ui->sendVpnsRequest();
         },
         [&] { return logGains("Request vpns...", before); }},
        {28,
         [&] {
             // One peer offering one country gives the first entry of the list, with a count of 1.
             emit connector->country_update("Germany", ActorId(std::string(40, 'd')), true,
                                            tarvel::vpn::VPNManager::VPNType::SINGBOX);
         },
         [&] { return page->getCountryByIndex(0) == "Germany" && page->getCountByIndex(0) == 1; }},
        // The user-name reload needs the network's vector and template rows;
        // the connection is queued, so nothing happens within the emit.
        {29,
         [&] {
             // The text is counted before either emit, so `before` serves two checks: that nothing
             // was loaded during the emits, and that a line was added later.
             const std::string reload = "[UserNames] Loading the user name of";
             mark(reload);
             const ActorId owner = actors->network_id();
             emit dfs->downloaded(owner, userNamesRow(":Vector"));
             emit dfs->downloaded(owner, userNamesRow(":CollectionTemplate"));
             // Read before control goes back to the event loop. A reload run directly by the emit
             // would already be in the log and make this greater than `before`.
             reloadsRightAfterEmit = occurrences(logText(), reload);
         },
         [&] {
             return reloadsRightAfterEmit == before && logGains("[UserNames] Loading the user name of", before);
         }},
        {30, [&] { emit wallet->notificationTx(regular, 7); },
         [&] {
             // The count is exact, so a notification added by an earlier row would fail this one
             // too.
             NotificationController* notes = c.notificationController();
             return notes->rowCount() == 1 && notes->get(0).value("type").toInt() == 50;
         }},
        {31,
         [&] {
             // The wallet is first added as "old", so that there is an entry whose name can be
             // seen to change.
             wallet->addWallet(ActorId(std::string(40, 'e')), "old");
             emit node->actorRenamed(ActorId(std::string(40, 'e')), "new");
         },
         [&] { return wallet->wallets()->get(0).value("name").toString() == "new"; }},
        {32,
         [&] {
             mark("[Wallet] Wallet names loaded");
             emit node->actorRenamedLoaded();
         },
         [&] { return logGains("[Wallet] Wallet names loaded", before); }},
        {33, [&] { emit dfs->dirs_manager().convertion_started(); }, [&] { return conversion.count() == 1; }},
    };
    // The spies are not cleared between rows. A check for a count of 1 therefore also fails when
    // another row has set off the same signal, as a count that has passed 1 never comes back to
    // it.
    for (const Row& row : rows) {
        row.fire();
        // An expectation and not an assertion, so a row that fails is reported by its number and
        // the later rows still run.
        EXPECT_TRUE(spinUntil(row.arrived, 15000)) << "row " << row.number;
    }
    // Row 6 made the profile on the node thread; it is announced on the GUI
    // thread once the client controller has taken it as its session, so that
    // a page reading the recovery words on the announcement gets its words.
    EXPECT_EQ(createdOn, qApp->thread());
    // The id seen during the announcement has to be the announced one; an empty or older id would
    // mean that the session was set too late.
    EXPECT_EQ(sessionAtAnnouncement, created.at(0).at(0).toString());
    EXPECT_TRUE(node->account_controller()->has_current_profile());
    // A reward and an unknown hash are not relayed.
    node->dag()->add_sent_transaction(ownTransaction(TransactionType::Reward));
    // The section is the one `regular` has, so only the unknown hash can be what keeps this
    // refusal back.
    emit node->dagTxNotApproved(number(5), "unknown");
    // Gives a wrongly queued relay the chance to be delivered; without this pass the unchanged
    // counts below would prove less.
    QCoreApplication::processEvents();
    EXPECT_EQ(txSended.count(), 1);
    EXPECT_EQ(txNotApproved.count(), 1);
    // The notifications are the session's: row 30's is gone at logout.
    ui->logOut();
    // The logout has to empty the list within the call, as no events are processed in between.
    EXPECT_EQ(c.notificationController()->rowCount(), 0);
}

// The registration's credentials hash reaches no log line.
TEST(RootWiring, RegistrationHashNeverLogged) {
    ControllerRun run;
    ASSERT_TRUE(run.waitInitialised());
    QSignalSpy created(&run.controller(), &TarvelController::registrationProfileCreated);
    const QByteArray hash = "9f2c51b0d6e84a7a83c4f1e9b2d7a6c5e4f3a2b1c0d9e8f7a6b5c4d3e2f1a0b9";
    emit run.controller().uiController()->welcomePage()->regStarted(hash);
    // The log is searched only after the profile is announced, so the lines written during the
    // registration are already there to be searched.
    ASSERT_TRUE(spinUntil([&] { return created.count() == 1; }));
    // This value is used nowhere else in these tests, so a hit would come from this registration.
    EXPECT_EQ(logText().find(hash.toStdString()), std::string::npos);
}

TEST(RootHandlers, IncompatiblePeers) {
    ControllerRun run;
    // The handler is called directly, without waiting for the node, so this case does not depend
    // on the connections the wiring test covers. The wait at the end checks that start-up still
    // completes afterwards.
    TarvelController& c = run.controller();
    QSignalSpy wipe(&c, &TarvelController::wipeData);
    struct Case {
        Network::SocketServiceError error;
        int type;
        const char* title;
    };
    const Case cases[] = {{Network::SocketServiceError::VersionTooOld, 2, "<b>Update Required</b>"},
                          {Network::SocketServiceError::VersionTooNew, 3, "<b>Version Mismatch</b>"},
                          {Network::SocketServiceError::IncompatibleNetwork, 1, "<b>Network incompatibility</b>"}};
    for (const Case& k : cases) {
        // Cleared on each pass, so the count of 1 belongs to this error alone.
        wipe.clear();
        c.onConnectionError(k.error, "127.0.0.1", "peer", "");
        // An assertion, because reading entry 0 below needs a recorded signal.
        ASSERT_EQ(wipe.count(), 1);
        EXPECT_EQ(wipe.at(0).at(0).toInt(), k.type);
        EXPECT_EQ(wipe.at(0).at(1).toString(), k.title);
        EXPECT_TRUE(wipe.at(0).at(2).toString().endsWith("<br><br>Click <b>OK</b> to open the website."));
    }
    wipe.clear();
    // The cast passes a code that is not among the three in the table; it must raise no signal at
    // all, not one with a default text.
    c.onConnectionError(static_cast<Network::SocketServiceError>(10), "127.0.0.1", "peer", "");
    EXPECT_EQ(wipe.count(), 0);
    EXPECT_TRUE(run.waitInitialised());
}

TEST(RootHandlers, CountryOffers) {
    ControllerRun run;
    TarvelController& c = run.controller();
    using VPNType = tarvel::vpn::VPNManager::VPNType;
    const ActorId peer(std::string(40, '1'));
    // True only if the country has a row and its count is exactly 1. A country that is absent and
    // one that is listed with another count both give false.
    const auto holds = [&](const char* country) {
        const CountryModel* model = c.connectController()->countryModel();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->get(row).value("nameCountry").toString() == country) return model->get(row).value("count") == 1;
        return false;
    };
    struct Case {
        bool status;
        VPNType type;
        bool listed;
    };
    // The cases are steps of one sequence for a single peer, not independent inputs. The SINGBOX
    // offer lists the country, the WIREGUARD offer takes it off again, BOTH puts it back and a
    // false status withdraws it. The last two steps repeat this with the types exchanged.
    // Reordering them would change what each step proves.
    const Case cases[] = {{true, VPNType::SINGBOX, true},  {true, VPNType::WIREGUARD, false},
                          {true, VPNType::BOTH, true},     {false, VPNType::SINGBOX, false},
                          {true, VPNType::SINGBOX, true},  {false, VPNType::BOTH, false}};
    for (const Case& k : cases) {
        c.onCountryUpdate("Mexico", peer, k.status, k.type);
        EXPECT_EQ(holds("Mexico"), k.listed) << k.status << " " << static_cast<int>(k.type);
    }
    EXPECT_TRUE(run.waitInitialised());
}

TEST(RootHandlers, UserNameReloadNeedsVectorAndTemplate) {
    ControllerRun run;
    ASSERT_TRUE(run.waitInitialised());
    TarvelController& c = run.controller();
    QSignalSpy created(&c, &TarvelController::registrationProfileCreated);
    emit c.uiController()->welcomePage()->regStarted(QByteArray(64, 'a'));
    ASSERT_TRUE(spinUntil([&] { return created.count() == 1; }));

    const ActorId network = c.node()->actor_index()->network_id();
    const auto row = [](const char* folder, const char* name) {
        Dfs::DirRow r;
        // A null folder leaves the field as DirRow sets it up, which gives the row without a
        // folder used below.
        if (folder) r.folder = folder;
        r.name = name;
        return r;
    };
    const std::string reload = "[UserNames] Loading the user name of";
    const auto reloads = [&] { return occurrences(logText(), reload); };
    // Counted after the registration, so reload lines written up to this point don't disturb the
    // sums below.
    const std::size_t start = reloads();
    // An absence has no condition to wait for, so this pumps events for a fixed time: 20 rounds
    // with a 10 ms sleep each, at least 200 ms in all. A reload that was wrongly queued gets time
    // to reach the log.
    const auto settle = [] {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
    };

    // None of these five arrivals completes the pair. The vector coming twice is still only one
    // half, and the others fail on the owner, the missing folder or the name. The vector's half
    // stays remembered.
    c.onDfsDownloaded(network, row(":Vector", "Usernames"));
    c.onDfsDownloaded(network, row(":Vector", "Usernames"));
    c.onDfsDownloaded(ActorId(std::string(40, '2')), row(":CollectionTemplate", "Usernames"));
    c.onDfsDownloaded(network, row(nullptr, "Usernames"));
    c.onDfsDownloaded(network, row(":CollectionTemplate", "Other"));
    settle();
    EXPECT_EQ(reloads(), start);

    // Only the template was lacking, so this single arrival completes the pair and gives exactly
    // one reload.
    c.onDfsDownloaded(network, row(":CollectionTemplate", "Usernames"));
    EXPECT_TRUE(spinUntil([&] { return reloads() == start + 1; }));
    // Both flags went back: one more arrival alone reloads nothing.
    c.onDfsDownloaded(network, row(":CollectionTemplate", "Usernames"));
    settle();
    EXPECT_EQ(reloads(), start + 1);
    // Completes the pair in the other order, template first and then vector, for the second
    // reload: the total goes from start + 1 to start + 2.
    c.onDfsDownloaded(network, row(":Vector", "Usernames"));
    EXPECT_TRUE(spinUntil([&] { return reloads() == start + 2; }));
}
