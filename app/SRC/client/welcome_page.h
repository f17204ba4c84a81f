#pragma once

// The object behind the login and registration screen (QML "welcomePage").
// It keeps what the user typed, turns login name and password into the
// credentials hash that keys a profile (BLAKE3 of the login directly
// followed by the password) and starts the screen's three roads by signals:
// registration, login and automatic login with a hash kept from an earlier
// login. It knows nothing of profiles. GUI thread only.

#include <QByteArray>
#include <QObject>
#include <QString>

class WelcomePage : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isReg READ isReg WRITE setIsReg NOTIFY isRegChanged)
    Q_PROPERTY(QByteArray email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QByteArray password READ password WRITE setPassword NOTIFY passwordChanged)

public:
    explicit WelcomePage(QObject* parent = nullptr);
    ~WelcomePage() override;

    bool isReg() const { return m_isReg; }
    const QByteArray& email() const { return m_email; }
    const QByteArray& password() const { return m_password; }
    // The hash handed in by newUserHash (automatic login).
    const QByteArray& storedHash() const { return m_storedHash; }

    // Forgets the login, the password and the stored hash (logout).
    void clear();

    // The credentials hash of a login name and a password.
    static QString credentialsHash(const QByteArray& email, const QByteArray& password);

    // The stored hash while both fields are empty, else the hash of the two.
    Q_INVOKABLE QString hash() const;
    Q_INVOKABLE void newUserHash(QByteArray hash);
    Q_INVOKABLE void autoLogIn() { emit autoLogInStarted(); }
    // 0 acceptable, 1 an unacceptable character, 2 no digit, 3 empty or no
    // upper-case letter, 5 too short.
    Q_INVOKABLE int passwordRule(const QString& data) const;
    // One "@", and the last "." after it.
    Q_INVOKABLE bool emailCheck(const QString& data) const;

public slots:
    void setIsReg(bool isReg);
    void setEmail(QByteArray email);
    void setPassword(QByteArray password);
    void startReg(QByteArray email, QByteArray password);

signals:
    // The credentials hash of a new registration.
    void regStarted(QByteArray hash);
    void logInStarted();
    void autoLogInStarted();
    void isRegChanged(bool isReg);
    void emailChanged(QByteArray email);
    void passwordChanged(QByteArray password);

private:
    bool m_isReg = false;
    QByteArray m_email;
    QByteArray m_password;
    QByteArray m_storedHash;
};
