#pragma once

// Decodes one BlurHash image identifier on a worker of the thread pool and
// reports the image or the error.

#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QSize>
#include <QString>

class BlurHashImageRunnable : public QObject, public QRunnable {
    Q_OBJECT

public:
    BlurHashImageRunnable(QString id, QSize requestedSize);

    // Emits exactly one of done and error.
    void run() override;

signals:
    void done(QImage result);
    void error(QString message);

private:
    QString m_id;
    QSize m_requestedSize;
};
