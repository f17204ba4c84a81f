#pragma once

// One run of a program window in the window tests: an engine of its own with
// the program's types, the context values the start-up publishes and the
// controllers null (as before the node exists), the pages of other parts
// that the main window hosts as the tests' stand-ins, but for the documents
// a case tests (`realDocuments`, resource paths such as
// "/UI/Pages/Wallet.qml"). A case may put its own objects in the context
// before the document loads (`prepare`).

#include <functional>
#include <memory>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>

#include "SRC/client/gui_startup.h"
#include "gui_harness.h"
#include "support/qml_stand_ins.h"

namespace gui_test {

class WindowRun {
public:
    using Prepare = std::function<void(QQmlEngine&, QQmlContext&)>;

    explicit WindowRun(const QString& document = QStringLiteral("qrc:/Main.qml"), const Prepare& prepare = {},
                       const QStringList& realDocuments = {}) {
        GuiStartup::registerTypes();
        m_standIns.leaveAlone(realDocuments);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addUrlInterceptor(&m_standIns);
        GuiStartup::addModuleImportPath(*m_engine);
        QQmlContext* context = m_engine->rootContext();
        for (const char* name : {"tarvelController", "uiController", "connectController", "keyChain",
                                 "walletUIController", "notificationController", "etUtils"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
        context->setContextProperty("tarvelVersion", "0.5.2.5");
        context->setContextProperty("arch", "x86_64");
        context->setContextProperty("isPlayMarket", false);
        context->setContextProperty("isTablet", false);
        context->setContextProperty("isSoftwareRendering", false);
        if (prepare) prepare(*m_engine, *context);
        QObject::connect(m_engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
            for (const auto& warning : warnings) m_warnings << warning.toString();
        });
        m_engine->load(QUrl(document));
        if (!m_engine->rootObjects().isEmpty()) m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    }
    ~WindowRun() {
        // The window goes first; its settings objects write what they hold.
        if (m_window) delete m_window;
        m_engine.reset();
    }
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    QQuickWindow* window() const { return m_window; }
    QQmlEngine* engine() const { return m_engine.get(); }
    QStringList warnings() const { return m_warnings; }
    bool shown() const {
        return spinUntil([&] { return m_window->isExposed() && m_window->visibility() != QWindow::Hidden; });
    }

private:
    test_support::QmlStandIns m_standIns{QString(MIRELK_SOURCE_DIR) + "/tests/app/qml/standins"};
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QStringList m_warnings;
};

} // namespace gui_test
