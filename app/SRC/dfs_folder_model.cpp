/*
 * Builds a list model whose rows carry name and path.
 */
#include "SRC/dfs_folder_model.h"

DfsFolderModel::DfsFolderModel(OstrelNode* node, QObject* parent)
    : VariantModel(parent, {"name", "path"}), m_node(node) {}
