/*
 * Holds constant lookup tables that say which fields a profile type has and which labels a choice
 * field offers. A caller takes the field names from typeFields and asks fieldOptions about each
 * one; a null answer marks a field without a list to choose from. Some tables are built from
 * others, so their order of definition matters.
 */
#include "SRC/client/profile_fields.h"

#include <map>

namespace ProfileFields {

namespace {

// Numbers the labels from 0 by position: {"Imperial", "Metric"} becomes 0 for Imperial and 1 for
// Metric. Reordering a list or inserting into its middle changes which label an index means;
// appending keeps the existing ones.
QMap<int, QString> indexed(const QStringList& labels) {
    QMap<int, QString> table;
    for (qsizetype i = 0; i < labels.size(); ++i) table.insert(static_cast<int>(i), labels[i]);
    return table;
}

// Must stay above kTypeFields: objects in one source file are initialised in order of definition,
// and that map copies this list.
const QStringList kCommon{"type",     "version", "userId", "firstName", "lastName", "registerDate",
                          "birthday", "gender",  "avatar", "country",   "bio",      "url",
                          "urlName",  "facebook", "instagram", "ethereum"};

// Type 2 has the 16 common fields and 13 more, 29 in all; type 6 does not build on kCommon and has
// just three.
const std::map<int, QStringList> kTypeFields{
    {1, kCommon},
    {2, kCommon + QStringList{"unit", "category", "body", "hair", "hairLength", "eye", "sizes", "ethnicity", "style",
                              "sports", "skin", "scope", "portfolio"}},
    {3, kCommon + QStringList{"direction", "workStyle"}},
    {4, kCommon + QStringList{"direction", "workStyle"}},
    {5, kCommon + QStringList{"direction", "workStyle", "fashion", "portfolio"}},
    {6, QStringList{"type", "version", "userId"}},
};

const QStringList kWorkKinds{"White-color", "Blue-color", "Art", "Act", "Portrait", "Glamour", "Fashion", "Event"};

const std::map<QString, QMap<int, QString>> kFieldOptions{
    {"unit", indexed({"Imperial", "Metric"})},
    {"category", indexed({"Editorial", "Mature", "Child", "Commercial", "Petite", "Pregnant", "Fitness", "Plus"})},
    {"body", indexed({"Petit", "Average", "Thin", "Athletic", "Heavy"})},
    {"hair", indexed({"Blonde", "Dark Blonde", "Light Blonde", "Brown", "Dark Brown", "Black", "Auburn", "Red",
                      "Strawberry Blonde", "Gray/White"})},
    {"hairLength",
     indexed({"Long", "Short", "Shoulder length", "Chin length", "Shaved short", "Receding", "Bald"})},
    {"eye", indexed({"Blue", "Green", "Blue Green", "Brown", "Hazel", "Gray", "Black"})},
    {"ethnicity", indexed({"Middle East", "Native American", "Latin American", "Causian", "Mixed", "African", "Indian",
                           "Asian", "Aboriginal", "Polynesian"})},
    {"style", indexed({"White", "Blue", "Artist", "Alternative", "Techie", "Quirky"})},
    {"sports", indexed({"Skiing", "Sailing", "Tennis", "Bicycling", "Aerobics", "Skateboarding", "Basketball",
                        "Baseball", "Soccer", "Football", "Running", "Yoga"})},
    {"skin", indexed({"Tattoo", "Brand", "Piercing", "Scar"})},
    {"direction", indexed(kWorkKinds)},
    {"workStyle", indexed(kWorkKinds)},
    {"fashion", indexed({"Photographer", "Affiliate", "Designer", "Visagiste", "Stylist"})},
    {"scope", indexed({"Fashion", "Act", "Portrait", "Glamour", "Lingerie", "Event", "Hand"})},
};

} // namespace

// The static empty list gives an unknown type a valid reference too.
const QStringList& typeFields(int type) {
    static const QStringList none;
    const auto found = kTypeFields.find(type);
    return found == kTypeFields.end() ? none : found->second;
}

// The pointer leads into the static table, so the caller must not delete it.
const QMap<int, QString>* fieldOptions(const QString& field) {
    const auto found = kFieldOptions.find(field);
    return found == kFieldOptions.end() ? nullptr : &found->second;
}

} // namespace ProfileFields
