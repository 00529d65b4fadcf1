// What bounds a faulty script: its time, its memory, the collector, the shared string metatable
// and what printing an object shows.

#include <chrono>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "platform/engine/Debug.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/lua/LuaState.h"

namespace Veyrun::Lua {
namespace {

using namespace std::chrono_literals;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Limited {
  State state;
  explicit Limited(Limits limits = {100ms, size_t{16} << 20}) { state.SetLimits(limits); }
  // The state goes on: a plain script runs and strings still have their methods.
  void ExpectUsable() {
    Status s = state.DoString("after = ('ok'):upper() .. #string.rep('y', 4 << 20)", "after");
    ASSERT_TRUE(s) << s.Describe();
    EXPECT_EQ(std::get<std::string>(state.Get(state.Globals(), "after")), "OK4194304");
  }
};

TEST(LuaLimitsTest, RunawayScriptsStopAtTheTimeLimitWhateverTheyCatch) {
  const char* scripts[] = {
      "while true do end",
      "string.find(('a'):rep(40), ('a*'):rep(40) .. 'b')",
      "string.match(('a'):rep(40), ('a-'):rep(40) .. 'b')",
      "string.gsub(('a'):rep(40), ('a*'):rep(40) .. 'b', '')",
      "for _ in string.gmatch(('a'):rep(40), ('a*'):rep(40) .. 'b') do end",
      "while true do pcall(function() while true do end end) end",
      "while true do pcall(string.find, ('a'):rep(40), ('a*'):rep(40) .. 'b') end",
      "coroutine.wrap(function() while true do pcall(function() while true do end end) end end)()",
      "table.move({}, 1, math.maxinteger - 1, 2)",
      "local t = setmetatable({}, {__index = function(t, k) return k end}) while true do local _ = t.x end",
      // A message handler runs before the error unwinds, with the hook off when the error came
      // from it: past the time it does not run at all.
      "xpcall(function() while true do end end, function() while true do end end)",
      "xpcall(function() error('x') end, function() while true do end end)",
      "xpcall(function() xpcall(function() while true do end end, function() while true do end end) end, "
      "function() while true do end end)",
      "while true do xpcall(function() while true do end end, function(e) return e end) end",
      "coroutine.wrap(function() xpcall(function() while true do end end, function() while true do end end) end)()",
      "xpcall(function() error(setmetatable({}, {__tostring = function() while true do end end})) end, tostring)",
      "xpcall(function() error(setmetatable({}, {__tostring = function() while true do end end})) end, "
      "function(e) return tostring(e) end)",
      "xpcall(function() while true do end end, coroutine.wrap(function() while true do end end))",
      // Callbacks of library functions and metamethods.
      "string.gsub('abc', '%w', function() while true do end end)",
      "table.sort({3, 2, 1}, function() while true do end end)",
      "local t = setmetatable({}, {__lt = function() while true do end end}) table.sort({t, t, t})",
      "do local x <close> = setmetatable({}, {__close = function() while true do end end}) end",
      "do local x <close> = setmetatable({}, {__close = function() while true do end end}) while true do end end",
      "local t = setmetatable({}, {__len = function() while true do end end}) local _ = #t",
      "load(function() while true do end end)",
  };
  Limited env;
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    Status s = env.state.DoString(script, "runaway");
    ASSERT_FALSE(s);
    EXPECT_TRUE(Has(s.message, "runaway:1: script ran past its time limit of 100 ms")) << s.message;
    env.ExpectUsable();
  }
}

TEST(LuaLimitsTest, AHandlerThatWouldEndStillDoesNotRunPastTheTime) {
  Limited env;
  // The handler alone would take seconds; its last line must never run.
  Status s = env.state.DoString(
      "xpcall(function() while true do end end, function(e) for i = 1, 1e10 do end handled = true return e end)",
      "late");
  ASSERT_FALSE(s);
  EXPECT_TRUE(Has(s.message, "late:1: script ran past its time limit of 100 ms")) << s.message;
  EXPECT_TRUE(std::holds_alternative<Nil>(env.state.Get(env.state.Globals(), "handled")));
  // In time, a handler runs as ever, and a coroutine still yields inside xpcall.
  ASSERT_TRUE(env.state.DoString(
      "local ok, e = xpcall(function() error('x', 0) end, function(m) return 'handled ' .. m end) "
      "assert(not ok and e == 'handled x', e) "
      "local co = coroutine.wrap(function() return xpcall(function() coroutine.yield(1) return 2 end, print) end) "
      "assert(co() == 1) local ok2, two = co() assert(ok2 and two == 2) "
      "assert(select('#', xpcall(function() return 1, 2, 3 end, print)) == 4) "
      "assert(not pcall(xpcall, print, nil))",
      "ontime"));
  env.ExpectUsable();
}

// Library calls that loop in C: each is stopped inside the call (line 1), not after it at the
// loop of line 2. The data is built first, with time to spare.
TEST(LuaLimitsTest, LongLibraryCallsStopAtTheTimeLimit) {
  struct Case {
    const char* setup;
    const char* call;
    std::chrono::milliseconds limit = 1ms;
  } cases[] = {
      {"t = {} for i = 1, 2e6 do t[i] = (i * 7919) % 2000003 end", "table.sort(t)"},
      {"t = {} for i = 1, 2e6 do t[i] = 'ab' end", "table.concat(t, ', ')"},
      {"t = {} for i = 1, 2e6 do t[i] = i end", "table.concat(t)"},
      {"t = setmetatable({}, {__len = function() return 1 << 62 end})", "table.insert(t, 1, 0)"},
      {"t = setmetatable({}, {__len = function() return 1 << 62 end})", "table.remove(t, 1)"},
      {"t = {} for i = 1, 999000 do t[i] = i end", "table.unpack(t)"},
      {"s = string.rep('a', 1e7) p = string.rep('a', 1e4) .. 'b'", "s:find(p, 1, true)"},
      {"s = string.rep('a', 1e7) p = string.rep('a', 1e4) .. 'b'", "s:find(p)"},
      // Time for the arguments to be unpacked; the items take far longer.
      {"n = {} for i = 1, 2e5 do n[i] = 1e308 end f = string.rep('%99.99f', 2e5)", "string.format(f, table.unpack(n))",
       50ms},
      {"f = string.rep('x', 5e7)", "string.pack(f)"},
      {"f = string.rep('x', 5e7)", "string.packsize(f)"},
      {"f = string.rep('x', 5e7)", "string.unpack(f, f)"},
      // load gives its error back; the next instruction on the line stops.
      {"f = string.rep('a=1 ', 5e6)", "assert(load(f))"},
      {"t = {} for i = 1, 1e6 do t[i] = {i} end", "native(t)"},
      {"t = {} for i = 1, 1e6 do t['k' .. i] = i end", "native(t)"},
  };
  Limited env({10s, size_t{256} << 20});
  env.state.SetFunction(env.state.Globals(), "native", [](std::span<const Value>) { return NativeReply(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    env.state.SetLimits({10s, size_t{256} << 20});
    Status setup = env.state.DoString(c.setup, "setup");
    ASSERT_TRUE(setup) << setup.Describe();
    env.state.SetLimits({c.limit, size_t{256} << 20});
    Status s = env.state.DoString(std::string(c.call) + "\nwhile true do end", "long");
    ASSERT_FALSE(s);
    EXPECT_EQ(s.message.rfind("long:1: ", 0), 0u) << s.message;
    EXPECT_TRUE(Has(s.message, "script ran past its time limit of " + std::to_string(c.limit.count()) + " ms"))
        << s.message;
    env.state.SetLimits({10s, size_t{256} << 20});
    ASSERT_TRUE(env.state.DoString("t, s, p, n, f = nil", "clear"));
    env.ExpectUsable();
  }
}

// A table with many keys crosses to C++ in one pass, not a lookup per key.
TEST(LuaLimitsTest, ALargeTableCrossesToCxxInTime) {
  Limited env({10s, size_t{256} << 20});
  size_t keys = 0;
  env.state.SetFunction(env.state.Globals(), "native", [&](std::span<const Value> args) {
    if (const auto* j = std::get_if<JsonValue>(&Arg(args, 0))) keys = (*j)->size();
    return NativeReply();
  });
  Status s = env.state.DoString("local t = {} for i = 1, 200000 do t['k' .. i] = i end native(t)", "wide");
  ASSERT_TRUE(s) << s.Describe();
  EXPECT_EQ(keys, 200000u);
}

TEST(LuaLimitsTest, TheTimeLimitCoversCallsAndIsSharedByNestedEntries) {
  Limited env;
  ASSERT_TRUE(env.state.DoString("function spin() while true do end end", "lib"));
  CallResult r = env.state.Call(env.state.GetFunction(env.state.Globals(), "spin"), {});
  ASSERT_FALSE(r.status);
  EXPECT_TRUE(Has(r.status.message, "lib:1: script ran past its time limit")) << r.status.message;

  // A script that runs another through C++ does not get a fresh allowance for it, and the
  // outer script stops too once the inner one was stopped.
  int inner = 0;
  env.state.SetFunction(env.state.Globals(), "run", [&](std::span<const Value> args) -> NativeReply {
    ++inner;
    Status s = env.state.DoString(*ArgString(args, 0), "inner");
    return NativeReply({Value(s.ok), Value(s.message)});
  });
  Status s = env.state.DoString("while true do run('while true do end') end", "outer");
  ASSERT_FALSE(s);
  EXPECT_EQ(inner, 1);
  EXPECT_TRUE(Has(s.message, "outer:1: script ran past its time limit")) << s.message;
  env.ExpectUsable();

  // Work that ends in time is untouched after a stopped entry.
  Status busy = env.state.DoString("local n = 0 for i = 1, 300000 do n = n + i end total = n", "busy");
  ASSERT_TRUE(busy) << busy.Describe();
  EXPECT_EQ(std::get<int64_t>(env.state.Get(env.state.Globals(), "total")), int64_t{300000} * 300001 / 2);
}

// Past its time a script ends as timed out, also when the error was caught and the script
// returned before another instruction ran, or was called by C++.
TEST(LuaLimitsTest, AScriptWhoseTimeRanOutEndsAsTimedOut) {
  Limited env({50ms, size_t{16} << 20});
  const char* runaway = "return pcall(string.find, ('a'):rep(40), ('a*'):rep(40) .. 'b')";
  Status s = env.state.DoString(runaway, "caught");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message, "caught: script ran past its time limit of 50 ms");
  ASSERT_TRUE(env.state.DoString(std::string("function spin() ") + runaway + " end", "lib"));
  CallResult r = env.state.Call(env.state.GetFunction(env.state.Globals(), "spin"), {});
  ASSERT_FALSE(r.status);
  EXPECT_EQ(r.status.message, "lib: script ran past its time limit of 50 ms");
  EXPECT_TRUE(r.values.empty());
  env.ExpectUsable();
}

// What C++ holds of a script's values, while it holds them, leaves that much less for scripts.
TEST(LuaLimitsTest, ValuesHandedToCxxCountAgainstTheCapWhileHeld) {
  Limited env({10s, size_t{16} << 20});
  const char* inner = "local s = string.rep('x', 4 << 20)";  // 8 MiB for a moment: its buffer and itself
  Status whileHeld;
  env.state.SetFunction(env.state.Globals(), "hold", [&](std::span<const Value>) {
    whileHeld = env.state.DoString(inner, "inner");
    return NativeReply();
  });
  Status s = env.state.DoString("local s = string.rep('y', 5 << 20) hold(s)", "outer");
  ASSERT_TRUE(s) << s.Describe();
  EXPECT_FALSE(whileHeld);
  EXPECT_TRUE(Has(whileHeld.message, "not enough memory")) << whileHeld.message;
  s = env.state.DoString(std::string("local s = string.rep('y', 5 << 20) ") + inner, "after");
  EXPECT_TRUE(s) << s.Describe();
}

TEST(LuaLimitsTest, MemoryPastTheCapIsRefusedAndGivenBack) {
  struct Case {
    const char* script;
    bool passes;
  } cases[] = {
      {"local s = string.rep('x', 1 << 30)", false},
      {"local s = string.rep('x', 20 << 20)", false},
      {"local parts = {} for i = 1, 64 do parts[i] = string.rep('x', 1 << 20) .. i end", false},
      {"local t = {} for i = 1, 1e8 do t[i] = i end", false},
      {"local s = string.rep('x', 6 << 20)", true},
      // Caught by the script itself: the entry goes on and ends well.
      {"assert(not pcall(string.rep, 'x', 1 << 30))", true},
      // Nothing to copy costs no time either.
      {"assert(string.rep('', math.maxinteger) == '')", true},
  };
  // Time enough that only the memory cap can stop these, however loaded the machine.
  Limited env({10s, size_t{16} << 20});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Status s = env.state.DoString(c.script, "greedy");
    EXPECT_EQ(s.ok, c.passes) << s.Describe();
    if (!c.passes) {
      EXPECT_EQ(s.message, "greedy: not enough memory (script memory limit of 16 MiB)");
      EXPECT_LT(env.state.MemoryInUse(), size_t{2} << 20);
    }
    env.ExpectUsable();
  }
  // A called function over the cap names its own chunk.
  ASSERT_TRUE(env.state.DoString("function hog() return string.rep('x', 1 << 30) end", "lib"));
  CallResult r = env.state.Call(env.state.GetFunction(env.state.Globals(), "hog"), {});
  ASSERT_FALSE(r.status);
  EXPECT_EQ(r.status.message, "lib: not enough memory (script memory limit of 16 MiB)");
  // What C++ hands in is not held to the cap: it must not fail half-way through a C++ frame.
  env.state.SetFunction(env.state.Globals(), "give",
                        [](std::span<const Value>) { return NativeReply({Value(std::string(20 << 20, 'z'))}); });
  Status s = env.state.DoString("n = #give()", "glue");
  ASSERT_TRUE(s) << s.Describe();
  EXPECT_EQ(std::get<int64_t>(env.state.Get(env.state.Globals(), "n")), 20 << 20);
  env.ExpectUsable();
}

TEST(LuaLimitsTest, CollectorFinalizersAndSharedTablesAreOutOfScriptsReach) {
  struct Case {
    const char* script;
    const char* error;  // nullptr: the script runs
  } cases[] = {
      {"collectgarbage()", "collectgarbage(\"collect\") is not allowed"},
      {"collectgarbage('stop')", "collectgarbage(\"stop\") is not allowed"},
      {"collectgarbage('generational')", "is not allowed"},
      {"collectgarbage('setpause', 1000)", "is not allowed"},
      {"assert(type(collectgarbage('count')) == 'number')", nullptr},
      {"assert(type(collectgarbage('step')) == 'boolean')", nullptr},
      {"setmetatable({}, {__gc = function() while true do end end})", "finalizers (__gc) are not allowed"},
      {"assert(getmetatable(setmetatable({}, {__index = {}})) ~= nil)", nullptr},
      {"getmetatable('').__index = function() return 'poisoned' end", "attempt to index a string value"},
      {"assert(getmetatable('') == 'locked')", nullptr},
      {"string.upper = function() return 'poisoned' end", "the string library is read-only"},
      {"rawset(string, 'upper', function() return 'poisoned' end)", "the string library is read-only"},
      {"package.loaded.string.lower = function() return 'poisoned' end", "the string library is read-only"},
      {"require('string').lower = function() return 'poisoned' end", "the string library is read-only"},
      // pairs hands out the library's functions, each under its own name, never the library.
      {"local n = 0 for k, v in pairs(string) do n = n + 1 assert(v == ('')[k] and type(v) == 'function', k) end "
       "assert(n > 10)",
       nullptr},
      {"local _, raw = pairs(string) assert(raw == string) raw.upper = function() return 'poisoned' end",
       "the string library is read-only"},
      {"local walk, raw = pairs(string) local k, v = walk(raw) assert(type(k) == 'string' and v == ('')[k])", nullptr},
      {"next = function(t) t.upper = function() return 'poisoned' end end for _ in pairs(string) do end", nullptr},
      {"assert(require('string') == string)", nullptr},
      {"assert(getmetatable(string) == 'locked')", nullptr},
      {"setmetatable(string, nil)", "cannot change a protected metatable"},
      // Arrays from C++ share one marker: it is locked, and an array may still take a metatable.
      {"getmetatable(array).__index = function() return 'poisoned' end", "attempt to index a string value"},
      {"assert(getmetatable(array) == 'locked')", nullptr},
      {"setmetatable(array, {__index = function() return 'mine' end}) assert(array[9] == 'mine')", nullptr},
      {"setmetatable(array, {__gc = true})", "finalizers (__gc) are not allowed"},
  };
  Limited env;
  auto array = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::array({1, 2}));
  ASSERT_TRUE(env.state.DoString("rawnext = next", "keep"));
  for (const Case& c : cases) {
    env.state.Set(env.state.Globals(), "array", Value(JsonValue(array)));
    SCOPED_TRACE(c.script);
    Status s = env.state.DoString(c.script, "sly");
    if (c.error) {
      ASSERT_FALSE(s);
      EXPECT_TRUE(Has(s.message, c.error)) << s.message;
    } else {
      EXPECT_TRUE(s) << s.Describe();
    }
    // Whatever the script did, strings and the library are the library's own, and an array
    // from C++ is plain.
    env.state.Set(env.state.Globals(), "fresh", Value(JsonValue(array)));
    Status check = env.state.DoString(
        "assert(('abc'):upper() == 'ABC' and ('ABC'):lower() == 'abc') "
        "assert(string.upper('abc') == 'ABC' and string.lower == ('').lower) "
        "assert(fresh[9] == nil and #fresh == 2) next = rawnext",
        "check");
    ASSERT_TRUE(check) << check.Describe();
  }
}

struct Thing : Engine::Trackable {};

TEST(LuaLimitsTest, ObjectsPrintAsClassAndSerialNeverAnAddress) {
  State state;
  state.RegisterClass<Thing>("Thing");
  auto first = std::make_unique<Thing>();
  auto second = std::make_unique<Thing>();
  state.Set(state.Globals(), "a", Value(ObjectValue::Of(first.get())));
  state.Set(state.Globals(), "again", Value(ObjectValue::Of(first.get())));
  state.Set(state.Globals(), "b", Value(ObjectValue::Of(second.get())));
  ASSERT_TRUE(state.DoString("sa, sagain, sb = tostring(a), tostring(again), tostring(b)", "p"));
  auto text = [&](const char* name) { return std::get<std::string>(state.Get(state.Globals(), name)); };
  EXPECT_EQ(text("sa"), "Thing: 1");
  EXPECT_EQ(text("sagain"), "Thing: 1");  // the same object, the same number
  EXPECT_EQ(text("sb"), "Thing: 2");
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<void*>(first.get()));
  EXPECT_FALSE(Has(text("sa"), address));
  first.reset();
  ASSERT_TRUE(state.DoString("sa = tostring(a)", "p"));
  EXPECT_EQ(text("sa"), "Thing: 1 (gone)");
  // "%p" gives an object the number it prints with.
  ASSERT_TRUE(state.DoString("sb = string.format('%p', b)", "p"));
  EXPECT_EQ(text("sb"), "2");
}

// Tables, functions and coroutines show a serial as objects do, wherever they are printed; the
// same value keeps its number, and no number names two things.
TEST(LuaLimitsTest, ScriptValuesPrintWithASerialNeverAnAddress) {
  State state;
  state.RegisterClass<Thing>("Thing");
  auto thing = std::make_unique<Thing>();
  state.Set(state.Globals(), "thing", Value(ObjectValue::Of(thing.get())));
  ASSERT_TRUE(
      state.DoString("t, f, co = {}, function() end, coroutine.create(print) named = setmetatable({}, "
                     "{__name = 'Named'}) shown = setmetatable({}, {__tostring = function() return 'mine' end})",
                     "setup"));
  struct Case {
    const char* expression;
    const char* pattern;  // the whole text, as a Lua pattern
  } cases[] = {
      {"tostring(t)", "^table: %d+$"},
      {"tostring(print)", "^function: %d+$"},
      {"tostring(string.format)", "^function: %d+$"},
      {"tostring(f)", "^function: %d+$"},
      {"tostring(co)", "^thread: %d+$"},
      {"tostring(named)", "^Named: %d+$"},
      {"tostring(shown)", "^mine$"},
      {"tostring(thing)", "^Thing: %d+$"},
      {"tostring(select(2, pcall(error, {})))", "^table: %d+$"},
      {"string.format('%p', t)", "^%d+$"},
      {"string.format('[%10p]', t)", "^%[ +%d+%]$"},
      {"string.format('[%-10p]', print)", "^%[%d+ +%]$"},
      {"string.format('%p|%p|%p|%p', nil, 1, true, 'text')", "^%(null%)|%(null%)|%(null%)|%(null%)$"},
      {"string.format('%s|%s', t, co)", "^table: %d+|thread: %d+$"},
      {"string.format('%.5s', t)", "^table$"},
      {"string.format('%s', shown)", "^mine$"},
      {"tostring(1) .. tostring(1.5) .. tostring(nil) .. tostring(true) .. tostring('x')", "^11%.5niltruex$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    Status s =
        state.DoString(std::string("out = ") + c.expression + " assert(out:find('" + c.pattern + "'), out)", "show");
    EXPECT_TRUE(s) << s.Describe();
  }
  Status same = state.DoString(
      "assert(tostring(t) == tostring(t) and tostring(t) == 'table: ' .. string.format('%p', t)) "
      "assert(tostring(print) == 'function: ' .. string.format('%p', print)) "
      "local seen = {} for _, v in ipairs({t, f, co, named, print, thing, {}, {}}) do "
      "  local n = string.format('%p', v) assert(not seen[n], n) seen[n] = true end",
      "same");
  EXPECT_TRUE(same) << same.Describe();
  // print writes the same texts.
  Engine::LogRecorder log;
  ASSERT_TRUE(state.DoString("print(t, f, 'x', 2)", "print"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(std::regex_match(log.Lines()[0].text, std::regex("table: \\d+\tfunction: \\d+\tx\t2")))
      << log.Lines()[0].text;
  // The numbers of values that are gone are not kept.
  for (int i = 0; i < 2000; ++i) state.Tick();
  const size_t before = state.MemoryInUse();
  ASSERT_TRUE(state.DoString("for i = 1, 100000 do local _ = tostring({}) end", "many"));
  for (int i = 0; i < 2000; ++i) state.Tick();
  EXPECT_LT(state.MemoryInUse(), before + (size_t{1} << 20));
}

}  // namespace
}  // namespace Veyrun::Lua
