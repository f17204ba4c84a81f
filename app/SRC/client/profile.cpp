/*
 * Reads and writes a profile record by field name. Accessors go through element() and setField(),
 * which ask fieldIndex() for the position; that depends on the type stored in element 0, so the
 * type must be set before other fields. Values are kept as text: numbers in decimal, lists joined
 * by spaces, the birthday as day, month and year in one string.
 */
#include "SRC/client/profile.h"

#include "SRC/client/profile_fields.h"
#include "utils/logs_manager.h"

namespace {

// Empty or malformed text counts as 0, so an unset number field reads as 0.
qint64 decimal(const QByteArray& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

// Day and month are written with two digits.
QByteArray twoDigits(qint16 value) {
    QByteArray text = QByteArray::number(value);
    if (text.size() == 1) text.prepend('0');
    return text;
}

} // namespace

Profile::Profile() {
    setType(1);
    // Must follow setType(): without a type, fieldIndex() returns 0 and the version would land in
    // the type's element.
    setField(QStringLiteral("version"), QByteArrayLiteral("1"));
}

QByteArray Profile::element(const QString& field) const {
    const int index = fieldIndex(field);
    // The size check also covers an empty list, for which fieldIndex() returns 0.
    if (index < 0 || index >= size()) return {};
    return at(index);
}

qint64 Profile::number(const QString& field) const { return decimal(element(field)); }

int Profile::fieldIndex(const QString& field) const {
    const int recordType = isEmptyList() ? 0 : static_cast<int>(decimal(first()));
    if (recordType < 1 || recordType > 5) return 0;
    return static_cast<int>(ProfileFields::typeFields(recordType).indexOf(field));
}

void Profile::setField(const QString& field, const QByteArray& bytes) {
    const int index = fieldIndex(field);
    if (index < 0 || index >= size()) {
        LOG_MESSAGE(LogLevel::None, "Profile list: \"index out of range\" for field {} and value {}",
                    field.toStdString(), bytes.toStdString());
        return;
    }
    (*this)[index] = bytes;
}

qint16 Profile::type() const { return static_cast<qint16>(isEmptyList() ? 0 : decimal(first())); }

// Growing adds empty elements and shrinking cuts from the end. Values keep their index, so
// afterwards each is read under the name the new type's list has at that place.
void Profile::setType(qint16 newType) {
    if (newType == type()) return;
    // Only the length changes: no value moves between positions.
    const qsizetype count = ProfileFields::typeFields(newType).size();
    while (size() < count) append(QByteArray());
    while (size() > count) removeLast();
    // In a new record element 0 is still empty here, so fieldIndex() returns 0, which is the
    // type's own place.
    setField(QStringLiteral("type"), QByteArray::number(newType));
}

QString Profile::typeString() const {
    switch (type()) {
    case 1: return QStringLiteral("Customer");
    case 2: return QStringLiteral("Model");
    case 3: return QStringLiteral("Agent");
    case 4: return QStringLiteral("Agency");
    case 5: return QStringLiteral("Fashion Maker");
    default: return QStringLiteral("Unknown");
    }
}

qint64 Profile::registerDate() const { return number(QStringLiteral("registerDate")); }

void Profile::setRegisterDate(qint64 value) { setField(QStringLiteral("registerDate"), QByteArray::number(value)); }

// The birthday is eight digits, day first: "07031990" gives day 7, month 3 and year 1990.
qint16 Profile::birthDay() const {
    return static_cast<qint16>(decimal(element(QStringLiteral("birthday")).left(2)));
}

qint16 Profile::birthMonth() const {
    return static_cast<qint16>(decimal(element(QStringLiteral("birthday")).mid(2, 2)));
}

qint16 Profile::birthYear() const {
    return static_cast<qint16>(decimal(element(QStringLiteral("birthday")).right(4)));
}

// Keeps the last six characters: day 5 turns "07031990" into "05031990". The setters expect the
// other parts to be present already.
void Profile::setBirthDay(qint16 day) {
    const QByteArray current = element(QStringLiteral("birthday"));
    setField(QStringLiteral("birthday"), twoDigits(day) + current.right(6));
}

void Profile::setBirthMonth(qint16 month) {
    const QByteArray current = element(QStringLiteral("birthday"));
    setField(QStringLiteral("birthday"), current.left(2) + twoDigits(month) + current.right(4));
}

void Profile::setBirthYear(qint16 year) {
    const QByteArray current = element(QStringLiteral("birthday"));
    // The year is not padded, and birthYear() reads the last four characters, so it needs four
    // digits.
    setField(QStringLiteral("birthday"), current.left(4) + QByteArray::number(year));
}

quint16 Profile::country() const { return static_cast<quint16>(number(QStringLiteral("country"))); }

void Profile::setCountry(quint16 value) {
    // Written as a signed 16-bit number: 40000 is stored as "-25536", and the cast in country()
    // turns it back into 40000.
    setField(QStringLiteral("country"), QByteArray::number(static_cast<qint16>(value)));
}

bool Profile::unit() const { return number(QStringLiteral("unit")) != 0; }

void Profile::setUnit(bool value) { setField(QStringLiteral("unit"), value ? QByteArrayLiteral("1") : QByteArrayLiteral("0")); }

QStringList Profile::words(const QString& field) const {
    // Runs of whitespace become one space, so no empty words come out; a word that contains a
    // space comes back as two.
    const QString text = QString::fromUtf8(element(field)).simplified();
    if (text.isEmpty()) return {};
    return text.split(u' ');
}

QList<int> Profile::numberList(const QString& field) const {
    const QByteArray text = element(field);
    QList<int> numbers;
    if (text.isEmpty()) return numbers;
    // Each piece is narrowed to 16 bits, so only values from -32768 to 32767 survive a round trip
    // through joinNumbers().
    for (const QByteArray& piece : text.split(' ')) numbers.append(static_cast<qint16>(decimal(piece)));
    return numbers;
}

QByteArray Profile::joinNumbers(const QList<int>& numbers) {
    QByteArrayList texts;
    texts.reserve(numbers.size());
    for (int n : numbers) texts.append(QByteArray::number(n));
    return texts.join(' ');
}

QString Profile::toString() const { return QString::fromUtf8(join(" | ")); }

// Type and version are skipped, as the constructor fills them. This hides the list's own
// isEmpty(), hence isEmptyList() for a record without elements.
bool Profile::isEmpty() const {
    for (qsizetype i = 2; i < size(); ++i)
        if (!at(i).isEmpty()) return false;
    return true;
}

QString Profile::value(const QString& field) const { return text(field); }
