#pragma once

// The row form of a catalogue row: an absent prev_file_id or folder has no
// cell, so the column is stored as NULL. Include this wherever a Dfs::DirRow
// becomes a DbRow; it pulls in Boost.JSON.

#include "dfs/dir_row.h"
#include "utils/dbrow_convert.h"

template <>
DbRow DbConnector::to_row<Dfs::DirRow>(const Dfs::DirRow& row);
