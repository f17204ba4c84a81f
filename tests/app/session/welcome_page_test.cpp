// The login and registration form: its rules on passwords and login names
// and the credentials hash it makes, checked against b3sum.

#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/client/welcome_page.h"

namespace {

// Checks the form's rules and hash without showing a window, using the external b3sum program as
// an independent reference. The helper feeds the text through standard input and returns the bare
// hex digest, or an empty string if the program gives no output. The hash tests set login and
// password through the form's setters and compare the result with that digest, while signal spies
// count the changes.
QString b3sum(const QByteArray& text) {
    QProcess process;
    process.start(QStringLiteral(MIRELK_B3SUM), {QStringLiteral("--no-names")});
    process.waitForStarted();
    process.write(text);
    // Ends the input; b3sum reads to the end of its input before it prints, so the wait below
    // depends on this.
    process.closeWriteChannel();
    process.waitForFinished();
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(WelcomePageForm, PasswordRuleTable) {
    WelcomePage page;
    // The order of the checks shows in the codes: the empty text gives 3, not the 5 of a short
    // one. Code 1 does not cover every symbol, as "Ab!cdef1x" passes while "Abcdef1!" does not.
    const struct {
        const char* text;
        int code;
    } cases[] = {
        {"Abcdef1", 0}, {"Ab1c", 5}, {"AbcDef", 2}, {"abc123", 3}, {"", 3}, {"Abcdef1!", 1},
        {"Ab!cdef1x", 0}, {"ABC123", 0}, {"Abc de1", 0}, {"Abcdé12", 1}, {"A1", 5},
    };
    for (const auto& c : cases) EXPECT_EQ(page.passwordRule(QString::fromUtf8(c.text)), c.code) << c.text;
}

TEST(WelcomePageForm, EmailCheckTable) {
    WelcomePage page;
    // What counts is a single @ with a dot somewhere after it. "@." passes with no other text, and
    // "me.name@example" fails because its dot comes before the @.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"me@example.org", true}, {"me@example.", true}, {"@.", true}, {"me.name@example", false},
        {"a@b@c.d", false},       {"example.org", false}, {"", false},  {"a.b@c.d", true},
    };
    for (const auto& c : cases) EXPECT_EQ(page.emailCheck(QString::fromUtf8(c.text)), c.ok) << c.text;
}

TEST(WelcomePageForm, HashIsB3sumOfLoginThenPasswordOrTheStoredOne) {
    WelcomePage page;
    EXPECT_TRUE(page.hash().isEmpty());
    page.newUserHash(QByteArray(64, 'c'));
    EXPECT_EQ(page.hash(), QString(64, u'c'));
    // A typed password takes precedence over the stored hash; the login is still empty, so the
    // password alone is hashed.
    page.setPassword("Secret1");
    EXPECT_EQ(page.hash(), b3sum("Secret1"));
    page.setEmail("user@example.org");
    const QString expected = b3sum("user@example.orgSecret1");
    EXPECT_EQ(page.hash(), expected);
    // Login and password are joined without a separator, so moving the split point leaves the hash
    // unchanged.
    EXPECT_EQ(WelcomePage::credentialsHash("user@example.orgSec", "ret1"), expected);
    EXPECT_EQ(page.storedHash(), QByteArray(64, 'c'));
}

TEST(WelcomePageForm, SettersSignalOnlyChangesAndStartRegSendsTheHash) {
    WelcomePage page;
    QSignalSpy email(&page, &WelcomePage::emailChanged);
    QSignalSpy password(&page, &WelcomePage::passwordChanged);
    QSignalSpy reg(&page, &WelcomePage::regStarted);
    QSignalSpy isReg(&page, &WelcomePage::isRegChanged);
    QSignalSpy autoLogIn(&page, &WelcomePage::autoLogInStarted);
    page.setEmail("a@b.c");
    page.setEmail("a@b.c");
    EXPECT_EQ(email.count(), 1);
    page.startReg("a@b.c", "Pass12");
    // startReg passes the same login again, so its count stays at 1, while the new password raises
    // its own.
    EXPECT_EQ(email.count(), 1);
    EXPECT_EQ(password.count(), 1);
    ASSERT_EQ(reg.count(), 1);
    EXPECT_EQ(reg.at(0).at(0).toByteArray(), b3sum("a@b.cPass12").toLatin1());
    EXPECT_FALSE(page.isReg());
    page.setIsReg(true);
    page.setIsReg(true);
    EXPECT_EQ(isReg.count(), 1);
    page.autoLogIn();
    EXPECT_EQ(autoLogIn.count(), 1);
}

TEST(WelcomePageForm, ClearForgetsLoginPasswordAndTheStoredHash) {
    WelcomePage page;
    page.newUserHash(QByteArray(64, 'b'));
    EXPECT_EQ(page.hash(), QString(64, 'b'));
    page.setEmail("alice");
    page.setPassword("secret");
    QSignalSpy emails(&page, &WelcomePage::emailChanged);
    QSignalSpy passwords(&page, &WelcomePage::passwordChanged);
    page.clear();
    EXPECT_TRUE(page.email().isEmpty());
    EXPECT_TRUE(page.password().isEmpty());
    EXPECT_TRUE(page.storedHash().isEmpty());
    // With a stored hash left behind, hash() would fall back to it even though both fields are
    // empty.
    EXPECT_TRUE(page.hash().isEmpty());
    EXPECT_EQ(emails.size(), 1);
    EXPECT_EQ(passwords.size(), 1);
}
