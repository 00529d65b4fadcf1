// Lua's pattern functions (string.find, match, gmatch, gsub). The stock matcher runs in C
// without ever reaching the instruction hook, so a pattern such as ("a*"):rep(40) .. "b" against
// ("a"):rep(40) would hold the main thread for ever: this one counts its steps of backtracking
// and charges them to the entry a few hundred at a time, and so does the plain search of find.

#include "platform/lua/LuaLibraries.h"

#include <cctype>
#include <cstddef>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace Veyrun::Lua {
namespace {

// Captures per pattern, as the stock library.
constexpr int kMaxCaptures = 32;
// Nested matches allowed, as the stock library.
constexpr int kMaxDepth = 200;
// Steps of matching charged at once, and what each costs: 4096 steps are a look at the clock.
constexpr long kStepsPerCharge = 256;
// This is an integer division, so kWorkPerCheck must be at least 4096 or a step would cost
// nothing. With a multiple of 4096, sixteen charges of 256 steps use up one full check.
constexpr long kStepWork = kWorkPerCheck / 4096;
// Marks stored in Capture::len, negative so that no real length can equal them: kUnfinished until
// the closing ')' is reached, kPosition for "()", which yields a position instead of text.
constexpr ptrdiff_t kUnfinished = -1;
constexpr ptrdiff_t kPosition = -2;
constexpr char kEsc = '%';
constexpr char kSpecials[] = "^$*+?.([%-";

struct Capture {
  const char* init;
  ptrdiff_t len;
};

// State of one matching run. The pointers go straight into Lua strings, so those strings must stay
// reachable while it is in use. Only the first `level` entries of `capture` hold anything; `depth`
// counts down the nesting still allowed, and `steps` the steps left before the next charge.
struct MatchState {
  const char* srcInit;
  const char* srcEnd;
  const char* patEnd;
  lua_State* L;
  int depth;
  int level;
  long steps;
  Capture capture[kMaxCaptures];
};

// The <cctype> functions take only unsigned char values or EOF; a plain char above 127 may be
// negative.
int Uchar(char c) { return static_cast<unsigned char>(c); }

// Charges whole batches, overshoot included: with 256 left, a cost of 300 leaves -44, and 256 + 44
// = 300 steps are charged. Charge may raise a script error from here, so no frame between the Lua
// call and this one may own anything that needs a destructor.
void Step(MatchState* ms, ptrdiff_t cost) {
  ms->steps -= static_cast<long>(cost);
  if (ms->steps > 0) return;
  Charge(ms->L, (kStepsPerCharge - ms->steps) * kStepWork);
  ms->steps = kStepsPerCharge;
}

// Matches the pattern from `p` on at `s` and returns the end of the match, or nullptr. The helpers
// below call it for the rest of the pattern and it calls them, so a non-null result from those
// helpers means that everything after their item matched too.
const char* Match(MatchState* ms, const char* s, const char* p);

int CheckCapture(MatchState* ms, int l) {
  // `l` is the digit's character: '1' becomes index 0, and '0' becomes -1, which is refused.
  l -= '1';
  if (l < 0 || l >= ms->level || ms->capture[l].len == kUnfinished)
    return luaL_error(ms->L, "invalid capture index %%%d", l + 1);
  return l;
}

int CaptureToClose(MatchState* ms) {
  int level = ms->level;
  // From the newest capture back, so a ')' closes the innermost open one.
  for (level--; level >= 0; level--)
    if (ms->capture[level].len == kUnfinished) return level;
  return luaL_error(ms->L, "invalid pattern capture");
}

// Returns the place just after one single-character item: "a", "%a" or "[...]". A repetition mark,
// if there is one, stands there.
const char* ClassEnd(MatchState* ms, const char* p) {
  switch (*p++) {
    case kEsc:
      if (p == ms->patEnd) luaL_error(ms->L, "malformed pattern (ends with '%%')");
      return p + 1;
    case '[':
      if (*p == '^') p++;
      // The body runs before the test for ']', so a ']' right after "[" or "[^" belongs to the
      // set: "[]a]" holds ']' and 'a'. At the end of the pattern *p reads the string's closing
      // '\0', and the next round raises the error.
      do {
        if (p == ms->patEnd) luaL_error(ms->L, "malformed pattern (missing ']')");
        if (*(p++) == kEsc && p < ms->patEnd) p++;
      } while (*p != ']');
      return p + 1;
    default: return p;
  }
}

bool MatchClass(int c, int cl) {
  bool res;
  switch (std::tolower(cl)) {
    case 'a': res = std::isalpha(c); break;
    case 'c': res = std::iscntrl(c); break;
    case 'd': res = std::isdigit(c); break;
    case 'g': res = std::isgraph(c); break;
    case 'l': res = std::islower(c); break;
    case 'p': res = std::ispunct(c); break;
    case 's': res = std::isspace(c); break;
    case 'u': res = std::isupper(c); break;
    case 'w': res = std::isalnum(c); break;
    case 'x': res = std::isxdigit(c); break;
    // Not a class letter, so the escaped character stands for itself: "%." matches only a dot.
    default: return cl == c;
  }
  // An upper-case letter is the complement of its class: "%D" matches whatever "%d" does not.
  return std::isupper(cl) ? !res : res;
}

// `p` is at the '[' and `ec` at the closing ']'. `sig` is the answer for a character found in the
// set, turned round by a leading '^'.
bool MatchBracketClass(int c, const char* p, const char* ec) {
  bool sig = true;
  if (*(p + 1) == '^') {
    sig = false;
    p++;
  }
  while (++p < ec) {
    if (*p == kEsc) {
      p++;
      if (MatchClass(c, Uchar(*p))) return sig;
    } else if (*(p + 1) == '-' && (p + 2 < ec)) {
      // A '-' makes a range only with an end before the ']': "[a-z]" is a range, while "[a-]"
      // holds 'a' and '-'. After the jump `p` is at the upper bound and p - 2 at the lower one.
      p += 2;
      if (Uchar(*(p - 2)) <= c && c <= Uchar(*p)) return sig;
    } else if (Uchar(*p) == c) {
      return sig;
    }
  }
  return !sig;
}

bool SingleMatch(MatchState* ms, const char* s, const char* p, const char* ep) {
  // Keeps '.' and negated sets from matching the '\0' that ends the string.
  if (s >= ms->srcEnd) return false;
  const int c = Uchar(*s);
  switch (*p) {
    case '.': return true;
    case kEsc: return MatchClass(c, Uchar(*(p + 1)));
    case '[': return MatchBracketClass(c, p, ep - 1);
    default: return Uchar(*p) == c;
  }
}

// `p` is at the two delimiters after "%b". For "%b()" on "(a(b)c)d" the count goes 1, 2, 1, 0 and
// the result points at 'd'.
const char* MatchBalance(MatchState* ms, const char* s, const char* p) {
  if (p >= ms->patEnd - 1) luaL_error(ms->L, "malformed pattern (missing arguments to '%%b')");
  if (*s != *p) return nullptr;
  const char* start = s;
  const int b = *p;
  const int e = *(p + 1);
  int cont = 1;
  while (++s < ms->srcEnd) {
    // The closing delimiter is tested first, so with two equal ones, as in "%b||", the next one
    // closes the pair.
    if (*s == e) {
      if (--cont == 0) {
        Step(ms, s - start);
        return s + 1;
      }
    } else if (*s == b) {
      cont++;
    }
  }
  // One item may scan the whole subject, so the bytes passed are charged whether it matches or
  // not.
  Step(ms, s - start);
  return nullptr;
}

// Greedy repetition: "a*ab" on "aaab" first takes three 'a', finds "ab" does not match at "b",
// gives one back and succeeds. `i` is signed so that the loop can end below zero.
const char* MaxExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
  ptrdiff_t i = 0;
  while (SingleMatch(ms, s + i, p, ep)) i++;
  Step(ms, i);
  // Try with as many repetitions as possible, then one fewer each time.
  while (i >= 0) {
    const char* res = Match(ms, s + i, ep + 1);
    if (res) return res;
    i--;
  }
  return nullptr;
}

// Shortest first: the rest of the pattern is tried before each further character is taken. Each
// try charges a step in Match.
const char* MinExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
  for (;;) {
    const char* res = Match(ms, s, ep + 1);
    if (res) return res;
    if (!SingleMatch(ms, s, p, ep)) return nullptr;
    s++;
  }
}

const char* StartCapture(MatchState* ms, const char* s, const char* p, ptrdiff_t what) {
  const int level = ms->level;
  if (level >= kMaxCaptures) luaL_error(ms->L, "too many captures");
  ms->capture[level].init = s;
  ms->capture[level].len = what;
  ms->level = level + 1;
  const char* res = Match(ms, s, p);
  // Backtracking must drop the capture, or the next alternative would see one too many.
  if (!res) ms->level--;
  return res;
}

const char* EndCapture(MatchState* ms, const char* s, const char* p) {
  const int l = CaptureToClose(ms);
  ms->capture[l].len = s - ms->capture[l].init;
  const char* res = Match(ms, s, p);
  // Opened again, so that backtracking can close it elsewhere: in "(a*)b" each shorter run of 'a'
  // reaches the ')' anew.
  if (!res) ms->capture[l].len = kUnfinished;
  return res;
}

const char* MatchCapture(MatchState* ms, const char* s, int l) {
  l = CheckCapture(ms, l);
  // A position capture's -2 becomes a huge size_t here, so a back reference to one fails the
  // length test and never matches.
  const size_t len = static_cast<size_t>(ms->capture[l].len);
  if (static_cast<size_t>(ms->srcEnd - s) >= len && std::memcmp(ms->capture[l].init, s, len) == 0) {
    Step(ms, static_cast<ptrdiff_t>(len));
    return s + len;
  }
  return nullptr;
}

const char* Match(MatchState* ms, const char* s, const char* p) {
  // Counts nested calls, not pattern items: 200 may be open at once and the next one raises the
  // error. Each way out except an error goes through `done`, which gives the level back.
  if (ms->depth-- == 0) luaL_error(ms->L, "pattern too complex");
  Step(ms, 1);
  // Each `continue` goes on with the rest of the pattern (the stock matcher's tail calls).
  while (p != ms->patEnd) {
    switch (*p) {
      case '(':
        if (*(p + 1) == ')')
          s = StartCapture(ms, s, p + 2, kPosition);
        else
          s = StartCapture(ms, s, p + 1, kUnfinished);
        goto done;
      case ')': s = EndCapture(ms, s, p + 1); goto done;
      case '$':
        // '$' is an anchor only as the last character of the pattern; elsewhere it is a plain
        // character.
        if (p + 1 != ms->patEnd) goto single;
        s = (s == ms->srcEnd) ? s : nullptr;
        goto done;
      case kEsc:
        switch (*(p + 1)) {
          case 'b':
            s = MatchBalance(ms, s, p + 2);
            if (s) {
              // Past "%b" and its two delimiters.
              p += 4;
              continue;
            }
            goto done;
          case 'f': {
            p += 2;
            if (*p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
            const char* ep = ClassEnd(ms, p);
            // Both edges of the subject count as '\0': here at the start, and through the string's
            // own terminator when `s` is at the end. So "%f[%a]" can match before the first letter
            // and "%f[%A]" after the last.
            const char previous = (s == ms->srcInit) ? '\0' : *(s - 1);
            if (!MatchBracketClass(Uchar(previous), p, ep - 1) && MatchBracketClass(Uchar(*s), p, ep - 1)) {
              p = ep;
              continue;
            }
            s = nullptr;
            goto done;
          }
          case '0':
          case '1':
          case '2':
          case '3':
          case '4':
          case '5':
          case '6':
          case '7':
          case '8':
          case '9':
            s = MatchCapture(ms, s, Uchar(*(p + 1)));
            if (s) {
              p += 2;
              continue;
            }
            goto done;
          default: goto single;
        }
      default:
      single : {
        const char* ep = ClassEnd(ms, p);
        if (!SingleMatch(ms, s, p, ep)) {
          // These three accept zero repetitions, so the item is skipped and matching goes on at
          // the same place; '+' is missing because it needs one.
          if (*ep == '*' || *ep == '?' || *ep == '-') {
            p = ep + 1;
            continue;
          }
          s = nullptr;
          goto done;
        }
        switch (*ep) {
          case '?': {
            // With the character first; if the rest then fails, the loop goes on without it.
            const char* res = Match(ms, s + 1, ep + 1);
            if (res) {
              s = res;
              goto done;
            }
            p = ep + 1;
            continue;
          }
          case '+': s = MaxExpand(ms, s + 1, p, ep); goto done;
          case '*': s = MaxExpand(ms, s, p, ep); goto done;
          case '-': s = MinExpand(ms, s, p, ep); goto done;
          default:
            s++;
            p = ep;
            continue;
        }
      }
    }
  }
done:
  ms->depth++;
  return s;
}

// The capture's length, or kPosition with the position pushed.
ptrdiff_t GetOneCapture(MatchState* ms, int i, const char* s, const char* e, const char** cap) {
  if (i >= ms->level) {
    // Without captures, index 0 stands for the whole match; any higher index is an error.
    if (i != 0) luaL_error(ms->L, "invalid capture index %%%d", i + 1);
    *cap = s;
    return e - s;
  }
  const ptrdiff_t capl = ms->capture[i].len;
  *cap = ms->capture[i].init;
  if (capl == kUnfinished)
    luaL_error(ms->L, "unfinished capture");
  else if (capl == kPosition)
    lua_pushinteger(ms->L, (ms->capture[i].init - ms->srcInit) + 1);
  return capl;
}

void PushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
  const char* cap;
  const ptrdiff_t l = GetOneCapture(ms, i, s, e, &cap);
  if (l != kPosition) lua_pushlstring(ms->L, cap, static_cast<size_t>(l));
}

int PushCaptures(MatchState* ms, const char* s, const char* e) {
  // find passes a null `s`, so a pattern without captures adds nothing after its two positions;
  // the other callers get the whole match.
  const int levels = (ms->level == 0 && s) ? 1 : ms->level;
  luaL_checkstack(ms->L, levels, "too many captures");
  for (int i = 0; i < levels; i++) PushOneCapture(ms, i, s, e);
  return levels;
}

// strpbrk stops at a '\0', so the pattern is searched piece by piece: in "a\0%" the second piece
// starts at 2 and holds the '%'.
bool NoSpecials(const char* p, size_t l) {
  size_t upto = 0;
  do {
    if (std::strpbrk(p + upto, kSpecials)) return false;
    upto += std::strlen(p + upto) + 1;  // there may be more after a '\0'
  } while (upto <= l);
  return true;
}

void PrepState(MatchState* ms, lua_State* L, const char* s, size_t ls, const char* p, size_t lp) {
  ms->L = L;
  ms->depth = kMaxDepth;
  ms->srcInit = s;
  ms->srcEnd = s + ls;
  ms->patEnd = p + lp;
  ms->steps = kStepsPerCharge;
}

// Needed before each Match: PrepState leaves `level` unset. `steps` is left alone on purpose,
// since many starts that each fail after a few steps must still add up to a charge.
void RePrepState(MatchState* ms) {
  ms->level = 0;
  ms->depth = kMaxDepth;
}

// The first place of `p` in `s`, as the stock lmemfind finds it: each candidate found by its
// first byte, then compared. A long needle that almost matches everywhere makes that quadratic,
// so the bytes compared are counted and the clock looked at between candidates.
const char* PlainFind(lua_State* L, const char* s, size_t ls, const char* p, size_t lp) {
  if (lp == 0) return s;
  if (lp > ls) return nullptr;
  const size_t rest = lp - 1;
  // The number of places where the needle can start: 10 bytes and a needle of 3 leave 8.
  size_t left = ls - rest;
  Budget budget(L, kWorkPerCheck);
  while (left > 0) {
    const char* init = static_cast<const char*>(std::memchr(s, *p, left));
    if (!init) return nullptr;
    ++init;
    if (std::memcmp(init, p + 1, rest) == 0) return init - 1;
    // Counts the full needle, though memcmp may stop sooner, and the bytes memchr passed: 31 and
    // 17 make 1 + 48 / 16 = 4.
    budget.Spend(1 + static_cast<long>((rest + static_cast<size_t>(init - s)) / 16));
    left -= static_cast<size_t>(init - s);
    s = init;
  }
  return nullptr;
}

int FindAux(lua_State* L, bool find) {
  size_t ls, lp;
  const char* s = luaL_checklstring(L, 1, &ls);
  const char* p = luaL_checklstring(L, 2, &lp);
  const size_t init = PositionArg(luaL_optinteger(L, 3, 1), ls) - 1;
  // A start just past the last byte is allowed, as an empty pattern matches there: find("abc", "",
  // 4) gives 4 and 3.
  if (init > ls) {
    luaL_pushfail(L);
    return 1;
  }
  if (find && (lua_toboolean(L, 4) || NoSpecials(p, lp))) {
    if (const char* at = PlainFind(L, s + init, ls - init, p, lp)) {
      lua_pushinteger(L, (at - s) + 1);
      lua_pushinteger(L, static_cast<lua_Integer>((at - s) + lp));
      return 2;
    }
  } else {
    MatchState ms;
    const char* s1 = s + init;
    const bool anchor = (*p == '^');
    if (anchor) {
      p++;
      lp--;
    }
    // The whole subject is given, not the part from `init`, so that positions count from its start
    // and "%f" sees the character before `s1`.
    PrepState(&ms, L, s, ls, p, lp);
    do {
      RePrepState(&ms);
      if (const char* res = Match(&ms, s1, p)) {
        if (find) {
          lua_pushinteger(L, (s1 - s) + 1);
          lua_pushinteger(L, res - s);
          return PushCaptures(&ms, nullptr, nullptr) + 2;
        }
        return PushCaptures(&ms, s1, res);
      }
    } while (s1++ < ms.srcEnd && !anchor);
  }
  luaL_pushfail(L);
  return 1;
}

int Find(lua_State* L) { return FindAux(L, true); }
int MatchFn(lua_State* L) { return FindAux(L, false); }

struct GMatchState {
  const char* src;
  const char* p;
  // The end of the previous match. A match ending there again is refused, so an empty match cannot
  // directly follow another match or repeat for ever.
  const char* lastMatch;
  MatchState ms;
};

int GMatchAux(lua_State* L) {
  auto* gm = static_cast<GMatchState*>(lua_touserdata(L, lua_upvalueindex(3)));
  // The iterator may be called from another coroutine than the one that made it; results and
  // errors belong to the caller's stack.
  gm->ms.L = L;
  for (const char* src = gm->src; src <= gm->ms.srcEnd; src++) {
    RePrepState(&gm->ms);
    const char* e = Match(&gm->ms, src, gm->p);
    if (e && e != gm->lastMatch) {
      gm->src = gm->lastMatch = e;
      return PushCaptures(&gm->ms, src, e);
    }
  }
  return 0;
}

int GMatch(lua_State* L) {
  size_t ls, lp;
  const char* s = luaL_checklstring(L, 1, &ls);
  const char* p = luaL_checklstring(L, 2, &lp);
  size_t init = PositionArg(luaL_optinteger(L, 3, 1), ls) - 1;
  // Only after the third argument was read, since this drops it. The two strings and the userdata
  // then become upvalues 1 to 3.
  lua_settop(L, 2);  // the closure keeps both strings alive
  auto* gm = static_cast<GMatchState*>(lua_newuserdatauv(L, sizeof(GMatchState), 0));
  if (init > ls) init = ls + 1;  // no match at all
  PrepState(&gm->ms, L, s, ls, p, lp);
  gm->src = s + init;
  // A leading '^' is not stripped as in find and gsub, so here it matches a literal '^'.
  gm->p = p;
  gm->lastMatch = nullptr;
  lua_pushcclosure(L, GMatchAux, 3);
  return 1;
}

// Expands "%0" to "%9" and "%%" in the replacement text. With "<%1>" it adds "<", then the first
// capture, and is left with l = 4 - 3 = 1 byte, the ">".
void AddS(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
  size_t l;
  lua_State* L = ms->L;
  const char* news = lua_tolstring(L, 3, &l);
  const char* p;
  while ((p = static_cast<const char*>(std::memchr(news, kEsc, l))) != nullptr) {
    luaL_addlstring(b, news, static_cast<size_t>(p - news));
    p++;
    if (*p == kEsc) {
      luaL_addchar(b, *p);
    } else if (*p == '0') {
      luaL_addlstring(b, s, static_cast<size_t>(e - s));
    } else if (std::isdigit(Uchar(*p))) {
      const char* cap;
      const ptrdiff_t resl = GetOneCapture(ms, *p - '1', s, e, &cap);
      // GetOneCapture has pushed the position, and luaL_addvalue takes it off the stack again.
      if (resl == kPosition)
        luaL_addvalue(b);
      else
        luaL_addlstring(b, cap, static_cast<size_t>(resl));
    } else {
      luaL_error(L, "invalid use of '%c' in replacement string", kEsc);
    }
    l -= static_cast<size_t>(p + 1 - news);
    news = p + 1;
  }
  luaL_addlstring(b, news, l);
}

// Whether the match was replaced (false keeps the original text).
bool AddValue(MatchState* ms, luaL_Buffer* b, const char* s, const char* e, int tr) {
  lua_State* L = ms->L;
  switch (tr) {
    case LUA_TFUNCTION: {
      lua_pushvalue(L, 3);
      const int n = PushCaptures(ms, s, e);
      lua_call(L, n, 1);
      break;
    }
    case LUA_TTABLE:
      PushOneCapture(ms, 0, s, e);
      lua_gettable(L, 3);
      break;
    default: AddS(ms, b, s, e); return true;
  }
  if (!lua_toboolean(L, -1)) {
    // Popped before the buffer is touched: luaL_Buffer may keep a slot of its own on the stack and
    // expects to find it on top.
    lua_pop(L, 1);
    luaL_addlstring(b, s, static_cast<size_t>(e - s));
    return false;
  }
  if (!lua_isstring(L, -1)) luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
  luaL_addvalue(b);
  return true;
}

int GSub(lua_State* L) {
  size_t srcl, lp;
  const char* src = luaL_checklstring(L, 1, &srcl);
  const char* p = luaL_checklstring(L, 2, &lp);
  const char* lastMatch = nullptr;
  const int tr = lua_type(L, 3);
  // By default one more than the length, the most matches possible: gsub("ab", "", "-") gives
  // "-a-b-" with 3.
  const lua_Integer maxS = luaL_optinteger(L, 4, static_cast<lua_Integer>(srcl) + 1);
  const bool anchor = (*p == '^');
  lua_Integer n = 0;
  bool changed = false;
  MatchState ms;
  luaL_Buffer b;
  luaL_argexpected(L, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
                   "string/function/table");
  luaL_buffinit(L, &b);
  if (anchor) {
    p++;
    lp--;
  }
  PrepState(&ms, L, src, srcl, p, lp);
  while (n < maxS) {
    RePrepState(&ms);
    const char* e = Match(&ms, src, p);
    // Each round replaces a match, or copies one character and moves on, or ends at the end of the
    // subject. After an empty match the same place matches again with e == lastMatch, so the
    // character is copied and the loop advances.
    if (e && e != lastMatch) {
      n++;
      changed = AddValue(&ms, &b, src, e, tr) || changed;
      src = lastMatch = e;
    } else if (src < ms.srcEnd) {
      luaL_addchar(&b, *src++);
    } else {
      break;
    }
    if (anchor) break;
  }
  // Returns the original string without building a copy. `n` may still be above zero, when each
  // replacement was false or nil.
  if (!changed) {
    lua_pushvalue(L, 1);
  } else {
    luaL_addlstring(&b, src, static_cast<size_t>(ms.srcEnd - src));
    luaL_pushresult(&b);
  }
  lua_pushinteger(L, n);
  return 2;
}

}  // namespace

// Turns a script's position into one of at least 1, so callers can subtract 1 without wrapping.
// For length 5, -1 gives 5 and -9 gives 1. A positive position is not cut to the length; callers
// compare it themselves.
size_t PositionArg(int64_t pos, size_t length) {
  if (pos > 0) return static_cast<size_t>(pos);
  if (pos == 0) return 1;
  if (pos < -static_cast<int64_t>(length)) return 1;
  return length + static_cast<size_t>(pos) + 1;
}

void ReplacePatternFunctions(lua_State* L, int table) {
  static constexpr luaL_Reg kFunctions[] = {
      {"find", Find}, {"match", MatchFn}, {"gmatch", GMatch}, {"gsub", GSub}, {nullptr, nullptr}};
  // luaL_setfuncs writes into the table on top of the stack, so a copy of the reference goes
  // there, whatever index was given.
  lua_pushvalue(L, table);
  luaL_setfuncs(L, kFunctions, 0);
  lua_pop(L, 1);
}

}  // namespace Veyrun::Lua
