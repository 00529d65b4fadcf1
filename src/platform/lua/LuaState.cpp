// The restricted environment and its C API glue. Rules kept here: C++ code only uses raw
// table access (a script's metamethods never run inside a C++ frame), and a C function that
// must raise a script error first leaves every C++ frame, then calls lua_error.

#include "platform/lua/LuaState.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "platform/engine/Debug.h"
#include "platform/lua/LuaLibraries.h"

namespace Veyrun::Lua {

using Json = nlohmann::ordered_json;

namespace {

constexpr int kMaxDepth = 100;
constexpr const char* kMarker = "__veyrun";
constexpr const char* kTracebackHeader = "\nstack traceback:";
// Instructions between two looks at the clock while an entry runs, at most.
constexpr int kHookEvery = 1000;
// One instruction may compare, hash or copy a whole string (==, <, .., string.upper): the
// instructions between two looks at the clock may touch about this many bytes of the largest
// string alive, so the count shrinks as that string grows.
constexpr int kStringBitsPerCheck = 24;
// Strings from this size on are tracked: below it the count stays kHookEvery.
constexpr size_t kTrackedString = size_t{1} << (kStringBitsPerCheck - 10);
// Table entries converted to JSON cost as much work as this many bytes.
constexpr long kEntryWork = 16;
// The most a collectgarbage("step", n) does at once, in KiB: one step over a large heap would
// otherwise run as long as a full collection.
constexpr int kMaxStepKiB = 1024;

struct MethodEntry {
  std::type_index type;
  std::string name;
  MethodFn fn;
};

struct FieldEntry {
  std::type_index type;
  std::string name;
  FieldFn fn;
};

struct Box {
  ObjectValue object;
  uint64_t serial = 0;
};

// The strings of kTrackedString bytes and more alive in the environment, by size class
// (the class of n is the bit width of n, minus one).
class BigStrings {
 public:
  // A string that cannot be noted (no memory for the note) is left out: the clock is then read
  // less often than it should while it lives, never an allocation refused for it.
  void Add(const void* block, size_t size) noexcept {
    try {
      if (!blocks_.insert(block).second) return;
    } catch (...) {
      return;
    }
    const int c = ClassOf(size);
    ++counts_[static_cast<size_t>(c)];
    top_ = std::max(top_, c);
  }
  void Remove(const void* block, size_t size) noexcept {
    if (blocks_.erase(block) == 0) return;
    const int c = ClassOf(size);
    --counts_[static_cast<size_t>(c)];
    while (top_ >= 0 && counts_[static_cast<size_t>(top_)] == 0) --top_;
  }
  // The size class of the largest one, -1 when there is none.
  int Top() const noexcept { return top_; }

 private:
  static int ClassOf(size_t size) noexcept { return static_cast<int>(std::bit_width(size)) - 1; }
  std::unordered_set<const void*> blocks_;
  std::array<uint32_t, 64> counts_{};
  int top_ = -1;
};

}  // namespace

struct StateCore : std::enable_shared_from_this<StateCore> {
  lua_State* L = nullptr;
  // The thread now running script code: the main one, or the coroutine it resumed.
  lua_State* running = nullptr;
  std::vector<std::unique_ptr<Loader>> loaders;
  std::vector<std::unique_ptr<NativeFn>> natives;
  std::vector<std::unique_ptr<MethodEntry>> methods;
  std::vector<std::unique_ptr<FieldEntry>> fields;
  struct ClassInfo {
    std::string name;
    int metatable = LUA_NOREF;
    int methods = LUA_NOREF;
    int fields = LUA_NOREF;
  };
  std::map<std::type_index, ClassInfo> classes;
  int arrayMetatable = LUA_NOREF;
  // Tables, functions and coroutines → their serial, weakly keyed.
  int identities = LUA_NOREF;

  Limits limits;
  // Entries from C++ now running (nested ones included). The outermost one's clock starts at
  // its first check, a few thousand instructions in: a short call never reads the clock.
  int entries = 0;
  bool timed = false;
  std::chrono::steady_clock::time_point deadline;
  bool expired = false;
  // Bytes the environment holds; the cap applies inside entries, except while C++ glue pushes
  // its own values (`exempt`), which must not fail half-way through a C++ frame.
  size_t used = 0;
  int exempt = 0;
  // Bytes C++ holds of script values converted for it (a native call's arguments): counted
  // against the cap as the environment's own.
  size_t held = 0;
  // Work the running entry may still do before its next look at the clock (LuaLibraries.h).
  long workLeft = kWorkPerCheck;
  bool refused = false;
  BigStrings bigStrings;
  // A serial number per live object and per script value with an identity, for printing; one
  // count for both, so no number names two things.
  uint64_t nextSerial = 0;
  std::unordered_map<const Engine::LifeToken*, std::pair<std::weak_ptr<Engine::LifeToken>, uint64_t>> serials;

  ~StateCore() {
    running = nullptr;
    if (L) lua_close(L);
  }
};

struct FunctionCore {
  std::weak_ptr<StateCore> state;
  int ref = LUA_NOREF;
  ~FunctionCore() {
    if (auto s = state.lock()) luaL_unref(s->L, LUA_REGISTRYINDEX, ref);
  }
};

struct TableCore {
  std::weak_ptr<StateCore> state;
  int ref = LUA_NOREF;
  ~TableCore() {
    if (auto s = state.lock()) luaL_unref(s->L, LUA_REGISTRYINDEX, ref);
  }
};

struct Access {
  static const std::shared_ptr<FunctionCore>& Core(const FunctionRef& f) { return f.core_; }
  static const std::shared_ptr<TableCore>& Core(const TableRef& t) { return t.core_; }
  static FunctionRef MakeFunction(std::shared_ptr<FunctionCore> c) {
    FunctionRef f;
    f.core_ = std::move(c);
    return f;
  }
  static TableRef MakeTable(std::shared_ptr<TableCore> c) {
    TableRef t;
    t.core_ = std::move(c);
    return t;
  }
};

bool FunctionRef::Valid() const noexcept { return core_ && !core_->state.expired(); }
bool TableRef::Valid() const noexcept { return core_ && !core_->state.expired(); }

std::string Status::Describe() const {
  if (ok) return {};
  return traceback.empty() ? message : message + "\n" + traceback;
}

JsonValue ScriptArray(const std::vector<int64_t>& values) { return std::make_shared<const Json>(values); }
JsonValue ScriptArray(const std::vector<double>& values) { return std::make_shared<const Json>(values); }
JsonValue ScriptArray(const std::vector<std::string>& values) { return std::make_shared<const Json>(values); }

const Value& Arg(std::span<const Value> args, size_t index) {
  static const Value nil;
  return index < args.size() ? args[index] : nil;
}

std::optional<std::string> ArgString(std::span<const Value> args, size_t index) {
  if (const auto* s = std::get_if<std::string>(&Arg(args, index))) return *s;
  return std::nullopt;
}

std::optional<int64_t> ArgInteger(std::span<const Value> args, size_t index) {
  const Value& v = Arg(args, index);
  if (const auto* i = std::get_if<int64_t>(&v)) return *i;
  if (const auto* d = std::get_if<double>(&v))
    if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 9.2e18) return static_cast<int64_t>(*d);
  return std::nullopt;
}

const char* TypeName(const Value& v) {
  static constexpr const char* names[] = {"nil",    "boolean", "integer", "float",
                                          "string", "table",   "object",  "function"};
  return names[v.index()];
}

namespace {

StateCore* CoreOf(lua_State* L) { return *static_cast<StateCore**>(lua_getextraspace(L)); }

// --- Limits ----------------------------------------------------------------------------
// The hook and the checks below raise script errors through lua_error: nothing in them may
// own a resource.

void Hook(lua_State* L, lua_Debug*);

// The hook's instruction count now due: 1 once the time is up, else as small as the largest
// string alive asks for.
int HookCount(const StateCore& core) {
  if (core.expired) return 1;
  const int top = core.bigStrings.Top();
  if (top < 0) return kHookEvery;
  const int shift = kStringBitsPerCheck - (top + 1);
  return shift <= 0 ? 1 : std::min(kHookEvery, 1 << shift);
}

// Gives the thread the count now due.
void Retune(StateCore& core, lua_State* thread) {
  if (!thread) return;
  const int count = HookCount(core);
  if (lua_gethookcount(thread) != count) lua_sethook(thread, Hook, LUA_MASKCOUNT, count);
}

// The running thread looks at the clock within the count now due, however far its countdown
// still had to go. Setting a hook is safe anywhere, an allocation included.
void Shorten(StateCore& core) {
  if (core.running && lua_gethookcount(core.running) > HookCount(core)) Retune(core, core.running);
}

void* Allocate(void* ud, void* ptr, size_t osize, size_t nsize) {
  auto* core = static_cast<StateCore*>(ud);
  const size_t old = ptr ? osize : 0;
  if (nsize == 0) {
    if (ptr && osize >= kTrackedString) core->bigStrings.Remove(ptr, osize);
    std::free(ptr);
    core->used -= old;
    return nullptr;
  }
  if (nsize > old && core->entries > 0 && core->exempt == 0) {
    const size_t cap = core->limits.memoryBytes;
    const size_t inUse = core->used + core->held;
    if (inUse >= cap || nsize - old > cap - inUse) {
      core->refused = true;
      return nullptr;  // Lua collects, tries once more, then raises "not enough memory"
    }
  }
  void* block = std::realloc(ptr, nsize);
  if (!block) return nullptr;
  // A new block's old size is its kind: a string is never resized, so its size is known again
  // when it is freed.
  if (!ptr && osize == LUA_TSTRING && nsize >= kTrackedString) {
    const int before = core->bigStrings.Top();
    core->bigStrings.Add(block, nsize);
    if (core->bigStrings.Top() > before) Shorten(*core);
  }
  core->used = core->used - old + nsize;
  return block;
}

// Bytes C++ holds of converted script values, counted as the environment's while it holds them.
class Held {
 public:
  Held(StateCore& core, size_t bytes) : core_(core), bytes_(bytes) { core_.held += bytes_; }
  ~Held() { core_.held -= bytes_; }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  StateCore& core_;
  size_t bytes_;
};

// C++ glue pushing values of its own: no cap, so no error between its constructors and destructors.
class Exempt {
 public:
  explicit Exempt(StateCore& core) : core_(core) { ++core_.exempt; }
  ~Exempt() { --core_.exempt; }
  Exempt(const Exempt&) = delete;
  Exempt& operator=(const Exempt&) = delete;

 private:
  StateCore& core_;
};

bool TimeIsUp(StateCore* core) {
  if (core->entries == 0) return false;
  if (!core->timed) {
    core->timed = true;
    core->deadline = std::chrono::steady_clock::now() + core->limits.time;
    return false;
  }
  if (!core->expired && std::chrono::steady_clock::now() >= core->deadline) core->expired = true;
  return core->expired;
}

void PushTimeMessage(lua_State* L, StateCore* core) {
  lua_pushfstring(L, "script ran past its time limit of %I ms", static_cast<lua_Integer>(core->limits.time.count()));
}

void Hook(lua_State* L, lua_Debug*) {
  StateCore* core = CoreOf(L);
  const bool up = TimeIsUp(core);
  // The count now due: from the time up on every instruction stops, so a script that catches
  // the error cannot go on.
  Retune(*core, L);
  if (!up) return;
  lua_Debug ar;
  if (lua_getstack(L, 0, &ar) && lua_getinfo(L, "Sl", &ar) && ar.currentline > 0)
    lua_pushfstring(L, "%s:%d: ", ar.short_src, ar.currentline);
  else
    lua_pushliteral(L, "");
  PushTimeMessage(L, core);
  lua_concat(L, 2);
  lua_error(L);
}

// For C++ glue that loops: whether the entry must stop. Every instruction stops from now on.
bool TimeIsUpInGlue(lua_State* L) {
  StateCore* core = CoreOf(L);
  if (!TimeIsUp(core)) return false;
  Retune(*core, L);
  return true;
}

std::string TimeMessage(const StateCore& core) {
  return "script ran past its time limit of " + std::to_string(core.limits.time.count()) + " ms";
}

// Work charged to the entry; true once it must stop. The clock is read only when the work
// since the last look adds up to kWorkPerCheck.
bool ChargeIsPastTime(lua_State* L, long units) {
  StateCore* core = CoreOf(L);
  core->workLeft -= units;
  if (core->workLeft > 0) return false;
  core->workLeft = kWorkPerCheck;
  return TimeIsUpInGlue(L);
}

// The time-limit error at the position of the script code that called in, pushed.
void PushTimeError(lua_State* L) {
  luaL_where(L, 1);
  PushTimeMessage(L, CoreOf(L));
  lua_concat(L, 2);
}

}  // namespace

bool Interrupted(lua_State* L) {
  if (!TimeIsUpInGlue(L)) return false;
  PushTimeError(L);
  return true;
}

void Charge(lua_State* L, long units) {
  if (!ChargeIsPastTime(L, units)) return;
  PushTimeError(L);
  lua_error(L);
}

lua_State* EnterThread(lua_State* co) {
  StateCore& core = *CoreOf(co);
  lua_State* previous = core.running;
  core.running = co;
  Retune(core, co);
  return previous;
}

void LeaveThread(lua_State* L, lua_State* previous) {
  StateCore& core = *CoreOf(L);
  core.running = previous;
  // The coroutine may have made a string that asks for a shorter count than L had.
  if (lua_gethookcount(L) > HookCount(core)) Retune(core, L);
}

namespace {

// One entry from C++ into the environment. Nested entries share the outer one's time; each
// runs on the main thread, whatever thread called into C++.
class Entry {
 public:
  explicit Entry(StateCore& core) : core_(core), previous_(core.running) {
    core_.running = core_.L;
    if (core_.entries++ == 0) {
      core_.timed = false;
      core_.expired = false;
      core_.refused = false;
      core_.exempt = 0;
      core_.workLeft = kWorkPerCheck;
    }
    Retune(core_, core_.L);
  }
  ~Entry() {
    core_.running = previous_;
    if (--core_.entries > 0) {
      if (previous_) Retune(core_, previous_);
      return;
    }
    core_.expired = false;
    Retune(core_, core_.L);
    // What the refused script built is garbage now: give it back before the next one runs.
    if (core_.refused) lua_gc(core_.L, LUA_GCCOLLECT);
  }
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;

 private:
  StateCore& core_;
  lua_State* previous_;
};

// collectgarbage with its "count" and "step" options, as the stock library answers them (fail
// while a finalizer runs). A step does at most kMaxStepKiB at once, and is charged for it.
int CollectGarbage(lua_State* L) {
  const char* option = luaL_optstring(L, 1, "collect");
  if (std::strcmp(option, "count") == 0) {
    const int kb = lua_gc(L, LUA_GCCOUNT);
    const int bytes = lua_gc(L, LUA_GCCOUNTB);
    if (kb == -1) return luaL_pushfail(L), 1;
    lua_pushnumber(L, static_cast<lua_Number>(kb) + static_cast<lua_Number>(bytes) / 1024);
    return 1;
  }
  if (std::strcmp(option, "step") == 0) {
    const lua_Integer asked = luaL_optinteger(L, 2, 0);
    const int kib = static_cast<int>(std::clamp<lua_Integer>(asked, 0, kMaxStepKiB));
    Charge(L, static_cast<long>(kib + 8) << 10);  // a basic step does about 8 KiB
    const int result = lua_gc(L, LUA_GCSTEP, kib);
    if (result == -1) return luaL_pushfail(L), 1;
    lua_pushboolean(L, result);
    return 1;
  }
  return luaL_error(L, "collectgarbage(\"%s\") is not allowed: only \"count\" and \"step\"", option);
}

// Whether the value at `index` has the metatable in the registry slot `ref`.
bool HasMetatable(lua_State* L, int index, int ref) {
  if (!lua_getmetatable(L, index)) return false;
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
  const bool same = lua_rawequal(L, -1, -2);
  lua_pop(L, 2);
  return same;
}

// A finalizer runs with the hook off, so an endless one could not be stopped. The metatable
// that marks arrays from C++ is locked, so no script can change what later arrays do; a script
// may still give such an array a metatable of its own.
int GuardedSetMetatable(lua_State* L) {
  if (lua_type(L, 2) == LUA_TTABLE) {
    lua_pushliteral(L, "__gc");
    if (lua_rawget(L, 2) != LUA_TNIL) return luaL_error(L, "setmetatable: finalizers (__gc) are not allowed");
    lua_pop(L, 1);
  }
  const int t = lua_type(L, 2);
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_argexpected(L, t == LUA_TNIL || t == LUA_TTABLE, 2, "nil or table");
  if (!HasMetatable(L, 1, CoreOf(L)->arrayMetatable) && luaL_getmetafield(L, 1, "__metatable") != LUA_TNIL)
    return luaL_error(L, "cannot change a protected metatable");
  lua_settop(L, 2);
  lua_setmetatable(L, 1);
  return 1;
}

// rawset is the one write that passes a view's __newindex.
int GuardedRawSet(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_checkany(L, 2);
  luaL_checkany(L, 3);
  if (const char* name = ReadOnlyName(L, 1)) return luaL_error(L, "%s is read-only", name);
  lua_settop(L, 3);
  lua_rawset(L, 1);
  return 1;
}

uint64_t SerialOf(StateCore* core, const ObjectValue& object) {
  const Engine::LifeToken* key = object.life.get();
  if (!key) return ++core->nextSerial;
  auto [it, fresh] = core->serials.try_emplace(key);
  // An expired entry belonged to an earlier object whose token had this address.
  if (fresh || it->second.first.expired()) it->second = {object.life, ++core->nextSerial};
  return it->second.second;
}

// --- Lua → C++ -------------------------------------------------------------------------

Box* ToBox(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return nullptr;
  lua_pushstring(L, kMarker);
  lua_rawget(L, -2);
  bool ours = lua_toboolean(L, -1);
  lua_pop(L, 2);
  return ours ? static_cast<Box*>(lua_touserdata(L, index)) : nullptr;
}

// Nil, booleans, numbers and strings are plain values; everything else is an object.
bool HasIdentity(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
    case LUA_TBOOLEAN:
    case LUA_TNUMBER:
    case LUA_TSTRING: return false;
    default: return true;
  }
}

}  // namespace

int64_t IdentityOf(lua_State* L, int index) {
  index = lua_absindex(L, index);
  if (!HasIdentity(L, index)) return 0;
  // A game object shows the number its class prints with.
  if (const Box* box = ToBox(L, index)) return static_cast<int64_t>(box->serial);
  StateCore* core = CoreOf(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, core->identities);
  lua_pushvalue(L, index);
  lua_rawget(L, -2);
  auto serial = static_cast<int64_t>(lua_tointeger(L, -1));
  lua_pop(L, 1);
  if (serial == 0) {
    serial = static_cast<int64_t>(++core->nextSerial);
    lua_pushvalue(L, index);
    lua_pushinteger(L, serial);
    lua_rawset(L, -3);
  }
  lua_pop(L, 1);
  return serial;
}

const char* ToText(lua_State* L, int index, size_t* length) {
  index = lua_absindex(L, index);
  // Plain values print as the stock library prints them, and so do objects with a __tostring
  // of their own: the stock function calls it and checks what it gives.
  if (!HasIdentity(L, index)) return luaL_tolstring(L, index, length);
  if (luaL_getmetafield(L, index, "__tostring") != LUA_TNIL) {
    lua_pop(L, 1);
    return luaL_tolstring(L, index, length);
  }
  const int tt = luaL_getmetafield(L, index, "__name");
  const char* kind = tt == LUA_TSTRING ? lua_tostring(L, -1) : luaL_typename(L, index);
  lua_pushfstring(L, "%s: %I", kind, static_cast<lua_Integer>(IdentityOf(L, index)));
  if (tt != LUA_TNIL) lua_remove(L, -2);
  return lua_tolstring(L, -1, length);
}

namespace {

std::string NumberKey(lua_State* L, int index) {
  if (lua_isinteger(L, index)) return std::to_string(lua_tointeger(L, index));
  char text[32];
  std::snprintf(text, sizeof text, "%.14g", lua_tonumber(L, index));
  return text;
}

// Booleans, numbers (integers and floats apart) and strings, into a JSON value or a Value.
template <class Out>
bool ScalarTo(lua_State* L, int index, Out& out) {
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN: out = static_cast<bool>(lua_toboolean(L, index)); return true;
    case LUA_TNUMBER:
      if (lua_isinteger(L, index))
        out = static_cast<int64_t>(lua_tointeger(L, index));
      else
        out = static_cast<double>(lua_tonumber(L, index));
      return true;
    case LUA_TSTRING: {
      size_t n = 0;
      const char* s = lua_tolstring(L, index, &n);
      out = std::string(s, n);
      return true;
    }
    default: return false;
  }
}

// One conversion of script values for C++. What it makes lives outside the environment, so it
// is held to what the memory cap leaves inside an entry (and to the cap itself when C++ reads
// between entries): a graph of tables that share each other unfolds into a tree far larger than
// the tables, and is refused once its estimated size passes that.
struct Conversion {
  explicit Conversion(lua_State* L) : L(L) {
    const StateCore& core = *CoreOf(L);
    const size_t cap = core.limits.memoryBytes;
    const size_t inUse = core.entries > 0 ? core.used + core.held : 0;
    allowance = cap > inUse ? cap - inUse : 0;
  }
  // False, with the error, once the conversion is past its allowance.
  bool Take(size_t n) {
    bytes += n;
    if (bytes > allowance) {
      error = "a value too large to cross to C++ (past the script memory limit of " +
              std::to_string(CoreOf(L)->limits.memoryBytes >> 20) + " MiB)";
      return false;
    }
    return true;
  }
  // False, with the error, once the entry is past its time.
  bool Step() {
    if (!ChargeIsPastTime(L, kEntryWork)) return true;
    error = TimeMessage(*CoreOf(L));
    return false;
  }
  // What a plain value takes beyond its slot: the text of a string.
  bool TakeScalar(int index) {
    if (lua_type(L, index) != LUA_TSTRING) return true;
    return Take(sizeof(std::string) + lua_rawlen(L, index) + 1);
  }

  lua_State* L;
  std::string error;
  size_t allowance = 0;
  size_t bytes = 0;
};

// Estimated sizes of what a conversion makes, beyond the strings' texts: a JSON value, the
// vector of an array or object, and an object's field (its key, and the sorted copy made first).
constexpr size_t kJsonValueBytes = sizeof(Json);
constexpr size_t kContainerBytes = 3 * sizeof(void*);
constexpr size_t kFieldBytes = 2 * sizeof(std::pair<std::string, Json>);

bool ToJson(lua_State* L, int index, Json& out, Conversion& c, int depth);

bool TableToJson(lua_State* L, int index, Json& out, Conversion& c, int depth) {
  StateCore* core = CoreOf(L);
  bool markedArray = false;
  if (lua_getmetatable(L, index)) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, core->arrayMetatable);
    markedArray = lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
  }
  const lua_Integer length = static_cast<lua_Integer>(lua_rawlen(L, index));
  // A plain table is an array when its keys are exactly 1…n.
  lua_Integer count = 0;
  bool sequence = true;
  lua_pushnil(L);
  while (lua_next(L, index)) {
    if (!c.Step()) {
      lua_pop(L, 2);
      return false;
    }
    ++count;
    if (!lua_isinteger(L, -2) || lua_tointeger(L, -2) < 1 || lua_tointeger(L, -2) > length) sequence = false;
    lua_pop(L, 1);
  }
  if (!c.Take(kContainerBytes)) return false;
  if (markedArray || (sequence && count > 0 && count == length)) {
    if (!c.Take(static_cast<size_t>(length) * kJsonValueBytes)) return false;
    out = Json::array();
    auto& array = out.get_ref<Json::array_t&>();
    array.reserve(static_cast<size_t>(length));
    for (lua_Integer i = 1; i <= length; ++i) {
      if (!c.Step()) return false;
      lua_rawgeti(L, index, i);
      Json item;
      bool ok = ToJson(L, lua_gettop(L), item, c, depth + 1);
      lua_pop(L, 1);
      if (!ok) return false;
      array.push_back(std::move(item));
    }
    return true;
  }
  // Object keys in sorted order: a Lua table has none of its own.
  std::vector<std::pair<std::string, Json>> fields;
  lua_pushnil(L);
  while (lua_next(L, index)) {
    if (!c.Step() || !c.Take(kFieldBytes)) {
      lua_pop(L, 2);
      return false;
    }
    std::string key;
    if (lua_type(L, -2) == LUA_TSTRING) {
      size_t n = 0;
      const char* s = lua_tolstring(L, -2, &n);
      if (!c.Take(2 * (n + 1))) {
        lua_pop(L, 2);
        return false;
      }
      key.assign(s, n);
    } else if (lua_type(L, -2) == LUA_TNUMBER) {
      key = NumberKey(L, -2);
    } else {
      c.error = std::string("a table key of type ") + luaL_typename(L, -2) + " cannot become JSON";
      lua_pop(L, 2);
      return false;
    }
    Json item;
    if (!ToJson(L, lua_gettop(L), item, c, depth + 1)) {
      lua_pop(L, 2);
      return false;
    }
    fields.emplace_back(std::move(key), std::move(item));
    lua_pop(L, 1);
  }
  std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Appended in order: a key lookup per field would make a large table quadratic. Two number
  // keys may print alike; the later one wins.
  out = Json::object();
  auto& object = out.get_ref<Json::object_t&>();
  object.reserve(fields.size());
  for (auto& [key, item] : fields) {
    if (!object.empty() && object.back().first == key)
      object.back().second = std::move(item);
    else
      object.emplace_back(std::move(key), std::move(item));
  }
  return true;
}

bool ToJson(lua_State* L, int index, Json& out, Conversion& c, int depth) {
  if (depth > kMaxDepth) {
    c.error = "a table nested too deeply (or cyclic) cannot become JSON";
    return false;
  }
  if (!lua_checkstack(L, 4)) {
    c.error = "out of stack converting a table";
    return false;
  }
  index = lua_absindex(L, index);
  if (lua_type(L, index) == LUA_TNIL) {
    out = nullptr;
    return true;
  }
  if (!c.TakeScalar(index)) return false;
  if (ScalarTo(L, index, out)) return true;
  switch (lua_type(L, index)) {
    case LUA_TTABLE: return TableToJson(L, index, out, c, depth);
    default: c.error = std::string("a ") + luaL_typename(L, index) + " value cannot become JSON"; return false;
  }
}

template <class Ref, class CoreT>
Ref MakeRef(lua_State* L) {
  auto core = std::make_shared<CoreT>();
  core->state = CoreOf(L)->weak_from_this();
  core->ref = luaL_ref(L, LUA_REGISTRYINDEX);
  if constexpr (std::is_same_v<Ref, FunctionRef>)
    return Access::MakeFunction(std::move(core));
  else
    return Access::MakeTable(std::move(core));
}

bool ToValue(lua_State* L, int index, Value& out, Conversion& c) {
  index = lua_absindex(L, index);
  if (!c.Take(sizeof(Value)) || !c.TakeScalar(index)) return false;
  if (ScalarTo(L, index, out)) return true;
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL: out = Nil{}; return true;
    case LUA_TTABLE: {
      auto json = std::make_shared<Json>();
      if (!ToJson(L, index, *json, c, 0)) return false;
      out = JsonValue(std::move(json));
      return true;
    }
    case LUA_TFUNCTION:
      lua_pushvalue(L, index);
      out = MakeRef<FunctionRef, FunctionCore>(L);
      return true;
    case LUA_TUSERDATA:
      if (Box* box = ToBox(L, index)) {
        out = box->object;
        return true;
      }
      [[fallthrough]];
    default: c.error = std::string("a ") + luaL_typename(L, index) + " value cannot cross to C++"; return false;
  }
}

bool ReadValues(lua_State* L, int from, std::vector<Value>& out, Conversion& c) {
  const int top = lua_gettop(L);
  out.resize(static_cast<size_t>(std::max(0, top - from + 1)));
  for (int i = from; i <= top; ++i) {
    if (!ToValue(L, i, out[static_cast<size_t>(i - from)], c)) {
      c.error = "argument #" + std::to_string(i - from + 1) + ": " + c.error;
      return false;
    }
  }
  return true;
}

// --- C++ → Lua -------------------------------------------------------------------------

void PushJson(lua_State* L, const Json& json, int depth) {
  if (depth > kMaxDepth || !lua_checkstack(L, 4)) {
    lua_pushnil(L);
    return;
  }
  switch (json.type()) {
    case Json::value_t::boolean: lua_pushboolean(L, json.get<bool>()); break;
    case Json::value_t::number_integer: lua_pushinteger(L, json.get<int64_t>()); break;
    case Json::value_t::number_unsigned: {
      uint64_t u = json.get<uint64_t>();
      if (u <= static_cast<uint64_t>(INT64_MAX))
        lua_pushinteger(L, static_cast<lua_Integer>(u));
      else
        lua_pushnumber(L, static_cast<lua_Number>(u));
      break;
    }
    case Json::value_t::number_float: lua_pushnumber(L, json.get<double>()); break;
    case Json::value_t::string: {
      const auto& s = json.get_ref<const std::string&>();
      lua_pushlstring(L, s.data(), s.size());
      break;
    }
    case Json::value_t::array: {
      lua_createtable(L, static_cast<int>(std::min<size_t>(json.size(), 1 << 20)), 0);
      lua_Integer i = 1;
      for (const Json& item : json) {
        PushJson(L, item, depth + 1);
        lua_rawseti(L, -2, i++);
      }
      // Marked, so an empty array comes back as an array.
      lua_rawgeti(L, LUA_REGISTRYINDEX, CoreOf(L)->arrayMetatable);
      lua_setmetatable(L, -2);
      break;
    }
    case Json::value_t::object:
      lua_createtable(L, 0, static_cast<int>(std::min<size_t>(json.size(), 1 << 20)));
      for (const auto& [key, item] : json.items()) {
        lua_pushlstring(L, key.data(), key.size());
        PushJson(L, item, depth + 1);
        lua_rawset(L, -3);
      }
      break;
    default: lua_pushnil(L);
  }
}

void PushObject(lua_State* L, const ObjectValue& object) {
  if (!object.ptr) {
    lua_pushnil(L);
    return;
  }
  StateCore* core = CoreOf(L);
  void* memory = lua_newuserdatauv(L, sizeof(Box), 0);
  new (memory) Box{object, SerialOf(core, object)};
  auto it = core->classes.find(object.type);
  if (it == core->classes.end()) it = core->classes.find(typeid(void));
  lua_rawgeti(L, LUA_REGISTRYINDEX, it->second.metatable);
  lua_setmetatable(L, -2);
}

void PushValue(lua_State* L, const Value& value) {
  std::visit(
      [L](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Nil>) {
          lua_pushnil(L);
        } else if constexpr (std::is_same_v<T, bool>) {
          lua_pushboolean(L, v);
        } else if constexpr (std::is_same_v<T, int64_t>) {
          lua_pushinteger(L, v);
        } else if constexpr (std::is_same_v<T, double>) {
          lua_pushnumber(L, v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          lua_pushlstring(L, v.data(), v.size());
        } else if constexpr (std::is_same_v<T, JsonValue>) {
          if (v)
            PushJson(L, *v, 0);
          else
            lua_pushnil(L);
        } else if constexpr (std::is_same_v<T, ObjectValue>) {
          PushObject(L, v);
        } else {
          const auto& core = Access::Core(v);
          auto state = core ? core->state.lock() : nullptr;
          if (state && state.get() == CoreOf(L))
            lua_rawgeti(L, LUA_REGISTRYINDEX, core->ref);
          else
            lua_pushnil(L);
        }
      },
      value);
}

// --- C functions -----------------------------------------------------------------------

// Leaves the error message on the stack and returns -1, or the number of results.
int RunNative(lua_State* L, NativeFn& fn, int firstArg) {
  StateCore& core = *CoreOf(L);
  std::string error;
  {
    std::vector<Value> args;
    Conversion conversion(L);
    bool read = false;
    {
      Exempt glue(core);
      read = ReadValues(L, firstArg, args, conversion);
    }
    if (!read) error = std::move(conversion.error);
    if (read) {
      try {
        // The arguments count against the cap for as long as the call holds them.
        Held held(core, conversion.bytes);
        NativeReply reply = fn(args);
        Exempt glue(core);
        if (reply.error) {
          error = std::move(*reply.error);
        } else if (!lua_checkstack(L, static_cast<int>(reply.values.size()) + 1)) {
          error = "too many results";
        } else {
          for (const Value& v : reply.values) PushValue(L, v);
          return static_cast<int>(reply.values.size());
        }
      } catch (const std::exception& e) {
        error = std::string("C++ error: ") + e.what();
      } catch (...) {
        error = "C++ error";
      }
    }
  }
  Exempt glue(core);
  luaL_where(L, 1);
  lua_pushlstring(L, error.data(), error.size());
  lua_concat(L, 2);
  return -1;
}

int NativeImpl(lua_State* L) {
  auto* fn = static_cast<NativeFn*>(lua_touserdata(L, lua_upvalueindex(1)));
  return RunNative(L, *fn, 1);
}

int NativeTrampoline(lua_State* L) {
  int n = NativeImpl(L);
  return n >= 0 ? n : lua_error(L);
}

int MethodImpl(lua_State* L) {
  auto* entry = static_cast<MethodEntry*>(lua_touserdata(L, lua_upvalueindex(1)));
  Box* box = ToBox(L, 1);
  const char* problem = nullptr;
  if (!box || box->object.type != entry->type)
    problem = "expects its object as self (call it with ':')";
  else if (!box->object.Alive())
    problem = "called on an object that no longer exists";
  if (problem) {
    luaL_where(L, 1);
    lua_pushfstring(L, "%s %s", entry->name.c_str(), problem);
    lua_concat(L, 2);
    return -1;
  }
  void* self = box->object.ptr;
  NativeFn bound = [entry, self](std::span<const Value> args) { return entry->fn(self, args); };
  return RunNative(L, bound, 2);
}

int MethodTrampoline(lua_State* L) {
  int n = MethodImpl(L);
  return n >= 0 ? n : lua_error(L);
}

// __index of a class: its methods first, then its fields (read from the live object), else nil.
int BoxIndexImpl(lua_State* L) {
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
  lua_pop(L, 1);
  lua_pushvalue(L, 2);
  lua_rawget(L, lua_upvalueindex(2));
  auto* entry = static_cast<FieldEntry*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  if (!entry) {
    lua_pushnil(L);
    return 1;
  }
  Box* box = ToBox(L, 1);
  if (!box || box->object.type != entry->type || !box->object.Alive()) {
    luaL_where(L, 1);
    lua_pushfstring(L, "%s read on an object that no longer exists", entry->name.c_str());
    lua_concat(L, 2);
    return -1;
  }
  Value value = entry->fn(box->object.ptr);
  Exempt glue(*CoreOf(L));
  PushValue(L, value);
  return 1;
}

int BoxIndex(lua_State* L) {
  int n = BoxIndexImpl(L);
  return n >= 0 ? n : lua_error(L);
}

int BoxGc(lua_State* L) {
  if (Box* box = ToBox(L, 1)) box->~Box();
  return 0;
}

int BoxEq(lua_State* L) {
  Box* a = ToBox(L, 1);
  Box* b = ToBox(L, 2);
  lua_pushboolean(L, a && b && a->object.ptr == b->object.ptr && a->object.type == b->object.type);
  return 1;
}

int BoxToString(lua_State* L) {
  Box* box = ToBox(L, 1);
  const char* name = "object";
  if (box) {
    const StateCore* core = CoreOf(L);
    if (auto it = core->classes.find(box->object.type); it != core->classes.end()) name = it->second.name.c_str();
  }
  lua_pushfstring(L, "%s: %I%s", name, static_cast<lua_Integer>(box ? box->serial : 0),
                  box && box->object.Alive() ? "" : " (gone)");
  return 1;
}

void LogText(const char* text, size_t n) noexcept {
  try {
    Engine::Debug::Log(std::string_view(text, n));
  } catch (...) {
  }
}

// print goes to the debug log, one line per call.
int Print(lua_State* L) {
  const int n = lua_gettop(L);
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  for (int i = 1; i <= n; ++i) {
    if (i > 1) luaL_addchar(&b, '\t');
    ToText(L, i, nullptr);
    luaL_addvalue(&b);
  }
  luaL_pushresult(&b);
  size_t len = 0;
  const char* text = lua_tolstring(L, -1, &len);
  LogText(text, len);
  return 0;
}

int ToString(lua_State* L) {
  luaL_checkany(L, 1);
  ToText(L, 1, nullptr);
  return 1;
}

// The handler of a script's xpcall. Once the entry is past its time the error goes out as it is:
// Lua runs the handler before it unwinds, and with the hook off when the error came from the
// hook, so a handler that loops would never be stopped.
int GuardedHandler(lua_State* L) {
  if (CoreOf(L)->expired) return 1;
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  return 1;
}

int FinishProtectedCall(lua_State* L, int status, lua_KContext extra) {
  if (status != LUA_OK && status != LUA_YIELD) {
    lua_pushboolean(L, 0);
    lua_pushvalue(L, -2);
    return 2;
  }
  return lua_gettop(L) - static_cast<int>(extra);
}

// xpcall as the stock library does it (a coroutine may yield inside), with the handler guarded.
int XPCall(lua_State* L) {
  const int n = lua_gettop(L);
  luaL_checktype(L, 2, LUA_TFUNCTION);
  lua_pushvalue(L, 2);
  lua_pushcclosure(L, GuardedHandler, 1);
  lua_replace(L, 2);
  lua_pushboolean(L, 1);
  lua_pushvalue(L, 1);
  lua_rotate(L, 3, 2);
  const int status = lua_pcallk(L, n - 2, LUA_MULTRET, 2, 2, FinishProtectedCall);
  return FinishProtectedCall(L, status, 2);
}

int MessageHandler(lua_State* L) {
  const char* message = lua_tostring(L, 1);
  if (!message) message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
  luaL_traceback(L, L, message, 1);
  return 1;
}

// The searcher of require over the C++ loaders, in the order given; a module it finds runs in
// the environment of upvalue 1.
int SearcherImpl(lua_State* L) {
  StateCore& core = *CoreOf(L);
  Exempt glue(core);
  size_t n = 0;
  const char* raw = lua_tolstring(L, 1, &n);
  if (!raw) return 0;
  const std::string name(raw, n);
  // By index: a loader may add another.
  for (size_t i = 0; i < core.loaders.size(); ++i) {
    std::optional<std::string> text;
    std::string error;
    try {
      text = (*core.loaders[i])(name);
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "loader failed";
    }
    if (!error.empty()) {
      lua_pushfstring(L, "error loading module '%s': %s", name.c_str(), error.c_str());
      return -1;
    }
    if (!text) continue;
    const std::string chunk = "=" + name;
    if (LoadText(L, text->data(), text->size(), chunk.c_str()) != LUA_OK) {
      lua_pushfstring(L, "error loading module '%s':\n\t%s", name.c_str(), lua_tostring(L, -1));
      return -1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);
    lua_pushlstring(L, name.data(), name.size());
    return 2;
  }
  lua_pushfstring(L, "no text asset '%s'", name.c_str());
  return 1;
}

int SearcherTrampoline(lua_State* L) {
  int n = SearcherImpl(L);
  return n >= 0 ? n : lua_error(L);
}

}  // namespace

void PushLoaderSearcher(lua_State* L, int env) {
  lua_pushvalue(L, env);
  lua_pushcclosure(L, SearcherTrampoline, 1);
}

namespace {

int Panic(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  std::fprintf(stderr, "Lua panic: %s\n", message ? message : "?");
  return 0;
}

// "not enough memory" comes without a position or a traceback (no handler runs for it).
Status MemoryStatus(const StateCore& core, std::string_view source) {
  Status status;
  status.ok = false;
  status.message = std::string(source) + ": not enough memory";
  if (core.refused)
    status.message += " (script memory limit of " + std::to_string(core.limits.memoryBytes >> 20) + " MiB)";
  return status;
}

// A script that ran out of time ends as timed out, even when it caught every error and
// returned before its next instruction could stop it.
Status TimedOut(const StateCore& core, std::string_view source) {
  Status status;
  status.ok = false;
  status.message = std::string(source) + ": " + TimeMessage(core);
  return status;
}

Status ErrorStatus(lua_State* L, int code, std::string_view source) {
  if (code == LUA_ERRMEM) return MemoryStatus(*CoreOf(L), source);
  Status status;
  status.ok = false;
  size_t n = 0;
  const char* text = lua_tolstring(L, -1, &n);
  std::string all = text ? std::string(text, n) : std::string("(error without a message)");
  size_t at = all.find(kTracebackHeader);
  if (at == std::string::npos) {
    status.message = std::move(all);
  } else {
    status.message = all.substr(0, at);
    status.traceback = all.substr(at + 1);
  }
  return status;
}

void PushTableRef(lua_State* L, const TableRef& table) {
  const auto& core = Access::Core(table);
  auto state = core ? core->state.lock() : nullptr;
  if (state && state.get() == CoreOf(L))
    lua_rawgeti(L, LUA_REGISTRYINDEX, core->ref);
  else
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
}

// The table C++ writes into: a read-only view stands for the library behind it, so no raw key
// of the view's own could ever pass its guard.
void PushWritable(lua_State* L, const TableRef& table) {
  PushTableRef(L, table);
  PushViewTarget(L, -1);
  lua_remove(L, -2);
}

}  // namespace

State::State() : core_(std::make_shared<StateCore>()) {
  lua_State* L = lua_newstate(Allocate, core_.get());
  core_->L = L;
  core_->running = L;
  lua_atpanic(L, Panic);
  *static_cast<StateCore**>(lua_getextraspace(L)) = core_.get();
  static const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},          {LUA_LOADLIBNAME, luaopen_package},
                                  {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string},   {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const luaL_Reg& lib : libs) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  // Arrays from C++ share one marking metatable, locked: no script may change what it does.
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "locked");
  lua_setfield(L, -2, "__metatable");
  core_->arrayMetatable = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_createtable(L, 0, 0);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "k");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  core_->identities = luaL_ref(L, LUA_REGISTRYINDEX);
  static const luaL_Reg base[] = {{"collectgarbage", CollectGarbage},
                                  {"print", Print},
                                  {"rawset", GuardedRawSet},
                                  {"setmetatable", GuardedSetMetatable},
                                  {"tostring", ToString},
                                  {"xpcall", XPCall},
                                  {nullptr, nullptr}};
  lua_pushglobaltable(L);
  luaL_setfuncs(L, base, 0);
  lua_pop(L, 1);
  lua_getglobal(L, LUA_STRLIBNAME);
  ReplacePatternFunctions(L, -1);
  ReplaceStringFunctions(L, -1);
  lua_pop(L, 1);
  lua_getglobal(L, LUA_TABLIBNAME);
  ReplaceTableFunctions(L, -1);
  lua_pop(L, 1);
  lua_getglobal(L, LUA_COLIBNAME);
  ReplaceCoroutineFunctions(L, -1);
  lua_pop(L, 1);
  SealGlobals(L);
  DeclareClass(typeid(void), "object");
  lua_sethook(L, Hook, LUA_MASKCOUNT, kHookEvery);
}

void State::SetLimits(const Limits& limits) { core_->limits = limits; }

Limits State::GetLimits() const { return core_->limits; }

State::~State() = default;

void State::DeclareClass(std::type_index type, std::string_view name) {
  Exempt glue(*core_);
  lua_State* L = core_->L;
  if (core_->classes.count(type)) return;
  StateCore::ClassInfo info;
  info.name = std::string(name);
  lua_newtable(L);  // methods
  lua_pushvalue(L, -1);
  info.methods = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_newtable(L);  // fields
  lua_pushvalue(L, -1);
  info.fields = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_newtable(L);  // metatable
  lua_pushvalue(L, -3);
  lua_pushvalue(L, -3);
  lua_pushcclosure(L, BoxIndex, 2);
  lua_setfield(L, -2, "__index");
  lua_pushlstring(L, name.data(), name.size());
  lua_setfield(L, -2, "__name");
  lua_pushboolean(L, 1);
  lua_setfield(L, -2, kMarker);
  lua_pushstring(L, "locked");
  lua_setfield(L, -2, "__metatable");
  lua_pushcfunction(L, BoxGc);
  lua_setfield(L, -2, "__gc");
  lua_pushcfunction(L, BoxEq);
  lua_setfield(L, -2, "__eq");
  lua_pushcfunction(L, BoxToString);
  lua_setfield(L, -2, "__tostring");
  info.metatable = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_pop(L, 2);
  core_->classes.emplace(type, std::move(info));
}

void State::AddMethod(std::type_index type, std::string_view name, MethodFn fn) {
  Exempt glue(*core_);
  auto it = core_->classes.find(type);
  if (it == core_->classes.end()) return;
  lua_State* L = core_->L;
  core_->methods.push_back(
      std::make_unique<MethodEntry>(MethodEntry{type, it->second.name + ":" + std::string(name), std::move(fn)}));
  lua_rawgeti(L, LUA_REGISTRYINDEX, it->second.methods);
  lua_pushlstring(L, name.data(), name.size());
  lua_pushlightuserdata(L, core_->methods.back().get());
  lua_pushcclosure(L, MethodTrampoline, 1);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

void State::AddField(std::type_index type, std::string_view name, FieldFn fn) {
  Exempt glue(*core_);
  auto it = core_->classes.find(type);
  if (it == core_->classes.end()) return;
  lua_State* L = core_->L;
  core_->fields.push_back(
      std::make_unique<FieldEntry>(FieldEntry{type, it->second.name + "." + std::string(name), std::move(fn)}));
  lua_rawgeti(L, LUA_REGISTRYINDEX, it->second.fields);
  lua_pushlstring(L, name.data(), name.size());
  lua_pushlightuserdata(L, core_->fields.back().get());
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

Status State::DoString(std::string_view code, std::string_view chunkName) {
  return DoString(code, chunkName, TableRef());
}

Status State::DoString(std::string_view code, std::string_view chunkName, const TableRef& env) {
  lua_State* L = core_->L;
  Entry entry(*core_);
  const int top = lua_gettop(L);
  lua_pushcfunction(L, MessageHandler);
  const std::string name = "=" + std::string(chunkName);
  Status status;
  if (int rc = LoadText(L, code.data(), code.size(), name.c_str()); rc != LUA_OK) {
    status = ErrorStatus(L, rc, chunkName);
  } else {
    if (env) {
      Exempt glue(*core_);
      PushTableRef(L, env);
      if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);
    }
    if (int rc = lua_pcall(L, 0, 0, top + 1); rc != LUA_OK)
      status = ErrorStatus(L, rc, chunkName);
    else if (core_->expired)
      status = TimedOut(*core_, chunkName);
  }
  lua_settop(L, top);
  return status;
}

TableRef State::NewEnvironment() {
  Exempt glue(*core_);
  PushEnvironment(core_->L);
  return MakeRef<TableRef, TableCore>(core_->L);
}

TableRef State::NewLibrary(std::string_view name) {
  Exempt glue(*core_);
  lua_State* L = core_->L;
  const std::string key(name);
  lua_newtable(L);
  PushReadOnlyView(L, -1, key.c_str());
  lua_setglobal(L, key.c_str());
  return MakeRef<TableRef, TableCore>(L);
}

void State::AddLoader(Loader loader) {
  Exempt glue(*core_);
  lua_State* L = core_->L;
  core_->loaders.push_back(std::make_unique<Loader>(std::move(loader)));
  if (core_->loaders.size() > 1) return;  // the searcher asks every loader
  lua_getglobal(L, LUA_LOADLIBNAME);
  if (lua_type(L, -1) == LUA_TTABLE) {
    lua_pushstring(L, "searchers");
    lua_rawget(L, -2);
    if (lua_type(L, -1) == LUA_TTABLE) {
      lua_pushglobaltable(L);
      PushLoaderSearcher(L, -1);
      lua_remove(L, -2);
      lua_rawseti(L, -2, static_cast<lua_Integer>(lua_rawlen(L, -2)) + 1);
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

TableRef State::Globals() {
  Exempt glue(*core_);
  lua_rawgeti(core_->L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  return MakeRef<TableRef, TableCore>(core_->L);
}

TableRef State::NewTable() {
  Exempt glue(*core_);
  lua_newtable(core_->L);
  return MakeRef<TableRef, TableCore>(core_->L);
}

void State::SetMetatable(const TableRef& table, const TableRef& metatable) {
  Exempt glue(*core_);
  lua_State* L = core_->L;
  PushTableRef(L, table);
  if (metatable)
    PushTableRef(L, metatable);
  else
    lua_pushnil(L);
  lua_setmetatable(L, -2);
  lua_pop(L, 1);
}

Value State::Get(const TableRef& table, std::string_view key) {
  Exempt glue(*core_);
  lua_State* L = core_->L;
  PushTableRef(L, table);
  lua_pushlstring(L, key.data(), key.size());
  lua_rawget(L, -2);
  Value value;
  Conversion conversion(L);
  if (!ToValue(L, -1, value, conversion)) value = Nil{};
  lua_pop(L, 2);
  return value;
}

TableRef State::GetTable(const TableRef& table, std::string_view key) {
  Exempt glue(*core_);
  lua_State* L = core_->L;
  PushTableRef(L, table);
  lua_pushlstring(L, key.data(), key.size());
  lua_rawget(L, -2);
  TableRef result;
  if (lua_type(L, -1) == LUA_TTABLE)
    result = MakeRef<TableRef, TableCore>(L);
  else
    lua_pop(L, 1);
  lua_pop(L, 1);
  return result;
}

void State::Set(const TableRef& table, std::string_view key, const Value& value) {
  Exempt glue(*core_);
  lua_State* L = core_->L;
  PushWritable(L, table);
  lua_pushlstring(L, key.data(), key.size());
  PushValue(L, value);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

void State::Set(const TableRef& table, std::string_view key, const TableRef& value) {
  Exempt glue(*core_);
  lua_State* L = core_->L;
  PushWritable(L, table);
  lua_pushlstring(L, key.data(), key.size());
  PushTableRef(L, value);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

FunctionRef State::GetFunction(const TableRef& table, std::string_view key) {
  Exempt glue(*core_);
  lua_State* L = core_->L;
  PushTableRef(L, table);
  lua_pushlstring(L, key.data(), key.size());
  lua_rawget(L, -2);
  FunctionRef result;
  if (lua_type(L, -1) == LUA_TFUNCTION)
    result = MakeRef<FunctionRef, FunctionCore>(L);
  else
    lua_pop(L, 1);
  lua_pop(L, 1);
  return result;
}

void State::SetFunction(const TableRef& table, std::string_view key, NativeFn fn) {
  Exempt glue(*core_);
  lua_State* L = core_->L;
  core_->natives.push_back(std::make_unique<NativeFn>(std::move(fn)));
  PushWritable(L, table);
  lua_pushlstring(L, key.data(), key.size());
  lua_pushlightuserdata(L, core_->natives.back().get());
  lua_pushcclosure(L, NativeTrampoline, 1);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

CallResult State::Call(const FunctionRef& fn, std::span<const Value> args) {
  lua_State* L = core_->L;
  CallResult result;
  const auto& core = Access::Core(fn);
  auto state = core ? core->state.lock() : nullptr;
  if (state.get() != core_.get()) {
    result.status = {false, "the function does not belong to this environment", {}};
    return result;
  }
  if (!lua_checkstack(L, static_cast<int>(args.size()) + 4)) {
    result.status = {false, "too many arguments", {}};
    return result;
  }
  Entry entry(*core_);
  const int top = lua_gettop(L);
  lua_pushcfunction(L, MessageHandler);
  lua_rawgeti(L, LUA_REGISTRYINDEX, core->ref);
  {
    Exempt glue(*core_);
    for (const Value& v : args) PushValue(L, v);
  }
  // The function's chunk names the errors that come without a position.
  auto source = [&] {
    lua_Debug ar;
    lua_rawgeti(L, LUA_REGISTRYINDEX, core->ref);
    return lua_getinfo(L, ">S", &ar) ? std::string(ar.short_src) : std::string("?");
  };
  if (int rc = lua_pcall(L, static_cast<int>(args.size()), LUA_MULTRET, top + 1); rc != LUA_OK) {
    result.status = ErrorStatus(L, rc, rc == LUA_ERRMEM ? source() : std::string("?"));
  } else if (core_->expired) {
    result.status = TimedOut(*core_, source());
  } else {
    Exempt glue(*core_);
    Conversion conversion(L);
    if (!ReadValues(L, top + 2, result.values, conversion)) {
      result.status = {false, "result " + conversion.error, {}};
      result.values.clear();
    }
  }
  lua_settop(L, top);
  return result;
}

void State::Tick() {
  Entry entry(*core_);
  // A basic step, whatever the collector's pace: after a script that held much memory the
  // collector waits for as much again to be allocated, and the garbage it left would stay.
  lua_gc(core_->L, LUA_GCSTEP, 0);
  std::erase_if(core_->serials, [](const auto& item) { return item.second.first.expired(); });
}

size_t State::MemoryInUse() const {
  return static_cast<size_t>(lua_gc(core_->L, LUA_GCCOUNT)) * 1024 +
         static_cast<size_t>(lua_gc(core_->L, LUA_GCCOUNTB));
}

}  // namespace Veyrun::Lua
