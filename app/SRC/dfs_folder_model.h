#pragma once

// The storage page's folder navigation ("dfsFolderModel"): the folders from
// the root to the current one. This form is the empty list; navigation comes
// with the storage page's work.

#include <QObject>

#include "utils/variant_model.h"

class OstrelNode;

class DfsFolderModel : public VariantModel {
    Q_OBJECT

public:
    explicit DfsFolderModel(OstrelNode* node, QObject* parent = nullptr);

    OstrelNode* node() const { return m_node; }

private:
    OstrelNode* m_node;
};
