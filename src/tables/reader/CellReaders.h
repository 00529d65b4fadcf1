#pragma once
// Cell forms that the layouts' own kinds do not cover, as named hooks of a row's layout:
// lenient numbers (a cell that is no number reads as 0), integer pairs and triples, and the
// request-code cells of the guide tables ("code#key|value#…"). Each hook reads one column and
// reports a bad cell on the row, like the layout's own kinds.
//
//   .With("step", Tables::LenientInt<StaticGuideStepVo, &StaticGuideStepVo::step, 1>)

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tables/reader/TableText.h"

namespace Veyrun::Tables {

// Two integers of one cell, x first.
struct IntPair {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const IntPair&) const = default;
};

// Three integers of one cell.
struct IntTriple {
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  bool operator==(const IntTriple&) const = default;
};

// The pieces of `text` split at `sep`; empty pieces are dropped when `skipEmpty`.
std::vector<std::string_view> SplitCell(std::string_view text, char sep, bool skipEmpty);

// A whole number, or 0 when the text is none.
int32_t LenientInt32(std::string_view text);
// A decimal, or 0 when the text is none.
float LenientFloat(std::string_view text);
// Every piece as LenientInt32, empty pieces included.
std::vector<int32_t> LenientIntList(std::string_view text, char sep);

// False with the reason unless `text` holds at least two integers joined by `sep`.
bool ReadPair(std::string_view text, char sep, IntPair& out, std::string& reason);
// Entries joined by '#', each three integers joined by '|'; empty entries skipped.
bool ReadTriples(std::string_view text, std::vector<IntTriple>& out, std::string& reason);
// "kind@first" or "kind@first@second" (a talk kind and one or two lines); an empty text keeps
// the outputs as they are.
bool ReadTalkCell(std::string_view text, int32_t& kind, std::string& first, std::string& second, std::string& reason);
// "code#key|value#key|value…": the request code, then every key once with its value.
bool ReadPacketCell(std::string_view text, int32_t& code, std::map<std::string, int32_t>& params, std::string& reason);

// The map cell of a real point on a walkable map: x = realX / 32 and y = realY / 41.7728 in single
// precision, both truncated toward zero (41.7728 is 32 times the depth factor of the maps' rows).
int32_t MapCellX(int32_t realX);
int32_t MapCellY(int32_t realY);
// Cell `column` is "realX|realY" (fields after the second are ignored); false, reported, otherwise.
bool ReadRealPos(const RowCells& cells, int32_t column, int32_t& realX, int32_t& realY);

// A position cell into the members `realX`, `realY` and their map cell `x`, `y`.
template <class Row, int32_t Cell>
bool RealPoint(Row& row, const RowCells& cells) {
  if (!ReadRealPos(cells, Cell, row.realX, row.realY)) return false;
  row.x = MapCellX(row.realX);
  row.y = MapCellY(row.realY);
  return true;
}

// A lenient whole number (`int32_t` member) or decimal (`float` member) from `Cell`.
template <class Row, auto Member, int32_t Cell>
bool Lenient(Row& row, const RowCells& cells) {
  if (!cells.Need(Cell)) return false;
  auto& field = row.*Member;
  using T = std::remove_reference_t<decltype(field)>;
  if constexpr (std::is_same_v<T, float>) {
    field = LenientFloat(cells[Cell]);
  } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
    field = LenientIntList(cells[Cell], '#');
  } else {
    static_assert(std::is_same_v<T, int32_t>);
    field = LenientInt32(cells[Cell]);
  }
  return true;
}

// An `IntPair` member from `Cell`, its two numbers joined by `Sep`. An empty cell keeps the
// default when `EmptyKeeps`.
template <class Row, auto Member, int32_t Cell, char Sep, bool EmptyKeeps = false>
bool Pair(Row& row, const RowCells& cells) {
  if (!cells.Need(Cell)) return false;
  if (EmptyKeeps && cells[Cell].empty()) return true;
  std::string reason;
  if (ReadPair(cells[Cell], Sep, row.*Member, reason)) return true;
  cells.Error(Cell, std::move(reason));
  return false;
}

// Two `int32_t` members from `Cell`, its first two numbers joined by `Sep`.
template <class Row, auto First, auto Second, int32_t Cell, char Sep = '|'>
bool PairInto(Row& row, const RowCells& cells) {
  if (!cells.Need(Cell)) return false;
  std::string reason;
  IntPair pair;
  if (!ReadPair(cells[Cell], Sep, pair, reason)) {
    cells.Error(Cell, std::move(reason));
    return false;
  }
  row.*First = pair.x;
  row.*Second = pair.y;
  return true;
}

// A list of `IntTriple` from `Cell`; an empty cell keeps what the member holds.
template <class Row, auto Member, int32_t Cell>
bool Triples(Row& row, const RowCells& cells) {
  if (!cells.Need(Cell)) return false;
  if (cells[Cell].empty()) return true;
  std::string reason;
  if (ReadTriples(cells[Cell], row.*Member, reason)) return true;
  cells.Error(Cell, std::move(reason));
  return false;
}

}  // namespace Veyrun::Tables
