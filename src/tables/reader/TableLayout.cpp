#include "tables/reader/TableLayout.h"

#include "base/NumberParse.h"

namespace Veyrun::Tables {

bool ReadScalar(CellKind kind, std::string_view cell, void* out, std::string& reason) {
  switch (kind) {
    case CellKind::Int32: return NumberParse::Int32(cell, *static_cast<int32_t*>(out), &reason);
    case CellKind::Int64: return NumberParse::Int64(cell, *static_cast<int64_t*>(out), &reason);
    case CellKind::Float: return NumberParse::Float(cell, *static_cast<float*>(out), &reason);
    case CellKind::Double: return NumberParse::Double(cell, *static_cast<double*>(out), &reason);
    case CellKind::Text: static_cast<std::string*>(out)->assign(cell); return true;
    case CellKind::TextNullEmpty:
      static_cast<std::string*>(out)->assign(cell == "null" ? std::string_view() : cell);
      return true;
    case CellKind::FlagOne: *static_cast<bool*>(out) = cell == "1"; return true;
    case CellKind::FlagTrue: *static_cast<bool*>(out) = cell == "TRUE"; return true;
    case CellKind::FlagInt: {
      int32_t value = 0;
      if (!NumberParse::Int32(cell, value, &reason)) return false;
      *static_cast<bool*>(out) = value == 1;
      return true;
    }
    default: reason = "column kind without a scalar reader"; return false;
  }
}

std::vector<std::string_view>& ListScratch() {
  thread_local std::vector<std::string_view> pieces;
  return pieces;
}

bool IsNoValue(uint8_t marks, std::string_view cell) {
  return ((marks & kEmptyCell) && cell.empty()) || ((marks & kZeroCell) && cell == "0") ||
         ((marks & kNullCell) && cell == "null") || ((marks & kZeroHashZero) && cell == "0#0") ||
         ((marks & kZeroBarZero) && cell == "0|0");
}

bool SplitList(std::string_view cell, char sep, bool skipEmpty, std::vector<std::string_view>& pieces,
               std::string& reason) {
  pieces.clear();
  if (cell.empty() && skipEmpty) return true;
  while (true) {
    size_t at = cell.find(sep);
    std::string_view piece = cell.substr(0, at);
    if (!piece.empty() || !skipEmpty) {
      if (pieces.size() == kMaxListItems) {
        reason = "more than " + std::to_string(kMaxListItems) + " list items";
        return false;
      }
      pieces.push_back(piece);
    }
    if (at == std::string_view::npos) return true;
    cell.remove_prefix(at + 1);
  }
}

namespace {

// The grammar readers fill the list directly; the cap applies to what they produced.
template <class T>
bool Capped(bool ok, std::vector<T>& out, std::string& reason) {
  if (!ok) return false;
  if (out.size() > kMaxListItems) {
    reason = "more than " + std::to_string(kMaxListItems) + " list items";
    return false;
  }
  return true;
}

}  // namespace

bool ReadRewards(std::string_view cell, std::vector<DropVo>& out, std::string& reason) {
  out.clear();
  return Capped(DropVo::TryGetList(cell, out, &reason), out, reason);
}

bool ReadAttributes(std::string_view cell, std::vector<AttributeVo>& out, std::string& reason) {
  out.clear();
  return Capped(AttributeVo::TryGetList(cell, out, &reason), out, reason);
}

bool ReadBonuses(std::string_view cell, std::vector<ExtraAttributeVo>& out, std::string& reason) {
  out.clear();
  return Capped(ExtraAttributeVo::TryGetList(cell, out, &reason), out, reason);
}

}  // namespace Veyrun::Tables
