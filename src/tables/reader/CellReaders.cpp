/*
 * Turns the text of single table cells into numbers, pairs, lists and maps. SplitCell does the
 * cutting for most readers; the Lenient ones put 0 for a bad number, while the Read ones return
 * false with a reason or report the error on the cell.
 */
#include "tables/reader/CellReaders.h"

#include "base/NumberParse.h"
#include "tables/reader/TableLayout.h"

namespace Veyrun::Tables {

// The pieces are views into `text` and live no longer than it does. "1##2" cut at '#' gives "1",
// "", "2", or "1", "2" with skipEmpty. Without skipEmpty there is at least one piece, even for
// empty text, and callers rely on that when they read piece 0 unchecked.
std::vector<std::string_view> SplitCell(std::string_view text, char sep, bool skipEmpty) {
  std::vector<std::string_view> pieces;
  if (text.empty() && skipEmpty) return pieces;
  for (;;) {
    size_t at = text.find(sep);
    std::string_view piece = text.substr(0, at);
    if (!piece.empty() || !skipEmpty) pieces.push_back(piece);
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

int32_t LenientInt32(std::string_view text) {
  int32_t value = 0;
  return NumberParse::Int32(text, value) ? value : 0;
}

float LenientFloat(std::string_view text) {
  float value = 0;
  return NumberParse::Float(text, value) ? value : 0.0f;
}

// A bad piece keeps its place as 0: "3,x,5" gives 3, 0, 5. Empty text gives one entry, not an
// empty list.
std::vector<int32_t> LenientIntList(std::string_view text, char sep) {
  std::vector<int32_t> values;
  for (std::string_view piece : SplitCell(text, sep, false)) values.push_back(LenientInt32(piece));
  return values;
}

namespace {

bool Int(std::string_view piece, const char* what, int32_t& out, std::string& reason) {
  std::string why;
  if (NumberParse::Int32(piece, out, &why)) return true;
  reason = std::string(what) + " \"" + std::string(piece) + "\": " + why;
  return false;
}

}  // namespace

// `out` is written only when both numbers parse. Pieces after the second are ignored, so "3|4|9"
// reads as 3 and 4.
bool ReadPair(std::string_view text, char sep, IntPair& out, std::string& reason) {
  std::vector<std::string_view> p = SplitCell(text, sep, false);
  if (p.size() < 2) {
    reason = "\"" + std::string(text) + "\" needs two numbers joined by \"" + std::string(1, sep) + "\"";
    return false;
  }
  IntPair pair;
  if (!Int(p[0], "first number", pair.x, reason) || !Int(p[1], "second number", pair.y, reason)) return false;
  out = pair;
  return true;
}

// Integer division drops the fraction towards zero: 95 gives 2, and -31 gives 0 just as 31 does.
int32_t MapCellX(int32_t realX) { return realX / 32; }

// |realY / 41.77| stays far inside the int range.
int32_t MapCellY(int32_t realY) { return static_cast<int32_t>(static_cast<float>(realY) / 41.7728f); }

// Writes straight into the outputs, so realX may already have changed when realY fails; use
// neither after false.
bool ReadRealPos(const RowCells& cells, int32_t column, int32_t& realX, int32_t& realY) {
  if (!cells.Need(column)) return false;
  std::string_view cell = cells[column];
  size_t bar = cell.find('|');
  if (bar == std::string_view::npos) {
    cells.Error(column, "needs real x|real y");
    return false;
  }
  std::string_view second = cell.substr(bar + 1);
  // Cuts at a further bar if there is one: "10|20|5" gives 10 and 20.
  second = second.substr(0, second.find('|'));
  std::string reason;
  if (!NumberParse::Int32(cell.substr(0, bar), realX, &reason) || !NumberParse::Int32(second, realY, &reason)) {
    cells.Error(column, reason);
    return false;
  }
  return true;
}

// Empty entries are skipped, so "1|2|3##4|5|6" gives two triples and empty text succeeds with
// none. `out` is replaced only on success.
bool ReadTriples(std::string_view text, std::vector<IntTriple>& out, std::string& reason) {
  std::vector<IntTriple> triples;
  for (std::string_view entry : SplitCell(text, '#', true)) {
    std::vector<std::string_view> p = SplitCell(entry, '|', false);
    IntTriple t;
    if (p.size() != 3) {
      reason = "entry \"" + std::string(entry) + "\" needs three numbers joined by \"|\"";
      return false;
    }
    if (!Int(p[0], "first number", t.a, reason) || !Int(p[1], "second number", t.b, reason) ||
        !Int(p[2], "third number", t.c, reason))
      return false;
    // Tested before the append, so exactly kMaxListItems entries still pass.
    if (triples.size() == kMaxListItems) {
      reason = "more than " + std::to_string(kMaxListItems) + " entries";
      return false;
    }
    triples.push_back(t);
  }
  out = std::move(triples);
  return true;
}

// Only the parts present are written: "2@a" sets kind and first and leaves second alone, and empty
// text leaves all three as the caller set them.
bool ReadTalkCell(std::string_view text, int32_t& kind, std::string& first, std::string& second, std::string& reason) {
  if (text.empty()) return true;
  std::vector<std::string_view> p = SplitCell(text, '@', false);
  if (!Int(p[0], "talk kind", kind, reason)) return false;
  if (p.size() > 1) first = p[1];
  if (p.size() > 2) second = p[2];
  return true;
}

// "7#a|5#b|6" gives code 7 and params a=5, b=6. Empty parts are kept, so a trailing '#' fails for
// want of a value. Both outputs stay untouched until the whole cell has parsed.
bool ReadPacketCell(std::string_view text, int32_t& code, std::map<std::string, int32_t>& params, std::string& reason) {
  std::vector<std::string_view> parts = SplitCell(text, '#', false);
  int32_t pktId = 0;
  if (!Int(parts[0], "request code", pktId, reason)) return false;
  std::map<std::string, int32_t> values;
  for (size_t i = 1; i < parts.size(); ++i) {
    std::vector<std::string_view> kv = SplitCell(parts[i], '|', false);
    if (kv.size() < 2) {
      reason = "packet key \"" + std::string(parts[i]) + "\" needs a value after \"|\"";
      return false;
    }
    int32_t value = 0;
    if (!Int(kv[1], "packet value", value, reason)) return false;
    // emplace does not overwrite an existing key, so its flag reveals a repeat.
    if (!values.emplace(std::string(kv[0]), value).second) {
      reason = "packet key \"" + std::string(kv[0]) + "\" given twice";
      return false;
    }
  }
  code = pktId;
  params = std::move(values);
  return true;
}

}  // namespace Veyrun::Tables
