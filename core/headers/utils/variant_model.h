#pragma once

// The list model the controllers hand to QML: each row is a QVariantMap and
// each role is one key of those maps. Role i of the names given gets the id
// Qt::UserRole + 1 + i; a row may hold keys that are no role and may lack
// keys of roles. The model lives on the GUI thread with QML; data() only
// reads the rows, so other threads may call it while that thread waits for
// them.

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class VariantModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit VariantModel(QObject* parent = nullptr, const QList<QByteArray>& roles = {});

    // Subclasses call this in their constructors, before any row exists.
    void setRoles(const QList<QByteArray>& roles);
    const QList<QVariantMap>& rows() const { return m_rows; }
    int count() const { return m_count; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // False when nothing was written: a row out of range or a role id that
    // names no role.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariantMap get(int index) const;
    Q_INVOKABLE void set(int indx, const QByteArray& role, const QVariant& value);
    Q_INVOKABLE void append(const QVariantMap& variant);
    Q_INVOKABLE void appends(const QVariantList& variants);
    Q_INVOKABLE void prepend(const QVariantMap& variant);
    // An index outside 0 ... count is refused with a warning.
    Q_INVOKABLE void insert(int index, const QVariantMap& variant);
    Q_INVOKABLE void inserts(int index, const QVariantList& variant);
    Q_INVOKABLE void move(int from, int to, int n);
    // Removes the rows of index ... index + count - 1 that exist.
    Q_INVOKABLE void remove(int index, int count);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QVariantList findByField(const QByteArray& field, const QVariant& value,
                                         bool firstMatchOnly = true) const;
    Q_INVOKABLE int findIndexByField(const QByteArray& field, const QVariant& value) const;

signals:
    void countChanged(int count);

protected:
    // Adds prepared rows at `index` in one insertion (nothing for none).
    void insertBatch(int index, QList<QVariantMap> rows);
    // Removes every row, as clear() does, and hands them over: freeing many
    // rows takes time the caller may spend on another thread.
    QList<QVariantMap> takeRows();

private:
    void updateCount();
    void writeValue(int row, const QByteArray& key, const QVariant& value);

    QHash<int, QByteArray> m_roleTable;
    QList<QByteArray> m_roleNames;
    // The rows' keys of the roles, by role id less the first id: a view
    // reads data() for every row it shows or filters.
    QList<QString> m_roleKeys;
    QList<QVariantMap> m_rows;
    int m_count = 0;
};
