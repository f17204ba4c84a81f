#pragma once

// The tests' credential store: entries in memory, answers through the event
// loop as the platform's store gives them; a refused store fails every job.

#include <map>
#include <utility>

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "SRC/platform/credential_store.h"

namespace test_support {

class MemoryCredentialStore : public CredentialStore {
public:
    // The entries and the refusal outlive the store handed to its owner.
    struct State {
        std::map<std::pair<QString, QString>, QString> entries;
        QString refusal; // when set, every job fails with it
    };
    explicit MemoryCredentialStore(State& state) : m_state(state) {}

    void read(const QString& service, const QString& key, QObject* context, Done done) override {
        Answer answer = refusedOr();
        if (answer.error.isEmpty()) {
            const auto entry = m_state.entries.find({service, key});
            answer.ok = entry != m_state.entries.end();
            if (answer.ok) answer.value = entry->second;
            else answer.error = QStringLiteral("Entry not found");
        }
        later(context, std::move(done), answer);
    }
    void write(const QString& service, const QString& key, const QString& value, QObject* context,
               Done done) override {
        Answer answer = refusedOr();
        if (answer.ok) m_state.entries[{service, key}] = value;
        later(context, std::move(done), answer);
    }
    void remove(const QString& service, const QString& key, QObject* context, Done done) override {
        Answer answer = refusedOr();
        if (answer.ok) m_state.entries.erase({service, key});
        later(context, std::move(done), answer);
    }

private:
    Answer refusedOr() const {
        Answer answer;
        answer.ok = m_state.refusal.isEmpty();
        answer.error = m_state.refusal;
        return answer;
    }
    static void later(QObject* context, Done done, Answer answer) {
        QMetaObject::invokeMethod(context, [done = std::move(done), answer] { done(answer); }, Qt::QueuedConnection);
    }

    State& m_state;
};

} // namespace test_support
