#pragma once

// The kinds of the notification tooltip, for QML as Tooltip.ErrorMessage and so on.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Tooltip : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum TooltipType {
        Deposit = 0,
        Withdraw = 1,
        Settings = 2,
        UploadFile = 3,
        Mining = 4,
        CopiedAddress = 5,
        Message = 6,
        ErrorMessage = 7,
    };
    Q_ENUM(TooltipType)

    explicit Tooltip(QObject* parent = nullptr) : QObject(parent) {}
};
