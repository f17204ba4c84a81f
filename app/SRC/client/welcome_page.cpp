/*
 * Keeps the state of a sign-in and registration form and derives the credentials hash from it. The
 * setters store the typed values and signal changes, and startReg passes a new user's hash on by
 * signal. The checks of password and email depend on their argument alone.
 */
#include "SRC/client/welcome_page.h"

#include <algorithm>
#include <string>
#include <utility>

#include "utils/hash.h"
#include "utils/logs_manager.h"

namespace {

constexpr int kMinimumPasswordLength = 6;

} // namespace

WelcomePage::WelcomePage(QObject* parent) : QObject(parent) {}

WelcomePage::~WelcomePage() {
    // The typed secrets do not outlive the form in memory.
    m_password.fill('\0');
    m_storedHash.fill('\0');
    LOG_MESSAGE(LogLevel::None, "Destructor WelcomePage");
}

QString WelcomePage::credentialsHash(const QByteArray& email, const QByteArray& password) {
    std::string text = email.toStdString() + password.toStdString();
    const std::string hash = Utils::calculate_hash(text);
    // Overwrites the joined plain text once the hash is made.
    std::fill(text.begin(), text.end(), '\0');
    return QString::fromStdString(hash);
}

QString WelcomePage::hash() const {
    // The stored hash counts only while both fields are empty; typing into either one makes the
    // hash come from the fields.
    if (m_email.isEmpty() && m_password.isEmpty()) return QString::fromLatin1(m_storedHash);
    return credentialsHash(m_email, m_password);
}

void WelcomePage::newUserHash(QByteArray hash) { m_storedHash = std::move(hash); }

void WelcomePage::setIsReg(bool isReg) {
    if (m_isReg == isReg) return;
    m_isReg = isReg;
    emit isRegChanged(isReg);
}

void WelcomePage::setEmail(QByteArray email) {
    if (m_email == email) return;
    m_email = std::move(email);
    emit emailChanged(m_email);
}

void WelcomePage::setPassword(QByteArray password) {
    if (m_password == password) return;
    m_password = std::move(password);
    emit passwordChanged(m_password);
}

void WelcomePage::clear() {
    m_storedHash.fill('\0');
    m_storedHash.clear();
    // Going through the setters tells QML of the change, and only for a field that held something.
    setEmail({});
    setPassword({});
}

void WelcomePage::startReg(QByteArray email, QByteArray password) {
    setEmail(email);
    setPassword(password);
    emit regStarted(credentialsHash(email, password).toLatin1());
}

// Returns 0 for an accepted password, otherwise the number of the first failed rule. "Abc123"
// gives 0, "Abc12" 5 (too short), "Abcdef" 2 (no digit), "abc123" 3 (no capital). Length is looked
// at only once a digit and a capital are present.
int WelcomePage::passwordRule(const QString& data) const {
    if (data.isEmpty()) return 3;
    int digits = 0;
    int upper = 0;
    bool acceptable = true;
    for (const QChar unit : data) {
        const char16_t c = unit.unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c >= u'A' && c <= u'Z') {
            ++upper;
        } else {
            // The last character outside digits and capitals decides.
            acceptable = c >= u'a' && c <= u'z';
        }
    }
    if (!acceptable) return 1;
    if (digits > 0 && upper > 0) return data.size() >= kMinimumPasswordLength ? 0 : 5;
    if (upper == 0) return 3;
    return 2;
}

bool WelcomePage::emailCheck(const QString& data) const {
    if (data.count(u'@') != 1) return false;
    return data.lastIndexOf(u'.') > data.indexOf(u'@');
}
