// The coroutine functions that run another thread (resume, wrap, close). The stock ones hand
// over to the coroutine without the state knowing, so once the time ran out inside a coroutine
// its caller went on until its own next look at the clock, and could even finish "ok". These
// tell the state which thread runs, and stop the caller as soon as the coroutine is back when
// the time is up.

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "platform/lua/LuaLibraries.h"

namespace Veyrun::Lua {
namespace {

// The stock coroutine states, as coroutine.status names them.
enum CoStatus { kRunning, kDead, kSuspended, kNormal };
constexpr const char* kStatusNames[] = {"running", "dead", "suspended", "normal"};

lua_State* CheckCoroutine(lua_State* L) {
  lua_State* co = lua_tothread(L, 1);
  luaL_argexpected(L, co, 1, "thread");
  return co;
}

CoStatus StatusOf(lua_State* L, lua_State* co) {
  if (L == co) return kRunning;
  switch (lua_status(co)) {
    case LUA_YIELD: return kSuspended;
    case LUA_OK: {
      lua_Debug ar;
      if (lua_getstack(co, 0, &ar)) return kNormal;
      return lua_gettop(co) == 0 ? kDead : kSuspended;
    }
    default: return kDead;
  }
}

// Once the coroutine is back: the caller stops at once when the time is up.
void StopIfTimeIsUp(lua_State* L) {
  if (Interrupted(L)) lua_error(L);
}

// The stock auxresume: the results (or the error) moved to L; their count, or -1 on error.
int AuxResume(lua_State* L, lua_State* co, int narg) {
  if (!lua_checkstack(co, narg)) {
    lua_pushliteral(L, "too many arguments to resume");
    return -1;
  }
  lua_xmove(L, co, narg);
  int nres = 0;
  lua_State* previous = EnterThread(co);
  const int status = lua_resume(co, L, narg, &nres);
  LeaveThread(L, previous);
  if (status == LUA_OK || status == LUA_YIELD) {
    if (!lua_checkstack(L, nres + 1)) {
      lua_pop(co, nres);
      lua_pushliteral(L, "too many results to resume");
      return -1;
    }
    lua_xmove(co, L, nres);
    return nres;
  }
  lua_xmove(co, L, 1);
  return -1;
}

// Runs the coroutine's pending to-be-closed variables, in the coroutine.
int ResetThread(lua_State* L, lua_State* co) {
  lua_State* previous = EnterThread(co);
  const int status = lua_resetthread(co);
  LeaveThread(L, previous);
  return status;
}

int Resume(lua_State* L) {
  lua_State* co = CheckCoroutine(L);
  const int r = AuxResume(L, co, lua_gettop(L) - 1);
  StopIfTimeIsUp(L);
  if (r < 0) {
    lua_pushboolean(L, 0);
    lua_insert(L, -2);
    return 2;
  }
  lua_pushboolean(L, 1);
  lua_insert(L, -(r + 1));
  return r + 1;
}

int AuxWrap(lua_State* L) {
  lua_State* co = lua_tothread(L, lua_upvalueindex(1));
  const int r = AuxResume(L, co, lua_gettop(L));
  if (r >= 0) {
    StopIfTimeIsUp(L);
    return r;
  }
  int status = lua_status(co);
  if (status != LUA_OK && status != LUA_YIELD) {
    status = ResetThread(L, co);
    lua_xmove(co, L, 1);
  }
  StopIfTimeIsUp(L);
  if (status != LUA_ERRMEM && lua_type(L, -1) == LUA_TSTRING) {
    luaL_where(L, 1);
    lua_insert(L, -2);
    lua_concat(L, 2);
  }
  return lua_error(L);
}

int Wrap(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  lua_State* co = lua_newthread(L);
  lua_pushvalue(L, 1);
  lua_xmove(L, co, 1);
  lua_pushcclosure(L, AuxWrap, 1);
  return 1;
}

int Close(lua_State* L) {
  lua_State* co = CheckCoroutine(L);
  const CoStatus status = StatusOf(L, co);
  if (status != kDead && status != kSuspended)
    return luaL_error(L, "cannot close a %s coroutine", kStatusNames[status]);
  const int closed = ResetThread(L, co);
  StopIfTimeIsUp(L);
  if (closed == LUA_OK) {
    lua_pushboolean(L, 1);
    return 1;
  }
  lua_pushboolean(L, 0);
  lua_xmove(co, L, 1);
  return 2;
}

}  // namespace

void ReplaceCoroutineFunctions(lua_State* L, int table) {
  static constexpr luaL_Reg kFunctions[] = {{"close", Close}, {"resume", Resume}, {"wrap", Wrap}, {nullptr, nullptr}};
  lua_pushvalue(L, table);
  luaL_setfuncs(L, kFunctions, 0);
  lua_pop(L, 1);
}

}  // namespace Veyrun::Lua
