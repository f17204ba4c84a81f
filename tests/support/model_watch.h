#pragma once

// Watches a model with QAbstractItemModelTester and counts its complaints
// (category qt.modeltest, "FAIL!" lines) while it lives.

#include <memory>

#include <QAbstractItemModelTester>

#include "support/qt_message_capture.h"

namespace test_support {

class ModelWatch {
public:
    explicit ModelWatch(QAbstractItemModel* model)
        : m_tester(std::make_unique<QAbstractItemModelTester>(
              model, QAbstractItemModelTester::FailureReportingMode::Warning)) {}
    std::size_t complaints() const { return m_capture.containing("FAIL!").size(); }

private:
    QtMessageCapture m_capture;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

} // namespace test_support
