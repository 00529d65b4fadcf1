/*
 * Turns the text of one cell into a typed value and keeps nothing between calls. Scalars go
 * through a switch on the column kind. Number lists try a quick pass first and fall back to a
 * general one, string lists use the general one directly, and the three record lists are parsed by
 * their own types and then checked against the cap. A false return comes with a reason for the
 * caller to report, and a list output may by then be partly filled.
 */
#include "tables/reader/TableLayout.h"

#include <algorithm>

#include "base/NumberParse.h"
#include "base/TextScan.h"

namespace Veyrun::Tables {
namespace {

std::string TooManyItems() { return "more than " + std::to_string(kMaxListItems) + " list items"; }

}  // namespace

// `out` carries no type, so it must point at what `kind` names: an int32_t for Int32, a
// std::string for both text kinds, a bool for the flags. Nothing checks the cast.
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
    // For this kind and FlagTrue any other text is plain false, not an error: "true" or "" gives
    // false. FlagInt instead fails on a cell that does not parse, and reads 2 as false.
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

// Marks combine as bits and match the exact text: kZeroCell takes "0" but not "00" or "0.0".
bool IsNoValue(uint8_t marks, std::string_view cell) {
  return ((marks & kEmptyCell) && cell.empty()) || ((marks & kZeroCell) && cell == "0") ||
         ((marks & kNullCell) && cell == "null") || ((marks & kZeroHashZero) && cell == "0#0") ||
         ((marks & kZeroBarZero) && cell == "0|0");
}

// "1##2" at '#' gives "1", "", "2", or two pieces with `skipEmpty`. The pieces are views into the
// cell's text and must not outlive it.
bool SplitList(std::string_view cell, char sep, bool skipEmpty, std::vector<std::string_view>& pieces,
               std::string& reason) {
  pieces.clear();
  if (cell.empty() && skipEmpty) return true;
  while (true) {
    size_t at = TextScan::Find(cell, sep);
    std::string_view piece = cell.substr(0, at);
    if (!piece.empty() || !skipEmpty) {
      // Tested before the push, so exactly kMaxListItems pieces still pass.
      if (pieces.size() == kMaxListItems) {
        reason = TooManyItems();
        return false;
      }
      pieces.push_back(piece);
    }
    if (at == std::string_view::npos) return true;
    cell.remove_prefix(at + 1);
  }
}

namespace {

// Calls `take(piece)` for each piece SplitList would give, after the same size check, having
// reserved `out` for them; false when the check or a piece fails.
template <class E, class Take>
bool EachPiece(std::string_view cell, char sep, bool skipEmpty, std::vector<E>& out, std::string& reason, Take take) {
  out.clear();
  if (cell.empty() && skipEmpty) return true;
  // An upper bound: "1##2" counts 3 even when the empty piece will be dropped, so a count within
  // the cap needs no second look.
  size_t pieces = TextScan::Count(cell, sep) + 1;
  if (pieces > kMaxListItems) {
    // Rare: only the kept pieces count.
    if (skipEmpty) {
      pieces = 0;
      for (size_t start = 0;;) {
        const size_t at = TextScan::Find(cell, sep, start);
        // Adds 1 only when the piece ends past its start, that is, when it is not empty.
        pieces += (at == std::string_view::npos ? cell.size() : at) > start;
        if (at == std::string_view::npos) break;
        start = at + 1;
      }
    }
    if (pieces > kMaxListItems) {
      reason = TooManyItems();
      return false;
    }
  }
  out.reserve(pieces);
  for (size_t start = 0;;) {
    const size_t at = TextScan::Find(cell, sep, start);
    const std::string_view piece =
        cell.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if ((!piece.empty() || !skipEmpty) && !take(piece)) return false;
    if (at == std::string_view::npos) return true;
    start = at + 1;
  }
}

// The common cell in one pass: plain numbers between the separators, read onto the stack and
// handed over with one allocation. False at anything else (an empty piece that counts, too many
// pieces…): the general read then takes the cell, and gives the same list for these.
template <class E, bool (*PlainAt)(const char*&, const char*, E&)>
bool PlainNumbers(std::string_view cell, char sep, bool skipEmpty, std::vector<E>& out) {
  // A 33rd number makes the pass give up, and the general read then starts the cell afresh.
  constexpr size_t kLocal = 32;
  E local[kLocal];
  size_t n = 0;
  const char* p = cell.data();
  const char* const end = p + cell.size();
  while (p != end) {
    if (*p == sep) {
      if (!skipEmpty) return false;
      ++p;
      continue;
    }
    // The size test must come first: it keeps `local[n++]` from being reached when the array is
    // full.
    if (n == kLocal || !PlainAt(p, end, local[n++])) return false;
    if (p != end) {
      if (*p != sep) return false;
      // A trailing separator, as in "1#2#", leaves an empty last piece that the loop would end
      // without seeing.
      if (++p == end && !skipEmpty) return false;
    }
  }
  // `out` is first touched here, so a false return leaves it as it was.
  out.assign(local, local + n);
  return true;
}

template <class E, bool (*Parse)(std::string_view, E&, std::string*), bool (*PlainAt)(const char*&, const char*, E&)>
bool NumberList(std::string_view cell, char sep, bool skipEmpty, std::vector<E>& out, std::string& reason) {
  // An empty cell must bypass the quick pass, which would return an empty list even where
  // `skipEmpty` is false and the one empty piece has to reach `Parse`.
  if (!cell.empty() && PlainNumbers<E, PlainAt>(cell, sep, skipEmpty, out)) return true;
  return EachPiece(cell, sep, skipEmpty, out, reason, [&](std::string_view piece) {
    E value{};
    if (!Parse(piece, value, &reason)) return false;
    out.push_back(value);
    return true;
  });
}

// The grammar readers fill the list directly; the cap applies to what they produced.
template <class T>
bool Capped(bool ok, std::vector<T>& out, std::string& reason) {
  // A failed parse keeps the reason its reader gave; the cap is looked at only after a good one.
  if (!ok) return false;
  if (out.size() > kMaxListItems) {
    reason = TooManyItems();
    return false;
  }
  return true;
}

}  // namespace

bool ReadList(std::string_view cell, char sep, bool skipEmpty, std::vector<int32_t>& out, std::string& reason) {
  return NumberList<int32_t, NumberParse::Int32, NumberParse::PlainWholeAt<int32_t>>(cell, sep, skipEmpty, out, reason);
}
bool ReadList(std::string_view cell, char sep, bool skipEmpty, std::vector<int64_t>& out, std::string& reason) {
  return NumberList<int64_t, NumberParse::Int64, NumberParse::PlainWholeAt<int64_t>>(cell, sep, skipEmpty, out, reason);
}
bool ReadList(std::string_view cell, char sep, bool skipEmpty, std::vector<float>& out, std::string& reason) {
  return NumberList<float, NumberParse::Float, NumberParse::PlainDecimalAt<float>>(cell, sep, skipEmpty, out, reason);
}
bool ReadList(std::string_view cell, char sep, bool skipEmpty, std::vector<double>& out, std::string& reason) {
  return NumberList<double, NumberParse::Double, NumberParse::PlainDecimalAt<double>>(cell, sep, skipEmpty, out,
                                                                                      reason);
}
bool ReadList(std::string_view cell, char sep, bool skipEmpty, std::vector<std::string>& out, std::string& reason) {
  // Taking a piece cannot fail here, so only the cap can. Each piece is copied, so the list does
  // not depend on the cell's text.
  return EachPiece(cell, sep, skipEmpty, out, reason, [&](std::string_view piece) {
    out.emplace_back(piece);
    return true;
  });
}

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
