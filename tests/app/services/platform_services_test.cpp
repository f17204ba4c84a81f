// The credential store, the user-consent verification that this platform
// lacks, and the fixed status-bar and brightness answers.

#include <QMetaMethod>
#include <QRectF>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SRC/platform/keychainclass.h"
#include "SRC/platform/screenbrightness.h"
#include "SRC/platform/statusbarhelper.h"
#include "SRC/platform/windowshelloutils.h"
#include "memory_credential_store.h"
#include "support/temp_dir.h"

using test_support::MemoryCredentialStore;

namespace {

// Runs the platform helper classes and checks what they answer and when. The keychain cases call a
// slot, let the event loop run until the signal spies have counted enough answers, then compare
// the signals' arguments with the entries left in memory; one case uses the platform's own store
// instead. The consent case reads its warnings from one static list, which a Qt message handler
// fills while it is installed, so the list has to be cleared before each count. The status-bar and
// brightness cases need no event loop, as their results are there when the call returns.
QStringList& qtWarnings() {
    static QStringList warnings;
    return warnings;
}

// Qt takes a plain function pointer as its handler, so nothing can be captured and the messages go
// to the static list. Messages of other types are dropped while this is installed.
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) qtWarnings() << message;
}

// The order of the members matters. The store keeps a reference to the state, so the state comes
// first and is destroyed last, and the spies can connect only to a keychain that already exists.
struct Keychain {
    MemoryCredentialStore::State state;
    KeyChainClass keychain{std::make_unique<MemoryCredentialStore>(state), nullptr};
    QSignalSpy stored{&keychain, &KeyChainClass::keyStored};
    QSignalSpy restored{&keychain, &KeyChainClass::keyRestored};
    QSignalSpy deleted{&keychain, &KeyChainClass::keyDeleted};
    QSignalSpy errors{&keychain, &KeyChainClass::error};
    QSignalSpy keyErrors{&keychain, &KeyChainClass::keyError};
    // A failed job emits both error and keyError. Only error is summed here, so that each job
    // counts as one answer.
    int answers() const { return stored.count() + restored.count() + deleted.count() + errors.count(); }
    // The number is the total since the fixture was made, not the answers still to come: a case
    // that has seen two answers waits for 3 after its next job. The result is false when five
    // seconds pass first.
    bool waitForAnswers(int n) {
        return QTest::qWaitFor([&] { return answers() >= n; }, 5000);
    }
};

} // namespace

TEST(KeyChainClass, JobsAnswerThroughTheEventLoop) {
    Keychain k;
    k.keychain.writeKey("autoLogin", "hash-value");
    EXPECT_EQ(k.answers(), 0); // the slot returns at once
    ASSERT_TRUE(k.waitForAnswers(1));
    ASSERT_EQ(k.stored.count(), 1);
    EXPECT_EQ(k.stored.first().first().toString(), "autoLogin");
    // Entries live under the application's identifier.
    EXPECT_EQ(k.state.entries.count({"com.mirelk.vpn", "autoLogin"}), 1u);

    k.keychain.readKey("autoLogin");
    ASSERT_TRUE(k.waitForAnswers(2));
    ASSERT_EQ(k.restored.count(), 1);
    EXPECT_EQ(k.restored.first().at(0).toString(), "autoLogin");
    EXPECT_EQ(k.restored.first().at(1).toString(), "hash-value");

    k.keychain.deleteKey("autoLogin");
    ASSERT_TRUE(k.waitForAnswers(3));
    ASSERT_EQ(k.deleted.count(), 1);
    EXPECT_EQ(k.deleted.first().first().toString(), "autoLogin");

    k.keychain.readKey("autoLogin"); // gone: the store's "not found"
    ASSERT_TRUE(k.waitForAnswers(4));
    ASSERT_EQ(k.errors.count(), 1);
    EXPECT_EQ(k.errors.first().first().toString(), "Read key failed: Entry not found");
    ASSERT_EQ(k.keyErrors.count(), 1);
    EXPECT_EQ(k.keyErrors.first().at(0).toString(), "autoLogin");
}

TEST(KeyChainClass, EachJobHasItsErrorText) {
    Keychain k;
    // The store reads this state by reference at each job, so a refusal set after construction
    // still applies to the three calls below.
    k.state.refusal = QStringLiteral("No keychain service available");
    k.keychain.readKey("a");
    k.keychain.writeKey("b", "secret");
    k.keychain.deleteKey("c");
    ASSERT_TRUE(k.waitForAnswers(3));
    // Queued answers are delivered in the order they were posted, so the texts can be compared as
    // a list in the order of the calls.
    QStringList texts;
    for (const QList<QVariant>& e : k.errors) texts << e.first().toString();
    EXPECT_EQ(texts, (QStringList{"Read key failed: No keychain service available",
                                  "Write key failed: No keychain service available",
                                  "Delete key failed: No keychain service available"}));
    // Each failure comes once more with the key of its job, the same text
    // beside it and never the value.
    ASSERT_EQ(k.keyErrors.count(), 3);
    QStringList keyed;
    for (const QList<QVariant>& e : k.keyErrors) keyed << e.at(0).toString() + "|" + e.at(1).toString();
    EXPECT_EQ(keyed, (QStringList{"a|Read key failed: No keychain service available",
                                  "b|Write key failed: No keychain service available",
                                  "c|Delete key failed: No keychain service available"}));
    EXPECT_FALSE(keyed.join(' ').contains("secret"));
    EXPECT_TRUE(k.state.entries.empty());
    EXPECT_EQ(k.stored.count() + k.restored.count() + k.deleted.count(), 0);
}

TEST(KeyChainClass, WithoutAKeyringThePlatformStoreFails) {
    // No session bus here: the Secret Service cannot be reached, and nothing
    // falls back to a plain-text file.
    test_support::TempDir home;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (home / "no-bus").string()).c_str(), 1);
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
    // The variables above are set before the keychain is built, so its store finds a bus address
    // with no socket behind it and an empty home.
    KeyChainClass keychain(nullptr);
    QSignalSpy errors(&keychain, &KeyChainClass::error);
    QSignalSpy stored(&keychain, &KeyChainClass::keyStored);
    keychain.writeKey("profileKey", "secret");
    keychain.readKey("profileKey");
    // Successes count towards the wait as well. A write that wrongly succeeded would then end it
    // at once and show up in the next check, instead of running into the 20 second limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() + stored.count() >= 2; }, 20000));
    EXPECT_EQ(stored.count(), 0);
    ASSERT_EQ(errors.count(), 2);
    EXPECT_TRUE(errors.at(0).first().toString().startsWith("Write key failed: "));
    EXPECT_TRUE(errors.at(1).first().toString().startsWith("Read key failed: "));
    // The jobs are children until their answer, then deleted.
    QTest::qWait(10);
    // Delivers pending deleteLater() requests, which processEvents() alone can leave waiting.
    // Without this a finished job could still be listed as a child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(keychain.children().isEmpty());
}

TEST(WindowsHelloUtils, UnavailableAnswersComeQueued) {
    qtWarnings().clear();
    // The handler is global to the process, so the previous one is kept and put back at the end of
    // the case.
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    WindowsHelloUtils hello;
    QSignalSpy availability(&hello, &WindowsHelloUtils::availabilityChanged);
    QSignalSpy result(&hello, &WindowsHelloUtils::biometricResult);
    EXPECT_FALSE(hello.isAvailable());
    EXPECT_EQ(availability.count(), 0); // connected after construction, still heard
    ASSERT_TRUE(availability.wait(2000));
    EXPECT_EQ(availability.count(), 1);
    EXPECT_FALSE(hello.isAvailable());

    // One round has no message and one has a text. The second gives the last check its meaning:
    // the warning must not repeat what the caller asked the user to confirm.
    for (const QString& message : {QString(), QStringLiteral("Confirm the transfer")}) {
        result.clear();
        qtWarnings().clear();
        hello.triggerBiometric(message);
        EXPECT_EQ(result.count(), 0);
        ASSERT_TRUE(result.wait(2000));
        EXPECT_EQ(result.count(), 1);
        EXPECT_FALSE(result.first().first().toBool());
        ASSERT_EQ(qtWarnings().size(), 1);
        EXPECT_TRUE(qtWarnings().first().startsWith("Windows Hello error:"));
        EXPECT_FALSE(qtWarnings().first().contains("Confirm"));
    }
    // Leaves time for a late signal: neither the second isAvailable() nor the two requests may
    // announce availability again.
    QTest::qWait(20);
    EXPECT_EQ(availability.count(), 1);
    qInstallMessageHandler(previous);
}

TEST(StatusBarHelper, DesktopAnswers) {
    StatusBarHelper helper;
    const QMetaObject* meta = helper.metaObject();
    QStringList names;
    // Starting at methodOffset() leaves out what QObject declares. The list is compared whole, so
    // adding, renaming or reordering an invokable method, slot or signal of the helper changes the
    // result.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) names << meta->method(i).name();
    EXPECT_EQ(names, (QStringList{"getStatusBarHeight", "hasNotch", "getNotchSize", "getNavigationBarHeight",
                                  "hasNavigationBar", "getNavigationBarHeightForOrientation",
                                  "isGestureNavigationEnabled", "getSystemWindowInsets"}));
    for (const char* name : {"getStatusBarHeight", "getNavigationBarHeight", "getNavigationBarHeightForOrientation"}) {
        // Starts at a value the helper must not return, so a call that left it untouched would
        // fail. The flags below start at true and the rectangle with a size for the same reason.
        float value = -1;
        // The call by name also checks the signature: it returns false when no such method exists
        // without arguments or when its return type is not float.
        ASSERT_TRUE(QMetaObject::invokeMethod(&helper, name, Q_RETURN_ARG(float, value)));
        EXPECT_EQ(value, 0.0f) << name;
    }
    for (const char* name : {"hasNotch", "hasNavigationBar", "isGestureNavigationEnabled"}) {
        bool value = true;
        ASSERT_TRUE(QMetaObject::invokeMethod(&helper, name, Q_RETURN_ARG(bool, value)));
        EXPECT_FALSE(value) << name;
    }
    QRectF notch(1, 1, 1, 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(&helper, "getNotchSize", Q_RETURN_ARG(QRectF, notch)));
    EXPECT_TRUE(notch.isNull());
    QList<float> insets;
    ASSERT_TRUE(QMetaObject::invokeMethod(&helper, "getSystemWindowInsets", Q_RETURN_ARG(QList<float>, insets)));
    EXPECT_EQ(insets, (QList<float>{0, 0, 0, 0}));
}

TEST(ScreenBrightness, PresentingSignalsChangesOnly) {
    // Held by pointer so that the object can be destroyed in the middle of the case while the spy
    // lives on and keeps its count.
    auto brightness = std::make_unique<ScreenBrightness>();
    QSignalSpy changed(brightness.get(), &ScreenBrightness::presentingChanged);
    EXPECT_FALSE(brightness->presenting());
    brightness->setPresenting(true);
    // Writes the value already set, this time through the property, so the count stays at 1.
    brightness->setProperty("presenting", true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(brightness->presenting());
    brightness.reset(); // leaving while presenting ends it
    EXPECT_EQ(changed.count(), 2);

    ScreenBrightness idle;
    QSignalSpy idleChanged(&idle, &ScreenBrightness::presentingChanged);
    // A new object is not presenting, so this first call changes nothing. Of the three calls only
    // the last two signal.
    idle.setPresenting(false);
    idle.setPresenting(true);
    idle.setPresenting(false);
    EXPECT_EQ(idleChanged.count(), 2);
}
