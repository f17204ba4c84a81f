#include "SRC/client/root_controller_holder.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "SRC/TarvelController.h"

RootControllerHolder::~RootControllerHolder() { reset(); }

TarvelController* RootControllerHolder::create(bool dataDirApplied) {
    if (m_controller) return m_controller.get();
    m_controller = std::make_unique<TarvelController>(m_engine, dataDirApplied);
    m_engine->rootContext()->setContextProperty(QStringLiteral("tarvelController"), m_controller.get());
    return m_controller.get();
}

void RootControllerHolder::reset() {
    if (!m_controller) return;
    m_engine->rootContext()->setContextProperty(QStringLiteral("tarvelController"), nullptr);
    m_controller.reset();
}
