/*
 * Adds a country's row before signalling, so that a handler connected directly already finds the
 * row in the model.
 */
#include "harness_country_model.h"

#include <QVariantMap>

HarnessCountryModel::HarnessCountryModel(QObject* parent) : VariantModel(parent, {"nameCountry", "count", "type"}) {}

void HarnessCountryModel::announce(const QString& name, int count) {
    append(QVariantMap{{"nameCountry", name}, {"count", count}, {"type", 2}});
    emit runBusyIndicator();
}
