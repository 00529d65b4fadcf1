// The string library's functions whose work grows with their format or count (rep, format,
// pack, packsize, unpack). The stock ones run in C without reaching the instruction hook: a
// format of a million "%99.99f" items, or a pack of a 100 MB format, takes seconds. These charge
// their work to the entry as they go (the bytes of format text and of the strings formatted, and
// each item); rep copies by doubling, so its time is the memory it fills. format shows
// serial numbers where the stock one shows addresses ("%p", "%s" of a table).

#include <cctype>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "platform/lua/LuaLibraries.h"

namespace Veyrun::Lua {
namespace {

// Work in plain units (LuaLibraries.h): a byte of format text is one, an item more.
constexpr long kItemWork = 64;

// The largest string these functions build, as the stock library: it must fit an int.
constexpr size_t kMaxSize = static_cast<size_t>(INT_MAX);

// One Work lives for the length of one library call and passes its charges on to Budget, with
// kWorkPerCheck fixed as the interval, so the functions below only say how much they did.
struct Work : Budget {
  explicit Work(lua_State* L) : Budget(L, kWorkPerCheck) {}
  void Take(long units) { Spend(units); }
};

// --- rep --------------------------------------------------------------------------------

int Rep(lua_State* L) {
  size_t l = 0, lsep = 0;
  const char* s = luaL_checklstring(L, 1, &l);
  const lua_Integer n = luaL_checkinteger(L, 2);
  const char* sep = luaL_optlstring(L, 3, "", &lsep);
  // Besides giving the empty result, this keeps n positive for the division and the casts to
  // size_t below.
  if (n <= 0 || l + lsep == 0) {
    lua_pushliteral(L, "");
    return 1;
  }
  // The first test catches a wrapped sum. Dividing the limit by n avoids a product that could
  // overflow: an n above INT_MAX makes the quotient 0, so it is refused whatever the text.
  if (l + lsep < l || l + lsep > kMaxSize / static_cast<size_t>(n)) return luaL_error(L, "resulting string too large");
  const size_t total = static_cast<size_t>(n) * l + static_cast<size_t>(n - 1) * lsep;
  luaL_Buffer b;
  char* p = luaL_buffinitsize(L, &b, total);
  // The result is the first `total` bytes of s..sep repeated: one copy, then the written part
  // doubled until it is long enough.
  std::memcpy(p, s, l);
  // With s = "ab", sep = "," and n = 3, total is 3*2 + 2*1 = 8. The written part grows 3, 6, 8 and
  // gives "ab,ab,ab". For n = 1 total equals l, so the separator is never written.
  size_t filled = l;
  if (filled < total) {
    std::memcpy(p + filled, sep, lsep);
    filled += lsep;
  }
  Work work(L);
  while (filled < total) {
    // The written part is a whole number of s..sep periods until the last, shorter chunk, so
    // copying from the start continues the pattern. Source and destination never overlap because
    // chunk is at most filled.
    const size_t chunk = filled < total - filled ? filled : total - filled;
    std::memcpy(p + filled, p, chunk);
    filled += chunk;
    // One unit for each KiB copied, plus one so that small chunks count too.
    work.Take(static_cast<long>(chunk >> 10) + 1);
  }
  luaL_pushresultsize(&b, total);
  return 1;
}

// --- format -----------------------------------------------------------------------------

constexpr char kEsc = '%';
// Valid flags for a, A, e, E, f, g and G; for o, x and X; for d and i; for u; for c, p and s.
constexpr const char* kFlagsFloat = "-+ #0";
constexpr const char* kFlagsHex = "-#0";
constexpr const char* kFlagsInt = "-+ 0";
constexpr const char* kFlagsUnsigned = "-0";
constexpr const char* kFlagsChar = "-";
// '%', flags, width, period, precision, length modifier, conversion and '\0', with room to spare.
constexpr int kMaxFormat = 32;
// Widths and precisions have at most two digits, so an integer, "%a" or short string item stays
// below this size.
constexpr int kMaxItem = 120;
// '%99.99f' of the largest double.
constexpr int kMaxItemFloat = 110 + 308;

// Skips at most two digits. A third one stays in place and makes CheckFormat fail, which is what
// keeps widths and precisions at 99 or less.
const char* Get2Digits(const char* s) {
  if (std::isdigit(static_cast<unsigned char>(*s))) {
    s++;
    if (std::isdigit(static_cast<unsigned char>(*s))) s++;
  }
  return s;
}

// Accepts '%', the given flags, a width, a precision if allowed, and then a letter. "%5.2f"
// passes, while "%123d" stops at the '3' and raises an error. The item buffers in Format rely on
// these bounds, so this must run before form reaches snprintf.
void CheckFormat(lua_State* L, const char* form, const char* flags, bool precision) {
  const char* spec = form + 1;
  spec += std::strspn(spec, flags);
  // A '0' still here was not among the allowed flags, as in "%05s". Skipping the width leaves spec
  // on that digit, so the letter test below rejects it.
  if (*spec != '0') {  // a width cannot start with '0'
    spec = Get2Digits(spec);
    if (*spec == '.' && precision) {
      spec++;
      spec = Get2Digits(spec);
    }
  }
  if (!std::isalpha(static_cast<unsigned char>(*spec))) luaL_error(L, "invalid conversion specification: '%s'", form);
}

// Copies the item at `strfrmt` into `form` ("%..."); returns the address of its last character.
const char* GetFormat(lua_State* L, const char* strfrmt, char* form) {
  // Only the span of possible modifiers is measured here; whether they make sense is left to
  // CheckFormat. If the text ends right after '%', the one character copied is the terminating
  // zero, which Format's switch then rejects.
  size_t len = std::strspn(strfrmt, "-+ #0123456789.");
  len++;
  // At most 21 characters get through, so with '%' and the final zero form holds 23 of its 32
  // bytes, leaving room for AddLengthModifier.
  if (len >= kMaxFormat - 10) luaL_error(L, "invalid format (too long)");
  *(form++) = '%';
  std::memcpy(form, strfrmt, len);
  form[len] = '\0';
  return strfrmt + len - 1;
}

// Inserts the length modifier before the conversion.
void AddLengthModifier(char* form, const char* modifier) {
  // For "%5d" and "ll", the 'd' is saved, "ll" is written over it and the 'd' goes back behind,
  // giving "%5lld". The caller's array must have room for the longer text.
  const size_t l = std::strlen(form);
  const size_t lm = std::strlen(modifier);
  const char spec = form[l - 1];
  std::strcpy(form + l - 1, modifier);
  form[l + lm - 1] = spec;
  form[l + lm] = '\0';
}

void AddQuoted(luaL_Buffer* b, const char* s, size_t len) {
  luaL_addchar(b, '"');
  while (len--) {
    // A newline is written as a backslash followed by a real line break, which Lua reads back as a
    // newline.
    if (*s == '"' || *s == '\\' || *s == '\n') {
      luaL_addchar(b, '\\');
      luaL_addchar(b, *s);
    } else if (std::iscntrl(static_cast<unsigned char>(*s))) {
      char buff[10];
      // Lua reads up to three decimal digits after a backslash. Byte 1 before the character '2'
      // must therefore become \0012, since \12 would read back as byte 12. For the last byte, s +
      // 1 is the zero that ends every Lua string.
      if (!std::isdigit(static_cast<unsigned char>(*(s + 1))))
        std::snprintf(buff, sizeof(buff), "\\%d", static_cast<int>(static_cast<unsigned char>(*s)));
      else
        std::snprintf(buff, sizeof(buff), "\\%03d", static_cast<int>(static_cast<unsigned char>(*s)));
      luaL_addstring(b, buff);
    } else {
      luaL_addchar(b, *s);
    }
    s++;
  }
  luaL_addchar(b, '"');
}

// A float as the text that reads back to the same float.
int QuoteFloat(char* buff, lua_Number n) {
  // Infinity has no literal in Lua, but 1e9999 overflows to it when read. NaN is written as the
  // expression (0/0) for the same reason.
  if (n == static_cast<lua_Number>(HUGE_VAL)) {
    std::strcpy(buff, "1e9999");
  } else if (n == -static_cast<lua_Number>(HUGE_VAL)) {
    std::strcpy(buff, "-1e9999");
  } else if (n != n) {
    std::strcpy(buff, "(0/0)");
  } else {
    // Hexadecimal notation holds the binary value exactly, so no digits are lost in rounding.
    const int nb = std::snprintf(buff, kMaxItem, "%a", n);
    // A dot, whatever the locale's decimal point.
    if (!std::memchr(buff, '.', static_cast<size_t>(nb))) {
      const char point = std::localeconv()->decimal_point[0];
      if (char* ppoint = static_cast<char*>(std::memchr(buff, point, static_cast<size_t>(nb)))) *ppoint = '.';
    }
    return nb;
  }
  return static_cast<int>(std::strlen(buff));
}

void AddLiteral(lua_State* L, luaL_Buffer* b, int arg) {
  switch (lua_type(L, arg)) {
    case LUA_TSTRING: {
      size_t len = 0;
      const char* s = lua_tolstring(L, arg, &len);
      AddQuoted(b, s, len);
      break;
    }
    case LUA_TNUMBER: {
      char* buff = luaL_prepbuffsize(b, kMaxItem);
      int nb;
      if (!lua_isinteger(L, arg)) {
        nb = QuoteFloat(buff, lua_tonumber(L, arg));
      } else {
        const lua_Integer n = lua_tointeger(L, arg);
        // The smallest integer goes out in hexadecimal: in decimal its digits without the sign
        // exceed the integer range, so Lua would read them as a float.
        nb = std::snprintf(buff, kMaxItem, n == LUA_MININTEGER ? "0x%llx" : "%lld", static_cast<long long>(n));
      }
      luaL_addsize(b, static_cast<size_t>(nb));
      break;
    }
    case LUA_TNIL:
    case LUA_TBOOLEAN:
      // The text is pushed on top of the stack, and luaL_addvalue takes it from there into the
      // buffer, which leaves the stack level as the buffer needs it.
      luaL_tolstring(L, arg, nullptr);
      luaL_addvalue(b);
      break;
    default: luaL_argerror(L, arg, "value has no literal form");
  }
}

int Format(lua_State* L) {
  // The argument count is taken before the buffer starts, because the buffer may put a value of
  // its own on the stack, which must not pass for an argument.
  const int top = lua_gettop(L);
  int arg = 1;
  size_t sfl = 0;
  const char* strfrmt = luaL_checklstring(L, arg, &sfl);
  const char* const strfrmtEnd = strfrmt + sfl;
  const char* flags;
  Work work(L);
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  while (strfrmt < strfrmtEnd) {
    if (*strfrmt != kEsc) {
      // The plain run up to the next item, in one piece.
      const char* next =
          static_cast<const char*>(std::memchr(strfrmt, kEsc, static_cast<size_t>(strfrmtEnd - strfrmt)));
      if (!next) next = strfrmtEnd;
      luaL_addlstring(&b, strfrmt, static_cast<size_t>(next - strfrmt));
      work.Take(next - strfrmt);
      strfrmt = next;
      continue;
    }
    // "%%" writes a single '%' and uses up no argument.
    if (*++strfrmt == kEsc) {
      luaL_addchar(&b, *strfrmt++);
      continue;
    }
    // Charged before the item is formatted, so the cost of many short items is counted even when
    // their output is tiny.
    work.Take(kItemWork);
    char form[kMaxFormat];
    int maxitem = kMaxItem;
    char* buff = luaL_prepbuffsize(&b, static_cast<size_t>(maxitem));
    int nb = 0;
    if (++arg > top) return luaL_argerror(L, arg, "no value");
    strfrmt = GetFormat(L, strfrmt, form);
    // The increment moves past the conversion letter, so the loop resumes with the text behind the
    // item.
    switch (*strfrmt++) {
      case 'c':
        CheckFormat(L, form, kFlagsChar, false);
        // The length comes from snprintf's return value, so "%c" of 0 adds one zero byte and is
        // not taken for an empty text.
        nb = std::snprintf(buff, static_cast<size_t>(maxitem), form, static_cast<int>(luaL_checkinteger(L, arg)));
        break;
      case 'd':
      case 'i': flags = kFlagsInt; goto intcase;
      case 'u': flags = kFlagsUnsigned; goto intcase;
      case 'o':
      case 'x':
      case 'X':
        flags = kFlagsHex;
      intcase : {
        const lua_Integer n = luaL_checkinteger(L, arg);
        CheckFormat(L, form, flags, true);
        // The value is passed as long long, so the conversion needs "ll" to match it. This comes
        // after CheckFormat, which expects a single letter after the precision.
        AddLengthModifier(form, "ll");
        nb = std::snprintf(buff, static_cast<size_t>(maxitem), form, static_cast<long long>(n));
        break;
      }
      case 'a':
      case 'A':
        CheckFormat(L, form, kFlagsFloat, true);
        nb = std::snprintf(buff, static_cast<size_t>(maxitem), form, static_cast<double>(luaL_checknumber(L, arg)));
        break;
      case 'f':
      case 'e':
      case 'E':
      case 'g':
      case 'G': {
        const lua_Number n = luaL_checknumber(L, arg);
        CheckFormat(L, form, kFlagsFloat, true);
        maxitem = kMaxItemFloat;
        // The space reserved above is too small for a large double. Asking again may move the
        // buffer, so the earlier pointer must be replaced.
        buff = luaL_prepbuffsize(&b, static_cast<size_t>(maxitem));
        nb = std::snprintf(buff, static_cast<size_t>(maxitem), form, static_cast<double>(n));
        break;
      }
      case 'p': {
        // The value's serial where the stock library prints its address.
        const int64_t serial = IdentityOf(L, arg);
        CheckFormat(L, form, kFlagsChar, false);
        char text[24];
        if (serial == 0)
          std::strcpy(text, "(null)");
        else
          std::snprintf(text, sizeof text, "%lld", static_cast<long long>(serial));
        // The serial is already text, so the conversion becomes 's' and keeps the width and '-'
        // flag. "%-5p" of serial 7 prints 7 and four spaces.
        form[std::strlen(form) - 1] = 's';
        nb = std::snprintf(buff, static_cast<size_t>(maxitem), form, text);
        break;
      }
      case 'q':
        // A bare "%q" leaves the ending zero at index 2, so anything else there is a flag, width
        // or precision.
        if (form[2] != '\0') return luaL_error(L, "specifier '%%q' cannot have modifiers");
        // Quoting walks the string byte by byte, so its length is charged first. Other literals
        // are short and covered by the item's own charge.
        if (lua_type(L, arg) == LUA_TSTRING) work.Take(static_cast<long>(lua_rawlen(L, arg)));
        AddLiteral(L, &b, arg);
        break;
      case 's': {
        size_t l = 0;
        const char* s = ToText(L, arg, &l);
        work.Take(static_cast<long>(l));
        // A plain "%s" adds the string as it is, of any length and with any zero bytes. nb stays 0
        // because luaL_addvalue has already counted the text.
        if (form[2] == '\0') {
          luaL_addvalue(&b);
        } else {
          // snprintf would stop at the first zero byte and silently drop the rest.
          luaL_argcheck(L, l == std::strlen(s), arg, "string contains zeros");
          CheckFormat(L, form, kFlagsChar, true);
          // Widths end at 99, so a string of 100 bytes or more needs no padding and is added
          // whole. Otherwise the length or the precision keeps the output below kMaxItem.
          if (!std::strchr(form, '.') && l >= 100) {
            // Too long to format, and nothing to cut.
            luaL_addvalue(&b);
          } else {
            nb = std::snprintf(buff, static_cast<size_t>(maxitem), form, s);
            lua_pop(L, 1);
          }
        }
        break;
      }
      default: return luaL_error(L, "invalid conversion '%s' to 'format'", form);
    }
    // Commits what was written to buff. It adds nothing for the cases that filled the buffer
    // themselves.
    luaL_addsize(&b, static_cast<size_t>(nb));
  }
  luaL_pushresult(&b);
  return 1;
}

// --- pack, packsize, unpack ---------------------------------------------------------------

constexpr char kPadByte = 0x00;
constexpr int kMaxIntSize = 16;
constexpr int kBits = CHAR_BIT;
constexpr int kByteMask = (1 << kBits) - 1;
constexpr int kIntSize = static_cast<int>(sizeof(lua_Integer));
constexpr bool kNativeLittle = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// The settings that '<', '>', '=' and '!' change while a format is read; they hold for the options
// after them. The callers start with native byte order and maxalign 1, which means no alignment
// until '!' asks for it.
struct Header {
  lua_State* L;
  bool little;
  int maxalign;
};

enum Option {
  kInt,        // signed integers
  kUint,       // unsigned integers
  kFloat,      // C floats
  kNumber,     // Lua floats
  kDouble,     // C doubles
  kChar,       // fixed-length strings
  kString,     // strings with their length before them
  kZstr,       // zero-terminated strings
  kPadding,    // one padding byte
  kPaddalign,  // padding to an alignment
  kNop,        // settings and spaces
};

bool Digit(int c) { return '0' <= c && c <= '9'; }

// Reads a decimal number and moves *fmt past it, or returns df if there is no digit. The loop
// stops once another digit could overflow an int. Digits left over are then read as options and
// refused.
int GetNum(const char** fmt, int df) {
  if (!Digit(**fmt)) return df;
  int a = 0;
  do {
    a = a * 10 + (*((*fmt)++) - '0');
  } while (Digit(**fmt) && a <= (static_cast<int>(kMaxSize) - 9) / 10);
  return a;
}

// Takes only sizes from 1 to 16, so "i0" and "i17" raise an error. The shifts and byte loops of
// the integer code rely on this range.
int GetNumLimit(Header* h, const char** fmt, int df) {
  const int sz = GetNum(fmt, df);
  if (sz > kMaxIntSize || sz <= 0) return luaL_error(h->L, "integral size (%d) out of limits [1,%d]", sz, kMaxIntSize);
  return sz;
}

Option GetOption(Header* h, const char** fmt, int* size) {
  // The native alignment of the most demanding type.
  struct Aligned {
    char c;
    union {
      lua_Number n;
      double u;
      void* s;
      lua_Integer i;
      long l;
    } u;
  };
  const int opt = *((*fmt)++);
  *size = 0;
  switch (opt) {
    case 'b': *size = sizeof(char); return kInt;
    case 'B': *size = sizeof(char); return kUint;
    case 'h': *size = sizeof(short); return kInt;
    case 'H': *size = sizeof(short); return kUint;
    case 'l': *size = sizeof(long); return kInt;
    case 'L': *size = sizeof(long); return kUint;
    case 'j': *size = sizeof(lua_Integer); return kInt;
    case 'J': *size = sizeof(lua_Integer); return kUint;
    case 'T': *size = sizeof(size_t); return kUint;
    case 'f': *size = sizeof(float); return kFloat;
    case 'n': *size = sizeof(lua_Number); return kNumber;
    case 'd': *size = sizeof(double); return kDouble;
    case 'i': *size = GetNumLimit(h, fmt, sizeof(int)); return kInt;
    case 'I': *size = GetNumLimit(h, fmt, sizeof(int)); return kUint;
    case 's': *size = GetNumLimit(h, fmt, sizeof(size_t)); return kString;
    case 'c':
      *size = GetNum(fmt, -1);
      // Digits never give a negative number, so -1 can only mean that no size was written; "c0" is
      // valid.
      if (*size == -1) luaL_error(h->L, "missing size for format option 'c'");
      return kChar;
    case 'z': return kZstr;
    case 'x': *size = 1; return kPadding;
    case 'X': return kPaddalign;
    case ' ': break;
    case '<': h->little = true; break;
    case '>': h->little = false; break;
    case '=': h->little = kNativeLittle; break;
    // A '!' without a number takes the offset of the union in Aligned, which is the strictest
    // native alignment among its members.
    case '!': h->maxalign = GetNumLimit(h, fmt, static_cast<int>(offsetof(Aligned, u))); break;
    default: luaL_error(h->L, "invalid format option '%c'", opt);
  }
  return kNop;
}

// The next option, its size and the padding that aligns it at `totalsize`.
Option GetDetails(Header* h, size_t totalsize, const char** fmt, int* psize, int* ntoalign) {
  const Option opt = GetOption(h, fmt, psize);
  int align = *psize;
  if (opt == kPaddalign) {  // 'X' takes its alignment from the next option
    // The option after 'X' is consumed for its size alone: no value is packed or read for it, and
    // *psize stays 0. Options without a size, and 'c', cannot serve.
    if (**fmt == '\0' || GetOption(h, fmt, &align) == kChar || align == 0)
      luaL_argerror(h->L, 1, "invalid next option for option 'X'");
  }
  if (align <= 1 || opt == kChar) {
    *ntoalign = 0;
  } else {
    // The cap comes before the power-of-two test, so "i3" passes without '!', while "!4i3" fails.
    // At offset 5 with alignment 4 the padding is (4 - 1) & 3 = 3, reaching 8; at offset 8 it is
    // (4 - 0) & 3 = 0.
    if (align > h->maxalign) align = h->maxalign;
    if ((align & (align - 1)) != 0) luaL_argerror(h->L, 1, "format asks for alignment not power of 2");
    *ntoalign = (align - static_cast<int>(totalsize & static_cast<size_t>(align - 1))) & (align - 1);
  }
  return opt;
}

// Writes the lowest byte first and places it by index, so both byte orders share one loop: 258 in
// two bytes is 2, 1 in little endian and 1, 2 in big endian.
void PackInt(luaL_Buffer* b, lua_Unsigned n, bool little, int size, bool neg) {
  char* buff = luaL_prepbuffsize(b, static_cast<size_t>(size));
  buff[little ? 0 : size - 1] = static_cast<char>(n & kByteMask);
  for (int i = 1; i < size; i++) {
    n >>= kBits;
    buff[little ? i : size - 1 - i] = static_cast<char>(n & kByteMask);
  }
  // The unsigned shifts fill the bytes beyond lua_Integer with zeros. For a negative number they
  // must be all ones, or the wider integer would read as positive.
  if (neg && size > kIntSize) {
    for (int i = kIntSize; i < size; i++) buff[little ? i : size - 1 - i] = static_cast<char>(kByteMask);
  }
  luaL_addsize(b, static_cast<size_t>(size));
}

void CopyWithEndian(char* dest, const char* src, int size, bool little) {
  if (little == kNativeLittle) {
    std::memcpy(dest, src, static_cast<size_t>(size));
  } else {
    // For the other byte order the destination is filled from its last byte backwards, which
    // reverses the bytes.
    dest += size - 1;
    while (size-- != 0) *(dest--) = *(src++);
  }
}

// The type of f decides how many bytes are written, so callers convert to the wanted type before
// the call.
template <class F>
void PackFloat(luaL_Buffer* b, F f, bool little) {
  char* buff = luaL_prepbuffsize(b, sizeof(f));
  CopyWithEndian(buff, reinterpret_cast<const char*>(&f), sizeof(f), little);
  luaL_addsize(b, sizeof(f));
}

// Fills in pieces of at most 4096 bytes, so a short format such as "c100000000" reaches the budget
// many times on its way. A count of 10000 goes as 4096, 4096 and 1808 and charges 65, 65 and 29
// units.
void Pad(luaL_Buffer* b, Work& work, size_t count) {
  while (count > 0) {
    const size_t piece = count < 4096 ? count : 4096;
    std::memset(luaL_prepbuffsize(b, piece), kPadByte, piece);
    luaL_addsize(b, piece);
    count -= piece;
    work.Take(static_cast<long>(piece >> 6) + 1);
  }
}

int Pack(lua_State* L) {
  luaL_Buffer b;
  const char* fmt = luaL_checkstring(L, 1);
  Header h{L, kNativeLittle, 1};
  int arg = 1;
  size_t totalsize = 0;
  Work work(L);
  // If arguments are missing, the next index lands on this nil and the type check reports it,
  // instead of reading what the buffer keeps on the stack.
  lua_pushnil(L);  // separates the arguments from the buffer
  luaL_buffinit(L, &b);
  while (*fmt != '\0') {
    work.Take(1);
    int size = 0, ntoalign = 0;
    const Option opt = GetDetails(&h, totalsize, &fmt, &size, &ntoalign);
    // totalsize follows the length of the output, since the next option's padding depends on it.
    // The variable part of strings is added in their own cases.
    totalsize += static_cast<size_t>(ntoalign + size);
    while (ntoalign-- > 0) luaL_addchar(&b, kPadByte);
    arg++;
    switch (opt) {
      case kInt: {
        const lua_Integer n = luaL_checkinteger(L, arg);
        // For size 1 lim is 128, so -128 to 127 pass. From the full size on, every lua_Integer
        // fits and the shift is not needed.
        if (size < kIntSize) {
          const lua_Integer lim = lua_Integer{1} << ((size * kBits) - 1);
          luaL_argcheck(L, -lim <= n && n < lim, arg, "integer overflow");
        }
        PackInt(&b, static_cast<lua_Unsigned>(n), h.little, size, n < 0);
        break;
      }
      case kUint: {
        const lua_Integer n = luaL_checkinteger(L, arg);
        // The cast turns a negative number into a huge one, so short sizes refuse it: "B" takes 0
        // to 255. At the full size the bits are written unchanged.
        if (size < kIntSize)
          luaL_argcheck(L, static_cast<lua_Unsigned>(n) < (lua_Unsigned{1} << (size * kBits)), arg,
                        "unsigned overflow");
        PackInt(&b, static_cast<lua_Unsigned>(n), h.little, size, false);
        break;
      }
      case kFloat: PackFloat(&b, static_cast<float>(luaL_checknumber(L, arg)), h.little); break;
      case kNumber: PackFloat(&b, luaL_checknumber(L, arg), h.little); break;
      case kDouble: PackFloat(&b, static_cast<double>(luaL_checknumber(L, arg)), h.little); break;
      case kChar: {
        size_t len = 0;
        const char* s = luaL_checklstring(L, arg, &len);
        // A longer string is refused, not cut; a shorter one is filled up with zeros.
        luaL_argcheck(L, len <= static_cast<size_t>(size), arg, "string longer than given size");
        luaL_addlstring(&b, s, len);
        Pad(&b, work, static_cast<size_t>(size) - len);
        break;
      }
      case kString: {
        size_t len = 0;
        const char* s = luaL_checklstring(L, arg, &len);
        // The size test comes first because shifting by the full width of size_t is undefined.
        // "s1" takes strings of up to 255 bytes.
        luaL_argcheck(L, size >= static_cast<int>(sizeof(size_t)) || len < (size_t{1} << (size * kBits)), arg,
                      "string length does not fit in given size");
        PackInt(&b, static_cast<lua_Unsigned>(len), h.little, size, false);
        luaL_addlstring(&b, s, len);
        totalsize += len;
        break;
      }
      case kZstr: {
        size_t len = 0;
        const char* s = luaL_checklstring(L, arg, &len);
        // A zero inside would end the string early when it is unpacked.
        luaL_argcheck(L, std::strlen(s) == len, arg, "string contains zeros");
        luaL_addlstring(&b, s, len);
        luaL_addchar(&b, '\0');
        totalsize += len + 1;
        break;
      }
      // These options use no argument, so the step made before the switch is taken back. The
      // padding byte is already in totalsize through its size of 1.
      case kPadding: luaL_addchar(&b, kPadByte); [[fallthrough]];
      case kPaddalign:
      case kNop: arg--; break;
    }
  }
  luaL_pushresult(&b);
  return 1;
}

int PackSize(lua_State* L) {
  const char* fmt = luaL_checkstring(L, 1);
  Header h{L, kNativeLittle, 1};
  size_t totalsize = 0;
  Work work(L);
  while (*fmt != '\0') {
    work.Take(1);
    int size = 0, ntoalign = 0;
    const Option opt = GetDetails(&h, totalsize, &fmt, &size, &ntoalign);
    // The length of 's' and 'z' items depends on their values, which a format alone does not tell.
    luaL_argcheck(L, opt != kString && opt != kZstr, 1, "variable-length format");
    size += ntoalign;
    // Subtracting from the limit avoids a sum that could pass it before being checked.
    luaL_argcheck(L, totalsize <= kMaxSize - static_cast<size_t>(size), 1, "format result too large");
    totalsize += static_cast<size_t>(size);
  }
  lua_pushinteger(L, static_cast<lua_Integer>(totalsize));
  return 1;
}

lua_Integer UnpackInt(lua_State* L, const char* str, bool little, int size, bool issigned) {
  lua_Unsigned res = 0;
  // Only as many low-order bytes as a lua_Integer holds go into the result, taken from the most
  // significant down.
  const int limit = (size <= kIntSize) ? size : kIntSize;
  for (int i = limit - 1; i >= 0; i--) {
    res <<= kBits;
    res |= static_cast<lua_Unsigned>(static_cast<unsigned char>(str[little ? i : size - 1 - i]));
  }
  if (size < kIntSize) {
    if (issigned) {  // sign extension
      // Flipping and then subtracting the sign bit spreads it upwards: byte 254 with mask 128
      // gives 126, then 126 - 128 = -2. Byte 5 gives 133 - 128 = 5.
      const lua_Unsigned mask = lua_Unsigned{1} << (size * kBits - 1);
      res = ((res ^ mask) - mask);
    }
  } else if (size > kIntSize) {  // the bytes not read must not matter
    // The extra bytes must repeat the sign: 255 for a negative signed value, 0 otherwise. Anything
    // else means a number too large to return.
    const int mask = (!issigned || static_cast<lua_Integer>(res) >= 0) ? 0 : kByteMask;
    for (int i = limit; i < size; i++) {
      if (static_cast<unsigned char>(str[little ? i : size - 1 - i]) != mask)
        luaL_error(L, "%d-byte integer does not fit into Lua Integer", size);
    }
  }
  return static_cast<lua_Integer>(res);
}

// The bytes are copied into a local F because data may start at an address not aligned for that
// type.
template <class F>
void UnpackFloat(lua_State* L, const char* data, bool little) {
  F f;
  CopyWithEndian(reinterpret_cast<char*>(&f), data, sizeof(f), little);
  lua_pushnumber(L, static_cast<lua_Number>(f));
}

int Unpack(lua_State* L) {
  const char* fmt = luaL_checkstring(L, 1);
  size_t ld = 0;
  const char* data = luaL_checklstring(L, 2, &ld);
  size_t pos = PositionArg(luaL_optinteger(L, 3, 1), ld) - 1;
  int n = 0;
  // A position just past the end is allowed, so an empty format or a zero-length item still works
  // there. From here on pos never exceeds ld, which keeps ld - pos from wrapping.
  luaL_argcheck(L, pos <= ld, 3, "initial position out of string");
  Header h{L, kNativeLittle, 1};
  Work work(L);
  while (*fmt != '\0') {
    work.Take(1);
    int size = 0, ntoalign = 0;
    const Option opt = GetDetails(&h, pos, &fmt, &size, &ntoalign);
    // Covers padding and fixed size before anything is read; the variable part of strings is
    // checked in their cases below.
    luaL_argcheck(L, static_cast<size_t>(ntoalign) + static_cast<size_t>(size) <= ld - pos, 2, "data string too short");
    pos += static_cast<size_t>(ntoalign);
    // One slot for this item's value and one for the position pushed at the end.
    luaL_checkstack(L, 2, "too many results");
    n++;
    switch (opt) {
      case kInt:
      case kUint: lua_pushinteger(L, UnpackInt(L, data + pos, h.little, size, opt == kInt)); break;
      case kFloat: UnpackFloat<float>(L, data + pos, h.little); break;
      case kNumber: UnpackFloat<lua_Number>(L, data + pos, h.little); break;
      case kDouble: UnpackFloat<double>(L, data + pos, h.little); break;
      case kChar: lua_pushlstring(L, data + pos, static_cast<size_t>(size)); break;
      case kString: {
        // The length comes from the data and may be anything, so it is compared with what remains
        // after the prefix, never added to pos first.
        const size_t len = static_cast<size_t>(UnpackInt(L, data + pos, h.little, size, false));
        luaL_argcheck(L, len <= ld - pos - static_cast<size_t>(size), 2, "data string too short");
        lua_pushlstring(L, data + pos + size, len);
        pos += len;
        break;
      }
      case kZstr: {
        // Lua ends every string with a zero, so strlen stops at data + ld at the latest. Stopping
        // exactly there means the data had no terminator of its own.
        const size_t len = std::strlen(data + pos);
        luaL_argcheck(L, pos + len < ld, 2, "unfinished string for format 'z'");
        lua_pushlstring(L, data + pos, len);
        pos += len + 1;
        break;
      }
      // These options push no value, so they must not count as results.
      case kPaddalign:
      case kPadding:
      case kNop: n--; break;
    }
    pos += static_cast<size_t>(size);
  }
  // The last result is the position after the data read, counted from 1, ready to be passed as the
  // third argument of the next call. Unpacking "<i2" from the bytes 2 and 1 returns 258 and 3.
  lua_pushinteger(L, static_cast<lua_Integer>(pos) + 1);
  return n + 1;
}

}  // namespace

// Overwrites these five names in the table at the given index and leaves its other fields alone.
// luaL_setfuncs works on the table at the top of the stack, so a copy of the reference is pushed
// and popped again, which leaves the stack as it was.
void ReplaceStringFunctions(lua_State* L, int table) {
  static constexpr luaL_Reg kFunctions[] = {{"format", Format}, {"pack", Pack},     {"packsize", PackSize},
                                            {"rep", Rep},       {"unpack", Unpack}, {nullptr, nullptr}};
  lua_pushvalue(L, table);
  luaL_setfuncs(L, kFunctions, 0);
  lua_pop(L, 1);
}

}  // namespace Veyrun::Lua
