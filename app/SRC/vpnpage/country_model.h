#pragma once

// The exit countries that peers offer, one row per country in the order the
// countries first arrived, each with the distinct peers offering it. A new
// country is one inserted row, a new or withdrawn offer a change of its row;
// runBusyIndicator follows each new country.

#include <set>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QString>
#include <QVariantMap>

class CountryModel : public QAbstractListModel {
    Q_OBJECT

public:
    struct CountryRow {
        QString name;
        int count = 0;
        std::set<std::string> actors;
        // tarvel::vpn::VPNManager::VPNType of the most recent new offer.
        int type = 0;
    };
    enum Role { NameRole = 0, CountRole = 1, TypeRole = 2 };

    explicit CountryModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row as a map of the role names; empty outside the rows.
    Q_INVOKABLE QVariantMap get(int index) const;

    void addOffer(const QString& country, const std::string& actorId, int type);
    void removeOffer(const QString& country, const std::string& actorId);
    // The actor's offers in every country (an exit found dead); true when
    // it had one.
    bool removeActor(const std::string& actorId);

signals:
    void runBusyIndicator();

private:
    // The page's "type" role swaps SINGBOX (1) and BOTH (2).
    static int shownType(int stored);
    int rowOf(const QString& country) const;

    std::vector<CountryRow> m_rows;
};
