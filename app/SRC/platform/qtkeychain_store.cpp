/*
 * Runs each read, write or removal as its own QtKeychain job and turns the finished job into one
 * Answer. The three methods differ only in the job they create; start configures it, connects the
 * answer and launches it.
 */
#include "SRC/platform/qtkeychain_store.h"

#include <utility>

#include <QObject>
#include <qt6keychain/keychain.h>

namespace {

// The job is a child of `context`, kept until its answer and then deleted
// through the event loop.
void start(QKeychain::Job* job, const QString& key, CredentialStore::Done done) {
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    // The job is its own receiver, so if the context is destroyed first, job and callback go with
    // it and done is not called.
    QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* finished) {
        CredentialStore::Answer answer;
        answer.ok = finished->error() == QKeychain::NoError;
        if (answer.ok) {
            // Only a read job carries text; after a write or a removal the value stays empty.
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished)) answer.value = read->textData();
        } else {
            answer.error = finished->errorString();
        }
        done(answer);
        // The job is still emitting finished here, so it must not be deleted directly.
        finished->deleteLater();
    });
    job->start();
}

} // namespace

void QtKeychainStore::read(const QString& service, const QString& key, QObject* context, Done done) {
    start(new QKeychain::ReadPasswordJob(service, context), key, std::move(done));
}

void QtKeychainStore::write(const QString& service, const QString& key, const QString& value, QObject* context,
                            Done done) {
    auto* job = new QKeychain::WritePasswordJob(service, context);
    job->setTextData(value);
    start(job, key, std::move(done));
}

void QtKeychainStore::remove(const QString& service, const QString& key, QObject* context, Done done) {
    start(new QKeychain::DeletePasswordJob(service, context), key, std::move(done));
}
