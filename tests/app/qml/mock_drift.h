#pragma once

// Where a recording mock of the QML tests differs from the object it stands
// in for: each of its own properties must be a property of the real one of a
// type a document could use alike and with a notification the mock has too;
// each of its own functions and signals a method of the real one by name,
// argument count and (where the mock names them) argument types, a mocked
// signal a real signal. Members a test uses to steer a mock (names beginning
// "answer" or "during", ending "Answers", or listed in the mock's
// `testMembers`) are left out. Nested mock objects (a window's parts) are
// compared with the real object of that name: its property, or the object
// its document (or, for the top level, `named`) names so.

#include <functional>

#include <QString>
#include <QStringList>

class QMetaObject;
class QObject;

class MockDrift {
public:
    // The differences of `mock` from the class `real`, one line each.
    static QStringList against(const QObject& mock, const QMetaObject& real);
    // The objects a window's documents name, by name (null for none).
    using Named = std::function<QObject*(const QString&)>;
    // The same against a real object, whose nested objects are compared too.
    static QStringList against(const QObject& mock, const QObject& real, const Named& named = {});

private:
    static void compare(const QObject& mock, const QMetaObject& real, const QObject* realObject, const Named& named,
                        const QString& path, QStringList& drift);
};
