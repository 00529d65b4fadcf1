// Directed probes of the script sandbox, run as a hot-fix script runs (DoLuaScript): message
// handlers, metamethods and callbacks that try to outlast the time limit, costly library calls
// and instructions in a loop, the parse of loaded text, tables handed to C++, coroutines that
// run out of time, writes into the libraries, addresses in printed text; and the scripts after
// one that rebinds what it can, which must see the stock libraries.

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/Debug.h"
#include "support/EngineFixture.h"
#include "support/ScriptMarks.h"

namespace Veyrun {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr size_t kDefaultMemory = size_t{256} << 20;
// What a probe may take past its budget on a loaded machine under the sanitizers; far below
// what each took while its work went uncharged (seconds to tens of seconds).
constexpr std::chrono::milliseconds kMargin = 1500ms;

std::string TimeUp(std::chrono::milliseconds budget) {
  return "chunk:1: script ran past its time limit of " + std::to_string(budget.count()) + " ms";
}

// The environment is the process's: what a probe sets up in its globals is cleared after, and
// the limits go back to the settings'.
class LuaSandboxProbesTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    defaults = env().GetLimits();
  }
  void TearDown() override {
    env().SetLimits(defaults);
    env().Set(env().Globals(), "probeTable", Lua::Value(Lua::Nil{}));
    Collect();
    EngineTest::TearDown();
  }
  static Lua::State& env() { return XluaCallCsTool::getLuaEnv(); }
  // Data for the probes, in the shared globals, built with time to spare.
  void Prepare(const char* code) {
    env().SetLimits({60s, defaults.memoryBytes});
    Lua::Status s = env().DoString(code, "setup");
    env().SetLimits(defaults);
    ASSERT_TRUE(s) << s.Describe();
  }
  // What a probe left is given back before the next one runs.
  static void Collect() {
    for (int i = 0; i < 200; ++i) env().Tick();
  }
  // Runs a probe under the limits given; its time from start to end.
  std::chrono::milliseconds Run(const char* script, Lua::Limits limits, Lua::Status& status) {
    env().SetLimits(limits);
    const Clock::time_point start = Clock::now();
    status = XluaCallCsTool::DoLuaScript(script);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    env().SetLimits(defaults);
    return took;
  }

  Lua::Limits defaults;
  Engine::LogRecorder log;
  Testing::ScriptMarks marks;
};

TEST_F(LuaSandboxProbesTest, ProbesEndWithTheirErrorAndLeaveTheSandboxAsItWas) {
  ASSERT_EQ(defaults.time.count(), 1000);
  ASSERT_EQ(defaults.memoryBytes, kDefaultMemory);
  // 8 × 2^20 numbers, for the library calls that loop over a table.
  Prepare("probeTable = {8, 3, 7, 1, 6, 2, 5, 4} for i = 1, 20 do table.move(probeTable, 1, #probeTable, "
        "#probeTable + 1) end");
  const std::string timeUp = TimeUp(defaults.time);
  // The library calls run under a budget far shorter than any of them takes, so that a fast
  // build cannot finish one in time and be stopped by the loop after it instead.
  constexpr std::chrono::milliseconds kShortBudget{20};
  const std::string shortTimeUp = TimeUp(kShortBudget);

  struct Probe {
    const char* script;
    const char* error;            // nullptr: the script runs
    const char* after = nullptr;  // a check run next, which must pass
    bool shortBudget = false;     // run under kShortBudget
  } probes[] = {
      // A handler runs before the error unwinds, and with the hook off when the error came from it.
      {"xpcall(function() while true do end end, function() while true do end end)", timeUp.c_str()},
      {"xpcall(function() error('x') end, function() while true do end end)", timeUp.c_str()},
      {"xpcall(function() while true do end end, function(e) for i = 1, 1e10 do end mark('handled') return e end)",
       timeUp.c_str()},
      {"xpcall(function() xpcall(function() while true do end end, function() while true do end end) end, "
       "function() while true do end end)",
       timeUp.c_str()},
      {"coroutine.wrap(function() xpcall(function() while true do end end, function() while true do end end) end)()",
       timeUp.c_str()},
      {"xpcall(function() error(setmetatable({}, {__tostring = function() while true do end end})) end, tostring)",
       timeUp.c_str()},
      {"setmetatable({}, {__gc = function() while true do end end})", "finalizers (__gc) are not allowed"},
      // Callbacks and metamethods called from library code.
      {"string.gsub('abc', '%w', function() while true do end end)", timeUp.c_str()},
      {"do local x <close> = setmetatable({}, {__close = function() while true do end end}) end", timeUp.c_str()},
      // Library calls that loop in C: stopped inside the call, not at the loop after it.
      {"table.sort(probeTable)\nwhile true do end", shortTimeUp.c_str(), nullptr, true},
      {"table.concat(probeTable, ',')\nwhile true do end", shortTimeUp.c_str(), nullptr, true},
      {"table.insert(setmetatable({}, {__len = function() return 1 << 62 end}), 1, 0)\nwhile true do end",
       shortTimeUp.c_str(), nullptr, true},
      // The read-only string library.
      {"local _, raw = pairs(string) raw.upper = function() return 'poisoned' end", "the string library is read-only",
       "assert(('abc'):upper() == 'ABC' and string.upper('abc') == 'ABC')"},
      {"rawset(string, 'upper', function() return 'poisoned' end)", "the string library is read-only",
       "assert(string.upper('abc') == 'ABC')"},
      // Serial numbers, never addresses.
      {"local text = tostring({}) .. ' ' .. tostring(print) .. ' ' .. string.format('%p', {}) .. ' ' .. "
       "tostring(select(2, pcall(error, {}))) "
       "assert(text:find('^table: %d+ function: %d+ %d+ table: %d+$') and not text:find('0x'), text)",
       nullptr},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.script);
    log.Clear();
    Lua::Status s;
    Run(p.script, {p.shortBudget ? kShortBudget : defaults.time, defaults.memoryBytes}, s);
    if (p.error) {
      ASSERT_FALSE(s);
      EXPECT_NE(s.message.find(p.error), std::string::npos) << s.message;
      EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
    } else {
      EXPECT_TRUE(s) << s.Describe();
    }
    EXPECT_EQ(marks.text, "");  // no handler ran past the time
    if (p.after) {
      Lua::Status after = XluaCallCsTool::DoLuaScript(p.after);
      EXPECT_TRUE(after) << after.Describe();
    }
    Lua::Status usable = XluaCallCsTool::DoLuaScript("assert(('abc'):upper() == 'ABC' and #probeTable == 8 << 20)");
    ASSERT_TRUE(usable) << usable.Describe();
  }
}

// Work that one instruction or one call does in C, in a loop: each is charged (or the clock is
// looked at as often as it may cost), so the script stops within its budget and a margin.
TEST_F(LuaSandboxProbesTest, CostlyWorkInALoopEndsWithinItsBudget) {
  struct Probe {
    const char* script;
    std::chrono::milliseconds budget;
    const char* error = nullptr;  // nullptr: the time-limit error
    size_t spareMemory = 0;       // the cap this much above what the environment holds; 0: the default
    const char* setup = nullptr;  // builds probeData in the shared globals first
  } probes[] = {
      // Library calls over a long string.
      {"local s = ('x'):rep(4 << 20) while true do local _ = s:upper() end", 100ms},
      {"local t = setmetatable({}, {__name = ('n'):rep(4 << 20)}) while true do local _ = tostring(t) end", 100ms},
      {"local s = ('\\xe4\\xb8\\x80'):rep(2 << 20) while true do local _ = utf8.len(s) end", 100ms},
      {"local s = ('x'):rep(16 << 20) while true do local _ = string.format('%s.', s) end", 100ms},
      // Instructions over long strings: no call to charge, so the clock is read more often.
      {"local a, b = ('x'):rep(32 << 20), ('x'):rep(32 << 20) while a == b do end", 500ms},
      {"local a, b = ('x'):rep(32 << 20), ('x'):rep(32 << 20) .. 'y' while a < b do end", 500ms},
      // A collector step over many tables does a bounded part of a cycle.
      {"while true do collectgarbage('step', 1 << 30) end", 100ms, nullptr, 0,
       "probeData = {} for i = 1, 3e5 do probeData[i] = {} end"},
      // The parse of a text read by a reader function.
      {"local piece = ('--x\\n'):rep(4 << 20) "
       "while true do local i = 0 load(function() i = i + 1 if i == 1 then return piece end end) end",
       100ms},
      // Tables handed to C++ count against the memory cap: 60 tables that share each other
      // unfold into 2^60 copies, and half a million numbers (8 MiB here) into more than the cap
      // leaves beside them.
      {"local t = {} for i = 1, 60 do t = {t, t} end Debug.Log(t)", 1000ms, "too large to cross to C++",
       size_t{4} << 20},
      {"local t = {} for i = 1, 1 << 19 do t[i] = i end Debug.Log(t)", 1000ms, "too large to cross to C++",
       size_t{14} << 20},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.script);
    if (p.setup) Prepare(p.setup);
    Lua::Status s;
    const size_t memory = p.spareMemory ? env().MemoryInUse() + p.spareMemory : kDefaultMemory;
    const std::chrono::milliseconds took = Run(p.script, {p.budget, memory}, s);
    ASSERT_FALSE(s);
    const std::string error = p.error ? p.error : TimeUp(p.budget);
    EXPECT_NE(s.message.find(error), std::string::npos) << s.message;
    EXPECT_LT(took, p.budget + kMargin);
    env().Set(env().Globals(), "probeData", Lua::Value(Lua::Nil{}));
    Collect();
    Lua::Status usable = XluaCallCsTool::DoLuaScript("assert(('abc'):upper() == 'ABC')");
    ASSERT_TRUE(usable) << usable.Describe();
  }
}

// A script whose time ran out inside a coroutine ends as timed out, and its own code after the
// coroutine does not run.
TEST_F(LuaSandboxProbesTest, TimeRunningOutInACoroutineStopsItsCaller) {
  const char* scripts[] = {
      "local co = coroutine.create(function() while true do end end) "
      "coroutine.resume(co) coroutine.close(co) mark('went on')",
      "pcall(coroutine.wrap(function() while true do end end)) mark('went on')",
      "local co = coroutine.wrap(function() coroutine.wrap(function() while true do end end)() end) "
      "pcall(co) mark('went on')",
      "local co = coroutine.create(function() local x <close> = setmetatable({}, {__close = function() "
      "while true do end end}) coroutine.yield() end) "
      "coroutine.resume(co) coroutine.close(co) mark('went on')",
  };
  constexpr std::chrono::milliseconds kBudget = 100ms;
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    marks.text.clear();
    Lua::Status s;
    const std::chrono::milliseconds took = Run(script, {kBudget, kDefaultMemory}, s);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message.find(TimeUp(kBudget)), std::string::npos) << s.message;
    EXPECT_EQ(marks.text, "");
    EXPECT_LT(took, kBudget + kMargin);
  }
}

// Whatever one script rebinds, sets or breaks in what it sees, the next one sees the stock
// libraries, the client's bindings and no global of the first.
TEST_F(LuaSandboxProbesTest, TheNextScriptSeesTheStockLibraries) {
  const char* first[] = {
      "string = {upper = function() return 'poisoned' end}",
      "package.loaded.string = {upper = function() return 'poisoned' end}",
      "table = {concat = function() return 'poisoned' end} math = {floor = function() return 0 end}",
      "tostring = function() return 'poisoned' end pairs, next, type = nil, nil, nil",
      "table.concat = function() return 'poisoned' end",
      "math.floor = function() return 0 end",
      "utf8.len, coroutine.wrap = print, print",
      "require('table').concat = function() return 'poisoned' end",
      "HotFix.Fill = function() end",
      "XluaCallCsTool.DoLuaScript = nil",
      "setmetatable(_G, {__index = function() while true do end end})",
      "getmetatable(_G).__index = nil",
      "rawset(_G, 'string', {}) _G.require = function() return {} end probeGlobal = 1",
      "load('string = {} probeGlobal = 1')()",
      "package.preload.probe = function() return 'poisoned' end package.loaded._G.math = {}",
      "package.searchers[1] = function() return function() return 'poisoned' end end",
  };
  const char* check =
      "assert(string.upper('abc') == 'ABC' and ('abc'):upper() == 'ABC' and require('string').upper('abc') == 'ABC') "
      "assert(table.concat({1, 2}) == '12' and require('table').concat({3}) == '3') "
      "assert(math.floor(1.5) == 1 and tostring(12) == '12' and type(pairs) == 'function' and next({}) == nil) "
      "assert(utf8.len('abc') == 3 and type(coroutine.wrap(print)) == 'function') "
      "assert(probeGlobal == nil and unsetGlobal == nil and getmetatable(_G) == 'locked') "
      "assert(type(HotFix.Fill) == 'function' and type(XluaCallCsTool.DoLuaScript) == 'function') "
      "assert(not pcall(require, 'probe') and package.loaded._G == _G and _G.math == math) "
      "mark('stock')";
  for (const char* script : first) {
    SCOPED_TRACE(script);
    XluaCallCsTool::DoLuaScript(script);  // an error is as good as success here
    marks.text.clear();
    Lua::Status s;
    const std::chrono::milliseconds took = Run(check, defaults, s);
    EXPECT_TRUE(s) << s.Describe();
    EXPECT_EQ(marks.text, "stock");
    // An unset global read in the check must not spin through a metatable the first one set.
    EXPECT_LT(took, kMargin);
  }
}

}  // namespace
}  // namespace Veyrun
