/*
 * Loads small QML documents that import Mirelk 1.0 and checks from C++ what they see: the numbers
 * behind the enum names, which types can be created as elements, and how a picker's property feeds
 * a binding. The picker is also driven directly, with signal spies counting what its setters and
 * its open, load and pick calls emit. Both tests build their QML through one helper, which needs
 * an engine that outlives the object it returns.
 */
#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/platform/image_picker.h"

namespace {

// The component dies on return while the root lives on with the caller. Failure is recorded with
// EXPECT, since a function returning a value cannot use ASSERT, so callers must check the pointer
// themselves before using it.
std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& qml) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> root(component.create());
    EXPECT_TRUE(root) << component.errorString().toStdString();
    return root;
}

} // namespace

TEST(ClientQmlTypes, EnumValuesByName) {
    QQmlEngine engine;
    const auto root = create(engine, R"(
        import QtQml
        import Mirelk 1.0
        QtObject {
            property var menu: [MenuSelector.Vpn, MenuSelector.Wallet, MenuSelector.Dfs, MenuSelector.Settings,
                                MenuSelector.Locations, MenuSelector.Notification, MenuSelector.Alerts]
            property var onboarding: [Onboarding.Vpn_Tab_To_Connect, Onboarding.Vpn_Connection_Status,
                Onboarding.Vpn_Location_Select, Onboarding.Wallet_Access, Onboarding.Notifications_And_Settings,
                Onboarding.Storage_Space, Onboarding.Storage_Upgrade, Onboarding.Storage_Search,
                Onboarding.Storage_View_Options, Onboarding.Storage_Notification_and_Settings,
                Onboarding.Wallet_Estimate_Balance, Onboarding.Wallet_Transaction_List, Onboarding.Wallet_Select,
                Onboarding.Finished]
            property var tooltip: [Tooltip.Deposit, Tooltip.Withdraw, Tooltip.Settings, Tooltip.UploadFile,
                Tooltip.Mining, Tooltip.CopiedAddress, Tooltip.Message, Tooltip.ErrorMessage]
            property var contrast: [QrCodeGenerator.None, QrCodeGenerator.Eye, QrCodeGenerator.Pupil, QrCodeGenerator.Modules]
            property int selected: MenuSelector.Alerts
            property bool alerts: selected === MenuSelector.Alerts
            property var holders: [menuHolder, onboardingHolder, tooltipHolder]
            property MenuSelector menuHolder: MenuSelector {}
            property Onboarding onboardingHolder: Onboarding {}
            property Tooltip tooltipHolder: Tooltip {}
        }
    )");
    ASSERT_TRUE(root);
    const auto list = [&](const char* name) {
        QList<int> out;
        for (const QVariant& v : root->property(name).toList()) out << v.toInt();
        return out;
    };
    // Position links a number to its name in the QML lists above. The menu jumps from 5 to 7, so
    // Alerts must stay 7 and not close the gap.
    EXPECT_EQ(list("menu"), (QList<int>{0, 1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(list("onboarding"), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(list("tooltip"), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(list("contrast"), (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(root->property("alerts").toBool());
    // A count of three shows that these types can also be created as elements, not just used as a
    // source of enum names.
    EXPECT_EQ(root->property("holders").toList().size(), 3);
}

TEST(ClientQmlTypes, ImagePicker) {
    ImagePicker picker;
    QSignalSpy path(&picker, &ImagePicker::imagePathChanged);
    QSignalSpy recent(&picker, &ImagePicker::recentMediaChanged);
    QSignalSpy albums(&picker, &ImagePicker::mediaAlbumsChanged);
    QSignalSpy file(&picker, &ImagePicker::file);

    picker.setImagePath(QStringLiteral("/pictures/a.png"));
    picker.setImagePath(QStringLiteral("/pictures/a.png"));
    // Setting an equal path again must stay silent, so two calls give one signal. The media list
    // below differs: it signals on both calls, even with the same value.
    ASSERT_EQ(path.count(), 1);
    EXPECT_EQ(path.at(0).at(0).toString(), QLatin1String("/pictures/a.png"));
    const QVariantList media{QStringLiteral("m1")};
    picker.setRecentMedia(media);
    picker.setRecentMedia(media);
    EXPECT_EQ(recent.count(), 2);
    picker.setMediaAlbums({});
    EXPECT_EQ(albums.count(), 1);

    picker.openPicker();
    picker.openCamera();
    picker.openFiles();
    picker.loadRecentMedia();
    picker.loadRecentMediaForAlbum(QStringLiteral("album"));
    picker.loadMediaAlbums();
    picker.pickRecentMedia(QStringLiteral("content://x"));
    // The seven calls above must emit none of the watched signals here. The sum stays at what the
    // setters caused: one path, two recent, one album and no file signal, so 1 + 2 + 1 + 0 = 4.
    EXPECT_EQ(path.count() + recent.count() + albums.count() + file.count(), 4);
    EXPECT_EQ(picker.imagePath(), QLatin1String("/pictures/a.png"));
    EXPECT_EQ(picker.recentMedia(), media);

    QQmlEngine engine;
    const auto root = create(engine, R"(
        import QtQml
        import Mirelk 1.0
        QtObject {
            property ImagePicker picker: ImagePicker { imagePath: "/x.png" }
            property string seen: picker.imagePath
        }
    )");
    ASSERT_TRUE(root);
    // The value passes through the element's own property and then through a binding, so this
    // needs imagePath to be both writable and readable from QML.
    EXPECT_EQ(root->property("seen").toString(), QLatin1String("/x.png"));
}
