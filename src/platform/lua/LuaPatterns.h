#pragma once
// Lua's pattern functions (string.find, match, gmatch, gsub) with the results of the stock
// library, written over again so that a long match can be stopped: every few thousand steps of
// backtracking it asks `interrupted`, and stops with the script error that call pushed. The
// stock matcher runs in C without ever reaching the instruction hook, so a pattern such as
// ("a*"):rep(40) .. "b" against ("a"):rep(40) would otherwise hold the main thread for ever.

struct lua_State;

namespace Veyrun::Lua {

// True, with an error message pushed, when the running entry must stop.
using Interrupt = bool (*)(lua_State* L);

// Replaces find, match, gmatch and gsub in the table at `stringTable`.
void ReplacePatternFunctions(lua_State* L, int stringTable, Interrupt interrupted);

}  // namespace Veyrun::Lua
