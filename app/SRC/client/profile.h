#pragma once

// The user's public profile card as the client holds and passes it: a list
// of byte arrays, one element per field, in the order of the field list of
// its profile type (element 0 the type, element 1 the record version). The
// typed properties read and write those elements; a field the record's type
// does not list reads as empty and is never written. A plain value type,
// made and read on the GUI thread.

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

class Profile : public QByteArrayList {
    Q_GADGET
    Q_PROPERTY(QString userId READ userId WRITE setUserId)
    Q_PROPERTY(qint16 type READ type WRITE setType)
    Q_PROPERTY(QString typeString READ typeString)
    Q_PROPERTY(qint64 registerDate READ registerDate WRITE setRegisterDate)
    Q_PROPERTY(qint16 birthDay READ birthDay WRITE setBirthDay)
    Q_PROPERTY(qint16 birthMonth READ birthMonth WRITE setBirthMonth)
    Q_PROPERTY(qint16 birthYear READ birthYear WRITE setBirthYear)
    Q_PROPERTY(QStringList avatar READ avatar WRITE setAvatar)
    Q_PROPERTY(QString bio READ bio WRITE setBio)
    Q_PROPERTY(QString url READ url WRITE setUrl)
    Q_PROPERTY(QString urlName READ urlName WRITE setUrlName)
    Q_PROPERTY(QString ethereum READ ethereum WRITE setEthereum)
    Q_PROPERTY(quint16 country READ country WRITE setCountry)
    Q_PROPERTY(QString facebook READ facebook WRITE setFacebook)
    Q_PROPERTY(QString instagram READ instagram WRITE setInstagram)
    Q_PROPERTY(QStringList portfolio READ portfolio WRITE setPortfolio)
    Q_PROPERTY(bool unit READ unit WRITE setUnit)
    Q_PROPERTY(QList<int> category READ category WRITE setCategory)
    Q_PROPERTY(QList<int> body READ body WRITE setBody)
    Q_PROPERTY(QList<int> hair READ hair WRITE setHair)
    Q_PROPERTY(QList<int> hairLength READ hairLength WRITE setHairLength)
    Q_PROPERTY(QList<int> eye READ eye WRITE setEye)
    Q_PROPERTY(QList<int> sizes READ sizes WRITE setSizes)
    Q_PROPERTY(QList<int> ethnicity READ ethnicity WRITE setEthnicity)
    Q_PROPERTY(QList<int> style READ style WRITE setStyle)
    Q_PROPERTY(QList<int> sports READ sports WRITE setSports)
    Q_PROPERTY(QList<int> skin READ skin WRITE setSkin)
    Q_PROPERTY(QList<int> scope READ scope WRITE setScope)
    Q_PROPERTY(QList<int> direction READ direction WRITE setDirection)
    Q_PROPERTY(QList<int> workStyle READ workStyle WRITE setWorkStyle)
    Q_PROPERTY(QList<int> fashion READ fashion WRITE setFashion)

public:
    // Type 1 ("Customer"), version "1", the other 14 fields empty.
    Profile();

    QString userId() const { return text("userId"); }
    void setUserId(const QString& value) { setText("userId", value); }
    qint16 type() const;
    void setType(qint16 type);
    QString typeString() const;
    qint64 registerDate() const;
    void setRegisterDate(qint64 value);
    qint16 birthDay() const;
    void setBirthDay(qint16 day);
    qint16 birthMonth() const;
    void setBirthMonth(qint16 month);
    qint16 birthYear() const;
    void setBirthYear(qint16 year);
    QStringList avatar() const { return words("avatar"); }
    void setAvatar(const QStringList& value) { setWords("avatar", value); }
    QString bio() const { return text("bio"); }
    void setBio(const QString& value) { setText("bio", value); }
    QString url() const { return text("url"); }
    void setUrl(const QString& value) { setText("url", value); }
    QString urlName() const { return text("urlName"); }
    void setUrlName(const QString& value) { setText("urlName", value); }
    QString ethereum() const { return text("ethereum"); }
    void setEthereum(const QString& value) { setText("ethereum", value); }
    quint16 country() const;
    void setCountry(quint16 value);
    QString facebook() const { return text("facebook"); }
    void setFacebook(const QString& value) { setText("facebook", value); }
    QString instagram() const { return text("instagram"); }
    void setInstagram(const QString& value) { setText("instagram", value); }
    QStringList portfolio() const { return words("portfolio"); }
    void setPortfolio(const QStringList& value) { setWords("portfolio", value); }
    bool unit() const;
    void setUnit(bool value);
    QList<int> category() const { return numberList("category"); }
    void setCategory(const QList<int>& v) { setField("category", joinNumbers(v)); }
    QList<int> body() const { return numberList("body"); }
    void setBody(const QList<int>& v) { setField("body", joinNumbers(v)); }
    QList<int> hair() const { return numberList("hair"); }
    void setHair(const QList<int>& v) { setField("hair", joinNumbers(v)); }
    QList<int> hairLength() const { return numberList("hairLength"); }
    void setHairLength(const QList<int>& v) { setField("hairLength", joinNumbers(v)); }
    QList<int> eye() const { return numberList("eye"); }
    void setEye(const QList<int>& v) { setField("eye", joinNumbers(v)); }
    QList<int> sizes() const { return numberList("sizes"); }
    void setSizes(const QList<int>& v) { setField("sizes", joinNumbers(v)); }
    QList<int> ethnicity() const { return numberList("ethnicity"); }
    void setEthnicity(const QList<int>& v) { setField("ethnicity", joinNumbers(v)); }
    QList<int> style() const { return numberList("style"); }
    void setStyle(const QList<int>& v) { setField("style", joinNumbers(v)); }
    QList<int> sports() const { return numberList("sports"); }
    void setSports(const QList<int>& v) { setField("sports", joinNumbers(v)); }
    QList<int> skin() const { return numberList("skin"); }
    void setSkin(const QList<int>& v) { setField("skin", joinNumbers(v)); }
    QList<int> scope() const { return numberList("scope"); }
    void setScope(const QList<int>& v) { setField("scope", joinNumbers(v)); }
    QList<int> direction() const { return numberList("direction"); }
    void setDirection(const QList<int>& v) { setField("direction", joinNumbers(v)); }
    QList<int> workStyle() const { return numberList("workStyle"); }
    void setWorkStyle(const QList<int>& v) { setField("workStyle", joinNumbers(v)); }
    QList<int> fashion() const { return numberList("fashion"); }
    void setFashion(const QList<int>& v) { setField("fashion", joinNumbers(v)); }

    // All elements joined by " | ".
    Q_INVOKABLE QString toString() const;
    // True when every element from index 2 on is empty.
    Q_INVOKABLE bool isEmpty() const;
    // The element of a field as UTF-8 text; empty when it has none.
    Q_INVOKABLE QString value(const QString& field) const;

    // The index of a field in the record's field list: -1 when a type 1 to 5
    // does not list it, 0 for every other type.
    int fieldIndex(const QString& field) const;
    // Replaces the element of a field; an index outside the record is logged
    // and changes nothing.
    void setField(const QString& field, const QByteArray& bytes);
    QList<int> numberList(const QString& field) const;
    static QByteArray joinNumbers(const QList<int>& numbers);

private:
    bool isEmptyList() const { return QByteArrayList::isEmpty(); }
    QByteArray element(const QString& field) const;
    QString text(const QString& field) const { return QString::fromUtf8(element(field)); }
    void setText(const QString& field, const QString& value) { setField(field, value.toUtf8()); }
    QStringList words(const QString& field) const;
    void setWords(const QString& field, const QStringList& value) { setField(field, value.join(u' ').toUtf8()); }
    qint64 number(const QString& field) const;
};

Q_DECLARE_METATYPE(Profile)
