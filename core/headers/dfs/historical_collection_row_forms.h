#pragma once

// The row form of a history row: numbers as decimal text, the signature as
// standard base64 with padding, an absent prev_id without a cell (NULL).
// Include this wherever a HistoricalCollectionRow becomes a DbRow; it pulls
// in Boost.JSON.

#include "dfs/historical_collection_row.h"
#include "utils/dbrow_convert.h"

template <>
DbRow DbConnector::to_row<HistoricalCollectionRow>(const HistoricalCollectionRow& row);
