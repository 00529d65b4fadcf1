#pragma once
// The declarative form of a row record: which cell fills which member, as what kind, and when.
// A pool reads each row line through its row's layout; irregular columns are named hooks.
//
//   const TableLayout<StaticCommonVo>& StaticCommonVo::Layout() {
//     static const TableLayout<StaticCommonVo> layout = TableLayout<StaticCommonVo>()
//         .Int32(0, &StaticCommonVo::id)
//         .Text(5, &StaticCommonVo::desc);
//     return layout;
//   }
//
// Every column is required unless `WhenMoreThan(k)` says it is read only when the line has more
// than k cells (its member keeps its default otherwise). `NoValue(...)` names the cells that
// stand for "no value" (the member keeps its default). A cell that does not parse, or a missing
// required cell, is a data error: the row is skipped and the problem reported with its line
// and column. Defaults are the members' own initialisers.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/NumberParse.h"
#include "core/DropVo.h"
#include "tables/hero/AttributeVo.h"
#include "tables/reader/TableText.h"

namespace Veyrun::Tables {

enum class CellKind : uint8_t {
  Int32,
  Int64,
  Float,  // straight to single precision
  Double,
  Text,           // as written
  TextNullEmpty,  // as written, "null" read as ""
  FlagOne,        // true when the cell is exactly "1"
  FlagTrue,       // true when the cell is exactly "TRUE"
  FlagInt,        // a whole number; true when it is 1
  Rewards,        // reward string
  Attributes,     // attribute-list cell
  Bonuses,        // guardian-star bonus cell
  List,           // items separated by one character, of the element kind of the member
  NotRead,        // a column the record never looks at
};

// Cells that stand for "no value".
enum NoValueMark : uint8_t {
  kNoMark = 0,
  kEmptyCell = 1 << 0,     // ""
  kZeroCell = 1 << 1,      // "0"
  kNullCell = 1 << 2,      // "null"
  kZeroHashZero = 1 << 3,  // "0#0"
  kZeroBarZero = 1 << 4,   // "0|0"
};

// Caps on what one cell may hold.
inline constexpr size_t kMaxListItems = 10000;

// Non-template cell readers: false with the reason on a data error.
bool ReadScalar(CellKind kind, std::string_view cell, void* out, std::string& reason);
bool ReadRewards(std::string_view cell, std::vector<DropVo>& out, std::string& reason);
bool ReadAttributes(std::string_view cell, std::vector<AttributeVo>& out, std::string& reason);
bool ReadBonuses(std::string_view cell, std::vector<ExtraAttributeVo>& out, std::string& reason);
bool IsNoValue(uint8_t marks, std::string_view cell);
// Splits at `sep`; empty pieces are dropped when `skipEmpty`. False past kMaxListItems.
bool SplitList(std::string_view cell, char sep, bool skipEmpty, std::vector<std::string_view>& pieces,
               std::string& reason);
// A list cell read in place into `out`, reserved once: the pieces SplitList gives, each read as
// the element kind. False past kMaxListItems or at the first piece that does not parse.
bool ReadList(std::string_view cell, char sep, bool skipEmpty, std::vector<int32_t>& out, std::string& reason);
bool ReadList(std::string_view cell, char sep, bool skipEmpty, std::vector<int64_t>& out, std::string& reason);
bool ReadList(std::string_view cell, char sep, bool skipEmpty, std::vector<float>& out, std::string& reason);
bool ReadList(std::string_view cell, char sep, bool skipEmpty, std::vector<double>& out, std::string& reason);
bool ReadList(std::string_view cell, char sep, bool skipEmpty, std::vector<std::string>& out, std::string& reason);

template <class Row>
class TableLayout {
 public:
  using Hook = bool (*)(Row& row, const RowCells& cells);

  template <class T>
  using M = T Row::*;
  using Member = std::variant<std::monostate, M<int32_t>, M<int64_t>, M<float>, M<double>, M<bool>, M<std::string>,
                              M<std::vector<DropVo>>, M<std::vector<AttributeVo>>, M<std::vector<ExtraAttributeVo>>,
                              M<std::vector<int32_t>>, M<std::vector<int64_t>>, M<std::vector<float>>,
                              M<std::vector<double>>, M<std::vector<std::string>>>;

  struct Column {
    int32_t cell = 0;
    CellKind kind = CellKind::NotRead;
    Member member;
    int32_t readWhenMoreThan = -1;  // -1: required
    uint8_t noValue = kNoMark;
    char sep = '#';
    bool skipEmpty = true;
  };
  struct NamedHook {
    const char* name;
    Hook run;
  };

  TableLayout& Int32(int32_t cell, M<int32_t> m) { return Add(cell, CellKind::Int32, m); }
  TableLayout& Int64(int32_t cell, M<int64_t> m) { return Add(cell, CellKind::Int64, m); }
  TableLayout& Float(int32_t cell, M<float> m) { return Add(cell, CellKind::Float, m); }
  TableLayout& Double(int32_t cell, M<double> m) { return Add(cell, CellKind::Double, m); }
  TableLayout& Text(int32_t cell, M<std::string> m) { return Add(cell, CellKind::Text, m); }
  TableLayout& TextNullEmpty(int32_t cell, M<std::string> m) { return Add(cell, CellKind::TextNullEmpty, m); }
  TableLayout& FlagOne(int32_t cell, M<bool> m) { return Add(cell, CellKind::FlagOne, m); }
  TableLayout& FlagTrue(int32_t cell, M<bool> m) { return Add(cell, CellKind::FlagTrue, m); }
  TableLayout& FlagInt(int32_t cell, M<bool> m) { return Add(cell, CellKind::FlagInt, m); }
  TableLayout& Rewards(int32_t cell, M<std::vector<DropVo>> m) { return Add(cell, CellKind::Rewards, m); }
  TableLayout& Attributes(int32_t cell, M<std::vector<AttributeVo>> m) { return Add(cell, CellKind::Attributes, m); }
  TableLayout& Bonuses(int32_t cell, M<std::vector<ExtraAttributeVo>> m) { return Add(cell, CellKind::Bonuses, m); }
  template <class T>
  TableLayout& List(int32_t cell, M<std::vector<T>> m, char sep, bool skipEmpty) {
    Add(cell, CellKind::List, m);
    columns_.back().sep = sep;
    columns_.back().skipEmpty = skipEmpty;
    return *this;
  }
  TableLayout& NotRead(int32_t cell) { return Add(cell, CellKind::NotRead, std::monostate{}); }

  // Modifiers of the column added last.
  TableLayout& WhenMoreThan(int32_t k) {
    columns_.back().readWhenMoreThan = k;
    return *this;
  }
  TableLayout& NoValue(uint8_t marks) {
    columns_.back().noValue = marks;
    return *this;
  }

  // Runs after the columns, in the order added; false skips the row (the hook reports why).
  TableLayout& With(const char* name, Hook run) {
    hooks_.push_back({name, run});
    return *this;
  }

  const std::vector<Column>& columns() const { return columns_; }
  const std::vector<NamedHook>& hooks() const { return hooks_; }

  // False (reported) on a data error; `row` is then unspecified.
  bool Read(Row& row, const RowCells& cells) const {
    std::string reason;
    for (const Column& c : columns_) {
      if (c.kind == CellKind::NotRead) continue;
      if (c.readWhenMoreThan >= 0 && static_cast<int32_t>(cells.size()) <= c.readWhenMoreThan) continue;
      if (!cells.Need(c.cell)) return false;
      std::string_view cell = cells[c.cell];
      if (c.noValue != kNoMark && IsNoValue(c.noValue, cell)) continue;
      if (!ReadColumn(c, row, cell, reason)) {
        cells.Error(c.cell, std::move(reason));
        return false;
      }
    }
    for (const NamedHook& h : hooks_)
      if (!h.run(row, cells)) return false;
    return true;
  }

 private:
  template <class P>
  TableLayout& Add(int32_t cell, CellKind kind, P member) {
    Column c;
    c.cell = cell;
    c.kind = kind;
    c.member = member;
    columns_.push_back(c);
    return *this;
  }

  static bool ReadColumn(const Column& c, Row& row, std::string_view cell, std::string& reason) {
    return std::visit(
        [&](auto m) -> bool {
          using P = decltype(m);
          if constexpr (std::is_same_v<P, std::monostate>) {
            return true;
          } else {
            auto& field = row.*m;
            using T = std::remove_reference_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::vector<DropVo>>) {
              return ReadRewards(cell, field, reason);
            } else if constexpr (std::is_same_v<T, std::vector<AttributeVo>>) {
              return ReadAttributes(cell, field, reason);
            } else if constexpr (std::is_same_v<T, std::vector<ExtraAttributeVo>>) {
              return ReadBonuses(cell, field, reason);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>> ||
                                 std::is_same_v<T, std::vector<int32_t>> || std::is_same_v<T, std::vector<int64_t>> ||
                                 std::is_same_v<T, std::vector<float>> || std::is_same_v<T, std::vector<double>>) {
              return ReadList(cell, c.sep, c.skipEmpty, field, reason);
            } else if constexpr (std::is_same_v<T, int32_t>) {
              // A number member has one kind: read it here, plain numbers without a call.
              return NumberParse::Int32(cell, field, &reason);
            } else if constexpr (std::is_same_v<T, int64_t>) {
              return NumberParse::Int64(cell, field, &reason);
            } else if constexpr (std::is_same_v<T, float>) {
              return NumberParse::Float(cell, field, &reason);
            } else if constexpr (std::is_same_v<T, double>) {
              return NumberParse::Double(cell, field, &reason);
            } else {
              return ReadScalar(c.kind, cell, &field, reason);
            }
          }
        },
        c.member);
  }

  std::vector<Column> columns_;
  std::vector<NamedHook> hooks_;
};

}  // namespace Veyrun::Tables
