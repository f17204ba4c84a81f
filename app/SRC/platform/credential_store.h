#pragma once

// Where KeyChainClass keeps its short secrets: the platform's credential
// store in the program, an in-memory one in tests. Every operation answers
// once, later, through the event loop of `context`'s thread; no answer comes
// after `context` is gone.

#include <functional>

#include <QString>

class QObject;

class CredentialStore {
public:
    struct Answer {
        bool ok = false;
        QString value; // the text read
        QString error; // the store's error text when not ok
    };
    using Done = std::function<void(const Answer&)>;

    virtual ~CredentialStore() = default;

    virtual void read(const QString& service, const QString& key, QObject* context, Done done) = 0;
    virtual void write(const QString& service, const QString& key, const QString& value, QObject* context,
                       Done done) = 0;
    virtual void remove(const QString& service, const QString& key, QObject* context, Done done) = 0;
};
