/*
 * Holds no state or logic, just an enum that Q_ENUM makes readable by name from QML.
 */
#pragma once

// The steps of the onboarding hints, for QML as Onboarding.Wallet_Access and so on.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Onboarding : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // Steps 0 to 12 are the hints and Finished comes right after them, so a hint added at the end
    // takes 13 and moves Finished.
    enum OnboardingPage {
        Vpn_Tab_To_Connect = 0,
        Vpn_Connection_Status = 1,
        Vpn_Location_Select = 2,
        Wallet_Access = 3,
        Notifications_And_Settings = 4,
        Storage_Space = 5,
        Storage_Upgrade = 6,
        Storage_Search = 7,
        Storage_View_Options = 8,
        Storage_Notification_and_Settings = 9,
        Wallet_Estimate_Balance = 10,
        Wallet_Transaction_List = 11,
        Wallet_Select = 12,
        Finished = 13,
    };
    Q_ENUM(OnboardingPage)

    explicit Onboarding(QObject* parent = nullptr) : QObject(parent) {}
};
