#pragma once

// Recovery words and keys handed to the clipboard for a short while: the
// clipboard proper only (never the X selection, which a middle click pastes
// anywhere), marked as a secret so that clipboard managers keep it out of
// their histories, and taken off again after a minute, at logout and at quit.
// It is taken off only while the clipboard still holds that text: what the
// user copied since stays. Only a digest of the text is kept here.

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QClipboard;

class SensitiveClipboard : public QObject {
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;
    static constexpr qint64 kLifetimeMs = 60000;

    // `clipboard` is not owned and may be null (no copies then).
    explicit SensitiveClipboard(QClipboard* clipboard, QObject* parent = nullptr);
    ~SensitiveClipboard() override;

    // Tests step the clock and call expire(); the program keeps the steady clock.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    void copy(const QString& text);
    // Takes the text off now if the clipboard still holds it, whoever put it there.
    void drop(const QString& text);
    // Whether a copy made here is still waiting for its minute.
    bool holding() const { return !m_digest.isEmpty(); }

public slots:
    // Takes off whatever copy made here the clipboard still holds (logout, quit).
    void dropHeld();
    // Takes the copy off once its minute is over; the timer calls it.
    void expire();

private:
    static QByteArray digestOf(const QString& text);
    bool clipboardHoldsCopy() const;
    void forget();

    QClipboard* m_clipboard;
    Clock m_clock;
    QByteArray m_digest;
    qint64 m_deadline = 0;
    QTimer m_timer;
};
