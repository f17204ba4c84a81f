#pragma once

// Test stand-ins for documents of other parts of the interface that the
// shell hosts (login page, log pages, video tutorial, ...). An engine given
// this interceptor loads, for every "qrc:" document that has a file at the
// same path below the stand-ins folder, that file instead; every other
// document comes from the resources as usual. So the shell's tests keep
// their hosted pages when the real pages land. The documents a case tests
// (resource paths, "/UI/Pages/Vpn.qml") are left alone: they come from the
// resources whatever stand-in exists. The engine may ask from its loader
// thread, so the list is guarded.

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlAbstractUrlInterceptor>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>

namespace test_support {

class QmlStandIns : public QQmlAbstractUrlInterceptor {
public:
    explicit QmlStandIns(QString folder, QStringList leftAlone = {})
        : m_folder(std::move(folder)), m_leftAlone(std::move(leftAlone)) {}

    // Replaces the list of documents that keep their own text; effective for
    // documents loaded from now on.
    void leaveAlone(QStringList documents) {
        const QMutexLocker lock(&m_mutex);
        m_leftAlone = std::move(documents);
    }

    QUrl intercept(const QUrl& url, DataType type) override {
        if (type != QmlFile || url.scheme() != QLatin1String("qrc")) return url;
        {
            const QMutexLocker lock(&m_mutex);
            if (m_leftAlone.contains(url.path())) return url;
        }
        const QString standIn = m_folder + url.path();
        return QFileInfo::exists(standIn) ? QUrl::fromLocalFile(standIn) : url;
    }

private:
    const QString m_folder;
    QMutex m_mutex;
    QStringList m_leftAlone;
};

} // namespace test_support
