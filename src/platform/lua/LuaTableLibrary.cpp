// The table library's looping functions (concat, insert, move, remove, sort, unpack). The stock
// ones walk in C and never reach the instruction hook: sorting millions of numbers, or inserting
// into a table whose __len claims 2^62 elements, would hold the main thread for seconds or for
// ever. These charge their element steps to the entry (4096 of them are a look at the clock),
// and the bytes of the strings they join or compare beside.

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "platform/lua/LuaLibraries.h"

namespace Veyrun::Lua {
namespace {

// Element steps between two looks at the clock.
constexpr int kStepsPerCheck = 4096;

constexpr int kRead = 1;
constexpr int kWrite = 2;
constexpr int kLength = 4;

// Counts element steps for the clock.
struct Steps : Budget {
  explicit Steps(lua_State* L) : Budget(L, kStepsPerCheck) {}
  void Take() { Spend(1); }
};

// A sort's clock, and whether it has an order function (argument 2), read once.
struct SortSteps : Steps {
  SortSteps(lua_State* L, bool ordered) : Steps(L), ordered(ordered) {}
  bool ordered;
};

bool CheckField(lua_State* L, const char* key, int n) {
  lua_pushstring(L, key);
  return lua_rawget(L, -n) != LUA_TNIL;
}

// A table, or an object whose metamethods give what `what` asks for.
void CheckTable(lua_State* L, int arg, int what) {
  if (lua_type(L, arg) == LUA_TTABLE) return;
  int n = 1;
  if (lua_getmetatable(L, arg) && (!(what & kRead) || CheckField(L, "__index", ++n)) &&
      (!(what & kWrite) || CheckField(L, "__newindex", ++n)) && (!(what & kLength) || CheckField(L, "__len", ++n))) {
    lua_pop(L, n);
  } else {
    luaL_checktype(L, arg, LUA_TTABLE);
  }
}

lua_Integer Length(lua_State* L, int arg, int what) {
  CheckTable(L, arg, what | kLength);
  return luaL_len(L, arg);
}

int Insert(lua_State* L) {
  Steps steps(L);
  lua_Integer e = Length(L, 1, kRead | kWrite);
  e = static_cast<lua_Integer>(static_cast<lua_Unsigned>(e) + 1u);  // the first empty element
  lua_Integer pos;
  switch (lua_gettop(L)) {
    case 2: pos = e; break;
    case 3:
      pos = luaL_checkinteger(L, 2);
      luaL_argcheck(L, static_cast<lua_Unsigned>(pos) - 1u < static_cast<lua_Unsigned>(e), 2, "position out of bounds");
      for (lua_Integer i = e; i > pos; i--) {
        steps.Take();
        lua_geti(L, 1, i - 1);
        lua_seti(L, 1, i);
      }
      break;
    default: return luaL_error(L, "wrong number of arguments to 'insert'");
  }
  lua_seti(L, 1, pos);
  return 0;
}

int Remove(lua_State* L) {
  Steps steps(L);
  const lua_Integer size = Length(L, 1, kRead | kWrite);
  lua_Integer pos = luaL_optinteger(L, 2, size);
  if (pos != size)  // the stock library names argument 1 here
    luaL_argcheck(L, static_cast<lua_Unsigned>(pos) - 1u <= static_cast<lua_Unsigned>(size), 1,
                  "position out of bounds");
  lua_geti(L, 1, pos);
  for (; pos < size; pos++) {
    steps.Take();
    lua_geti(L, 1, pos + 1);
    lua_seti(L, 1, pos);
  }
  lua_pushnil(L);
  lua_seti(L, 1, pos);
  return 1;
}

// table.move as the stock library does it: moving nils costs no memory, so only time bounds it.
int Move(lua_State* L) {
  Steps steps(L);
  const lua_Integer f = luaL_checkinteger(L, 2);
  const lua_Integer e = luaL_checkinteger(L, 3);
  const lua_Integer t = luaL_checkinteger(L, 4);
  const int tt = !lua_isnoneornil(L, 5) ? 5 : 1;
  CheckTable(L, 1, kRead);
  CheckTable(L, tt, kWrite);
  if (e >= f) {
    luaL_argcheck(L, f > 0 || e < LUA_MAXINTEGER + f, 3, "too many elements to move");
    const lua_Integer n = e - f + 1;
    luaL_argcheck(L, t <= LUA_MAXINTEGER - n + 1, 4, "destination wrap around");
    const bool forward = t > e || t <= f || (tt != 1 && !lua_compare(L, 1, tt, LUA_OPEQ));
    for (lua_Integer k = 0; k < n; ++k) {
      steps.Take();
      const lua_Integer i = forward ? k : n - 1 - k;
      lua_geti(L, 1, f + i);
      lua_seti(L, tt, t + i);
    }
  }
  lua_pushvalue(L, tt);
  return 1;
}

void AddField(lua_State* L, luaL_Buffer* b, lua_Integer i) {
  lua_geti(L, 1, i);
  if (!lua_isstring(L, -1))
    luaL_error(L, "invalid value (%s) at index %I in table for 'concat'", luaL_typename(L, -1), i);
  size_t length = 0;
  lua_tolstring(L, -1, &length);
  Charge(L, static_cast<long>(length));
  luaL_addvalue(b);
}

int Concat(lua_State* L) {
  Steps steps(L);
  luaL_Buffer b;
  lua_Integer last = Length(L, 1, kRead);
  size_t lsep = 0;
  const char* sep = luaL_optlstring(L, 2, "", &lsep);
  lua_Integer i = luaL_optinteger(L, 3, 1);
  last = luaL_optinteger(L, 4, last);
  luaL_buffinit(L, &b);
  for (; i < last; i++) {
    steps.Take();
    AddField(L, &b, i);
    luaL_addlstring(&b, sep, lsep);
  }
  if (i == last) AddField(L, &b, i);
  luaL_pushresult(&b);
  return 1;
}

int Unpack(lua_State* L) {
  Steps steps(L);
  lua_Integer i = luaL_optinteger(L, 2, 1);
  const lua_Integer e = luaL_opt(L, luaL_checkinteger, 3, luaL_len(L, 1));
  if (i > e) return 0;
  lua_Unsigned n = static_cast<lua_Unsigned>(e) - static_cast<lua_Unsigned>(i);
  if (n >= static_cast<unsigned int>(INT_MAX) || !lua_checkstack(L, static_cast<int>(++n)))
    return luaL_error(L, "too many results to unpack");
  for (; i < e; i++) {
    steps.Take();
    lua_geti(L, 1, i);
  }
  lua_geti(L, 1, e);
  return static_cast<int>(n);
}

// --- sort: the stock quicksort, comparison for comparison ---------------------------------

using Index = unsigned int;
// Below this size a range takes its middle element as the pivot.
constexpr Index kRandomLimit = 100u;

unsigned int RandomizePivot() {
  const clock_t c = clock();
  const time_t t = time(nullptr);
  constexpr size_t kWordsC = sizeof(c) / sizeof(unsigned int);
  constexpr size_t kWordsT = sizeof(t) / sizeof(unsigned int);
  unsigned int words[kWordsC + kWordsT];
  std::memcpy(words, &c, kWordsC * sizeof(unsigned int));
  std::memcpy(words + kWordsC, &t, kWordsT * sizeof(unsigned int));
  unsigned int rnd = 0;
  for (unsigned int w : words) rnd += w;
  return rnd;
}

void Set2(lua_State* L, Index i, Index j) {
  lua_seti(L, 1, i);
  lua_seti(L, 1, j);
}

// a < b, by the order function (argument 2) or by the language's order, which compares two
// strings byte by byte.
bool Less(lua_State* L, SortSteps& steps, int a, int b) {
  steps.Take();
  if (!steps.ordered) {
    if (lua_type(L, a) == LUA_TSTRING && lua_type(L, b) == LUA_TSTRING)
      Charge(L, static_cast<long>(std::min(lua_rawlen(L, a), lua_rawlen(L, b))));
    return lua_compare(L, a, b, LUA_OPLT);
  }
  lua_pushvalue(L, 2);
  lua_pushvalue(L, a - 1);
  lua_pushvalue(L, b - 2);
  lua_call(L, 2, 1);
  const bool less = lua_toboolean(L, -1);
  lua_pop(L, 1);
  return less;
}

Index Partition(lua_State* L, SortSteps& steps, Index lo, Index up) {
  Index i = lo;
  Index j = up - 1;
  // Invariant: a[lo .. i] <= P <= a[j .. up], a[up - 1] == P.
  for (;;) {
    while (lua_geti(L, 1, ++i), Less(L, steps, -1, -2)) {
      if (i == up - 1) luaL_error(L, "invalid order function for sorting");
      lua_pop(L, 1);
    }
    while (lua_geti(L, 1, --j), Less(L, steps, -3, -1)) {
      if (j < i) luaL_error(L, "invalid order function for sorting");
      lua_pop(L, 1);
    }
    if (j < i) {
      lua_pop(L, 1);
      Set2(L, up - 1, i);
      return i;
    }
    Set2(L, i, j);
  }
}

Index ChoosePivot(Index lo, Index up, unsigned int rnd) {
  const Index r4 = (up - lo) / 4;
  return rnd % (r4 * 2) + (lo + r4);
}

void AuxSort(lua_State* L, SortSteps& steps, Index lo, Index up, unsigned int rnd) {
  while (lo < up) {
    lua_geti(L, 1, lo);
    lua_geti(L, 1, up);
    if (Less(L, steps, -1, -2))
      Set2(L, lo, up);
    else
      lua_pop(L, 2);
    if (up - lo == 1) break;
    Index p = (up - lo < kRandomLimit || rnd == 0) ? (lo + up) / 2 : ChoosePivot(lo, up, rnd);
    lua_geti(L, 1, p);
    lua_geti(L, 1, lo);
    if (Less(L, steps, -2, -1)) {
      Set2(L, p, lo);
    } else {
      lua_pop(L, 1);
      lua_geti(L, 1, up);
      if (Less(L, steps, -1, -2))
        Set2(L, p, up);
      else
        lua_pop(L, 2);
    }
    if (up - lo == 2) break;
    lua_geti(L, 1, p);
    lua_pushvalue(L, -1);
    lua_geti(L, 1, up - 1);
    Set2(L, p, up - 1);
    p = Partition(L, steps, lo, up);
    Index n;
    // Recurse into the smaller side, loop on the larger.
    if (p - lo < up - p) {
      AuxSort(L, steps, lo, p - 1, rnd);
      n = p - lo;
      lo = p + 1;
    } else {
      AuxSort(L, steps, p + 1, up, rnd);
      n = up - p;
      up = p - 1;
    }
    if ((up - lo) / 128 > n) rnd = RandomizePivot();
  }
}

int Sort(lua_State* L) {
  const lua_Integer n = Length(L, 1, kRead | kWrite);
  if (n > 1) {
    luaL_argcheck(L, n < INT_MAX, 1, "array too big");
    if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TFUNCTION);
    lua_settop(L, 2);
    SortSteps steps(L, !lua_isnil(L, 2));
    AuxSort(L, steps, 1, static_cast<Index>(n), 0);
  }
  return 0;
}

}  // namespace

void ReplaceTableFunctions(lua_State* L, int table) {
  static constexpr luaL_Reg kFunctions[] = {{"concat", Concat}, {"insert", Insert}, {"move", Move},
                                            {"remove", Remove}, {"sort", Sort},     {"unpack", Unpack},
                                            {nullptr, nullptr}};
  lua_pushvalue(L, table);
  luaL_setfuncs(L, kFunctions, 0);
  lua_pop(L, 1);
}

}  // namespace Veyrun::Lua
