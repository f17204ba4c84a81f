#pragma once

// The fixed data of user profiles: the field list of each profile type and
// the option table of each field that takes one value out of a list. Built
// during static initialisation and read-only afterwards, so any thread may
// read them.

#include <QMap>
#include <QString>
#include <QStringList>

namespace ProfileFields {

// The fields of profile type 1 to 6, in order; empty for another type.
const QStringList& typeFields(int type);

// The options of a field (names compared case-sensitively), index to label;
// null for a field without a table.
const QMap<int, QString>* fieldOptions(const QString& field);

} // namespace ProfileFields
