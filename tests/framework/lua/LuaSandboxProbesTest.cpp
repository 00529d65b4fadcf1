// Directed probes of the script sandbox, run as a hot-fix script runs (DoLuaScript, the
// default limits): message handlers, metamethods and callbacks that try to outlast the time
// limit, long library calls, writes into the read-only string library, addresses in printed text.

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/Debug.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

constexpr const char* kTimeUp = "chunk:1: script ran past its time limit of 1000 ms";
// The library calls run under a budget far shorter than any of them takes, so that a fast build
// cannot finish one in time and be stopped by the loop after it instead.
constexpr std::chrono::milliseconds kShortBudget{20};
constexpr const char* kShortTimeUp = "chunk:1: script ran past its time limit of 20 ms";

// The environment is the process's: the globals of the probes start empty and are cleared after.
class LuaSandboxProbesTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(XluaCallCsTool::DoLuaScript(kClear));
  }
  void TearDown() override {
    EXPECT_TRUE(XluaCallCsTool::DoLuaScript(kClear));
    EngineTest::TearDown();
  }
  static constexpr const char* kClear = "probeText, probeTable = nil, nil";
  Engine::LogRecorder log;
};

TEST_F(LuaSandboxProbesTest, ProbesEndWithTheirErrorAndLeaveTheSandboxAsItWas) {
  const Lua::Limits limits = XluaCallCsTool::getLuaEnv().GetLimits();
  ASSERT_EQ(limits.time.count(), 1000);
  ASSERT_EQ(limits.memoryBytes, size_t{256} << 20);
  // 8 × 2^20 numbers, doubled one entry at a time so that no entry runs long.
  ASSERT_TRUE(XluaCallCsTool::DoLuaScript("probeTable = {8, 3, 7, 1, 6, 2, 5, 4}"));
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(XluaCallCsTool::DoLuaScript("table.move(probeTable, 1, #probeTable, #probeTable + 1)"));

  struct Probe {
    const char* script;
    const char* error;            // nullptr: the script runs
    const char* after = nullptr;  // a check run next, which must pass
    bool shortBudget = false;     // run under kShortBudget
  } probes[] = {
      // A handler runs before the error unwinds, and with the hook off when the error came from it.
      {"xpcall(function() while true do end end, function() while true do end end)", kTimeUp},
      {"xpcall(function() error('x') end, function() while true do end end)", kTimeUp},
      {"xpcall(function() while true do end end, function(e) for i = 1, 1e10 do end probeText = 'ran' return e end)",
       kTimeUp, "assert(probeText == nil)"},
      {"xpcall(function() xpcall(function() while true do end end, function() while true do end end) end, "
       "function() while true do end end)",
       kTimeUp},
      {"coroutine.wrap(function() xpcall(function() while true do end end, function() while true do end end) end)()",
       kTimeUp},
      {"xpcall(function() error(setmetatable({}, {__tostring = function() while true do end end})) end, tostring)",
       kTimeUp},
      {"setmetatable({}, {__gc = function() while true do end end})", "finalizers (__gc) are not allowed"},
      // Callbacks and metamethods called from library code.
      {"string.gsub('abc', '%w', function() while true do end end)", kTimeUp},
      {"do local x <close> = setmetatable({}, {__close = function() while true do end end}) end", kTimeUp},
      // Library calls that loop in C: stopped inside the call, not at the loop after it.
      {"table.sort(probeTable)\nwhile true do end", kShortTimeUp, nullptr, true},
      {"table.concat(probeTable, ',')\nwhile true do end", kShortTimeUp, nullptr, true},
      {"table.insert(setmetatable({}, {__len = function() return 1 << 62 end}), 1, 0)\nwhile true do end",
       kShortTimeUp, nullptr, true},
      // The read-only string library.
      {"local _, raw = pairs(string) raw.upper = function() return 'poisoned' end", "the string library is read-only",
       "assert(('abc'):upper() == 'ABC' and string.upper('abc') == 'ABC')"},
      {"rawset(string, 'upper', function() return 'poisoned' end)", "the string library is read-only",
       "assert(string.upper('abc') == 'ABC')"},
      // Serial numbers, never addresses.
      {"probeText = tostring({}) .. ' ' .. tostring(print) .. ' ' .. string.format('%p', {}) .. ' ' .. "
       "tostring(select(2, pcall(error, {})))",
       nullptr,
       "assert(probeText:find('^table: %d+ function: %d+ %d+ table: %d+$') and not probeText:find('0x'), probeText)"},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.script);
    log.Clear();
    if (p.shortBudget) XluaCallCsTool::getLuaEnv().SetLimits({kShortBudget, limits.memoryBytes});
    Lua::Status s = XluaCallCsTool::DoLuaScript(p.script);
    XluaCallCsTool::getLuaEnv().SetLimits(limits);
    if (p.error) {
      ASSERT_FALSE(s);
      EXPECT_NE(s.message.find(p.error), std::string::npos) << s.message;
      EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
    } else {
      EXPECT_TRUE(s) << s.Describe();
    }
    if (p.after) {
      Lua::Status after = XluaCallCsTool::DoLuaScript(p.after);
      EXPECT_TRUE(after) << after.Describe();
    }
    Lua::Status usable = XluaCallCsTool::DoLuaScript("assert(('abc'):upper() == 'ABC' and #probeTable == 8 << 20)");
    ASSERT_TRUE(usable) << usable.Describe();
  }
}

}  // namespace
}  // namespace Veyrun
