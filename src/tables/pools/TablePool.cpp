/*
 * Counts a table's row lines into rowCount, adding on repeated calls and storing no cells.
 */
#include "tables/pools/TablePool.h"

namespace Veyrun::Tables {

void MinimalPool::AddData(const TableLines& lines) {
  VEYRUN_HOTFIX(&MinimalPool::AddData, this, lines);
  ForEachRowLine(lines, [this](const RowCells&) { ++rowCount; });
}

}  // namespace Veyrun::Tables
