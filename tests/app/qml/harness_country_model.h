#pragma once

// The QML tests' country model under connectController: the controller's
// roles (nameCountry, count, type) on a VariantModel that tests fill, with
// the controller model's busy signal and its way of announcing a country:
// the row is appended, then the signal is sent.

#include <QString>

#include "utils/variant_model.h"

class HarnessCountryModel : public VariantModel {
    Q_OBJECT

public:
    explicit HarnessCountryModel(QObject* parent = nullptr);

    // A new country offered by `count` nodes, as peers announce one.
    Q_INVOKABLE void announce(const QString& name, int count);

signals:
    void runBusyIndicator();
};
