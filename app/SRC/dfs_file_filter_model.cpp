#include "SRC/dfs_file_filter_model.h"

DfsFileFilterModel::DfsFileFilterModel(OstrelNode* node, int mode, QObject* parent)
    : VariantModel(parent, {"fileId", "name", "folder", "size", "lastModified", "state"}), m_node(node), m_mode(mode) {}
