#pragma once

// The registration and login form behind the welcome page. This form keeps
// what the page enters; registering and logging in come with the client
// controller's login.

#include <QByteArray>
#include <QObject>

class WelcomePage : public QObject {
    Q_OBJECT

public:
    explicit WelcomePage(QObject* parent = nullptr) : QObject(parent) {}

    const QByteArray& email() const { return m_email; }
    const QByteArray& password() const { return m_password; }

public slots:
    void setEmail(QByteArray email) { m_email = std::move(email); }
    void setPassword(QByteArray password) { m_password = std::move(password); }

signals:
    // The credentials hash of a new registration.
    void regStarted(QByteArray hash);

private:
    QByteArray m_email;
    QByteArray m_password;
};
