#include "SRC/platform/sensitive_clipboard.h"

#include <chrono>

#include <QClipboard>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMimeData>

namespace {

// The hint KDE's clipboard manager and others read to leave a copy out of
// their history.
constexpr const char* kPasswordHintFormat = "x-kde-passwordManagerHint";

qint64 steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

SensitiveClipboard::SensitiveClipboard(QClipboard* clipboard, QObject* parent)
    : QObject(parent), m_clipboard(clipboard), m_clock(steadyMs) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SensitiveClipboard::expire);
    // A clipboard manager would otherwise take the copy over when the program ends.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SensitiveClipboard::dropHeld);
}

SensitiveClipboard::~SensitiveClipboard() { dropHeld(); }

QByteArray SensitiveClipboard::digestOf(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

bool SensitiveClipboard::clipboardHoldsCopy() const {
    return m_clipboard && !m_digest.isEmpty() && digestOf(m_clipboard->text(QClipboard::Clipboard)) == m_digest;
}

void SensitiveClipboard::forget() {
    m_digest.clear();
    m_deadline = 0;
    m_timer.stop();
}

void SensitiveClipboard::copy(const QString& text) {
    if (!m_clipboard || text.isEmpty()) return;
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(kPasswordHintFormat), QByteArrayLiteral("secret"));
    m_clipboard->setMimeData(data, QClipboard::Clipboard);
    m_digest = digestOf(text);
    m_deadline = m_clock() + kLifetimeMs;
    m_timer.start(static_cast<int>(kLifetimeMs));
}

void SensitiveClipboard::drop(const QString& text) {
    if (!m_clipboard || text.isEmpty()) return;
    // The text may have come from another program (a pasted phrase).
    if (m_clipboard->text(QClipboard::Clipboard) == text) m_clipboard->clear(QClipboard::Clipboard);
    if (digestOf(text) == m_digest) forget();
}

void SensitiveClipboard::dropHeld() {
    if (m_digest.isEmpty()) return;
    if (clipboardHoldsCopy()) m_clipboard->clear(QClipboard::Clipboard);
    forget();
}

void SensitiveClipboard::expire() {
    if (m_digest.isEmpty()) return;
    const qint64 left = m_deadline - m_clock();
    if (left > 0) {
        // Woken early (the timer is coarse): wait for the rest.
        m_timer.start(static_cast<int>(left));
        return;
    }
    dropHeld();
}
