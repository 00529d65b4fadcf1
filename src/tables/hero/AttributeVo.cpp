/*
 * Turns attribute and level-bonus cells into lists of entries, and converts single attributes from
 * and to JSON. TryGetList first tries a fast pass over plain numbers on the stack, and on anything
 * unusual lets the general reader split the cell and report a reason. GetList is the lenient way
 * in: it logs and skips a bad entry where TryGetList fails the cell. The general and lenient
 * readers share TryParse, which handles one entry and writes its result only on success.
 */
#include "tables/hero/AttributeVo.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "base/TextScan.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Entries reserved ahead at most: longer lists grow as they are read.
constexpr size_t kMaxReserve = 4096;

// The common cell in one pass: entries of plain numbers, "#" between them, read onto the stack
// and handed over with one allocation. `entry(p, end, vo)` reads one entry up to the "#" or the
// end; `skipZero` drops entries that are exactly "0". False, with `out` untouched, at anything
// else: the general read then takes the cell (and gives the same entries for these).
template <class T, class Entry>
bool PlainList(std::string_view str, std::vector<T>& out, bool skipZero, Entry entry) {
  // A cell with a 17th entry fails the fast pass as a whole and is read again from the start by
  // TryList.
  constexpr size_t kLocal = 16;
  // Entries are built in raw bytes and never destroyed, which is only sound for types without a
  // destructor of their own.
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  // Raw room for the entries, so the list costs no constructor runs before it is read.
  alignas(T) unsigned char room[sizeof(T) * kLocal];
  // The slot count rises as an entry is constructed, before its parsing has succeeded. That does
  // no harm, since a failed entry abandons the whole pass.
  T* local = reinterpret_cast<T*>(room);
  size_t n = 0;
  const bool plain = TextScan::EachEntry(str, skipZero, [&](const char*& p, const char* end) {
    return n < kLocal && entry(p, end, *new (local + n++) T);
  });
  if (!plain) return false;
  // Appends behind whatever the list already holds, as TryList does.
  out.insert(out.end(), local, local + n);
  return true;
}

// "code|value" or "code|value|perLevel".
bool PlainAttribute(const char*& p, const char* end, AttributeVo& vo) {
  // The cursor p moves through the entry, and each test against end comes before the read it
  // guards. "5|12.5|3" gives code 5, value 12.5 and per-level value 3.
  if (!NumberParse::PlainWholeAt(p, end, vo.attLogic) || p == end || *p++ != '|' ||
      !NumberParse::PlainDecimalAt(p, end, vo.attValue))
    return false;
  // Covers the two-field form, where nothing further is read.
  vo.addValue = 0;
  return p == end || *p != '|' || NumberParse::PlainDecimalAt(++p, end, vo.addValue);
}

// "level|code|value".
bool PlainBonus(const char*& p, const char* end, ExtraAttributeVo& vo) {
  // The order of the conditions is the order of the fields, as every step starts where the one
  // before left the cursor.
  return NumberParse::PlainWholeAt(p, end, vo.level) && p != end && *p++ == '|' &&
         NumberParse::PlainWholeAt(p, end, vo.attLogic) && p != end && *p++ == '|' &&
         NumberParse::PlainDecimalAt(p, end, vo.attValue);
}

// The "|" fields of one entry, at most `n` of them looked at.
size_t SplitFields(std::string_view entry, std::string_view* fields, size_t n) {
  // With n = 3, "1|2|3|4" yields "1", "2" and "3" and the rest is ignored. An empty entry still
  // counts as one empty field. The fields are views into the entry and must not outlive its text.
  size_t count = 0;
  size_t start = 0;
  while (count < n) {
    size_t bar = TextScan::Find(entry, '|', start);
    fields[count++] = entry.substr(start, bar == std::string_view::npos ? entry.npos : bar - start);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return count;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Splits at "#" and hands over each piece that `keep` accepts.
template <class T, class Keep>
bool TryList(std::string_view str, std::vector<T>& out, std::string* reason, Keep keep) {
  // One allocation for the whole list, at most one entry per piece.
  out.reserve(out.size() + std::min<size_t>(TextScan::Count(str, '#') + 1, kMaxReserve));
  // Stops at the first bad piece; entries read before it stay in the list although the result is
  // false.
  while (true) {
    size_t hash = TextScan::Find(str, '#');
    std::string_view piece = str.substr(0, hash);
    if (keep(piece)) {
      T vo;
      if (!T::TryParse(piece, vo, reason)) return false;
      out.push_back(vo);
    }
    // Tested after the piece is handled, so the last one, with no "#" behind it, is read too. An
    // empty cell is one empty piece, which both filters drop, and succeeds with nothing added.
    if (hash == std::string_view::npos) return true;
    str.remove_prefix(hash + 1);
  }
}

// A bad piece costs only itself: "1|5#x#2|7" returns two entries and logs one error that quotes
// the whole cell.
template <class T, class Keep>
std::vector<T> LoggedList(const std::string& str, const char* who, Keep keep) {
  std::vector<T> list;
  std::string_view rest = str;
  while (true) {
    size_t hash = rest.find('#');
    std::string_view piece = rest.substr(0, hash);
    if (keep(piece)) {
      T vo;
      std::string reason;
      if (T::TryParse(piece, vo, &reason)) {
        list.push_back(vo);
      } else {
        Engine::Debug::LogError(std::string(who) + ": skipped " + reason + " of " + Quoted(str));
      }
    }
    if (hash == std::string_view::npos) break;
    rest.remove_prefix(hash + 1);
  }
  return list;
}

// Only the exact text "0" stands for no attribute; "0|5" is an ordinary entry with code 0.
bool KeepAttribute(std::string_view piece) { return !piece.empty() && piece != "0"; }
// Here "0" is kept, and then fails in TryParse for want of fields.
bool KeepBonus(std::string_view piece) { return !piece.empty(); }

}  // namespace

// Scales by a percentage: at 50, a value of 200 becomes 100 and a per-level value of 4 becomes 2.
// The code is copied unscaled.
AttributeVo::AttributeVo(const AttributeVo& t_vo, double xiShu)
    : attLogic(t_vo.attLogic), attValue(t_vo.attValue * xiShu / 100), addValue(t_vo.addValue * xiShu / 100) {}

// An empty text leaves the defaults silently; a malformed one is logged and leaves them too.
AttributeVo::AttributeVo(const std::string& str) {
  if (str.empty()) return;
  std::string reason;
  if (!TryParse(str, *this, &reason)) Engine::Debug::LogError("AttributeVo: " + reason);
}

AttributeVo::AttributeVo(const Json& obj) {
  std::string reason;
  if (!TryFromJson(obj, *this, &reason)) Engine::Debug::LogError("AttributeVo: " + reason);
}

bool AttributeVo::TryParse(std::string_view entry, AttributeVo& out, std::string* reason) {
  std::string_view f[3];
  size_t n = SplitFields(entry, f, 3);
  if (n < 2) {
    if (reason) *reason = "attribute entry " + Quoted(entry) + " needs code|value";
    return false;
  }
  // Parsing into a local keeps a half-read entry out of the caller's object.
  AttributeVo vo;
  std::string why;
  // The third field is looked at only if the split found one; otherwise addValue keeps its
  // default.
  if (!NumberParse::Int32(f[0], vo.attLogic, &why) || !NumberParse::Double(f[1], vo.attValue, &why) ||
      (n > 2 && !NumberParse::Double(f[2], vo.addValue, &why))) {
    if (reason) *reason = "attribute entry " + Quoted(entry) + ": " + why;
    return false;
  }
  out = vo;
  return true;
}

// The skipZero flag must agree with KeepAttribute, or the two readers would treat a "0" entry
// differently.
bool AttributeVo::TryGetList(std::string_view str, std::vector<AttributeVo>& out, std::string* reason) {
  return PlainList(str, out, true, PlainAttribute) || TryList(str, out, reason, KeepAttribute);
}

// All three keys are required, unlike the text form with its optional third field. Nothing is
// written until every check has passed.
bool AttributeVo::TryFromJson(const Json& obj, AttributeVo& out, std::string* reason) {
  const auto fail = [&](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  if (!obj.is_object()) return fail("attribute entry is not a JSON object");
  auto a = obj.find("a");
  auto b = obj.find("b");
  auto c = obj.find("c");
  if (a == obj.end() || b == obj.end() || c == obj.end()) return fail("attribute entry lacks \"a\", \"b\" or \"c\"");
  // A code written as 5.0 is a floating-point number in JSON and is refused, even though its value
  // is whole.
  if (!a->is_number_integer()) return fail("attribute \"a\" is not an integer");
  if (!b->is_number() || !c->is_number()) return fail("attribute \"b\" or \"c\" is not a number");
  // A code outside 32 bits is no attribute; values keep what the number says.
  if (a->is_number_unsigned() ? a->get<uint64_t>() > INT32_MAX
                              : (a->get<int64_t>() < INT32_MIN || a->get<int64_t>() > INT32_MAX))
    return fail("attribute \"a\" is out of the 32-bit range");
  // The range test has its own unsigned branch because a huge unsigned number read as signed could
  // wrap; past it, this narrowing loses nothing.
  out.attLogic = static_cast<int32_t>(a->get<int64_t>());
  out.attValue = b->get<double>();
  out.addValue = c->get<double>();
  return true;
}

// Leaves addValue as it was, so a reused object keeps its old per-level value.
void AttributeVo::ParseValue(int32_t al, int64_t av) {
  VEYRUN_HOTFIX(&AttributeVo::ParseValue, this, al, av);
  attLogic = al;
  attValue = static_cast<double>(av);
}

// Writes the same three keys that TryFromJson requires.
Json AttributeVo::GetJsonData() const {
  VEYRUN_HOTFIX(&AttributeVo::GetJsonData, this);
  Json obj = Json::object();
  obj["a"] = attLogic;
  obj["b"] = attValue;
  obj["c"] = addValue;
  return obj;
}

std::vector<AttributeVo> AttributeVo::GetList(const std::string& str) {
  VEYRUN_HOTFIX(&AttributeVo::GetList, str);
  return LoggedList<AttributeVo>(str, "AttributeVo.GetList", KeepAttribute);
}

ExtraAttributeVo::ExtraAttributeVo(const std::string& str) {
  if (str.empty()) return;
  std::string reason;
  if (!TryParse(str, *this, &reason)) Engine::Debug::LogError("ExtraAttributeVo: " + reason);
}

bool ExtraAttributeVo::TryParse(std::string_view entry, ExtraAttributeVo& out, std::string* reason) {
  std::string_view f[3];
  size_t n = SplitFields(entry, f, 3);
  // All three fields are mandatory here, so a two-field attribute entry is not accepted as a
  // bonus.
  if (n < 3) {
    if (reason) *reason = "bonus entry " + Quoted(entry) + " needs level|code|value";
    return false;
  }
  ExtraAttributeVo vo;
  std::string why;
  if (!NumberParse::Int32(f[0], vo.level, &why) || !NumberParse::Int32(f[1], vo.attLogic, &why) ||
      !NumberParse::Float(f[2], vo.attValue, &why)) {
    if (reason) *reason = "bonus entry " + Quoted(entry) + ": " + why;
    return false;
  }
  out = vo;
  return true;
}

// Passes false for skipZero to match KeepBonus, so a "0" entry fails the cell.
bool ExtraAttributeVo::TryGetList(std::string_view str, std::vector<ExtraAttributeVo>& out, std::string* reason) {
  return PlainList(str, out, false, PlainBonus) || TryList(str, out, reason, KeepBonus);
}

std::vector<ExtraAttributeVo> ExtraAttributeVo::GetList(const std::string& str) {
  VEYRUN_HOTFIX(&ExtraAttributeVo::GetList, str);
  return LoggedList<ExtraAttributeVo>(str, "ExtraAttributeVo.GetList", KeepBonus);
}

}  // namespace Veyrun
