// The announcement of a new profile reaches the page after the client
// controller has taken the profile as its session: what the page reads on
// it (the recovery words, the HEX) is the new profile's, after a logout too.

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include "SRC/client/client_controller.h"
#include "SRC/client/welcome_page.h"
#include "root_harness.h"

using root_test::ControllerRun;
using root_test::spinUntil;

TEST(RootRegistration, TheAnnouncementReadsTheNewProfileAfterALogoutToo) {
    ControllerRun run;
    TarvelController& c = run.controller();
    std::vector<QStringList> words;
    std::vector<QString> hexes;
    // Connected before the node's set-up, as the main window's pages are.
    QObject::connect(&c, &TarvelController::registrationProfileCreated, &c, [&] {
        words.push_back(c.uiController()->getPhrase());
        hexes.push_back(c.uiController()->importedHex(QString()));
    });
    ASSERT_TRUE(run.waitInitialised());
    ClientController* ui = c.uiController();
    ASSERT_NE(ui, nullptr);
    const QByteArray hashes[] = {QByteArray(64, 'a'), QByteArray(64, 'b')};
    for (std::size_t i = 0; i < 2; ++i) {
        if (i > 0) ui->logOut();
        emit ui->welcomePage()->regStarted(hashes[i]);
        ASSERT_TRUE(spinUntil([&] { return words.size() == i + 1; })) << i;
        EXPECT_EQ(words[i].size(), 24) << i;
        EXPECT_FALSE(hexes[i].isEmpty()) << i;
    }
    EXPECT_NE(words[0], words[1]) << "the second profile's own words";
}
