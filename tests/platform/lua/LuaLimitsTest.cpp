// What bounds a faulty script: its time, its memory, the collector, the shared string metatable
// and what printing an object shows.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Trackable.h"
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

TEST(LuaLimitsTest, CollectorFinalizersAndTheStringLibraryAreOutOfScriptsReach) {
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
      {"rawset(string, 'upper', function() return 'poisoned' end)", nullptr},
      {"package.loaded.string.lower = function() return 'poisoned' end", "the string library is read-only"},
      {"local n = 0 for k, v in pairs(string) do n = n + 1 end assert(n > 10)", nullptr},
      {"assert(require('string') == string)", nullptr},
  };
  Limited env;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Status s = env.state.DoString(c.script, "sly");
    if (c.error) {
      ASSERT_FALSE(s);
      EXPECT_TRUE(Has(s.message, c.error)) << s.message;
    } else {
      EXPECT_TRUE(s) << s.Describe();
    }
    // Whatever the script did, methods on strings are the library's own.
    ASSERT_TRUE(env.state.DoString("assert(('abc'):upper() == 'ABC' and ('ABC'):lower() == 'abc')", "check"));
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
}

}  // namespace
}  // namespace Veyrun::Lua
