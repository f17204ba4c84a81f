// The country picker's search over the country offers: which rows a search
// text keeps, that only invalidate() filters the held rows again, and that
// the source's inserts, removes, resets and data changes come through in the
// source's order (checked throughout by QAbstractItemModelTester).

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include "SRC/vpnpage/country_filter_model.h"
#include "SRC/vpnpage/country_model.h"
#include "utils/variant_model.h"

namespace {

std::string peer(int n) { return std::string(39, 'p') + static_cast<char>('a' + n); }

QStringList shown(const QAbstractItemModel& proxy) {
    const int role = proxy.roleNames().key("nameCountry");
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row) names << proxy.data(proxy.index(row, 0), role).toString();
    return names;
}

// The French names of the QML tests' translation ("Germany" is
// "Allemagne"), installed for one case.
class French {
public:
    French() {
        m_loaded = m_translator.load(QStringLiteral(":/test_translations/utils_fr.qm"));
        if (m_loaded) QCoreApplication::installTranslator(&m_translator);
    }
    ~French() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded() const { return m_loaded; }
    void remove() { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// The picker's own source: the controller's country model, offers arriving.
struct Picker {
    CountryModel countries;
    CountryFilterModel proxy;
    std::unique_ptr<QAbstractItemModelTester> tester;

    explicit Picker(const QStringList& names) {
        int n = 0;
        for (const QString& name : names) countries.addOffer(name, peer(n++), 1);
        proxy.setSourceModel(&countries);
        tester = std::make_unique<QAbstractItemModelTester>(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void search(const QString& text) {
        proxy.setFilterText(text);
        proxy.invalidate();
    }
};

const QStringList kCountries{"Germany", "United States", "The Netherlands", "Japan", "South Korea"};

} // namespace

// The names in a failure's message.
void PrintTo(const QStringList& names, std::ostream* out) { *out << '[' << names.join(", ").toStdString() << ']'; }

TEST(CountryFilterModel, ASearchKeepsTheNamesThatContainItInEitherLanguage) {
    French french;
    ASSERT_TRUE(french.loaded());
    struct Case {
        const char* search;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"", kCountries},
        {"an", {"Germany", "The Netherlands", "Japan"}},
        // Capitals match as lower case does.
        {"AN", {"Germany", "The Netherlands", "Japan"}},
        {"GeRm", {"Germany"}},
        // A space is part of the search, at its place.
        {" k", {"South Korea"}},
        {"korea ", {}},
        {" germany", {}},
        {"d s", {"United States"}},
        // Only the translated names hold these.
        {"allem", {"Germany"}},
        {"PAYS-", {"The Netherlands"}},
        {"zz", {}},
    };
    for (const Case& c : cases) {
        Picker picker(kCountries);
        picker.search(QString::fromUtf8(c.search));
        EXPECT_EQ(shown(picker.proxy), c.expected) << "search \"" << c.search << "\"";
    }
}

TEST(CountryFilterModel, OnlyInvalidateFiltersTheHeldRowsAgain) {
    auto french = std::make_unique<French>();
    ASSERT_TRUE(french->loaded());
    Picker picker(kCountries);
    picker.proxy.setFilterText(QStringLiteral("allem"));
    EXPECT_EQ(picker.proxy.rowCount(), kCountries.size()) << "the text alone filters nothing";
    picker.proxy.invalidate();
    EXPECT_EQ(shown(picker.proxy), QStringList{"Germany"});

    // A change of language keeps the rows until the search is edited.
    french->remove();
    EXPECT_EQ(shown(picker.proxy), QStringList{"Germany"});
    picker.proxy.invalidate();
    EXPECT_TRUE(shown(picker.proxy).isEmpty());
    french = std::make_unique<French>();
    EXPECT_TRUE(shown(picker.proxy).isEmpty());
    picker.search(QStringLiteral("allema"));
    EXPECT_EQ(shown(picker.proxy), QStringList{"Germany"});

    QSignalSpy changed(&picker.proxy, &CountryFilterModel::filterTextChanged);
    picker.proxy.setFilterText(QStringLiteral("allema"));
    EXPECT_EQ(changed.count(), 0);
    picker.proxy.setFilterText(QString());
    EXPECT_EQ(changed.count(), 1);
    picker.proxy.invalidate();
    EXPECT_EQ(shown(picker.proxy), kCountries);
}

// An edited search is one reset of the rows, whatever runs of them it hides
// or shows; a row that arrives later is filtered in the language then in
// force, not as its name was found during that reset.
TEST(CountryFilterModel, AnEditedSearchIsOneResetAndLaterArrivalsSeeTheLanguageInForce) {
    auto french = std::make_unique<French>();
    ASSERT_TRUE(french->loaded());
    QStringList many;
    for (int i = 0; i < 40; ++i) many << kCountries.at(i % kCountries.size()) + QStringLiteral(" %1").arg(i);
    Picker picker(many);
    QSignalSpy resets(&picker.proxy, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&picker.proxy, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&picker.proxy, &QAbstractItemModel::rowsInserted);
    picker.search(QStringLiteral("an"));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(removed.count() + inserted.count(), 0);
    QStringList expected;
    for (const QString& name : many)
        if (name.startsWith(QLatin1String("Germany")) || name.startsWith(QLatin1String("The Netherlands")) ||
            name.startsWith(QLatin1String("Japan")))
            expected << name;
    EXPECT_EQ(shown(picker.proxy), expected);

    // "Germany" is found by its French name until the language goes.
    Picker plain(kCountries);
    plain.search(QStringLiteral("allem"));
    ASSERT_EQ(shown(plain.proxy), QStringList{"Germany"});
    plain.countries.removeOffer("Germany", peer(0));
    french->remove();
    plain.countries.addOffer("Germany", peer(0), 1);
    EXPECT_TRUE(shown(plain.proxy).isEmpty());
}

TEST(CountryFilterModel, ArrivalsDeparturesResetsAndCountChangesComeThroughInTheSourcesOrder) {
    Picker picker({"Germany", "Japan"});
    picker.search(QStringLiteral("a"));
    ASSERT_EQ(shown(picker.proxy), (QStringList{"Germany", "Japan"}));

    // An arrival is filtered with the search as it is: an insertion of
    // its row when the search lets it through, never a reset.
    QSignalSpy resets(&picker.proxy, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&picker.proxy, &QAbstractItemModel::rowsInserted);
    picker.countries.addOffer("Peru", peer(7), 1);
    picker.countries.addOffer("Canada", peer(8), 1);
    picker.countries.addOffer("France", peer(9), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(shown(picker.proxy), (QStringList{"Germany", "Japan", "Canada", "France"}));

    // A second peer of a shown country changes its count in place.
    QSignalSpy changed(&picker.proxy, &QAbstractItemModel::dataChanged);
    picker.countries.addOffer("Japan", peer(10), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(picker.proxy.data(picker.proxy.index(1, 0), CountryModel::CountRole).toInt(), 2);

    // The last peer of a country takes its row away.
    picker.countries.removeOffer("Germany", peer(0));
    EXPECT_EQ(shown(picker.proxy), (QStringList{"Japan", "Canada", "France"}));
    picker.countries.removeOffer("Japan", peer(1));
    EXPECT_EQ(picker.proxy.data(picker.proxy.index(0, 0), CountryModel::CountRole).toInt(), 1);

    picker.search(QString());
    EXPECT_EQ(shown(picker.proxy), (QStringList{"Japan", "Peru", "Canada", "France"}));
}

TEST(CountryFilterModel, ASourceWithOtherRoleIdsIsReadByTheRolesName) {
    // The QML tests' country model numbers its roles from Qt::UserRole.
    VariantModel model(nullptr, {"nameCountry", "count", "type"});
    CountryFilterModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(&model);
    proxy.setFilterText(QStringLiteral("ja"));
    proxy.invalidate();
    model.append({{"nameCountry", "Germany"}, {"count", 1}});
    model.append({{"nameCountry", "Japan"}, {"count", 2}});
    model.insert(0, {{"nameCountry", "Jamaica"}, {"count", 1}});
    EXPECT_EQ(shown(proxy), (QStringList{"Jamaica", "Japan"}));
    // A renamed row is filtered again, in its place.
    model.set(1, "nameCountry", "Jakarta");
    EXPECT_EQ(shown(proxy), (QStringList{"Jamaica", "Jakarta", "Japan"}));
    model.set(1, "nameCountry", "Ghana");
    EXPECT_EQ(shown(proxy), (QStringList{"Jamaica", "Japan"}));
    model.remove(0, 1);
    EXPECT_EQ(shown(proxy), QStringList{"Japan"});
    model.clear();
    EXPECT_EQ(proxy.rowCount(), 0);

    // A model without the role shows everything with no search, nothing with one.
    VariantModel other(nullptr, {"name"});
    other.append({{"name", "Japan"}});
    proxy.setSourceModel(&other);
    EXPECT_EQ(proxy.rowCount(), 0);
    proxy.setFilterText(QString());
    proxy.invalidate();
    EXPECT_EQ(proxy.rowCount(), 1);
    proxy.setSourceModel(nullptr);
    EXPECT_EQ(proxy.rowCount(), 0);
}

TEST(CountryFilterModel, NamesAndShownRowsAreFoundEitherWay) {
    Picker picker(kCountries);
    EXPECT_EQ(picker.proxy.rowOfName(QStringLiteral("Japan")), 3);
    EXPECT_EQ(picker.proxy.nameAt(3), QStringLiteral("Japan"));
    picker.search(QStringLiteral("ja"));
    EXPECT_EQ(picker.proxy.rowOfName(QStringLiteral("Japan")), 0);
    EXPECT_EQ(picker.proxy.rowOfName(QStringLiteral("Germany")), -1);
    EXPECT_EQ(picker.proxy.rowOfName(QString()), -1);
    EXPECT_EQ(picker.proxy.nameAt(0), QStringLiteral("Japan"));
    EXPECT_TRUE(picker.proxy.nameAt(1).isEmpty());
    EXPECT_TRUE(picker.proxy.nameAt(-1).isEmpty());
}

TEST(CountryFilterModel, AShownCountrysNewNodeCountIsAnnouncedOnce) {
    Picker picker({"Germany", "Japan"});
    QSignalSpy counts(&picker.proxy, &CountryFilterModel::nodeCountChanged);
    picker.countries.addOffer("Japan", peer(5), 1);
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).toString(), QStringLiteral("Japan"));
    EXPECT_EQ(counts.at(0).at(1).toInt(), 2);
    // The same peer again changes nothing; a new type with a new peer does.
    picker.countries.addOffer("Japan", peer(5), 2);
    EXPECT_EQ(counts.count(), 1);
    picker.countries.removeOffer("Japan", peer(5));
    ASSERT_EQ(counts.count(), 2);
    EXPECT_EQ(counts.at(1).at(1).toInt(), 1);
    // Arrivals are taken in silently.
    picker.countries.addOffer("Peru", peer(6), 1);
    EXPECT_EQ(counts.count(), 2);
    // A row the search hides announces nothing; shown again, it is read anew.
    picker.search(QStringLiteral("peru"));
    picker.countries.addOffer("Germany", peer(7), 1);
    EXPECT_EQ(counts.count(), 2);
    picker.search(QString());
    picker.countries.addOffer("Germany", peer(8), 1);
    ASSERT_EQ(counts.count(), 3);
    EXPECT_EQ(counts.at(2).at(0).toString(), QStringLiteral("Germany"));
    EXPECT_EQ(counts.at(2).at(1).toInt(), 3);
    // A count that moved while hidden is known when the row is shown again:
    // going back to the number it had before hiding is a change.
    picker.search(QStringLiteral("peru"));
    picker.countries.removeOffer("Germany", peer(8));
    picker.search(QString());
    EXPECT_EQ(counts.count(), 3);
    picker.countries.addOffer("Germany", peer(8), 1);
    ASSERT_EQ(counts.count(), 4);
    EXPECT_EQ(counts.at(3).at(1).toInt(), 3);

    // Another role of a row changes no count.
    VariantModel model(nullptr, {"nameCountry", "count", "type"});
    CountryFilterModel proxy;
    proxy.setSourceModel(&model);
    model.append({{"nameCountry", "Chile"}, {"count", 1}, {"type", 1}});
    QSignalSpy other(&proxy, &CountryFilterModel::nodeCountChanged);
    model.set(0, "type", 2);
    model.set(0, "count", 1);
    EXPECT_EQ(other.count(), 0);
    model.set(0, "count", 4);
    EXPECT_EQ(other.count(), 1);
}
