#pragma once
// The library functions of the restricted environment that are written over again, and what
// they share with the state. Each follows the stock library step for step (the same reads, the
// same errors, the same results) and adds what the stock one lacks: a charge for the work it
// does, since a C function never reaches the instruction hook, and no heap or code address in
// what it prints. Errors leave through lua_error (a longjmp in a C build of Lua), so nothing in
// these files may own a resource: plain pointers and integers only.

#include <cstddef>
#include <cstdint>

struct lua_State;

namespace Veyrun::Lua {

// Work is charged in units of about a byte of plain work (a byte copied, compared or parsed).
// The charges of every call add up across the whole entry, so a loop of calls that each stay
// small is clocked as one long call is: the clock is read once per kWorkPerCheck units.
constexpr long kWorkPerCheck = 1 << 16;

// True, with the time-limit error pushed, when the running entry must stop (LuaState.cpp).
bool Interrupted(lua_State* L);

// Charges `units` of work to the running entry; past its time, raises the time-limit error.
void Charge(lua_State* L, long units);

// Work of one kind: `perCheck` of its units cost as much as kWorkPerCheck plain ones.
class Budget {
 public:
  Budget(lua_State* L, long perCheck) : L_(L), weight_(kWorkPerCheck / perCheck) {}
  void Spend(long units) { Charge(L_, units * weight_); }

 private:
  lua_State* L_;
  long weight_;
};

// The number a table, function, coroutine or userdata shows instead of its address: a serial
// of this state, the same for as long as the value lives. 0 for values that have no identity
// of their own (nil, booleans, numbers, strings).
int64_t IdentityOf(lua_State* L, int index);

// luaL_tolstring with the serial in place of the address; pushes the text and returns it.
const char* ToText(lua_State* L, int index, size_t* length);

// A position argument as the stock library reads it: negative counts from the end; 1-based.
size_t PositionArg(int64_t pos, size_t length);

// A coroutine about to run: it becomes the running thread, with its hook due as the state's
// now is. Returns the thread that ran before, for LeaveThread once the coroutine is back.
// Neither raises, so nothing between them may raise either.
lua_State* EnterThread(lua_State* co);
void LeaveThread(lua_State* L, lua_State* previous);

// The globals and the environments of script runs (LuaEnvironment.cpp).
// Compiles text only (a binary chunk is refused), charging the parse as it reads.
int LoadText(lua_State* L, const char* text, size_t size, const char* chunkName);
// Once, over the opened libraries: takes out what reaches files and binary code, puts read-only
// views in the place of the libraries and load in the place of the stock one.
void SealGlobals(lua_State* L);
// A new environment for one script run, over the globals.
void PushEnvironment(lua_State* L);
// A table that reads as the one at `table` and refuses every write, naming itself `name`.
void PushReadOnlyView(lua_State* L, int table, const char* name);
// The text naming the read-only view at `index`, or nullptr when it is none.
const char* ReadOnlyName(lua_State* L, int index);
// The table behind the view at `index`, or that value itself when it is no view.
void PushViewTarget(lua_State* L, int index);

// The searcher of require over the loaders given to State::AddLoader; modules it loads run in
// the table at `env` (LuaState.cpp).
void PushLoaderSearcher(lua_State* L, int env);

// Replace the functions of the library table at `table`.
void ReplacePatternFunctions(lua_State* L, int table);    // find, match, gmatch, gsub
void ReplaceStringFunctions(lua_State* L, int table);     // rep, format, pack, packsize, unpack
void ReplaceTableFunctions(lua_State* L, int table);      // concat, insert, move, remove, sort, unpack
void ReplaceCoroutineFunctions(lua_State* L, int table);  // close, resume, wrap

}  // namespace Veyrun::Lua
