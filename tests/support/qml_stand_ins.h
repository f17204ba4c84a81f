#pragma once

// Test stand-ins for documents of other parts of the interface that the
// shell hosts (login page, log pages, video tutorial, ...). An engine given
// this interceptor loads, for every "qrc:" document that has a file at the
// same path below the stand-ins folder, that file instead; every other
// document comes from the resources as usual. So the shell's tests keep
// their hosted pages when the real pages land.

#include <QFileInfo>
#include <QQmlAbstractUrlInterceptor>
#include <QString>
#include <QUrl>

namespace test_support {

class QmlStandIns : public QQmlAbstractUrlInterceptor {
public:
    explicit QmlStandIns(QString folder) : m_folder(std::move(folder)) {}

    QUrl intercept(const QUrl& url, DataType type) override {
        if (type != QmlFile || url.scheme() != QLatin1String("qrc")) return url;
        const QString standIn = m_folder + url.path();
        return QFileInfo::exists(standIn) ? QUrl::fromLocalFile(standIn) : url;
    }

private:
    QString m_folder;
};

} // namespace test_support
