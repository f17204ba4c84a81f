/*
 * Ties the lifetime of the root controller to its QML context property. A repeated create returns
 * the existing controller and ignores its argument.
 */
#include "SRC/client/root_controller_holder.h"

#include <QQmlEngine>

#include "SRC/TarvelController.h"
#include "SRC/client/context_properties.h"

RootControllerHolder::~RootControllerHolder() { reset(); }

TarvelController* RootControllerHolder::create(bool dataDirApplied) {
    if (m_controller) return m_controller.get();
    m_controller = std::make_unique<TarvelController>(m_engine, dataDirApplied);
    ContextProperties::set(*m_engine, ContextName::TarvelController, m_controller.get());
    return m_controller.get();
}

void RootControllerHolder::reset() {
    if (!m_controller) return;
    // Cleared before the deletion, so QML never holds a pointer to a deleted controller.
    ContextProperties::set(*m_engine, ContextName::TarvelController, nullptr);
    m_controller.reset();
}
