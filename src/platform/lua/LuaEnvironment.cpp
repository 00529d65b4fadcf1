// The globals every script reads and the environment each script run gets over them. The
// libraries in the globals are read-only views, so no script can change what a library function
// means for another; a script's own globals, its package.loaded and package.preload live in its
// environment, and its load and require load into that environment, never into the globals.
// The text readers of load charge the parse as they hand it out.

#include <algorithm>
#include <initializer_list>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "platform/lua/LuaLibraries.h"

namespace Veyrun::Lua {
namespace {

// A metatable field marking a read-only view: its value names the view in the error.
constexpr const char* kReadOnly = "__veyrun_readonly";
// Registry fields: the views of the stock libraries by name, and the metatable of environments.
constexpr const char* kLibraries = "veyrun.libraries";
constexpr const char* kEnvironmentMeta = "veyrun.environment";
constexpr const char* kStockLibraries[] = {LUA_STRLIBNAME, LUA_TABLIBNAME, LUA_MATHLIBNAME, LUA_UTF8LIBNAME,
                                           LUA_COLIBNAME};

// Bytes of script text the parser reads between two charges.
constexpr size_t kLoadPiece = 64 << 10;
// What a call of a reader function costs beyond the text it returns.
constexpr long kReaderCall = 64;
// The stack slot load keeps the reader's last piece in, as the stock load does.
constexpr int kReservedSlot = 5;

// --- read-only views ----------------------------------------------------------------------

int RefuseWrite(lua_State* L) { return luaL_error(L, "%s is read-only", lua_tostring(L, lua_upvalueindex(1))); }

// next over the library behind the view.
int WalkLibrary(lua_State* L) {
  lua_settop(L, 2);
  if (lua_next(L, lua_upvalueindex(1))) return 2;
  lua_pushnil(L);
  return 1;
}

// pairs(view) walks the library and hands out its values, never the library itself.
int ViewPairs(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushcclosure(L, WalkLibrary, 1);
  lua_pushvalue(L, 1);
  lua_pushnil(L);
  return 3;
}

// --- text readers ---------------------------------------------------------------------------

struct TextReader {
  const char* text;
  size_t left;
};

const char* ReadText(lua_State* L, void* data, size_t* size) {
  auto* reader = static_cast<TextReader*>(data);
  *size = std::min(reader->left, kLoadPiece);
  if (*size == 0) return nullptr;
  Charge(L, static_cast<long>(*size));
  const char* piece = reader->text;
  reader->text += *size;
  reader->left -= *size;
  return piece;
}

// load's reader function (argument 1), as the stock load calls it; a long piece is handed to
// the parser in parts, each charged before it is parsed.
struct FunctionReader {
  const char* piece = nullptr;
  size_t left = 0;
};

const char* ReadFromFunction(lua_State* L, void* data, size_t* size) {
  auto* reader = static_cast<FunctionReader*>(data);
  if (reader->left == 0) {
    luaL_checkstack(L, 2, "too many nested functions");
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      *size = 0;
      return nullptr;
    }
    if (!lua_isstring(L, -1)) luaL_error(L, "reader function must return a string");
    lua_replace(L, kReservedSlot);
    reader->piece = lua_tolstring(L, kReservedSlot, &reader->left);
    Charge(L, kReaderCall);
    if (reader->left == 0) {  // an empty piece ends the text
      *size = 0;
      return reader->piece;
    }
  }
  *size = std::min(reader->left, kLoadPiece);
  Charge(L, static_cast<long>(*size));
  const char* piece = reader->piece;
  reader->piece += *size;
  reader->left -= *size;
  return piece;
}

// load as the stock library does it, in text mode whatever the mode asked for. A chunk without
// an environment of its own runs in the one this load belongs to (upvalue 1).
int Load(lua_State* L) {
  size_t l = 0;
  const char* s = lua_tolstring(L, 1, &l);
  luaL_optstring(L, 3, "bt");
  const int env = !lua_isnone(L, 4) ? 4 : 0;
  int status;
  if (s) {
    const char* chunkName = luaL_optstring(L, 2, s);
    status = LoadText(L, s, l, chunkName);
  } else {
    const char* chunkName = luaL_optstring(L, 2, "=(load)");
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_settop(L, kReservedSlot);
    FunctionReader reader;
    status = lua_load(L, ReadFromFunction, &reader, chunkName, "t");
  }
  if (status != LUA_OK) {
    luaL_pushfail(L);
    lua_insert(L, -2);
    return 2;
  }
  lua_pushvalue(L, env != 0 ? env : lua_upvalueindex(1));
  if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);
  return 1;
}

// --- require of an environment --------------------------------------------------------------

// package.searchers[1] of an environment: its own preload table (upvalue 1).
int SearchPreload(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  if (lua_getfield(L, lua_upvalueindex(1), name) == LUA_TNIL) {
    lua_pushfstring(L, "no field package.preload['%s']", name);
    return 1;
  }
  lua_pushliteral(L, ":preload:");
  return 2;
}

// The stock findloader over the environment's package.searchers: pushes the loader and its data.
void FindLoader(lua_State* L, const char* name) {
  if (lua_getfield(L, lua_upvalueindex(1), "searchers") != LUA_TTABLE)
    luaL_error(L, "'package.searchers' must be a table");
  const int searchers = lua_gettop(L);
  luaL_Buffer msg;
  luaL_buffinit(L, &msg);
  for (lua_Integer i = 1;; i++) {
    luaL_addstring(&msg, "\n\t");
    if (lua_rawgeti(L, searchers, i) == LUA_TNIL) {
      lua_pop(L, 1);
      luaL_buffsub(&msg, 2);
      luaL_pushresult(&msg);
      luaL_error(L, "module '%s' not found:%s", name, lua_tostring(L, -1));
    }
    lua_pushstring(L, name);
    lua_call(L, 1, 2);
    if (lua_isfunction(L, -2)) return;
    if (lua_isstring(L, -2)) {
      lua_pop(L, 1);
      luaL_addvalue(&msg);
    } else {
      lua_pop(L, 2);
      luaL_buffsub(&msg, 2);
    }
  }
}

// The stock require over the environment's package table (upvalue 1) and loaded table (upvalue 2).
int Require(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  lua_settop(L, 1);
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_getfield(L, 2, name);
  if (lua_toboolean(L, -1)) return 1;
  lua_pop(L, 1);
  FindLoader(L, name);
  lua_rotate(L, -2, 1);
  lua_pushvalue(L, 1);
  lua_pushvalue(L, -3);
  lua_call(L, 2, 1);
  if (!lua_isnil(L, -1))
    lua_setfield(L, 2, name);
  else
    lua_pop(L, 1);
  if (lua_getfield(L, 2, name) == LUA_TNIL) {
    lua_pushboolean(L, 1);
    lua_copy(L, -1, -2);
    lua_setfield(L, 2, name);
  }
  lua_rotate(L, -2, 1);
  return 2;
}

void PushLoad(lua_State* L, int env) {
  lua_pushvalue(L, env);
  lua_pushcclosure(L, Load, 1);
}

}  // namespace

const char* ReadOnlyName(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE || !lua_getmetatable(L, index)) return nullptr;
  lua_pushstring(L, kReadOnly);
  const char* name = lua_rawget(L, -2) == LUA_TSTRING ? lua_tostring(L, -1) : nullptr;
  lua_pop(L, 2);  // the name stays alive in the metatable
  return name;
}

int LoadText(lua_State* L, const char* text, size_t size, const char* chunkName) {
  TextReader reader{text, size};
  return lua_load(L, ReadText, &reader, chunkName, "t");
}

void PushReadOnlyView(lua_State* L, int table, const char* name) {
  table = lua_absindex(L, table);
  lua_createtable(L, 0, 0);
  lua_createtable(L, 0, 5);
  lua_pushvalue(L, table);
  lua_setfield(L, -2, "__index");
  lua_pushstring(L, name);
  lua_pushcclosure(L, RefuseWrite, 1);
  lua_setfield(L, -2, "__newindex");
  lua_pushvalue(L, table);
  lua_pushcclosure(L, ViewPairs, 1);
  lua_setfield(L, -2, "__pairs");
  lua_pushliteral(L, "locked");
  lua_setfield(L, -2, "__metatable");
  lua_pushstring(L, name);
  lua_setfield(L, -2, kReadOnly);
  lua_setmetatable(L, -2);
}

void PushViewTarget(lua_State* L, int index) {
  if (ReadOnlyName(L, index) && lua_getmetatable(L, index)) {
    lua_getfield(L, -1, "__index");
    lua_remove(L, -2);
    return;
  }
  lua_pushvalue(L, index);
}

void SealGlobals(lua_State* L) {
  lua_pushglobaltable(L);
  const int globals = lua_gettop(L);
  lua_pushnil(L);
  lua_setfield(L, globals, "dofile");
  lua_pushnil(L);
  lua_setfield(L, globals, "loadfile");
  PushLoad(L, globals);
  lua_setfield(L, globals, "load");

  lua_getfield(L, globals, LUA_STRLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");
  lua_pop(L, 1);

  // No file searchers, no C modules: require finds what the preload table and the loaders have.
  lua_getfield(L, globals, LUA_LOADLIBNAME);
  for (const char* field : {"loadlib", "searchpath"}) {
    lua_pushnil(L);
    lua_setfield(L, -2, field);
  }
  for (const char* field : {"path", "cpath"}) {
    lua_pushliteral(L, "");
    lua_setfield(L, -2, field);
  }
  lua_getfield(L, -1, "searchers");
  for (lua_Integer i = static_cast<lua_Integer>(lua_rawlen(L, -1)); i > 1; --i) {
    lua_pushnil(L);
    lua_rawseti(L, -2, i);
  }
  lua_pop(L, 2);

  // Method calls on strings reach the library through the string metatable: locked, so no
  // script can change what ("x"):upper() means.
  lua_pushliteral(L, "");
  lua_getmetatable(L, -1);
  lua_pushliteral(L, "locked");
  lua_setfield(L, -2, "__metatable");
  lua_pop(L, 2);

  lua_getfield(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  const int loaded = lua_gettop(L);
  lua_createtable(L, 0, 5);
  const int libraries = lua_gettop(L);
  for (const char* name : kStockLibraries) {
    lua_getfield(L, globals, name);
    lua_pushfstring(L, "the %s library", name);
    PushReadOnlyView(L, -2, lua_tostring(L, -1));
    for (int target : {globals, loaded, libraries}) {
      lua_pushvalue(L, -1);
      lua_setfield(L, target, name);
    }
    lua_pop(L, 3);
  }
  lua_setfield(L, LUA_REGISTRYINDEX, kLibraries);
  lua_pop(L, 1);

  lua_createtable(L, 0, 2);
  lua_pushvalue(L, globals);
  lua_setfield(L, -2, "__index");
  lua_pushliteral(L, "locked");
  lua_setfield(L, -2, "__metatable");
  lua_setfield(L, LUA_REGISTRYINDEX, kEnvironmentMeta);
  lua_pop(L, 1);
}

void PushEnvironment(lua_State* L) {
  lua_createtable(L, 0, 4);
  const int env = lua_gettop(L);
  lua_getfield(L, LUA_REGISTRYINDEX, kEnvironmentMeta);
  lua_setmetatable(L, env);
  lua_pushvalue(L, env);
  lua_setfield(L, env, LUA_GNAME);
  PushLoad(L, env);
  lua_setfield(L, env, "load");

  lua_createtable(L, 0, 7);
  const int package = lua_gettop(L);
  lua_getglobal(L, LUA_LOADLIBNAME);
  lua_getfield(L, -1, "config");
  lua_setfield(L, package, "config");
  lua_pop(L, 1);
  for (const char* field : {"path", "cpath"}) {
    lua_pushliteral(L, "");
    lua_setfield(L, package, field);
  }
  lua_createtable(L, 0, 0);
  const int preload = lua_gettop(L);
  lua_pushvalue(L, preload);
  lua_setfield(L, package, "preload");
  lua_createtable(L, 2, 0);
  lua_pushvalue(L, preload);
  lua_pushcclosure(L, SearchPreload, 1);
  lua_rawseti(L, -2, 1);
  PushLoaderSearcher(L, env);
  lua_rawseti(L, -2, 2);
  lua_setfield(L, package, "searchers");
  lua_pop(L, 1);  // preload

  lua_createtable(L, 0, 7);
  const int loaded = lua_gettop(L);
  lua_getfield(L, LUA_REGISTRYINDEX, kLibraries);
  for (const char* name : kStockLibraries) {
    lua_getfield(L, -1, name);
    lua_setfield(L, loaded, name);
  }
  lua_pop(L, 1);
  lua_pushvalue(L, env);
  lua_setfield(L, loaded, LUA_GNAME);
  lua_pushvalue(L, package);
  lua_setfield(L, loaded, LUA_LOADLIBNAME);
  lua_pushvalue(L, loaded);
  lua_setfield(L, package, "loaded");

  lua_pushvalue(L, package);
  lua_pushvalue(L, loaded);
  lua_pushcclosure(L, Require, 2);
  lua_setfield(L, env, "require");
  lua_pop(L, 1);  // loaded
  lua_setfield(L, env, LUA_LOADLIBNAME);
}

}  // namespace Veyrun::Lua
