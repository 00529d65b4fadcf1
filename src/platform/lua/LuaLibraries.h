#pragma once
// The library functions of the restricted environment that are written over again, and what
// they share with the state. Each follows the stock library step for step (the same reads, the
// same errors, the same results) and adds what the stock one lacks: a look at the clock while it
// loops, since a C function never reaches the instruction hook, and no heap or code address in
// what it prints. Errors leave through lua_error (a longjmp in a C build of Lua), so nothing in
// these files may own a resource: plain pointers and integers only.

#include <cstddef>
#include <cstdint>

struct lua_State;

namespace Veyrun::Lua {

// True, with the time-limit error pushed, when the running entry must stop (LuaState.cpp).
bool Interrupted(lua_State* L);

// Work counted between two looks at the clock: past the time, Spend raises the time-limit error.
class Budget {
 public:
  Budget(lua_State* L, long perCheck) : L_(L), perCheck_(perCheck), left_(perCheck) {}
  void Spend(long units) {
    left_ -= units;
    if (left_ <= 0) Check();
  }

 private:
  void Check();
  lua_State* L_;
  long perCheck_;
  long left_;
};

// The number a table, function, coroutine or userdata shows instead of its address: a serial
// of this state, the same for as long as the value lives. 0 for values that have no identity
// of their own (nil, booleans, numbers, strings).
int64_t IdentityOf(lua_State* L, int index);

// luaL_tolstring with the serial in place of the address; pushes the text and returns it.
const char* ToText(lua_State* L, int index, size_t* length);

// A position argument as the stock library reads it: negative counts from the end; 1-based.
size_t PositionArg(int64_t pos, size_t length);

// Replace the functions of the library table at `table`.
void ReplacePatternFunctions(lua_State* L, int table);  // find, match, gmatch, gsub
void ReplaceStringFunctions(lua_State* L, int table);   // rep, format, pack, packsize, unpack
void ReplaceTableFunctions(lua_State* L, int table);    // concat, insert, move, remove, sort, unpack

}  // namespace Veyrun::Lua
