/*
 * Walks a mock's own properties and methods through Qt's meta-object system and writes a line of
 * text for each point where the real class differs. Both public overloads start the same recursive
 * comparison with an empty path. Only the one given a real object can go down into nested parts,
 * since a class alone has no values to read. Within a level, properties come before methods,
 * because the property pass gathers the change signals that the method pass must skip.
 */
#include "mock_drift.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QVariant>

namespace {

bool isTestMember(const QObject& mock, const QString& name) {
    if (name.startsWith(QLatin1String("answer")) || name.startsWith(QLatin1String("during")) ||
        name.endsWith(QLatin1String("Answers")) || name == QLatin1String("testMembers"))
        return true;
    // A mock without a testMembers property gives an invalid variant here and so an empty list:
    // then only the naming patterns count.
    return mock.property("testMembers").toStringList().contains(name);
}

bool isIntegral(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        // An enumeration counts as an integer, so a mock's int may stand for a real enum. A bool
        // is neither, and against an int it is drift.
        return type.flags().testFlag(QMetaType::IsEnumeration);
    }
}

bool isReal(QMetaType type) { return type.id() == QMetaType::Double || type.id() == QMetaType::Float; }

// Whether a document could use a value of the mock's type where the real
// one has its own: `var` takes anything; numbers, texts and objects by kind.
bool usableAlike(QMetaType mock, QMetaType real) {
    if (mock.id() == QMetaType::QVariant || real.id() == QMetaType::QVariant) return true;
    if (mock == real) return true;
    if (isIntegral(mock) && isIntegral(real)) return true;
    // This holds one way only: a mock's double may stand for a real int, but a mock's int against
    // a real double is drift.
    if (isReal(mock) && (isReal(real) || isIntegral(real))) return true;
    // The classes pointed to are not compared here; compare() looks into the objects themselves
    // where it has both.
    if (mock.flags().testFlag(QMetaType::PointerToQObject) && real.flags().testFlag(QMetaType::PointerToQObject))
        return true;
    // A QML list or JS array property is a QJSValue or a list of variants.
    const auto listLike = [](QMetaType t) {
        return t.id() == QMetaType::QVariantList || t.id() == QMetaType::QStringList ||
               QByteArray(t.name()) == "QJSValue";
    };
    return listLike(mock) && listLike(real);
}

// An invalid type has no name; the question mark keeps the line readable.
QString typeName(QMetaType type) { return QString::fromLatin1(type.name() ? type.name() : "?"); }

// The real methods of that name and argument count.
QList<QMetaMethod> methodsNamed(const QMetaObject& meta, const QByteArray& name, int count) {
    QList<QMetaMethod> found;
    // Counting from 0 takes in inherited methods too, and overloads with the same argument count
    // all end up in the list.
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.name() == name && method.parameterCount() == count) found << method;
    }
    return found;
}

// Goes by name alone: a notification with other arguments still counts as offered.
bool hasSignal(const QMetaObject& meta, const QByteArray& name) {
    for (int i = 0; i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Signal && meta.method(i).name() == name) return true;
    return false;
}

} // namespace

QStringList MockDrift::against(const QObject& mock, const QMetaObject& real) {
    QStringList drift;
    compare(mock, real, nullptr, {}, QString(), drift);
    return drift;
}

QStringList MockDrift::against(const QObject& mock, const QObject& real, const Named& named) {
    QStringList drift;
    compare(mock, *real.metaObject(), &real, named, QString(), drift);
    return drift;
}

// Goes down only where both the mock and the real side give an object. `named` is not passed on,
// so it serves the top level alone.
void MockDrift::compare(const QObject& mock, const QMetaObject& real, const QObject* realObject, const Named& named,
                        const QString& path, QStringList& drift) {
    const QMetaObject* meta = mock.metaObject();
    // With the path "loginPage", a property "title" is reported as "loginPage.title".
    const QString prefix = path.isEmpty() ? QString() : path + QLatin1Char('.');
    const QString realName = QString::fromLatin1(real.className());
    QSet<QByteArray> ownNotifications;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        // Noted before steering members are skipped, so that their change signals are left out of
        // the method pass as well.
        ownNotifications.insert(property.notifySignal().name());
        if (isTestMember(mock, name)) continue;
        const int index = real.indexOfProperty(property.name());
        // A part of a window may be an object its document names, not a property.
        QObject* part = nullptr;
        if (index < 0 && realObject) {
            if (QQmlContext* context = qmlContext(realObject)) part = context->objectForName(name);
            // Asked only when the ids of the real object's own document have no such name.
            if (!part && named) part = named(name);
        }
        if (index < 0 && !part) {
            drift << prefix + name + ": no such property of " + realName;
            continue;
        }
        // A property that holds no object reads as null, which rules out the nested comparison
        // below.
        QObject* nested = property.read(&mock).value<QObject*>();
        if (index >= 0) {
            const QMetaProperty other = real.property(index);
            if (!usableAlike(property.metaType(), other.metaType()))
                drift << prefix + name + ": " + typeName(property.metaType()) + " here, " +
                             typeName(other.metaType()) + " in " + realName;
            // Documents react to the real notification: the mock must offer it.
            if (other.hasNotifySignal() && !hasSignal(*meta, other.notifySignal().name()))
                drift << prefix + name + ": " + realName + " notifies with " +
                             QString::fromLatin1(other.notifySignal().name()) + ", which the mock lacks";
            // Only a real property declared as an object type is followed; one declared as `var`
            // is not, even if it holds an object.
            if (nested && realObject && other.metaType().flags().testFlag(QMetaType::PointerToQObject))
                part = other.read(realObject).value<QObject*>();
        }
        // The parts the mock models are compared with the real parts.
        if (nested && part) compare(*nested, *part->metaObject(), part, {}, prefix + name, drift);
    }
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (ownNotifications.contains(method.name())) continue;
        const QString name = QString::fromLatin1(method.name());
        if (isTestMember(mock, name)) continue;
        const QString shown = prefix + name + "/" + QString::number(method.parameterCount());
        const QList<QMetaMethod> candidates = methodsNamed(real, method.name(), method.parameterCount());
        if (candidates.isEmpty()) {
            drift << shown + ": not a member of " + realName;
            continue;
        }
        const bool isSignal = method.methodType() == QMetaMethod::Signal;
        bool matched = false;
        for (const QMetaMethod& other : candidates) {
            // A mocked function, on the other hand, may match a real signal, which QML can call
            // like a function.
            if (isSignal && other.methodType() != QMetaMethod::Signal) continue;
            bool alike = true;
            // Untyped parameters of a QML function are variants and fit anything, so only declared
            // types can differ.
            for (int p = 0; p < method.parameterCount() && alike; ++p)
                alike = usableAlike(method.parameterMetaType(p), other.parameterMetaType(p));
            if (alike) matched = true;
        }
        if (!matched) {
            // Of several overloads only the first is shown. The word after its signature explains
            // the case where a mocked signal meets a plain method with equal arguments.
            const QMetaMethod& other = candidates.first();
            drift << shown + ": " + QString::fromLatin1(method.methodSignature()) + " here, " +
                         QString::fromLatin1(other.methodSignature()) +
                         (other.methodType() == QMetaMethod::Signal ? " signal" : " method") + " in " + realName;
        }
    }
}
