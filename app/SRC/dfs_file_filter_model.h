#pragma once

// A list of the distributed file store's entries of the current folder for
// the storage page: mode 0 lists files ("dfsFileFilterModel"), mode 1
// folders ("dfsDirFilterModel"). This form is the empty list with the node
// and mode it was made with; its rows come with the storage page's work.

#include <QObject>

#include "utils/variant_model.h"

class OstrelNode;

class DfsFileFilterModel : public VariantModel {
    Q_OBJECT
    Q_PROPERTY(int mode READ mode CONSTANT)

public:
    DfsFileFilterModel(OstrelNode* node, int mode, QObject* parent = nullptr);

    OstrelNode* node() const { return m_node; }
    int mode() const { return m_mode; }

private:
    OstrelNode* m_node;
    int m_mode;
};
