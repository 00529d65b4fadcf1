#pragma once
// The band lookups of the point and level tables. A value in no band gives the table's last
// row; an empty table has no row to give: null, and one log line per pool.

#include <cstdint>
#include <vector>

namespace Veyrun::Tables {

// "<what>: the table has no rows", once per `logged` flag.
void LogEmptyBandTable(bool& logged, const char* what);

// Rows ascending by the start member: row i when start(i) <= total < start(i + 1); else the last.
template <class Row, class Start>
const Row* BandByStart(const std::vector<Row>& rows, Start Row::*start, Start total, bool& logged, const char* what) {
  if (rows.empty()) {
    LogEmptyBandTable(logged, what);
    return nullptr;
  }
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    if (rows[i].*start <= total && total < rows[i + 1].*start) return &rows[i];
  return &rows.back();
}

// The first row with start <= value <= end; else the last.
template <class Row, class Bound>
const Row* BandByRange(const std::vector<Row>& rows, Bound Row::*start, Bound Row::*end, Bound value, bool& logged,
                       const char* what) {
  if (rows.empty()) {
    LogEmptyBandTable(logged, what);
    return nullptr;
  }
  for (const Row& row : rows)
    if (row.*start <= value && value <= row.*end) return &row;
  return &rows.back();
}

}  // namespace Veyrun::Tables
