/*
 * Exercises the Lua layer against an in-memory asset store: the hot-fix list, method slots that
 * scripts replace, module loading, the helpers scripts call, and the limits that stop a runaway
 * script. The fixture puts `assets` behind the seam; tests fill it, run code through DoLuaScript
 * or LuaHotFix::Run, and read the outcome from marks, log lines and return values. The Lua
 * environment and the slot registry outlive a single test, so slots, limits and globals that could
 * disturb a later one are put back.
 */
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/services/ILuaRuntime.h"
#include "framework/lua/LuaHotFix.h"
#include "framework/lua/LuaRuntime.h"
#include "framework/lua/LuaTestScript.h"
#include "framework/lua/ScriptAssets.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"
#include "support/ScriptMarks.h"

namespace Veyrun {
namespace {

// A game class with hot-fix slots of several shapes.
class Counter : public Engine::Trackable {
 public:
  // Scripts read this through the bound Base method. Bump's own body raises it, so a value still
  // at 10 after Bump shows that the replacement ran instead.
  int base = 10;
  int Add(int a, int b) {
    // A filled slot answers the call from here. When the slot is empty, or its replacement fails
    // or returns the wrong kind of value, control goes on to the body below.
    VEYRUN_HOTFIX(&Counter::Add, this, a, b);
    return a + b;
  }
  std::string Greet(const std::string& who) const {
    VEYRUN_HOTFIX(&Counter::Greet, this, who);
    return "hello " + who;
  }
  double Half(double x) {
    VEYRUN_HOTFIX(&Counter::Half, this, x);
    return x / 2;
  }
  void Bump() {
    VEYRUN_HOTFIX(&Counter::Bump, this);
    ++base;
  }
  // The reference parameter cannot cross to Lua, so HotFix.Fill refuses this slot and the body
  // keeps answering.
  bool Split(int& out) {
    VEYRUN_HOTFIX(&Counter::Split, this, out);
    out = 1;
    return true;
  }
};

class LuaFrameworkTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ScriptAssetsSeam::Set(&assets);
  }
  void TearDown() override {
    // The registry is a singleton: a replacement left in a slot would answer Counter calls in the
    // next test.
    HotFix::Registry::Instance().ClearAll();
    // The seam holds a pointer to a member of this fixture, so it is cleared before the fixture
    // goes away.
    ScriptAssetsSeam::Set(nullptr);
    LuaRuntimeSeam::Set(nullptr);
    EngineTest::TearDown();
  }
  std::string Ran() { return marks.text; }
  // A script that marks its name.
  void Script(const std::string& name) { assets.hotFixTexts[name] = "mark('" + name + "')"; }

  MemoryScriptAssets assets;
  Engine::LogRecorder log;
  Testing::ScriptMarks marks;
};

TEST_F(LuaFrameworkTest, HotFixRunFollowsTheListWhateverTheFetchesDo) {
  // The "\r\n" case shows that the carriage return is not part of a name: "c\r" and "b\r" are not
  // in the store, so keeping it would leave only "a" to run.
  struct Case {
    const char* list;  // nullptr: the list asset is missing
    bool later;        // fetches answer on a later frame…
    bool reverse;      // …and in reverse order
    const char* ran;
  } cases[] = {
      {"a\nb\n", false, false, "ab"},  // the empty last name is fetched, missing, skipped
      {"a", false, false, "a"},
      {"a\nb\nc", true, true, "abc"},
      {"c\r\nb\r\na", true, false, "cba"},
      {"a\nmissing\nbad\nc", false, false, "ac"},  // missing skipped, erroring logged, next runs
      {"a\nb\na\nc", true, true, "abc"},           // a repeated name runs once, at its first place
      {nullptr, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list ? c.list : "(no list)");
    // Assigning over the member drops the last case's texts and answer mode but keeps its address,
    // so the seam set in SetUp still points at it.
    assets = MemoryScriptAssets();
    for (const char* name : {"a", "b", "c"}) Script(name);
    assets.hotFixTexts["bad"] = "local t = nil\nt.x = 1";
    if (c.list) assets.texts[std::string(LuaHotFix::kListName)] = c.list;
    assets.answer = c.later ? MemoryScriptAssets::Answer::Later : MemoryScriptAssets::Answer::Now;
    marks.text.clear();
    log.Clear();

    LuaHotFix::Run();
    // Late fetches need two rounds, because the scripts can be requested only once the list has
    // arrived. The first AnswerAll therefore runs nothing.
    if (c.later) {
      EXPECT_EQ(Ran(), "");
      assets.AnswerAll();  // the list
      EXPECT_EQ(Ran(), "");
      // With "a\nb\nc" in reverse, "c" is answered first but has to wait for "a" and "b", giving
      // "abc".
      assets.AnswerAll(c.reverse);  // the scripts
    }
    EXPECT_EQ(assets.Pending(), 0u);
    EXPECT_EQ(Ran(), c.ran);
  }
  // The erroring script's case: its error and traceback went to the log as an error.
  bool logged = false;
  assets = MemoryScriptAssets();
  assets.texts[std::string(LuaHotFix::kListName)] = "bad\na";
  // The failing assignment is on the script's second line, hence the "chunk:2:" searched for in
  // the log.
  assets.hotFixTexts["bad"] = "local t = nil\nt.x = 1";
  Script("a");
  marks.text.clear();
  log.Clear();
  LuaHotFix::Run();
  for (const Engine::LogLine& line : log.Lines())
    if (line.type == Engine::LogType::Error && line.text.find("chunk:2:") != std::string::npos &&
        line.text.find("stack traceback:") != std::string::npos)
      logged = true;
  EXPECT_TRUE(logged);
  EXPECT_EQ(Ran(), "a");
}

TEST_F(LuaFrameworkTest, DoLuaScriptReturnsAndLogsErrorsInsteadOfThrowing) {
  Lua::Status status = XluaCallCsTool::DoLuaScript("error('nope')");
  EXPECT_FALSE(status);
  EXPECT_EQ(status.message, "chunk:1: nope");
  // One failure gives one error line: the message returned in the status, with "DoLuaScript: " in
  // front.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("DoLuaScript: chunk:1: nope"));
}

TEST_F(LuaFrameworkTest, ScriptReplacementsFillSlotsAndFailuresFallBackToTheMethod) {
  Counter counter;
  // The replacement for Add calls self:Base(), which exists for scripts only through this binding.
  XluaCallCsTool::getLuaEnv().RegisterClass<Counter>("Counter").Method(
      "Base", [](Counter& c, std::span<const Lua::Value>) { return Lua::NativeReply({Lua::Value(int64_t{c.base})}); });
  ASSERT_TRUE(XluaCallCsTool::DoLuaScript(R"(
    assert(HotFix.Fill("Counter.Add", function(self, a, b) return self:Base() + a * b end))
    HotFix.Fill("Counter.Greet", function(self, who) return "hi " .. who end)
    HotFix.Fill("Counter.Half", function(self, x) return math.tointeger(x) end)
    HotFix.Fill("Counter.Bump", function(self) mark("bump") end)
  )"));
  // 10 + 3 * 4 = 22, where the method's own body would give 7.
  EXPECT_EQ(counter.Add(3, 4), 22);
  EXPECT_EQ(counter.Greet("Ari"), "hi Ari");
  EXPECT_EQ(counter.Half(5.0), 5.0);  // an integer result serves a double method
  counter.Bump();
  EXPECT_EQ(counter.base, 10);
  EXPECT_EQ(Ran(), "bump");

  // An erroring replacement: logged with its traceback, and the method's own body answers.
  ASSERT_TRUE(XluaCallCsTool::DoLuaScript(R"(
    HotFix.Fill("Counter.Add", function(self, a, b) local t = nil; return t.x end)
    HotFix.Fill("Counter.Greet", function(self, who) return 42 end)
  )"));
  // Cleared after the slots are refilled, so the lines matched below come from the calls and not
  // from Fill.
  log.Clear();
  EXPECT_EQ(counter.Add(3, 4), 7);
  EXPECT_TRUE(log.Contains("hot-fix Counter.Add failed; the method runs instead"));
  EXPECT_TRUE(log.Contains("stack traceback:"));
  EXPECT_EQ(counter.Greet("Ari"), "hello Ari");  // a result of the wrong kind is refused too
  EXPECT_TRUE(log.Contains("hot-fix Counter.Greet: the replacement did not return a string"));

  // Slots whose parameters cannot cross refuse the script, and so do unknown names.
  log.Clear();
  marks.text.clear();
  ASSERT_TRUE(XluaCallCsTool::DoLuaScript(R"(
    mark(tostring(HotFix.Fill("Counter.Split", function() return false end)) ..
         tostring(HotFix.Fill("Nobody.Home", function() end)))
  )"));
  // Fill reports a refusal by returning false instead of raising an error, so the script reaches
  // its end and marks both results.
  EXPECT_EQ(Ran(), "falsefalse");
  int out = 0;
  EXPECT_TRUE(counter.Split(out));
  EXPECT_TRUE(log.Contains("Counter.Split: a parameter or the result cannot cross"));
  EXPECT_TRUE(log.Contains("no method slot named Nobody.Home"));
}

// The slots are how a script changes behaviour for good: a replacement keeps the globals of the
// script that filled it, which no later script sees or changes.
TEST_F(LuaFrameworkTest, AReplacementKeepsItsOwnScriptsGlobals) {
  Counter counter;
  ASSERT_TRUE(XluaCallCsTool::DoLuaScript(R"(
    local extra = 40
    function Helper(a, b) return a + b + extra end
    HotFix.Fill("Counter.Add", function(self, a, b) return Helper(a, b) end)
  )"));
  // 1 + 2 + 40 = 43: the replacement still finds the global Helper and its local `extra` after the
  // script has ended.
  EXPECT_EQ(counter.Add(1, 2), 43);
  // This script sees no Helper, and the one it defines lands in its own globals. If the two
  // scripts shared them, the next Add would return 0.
  ASSERT_TRUE(XluaCallCsTool::DoLuaScript("mark(tostring(Helper)) function Helper() return 0 end"));
  EXPECT_EQ(Ran(), "nil");
  EXPECT_EQ(counter.Add(1, 2), 43);
}

// Unlike Counter this is not Trackable, so nothing could tell a script later that the object is
// gone.
class Plain {
 public:
  int Id() {
    VEYRUN_HOTFIX(&Plain::Id, this);
    return 1;
  }
};

TEST_F(LuaFrameworkTest, AnObjectWithoutALifeTokenIsLentForTheCallOnly) {
  Plain plain;
  Lua::State& env = XluaCallCsTool::getLuaEnv();
  env.RegisterClass<Plain>("Plain").Method(
      "Id", [](Plain& p, std::span<const Lua::Value>) { return Lua::NativeReply({Lua::Value(int64_t{p.Id()})}); });
  // The script hands over a function of its own that uses what the replacement kept.
  Lua::FunctionRef useKept;
  // Gives the script a way to pass a function out to C++, where it can be called after the
  // hot-fixed call has ended.
  env.SetFunction(env.Globals(), "keep", [&](std::span<const Lua::Value> args) {
    if (const auto* fn = std::get_if<Lua::FunctionRef>(&Lua::Arg(args, 0))) useKept = *fn;
    return Lua::NativeReply();
  });
  ASSERT_TRUE(XluaCallCsTool::DoLuaScript(R"(
    HotFix.Fill("Plain.Id", function(self) kept = self; return 2 end)
    keep(function() assert(kept ~= nil); kept:Id() end)
  )"));
  // The callback refers to a local of this test, so the global must not stay behind in the shared
  // environment.
  env.Set(env.Globals(), "keep", Lua::Value(Lua::Nil{}));
  EXPECT_EQ(plain.Id(), 2);
  // With the slot empty, a kept:Id() that did get through would reach the method's body instead of
  // running the replacement again.
  HotFix::Registry::Instance().Find("Plain.Id").front()->Clear();
  // Kept past the call, the userdata is dead, not a dangling pointer.
  ASSERT_TRUE(useKept);
  Lua::CallResult later = env.Call(useKept, {});
  EXPECT_FALSE(later.status);
  EXPECT_NE(later.status.message.find("Plain:Id called on an object that no longer exists"), std::string::npos)
      << later.status.message;
}

TEST_F(LuaFrameworkTest, RequireReadsTheDefaultPackageByTheNameAsWritten) {
  // `texts` stands for the default package. The dots stay as they are, and require does not look
  // in `hotFixTexts`, so "only.hotfix" fails although it is stored there.
  assets.texts["ui.common.helper"] = "return { value = 5 }";
  assets.hotFixTexts["only.hotfix"] = "return 1";
  XluaCallCsTool::AddLoader();
  EXPECT_TRUE(XluaCallCsTool::DoLuaScript("mark(tostring(require('ui.common.helper').value))"));
  EXPECT_EQ(Ran(), "5");
  EXPECT_FALSE(XluaCallCsTool::DoLuaScript("require 'only.hotfix'"));
  EXPECT_TRUE(log.Contains("资源不存在：only.hotfix"));
}

TEST_F(LuaFrameworkTest, ChangeSpriteAndChangeTextureFromCodeAndFromScripts) {
  assets.atlases.insert("atlas/hero");
  assets.textures.insert("tex/bg");
  auto* sprite = Engine::GameObject::Create("s")->AddComponent<Ui::Sprite>();
  auto* texture = Engine::GameObject::Create("t")->AddComponent<Ui::Texture>();
  struct SpriteCase {
    std::optional<std::string> abName;
    const char* atlas;
  } spriteCases[] = {
      {std::nullopt, "old"}, {"null", "old"}, {"", "old"}, {"atlas/hero", "atlas/hero"}, {"atlas/none", ""}};
  // No name, "null" and "" leave the atlas alone, while a name that is not found empties it. The
  // sprite name is set in each case.
  for (const SpriteCase& c : spriteCases) {
    sprite->atlas = "old";
    XluaCallCsTool::ChangeSprite(sprite, c.abName, "ignored", "icon_1");
    EXPECT_EQ(sprite->atlas, c.atlas) << c.abName.value_or("(none)");
    EXPECT_EQ(sprite->spriteName, "icon_1");
  }
  texture->width = 30;
  texture->height = 40;
  // A width of 0 keeps both dimensions: the 99 is not applied either, and the texture stays 30 by
  // 40.
  XluaCallCsTool::ChangeTexture(texture, "tex/bg", "ignored", 0, 99);
  EXPECT_EQ(texture->mainTexture, "tex/bg");
  EXPECT_EQ(texture->width, 30);
  EXPECT_EQ(texture->height, 40);

  Lua::State& env = XluaCallCsTool::getLuaEnv();
  env.Set(env.Globals(), "sp", Lua::Value(Lua::ObjectValue::Of(sprite)));
  env.Set(env.Globals(), "tx", Lua::Value(Lua::ObjectValue::Of(texture)));
  ASSERT_TRUE(XluaCallCsTool::DoLuaScript(R"(
    XluaCallCsTool.ChangeSprite(sp, "null", "", "from_lua")
    XluaCallCsTool.ChangeTexture(tx, "tex/none", "", 64, 32)
    Debug.Log("changed " .. 2)
  )"));
  EXPECT_EQ(sprite->spriteName, "from_lua");
  // Still empty from the "atlas/none" case above, since "null" does not touch the atlas.
  EXPECT_EQ(sprite->atlas, "");
  // A missing texture clears the old one, yet the size given with it is applied.
  EXPECT_EQ(texture->mainTexture, "");
  EXPECT_EQ(texture->width, 64);
  EXPECT_EQ(texture->height, 32);
  EXPECT_TRUE(log.Contains("changed 2"));
  // A texture passed where a sprite is expected, or a destroyed sprite: a script error.
  EXPECT_FALSE(XluaCallCsTool::DoLuaScript("XluaCallCsTool.ChangeSprite(tx, 'null', '', 'x')"));
  // The global `sp` goes on holding the sprite after this, so the helper itself has to notice that
  // the object is dead.
  Engine::Object::DestroyImmediate(sprite->gameObject());
  EXPECT_FALSE(XluaCallCsTool::DoLuaScript("XluaCallCsTool.ChangeSprite(sp, 'null', '', 'x')"));
  EXPECT_TRUE(log.Contains("ChangeSprite: expects a live Sprite"));
}

TEST_F(LuaFrameworkTest, GetTextAnswersScriptsOnceWithTextOrNil) {
  assets.hotFixTexts["cfg"] = "abc";
  assets.answer = MemoryScriptAssets::Answer::Later;
  ASSERT_TRUE(XluaCallCsTool::DoLuaScript(R"(
    XluaCallCsTool.GetText("cfg", function(name, text) mark(name .. "=" .. text .. ";") end)
    XluaCallCsTool.GetText("nope", function(name, text) mark(name .. "=" .. tostring(text) .. ";") end)
  )"));
  EXPECT_EQ(Ran(), "");
  // The script has already returned, so its callbacks must outlive it. This one round answers both
  // requests, the missing name with nil.
  assets.AnswerAll();
  EXPECT_EQ(Ran(), "cfg=abc;nope=nil;");
}

TEST_F(LuaFrameworkTest, TestScriptRunsOnEnableAndBeforeItsFirstFrame) {
  assets.texts["test/one"] = "mark('1')";
  auto* go = Engine::GameObject::Create("runner");
  // Adding the component to an inactive object leaves time to fill `scripts` before enabling it
  // runs them.
  go->SetActive(false);
  auto* runner = go->AddComponent<LuaTestScript>();
  runner->scripts = {"test/one", "test/missing"};
  go->SetActive(true);
  Engine::Player::RunFrames(1);
  // One mark comes from being enabled and one from just before the first frame; the missing script
  // is passed over. Enabling again adds only one more, "111".
  EXPECT_EQ(Ran(), "11");
  go->SetActive(false);
  go->SetActive(true);
  Engine::Player::RunFrames(1);
  EXPECT_EQ(Ran(), "111");
}

TEST_F(LuaFrameworkTest, InstallMakesTheEntryTickTheEnvironment) {
  InstallScope scope;
  LuaRuntime::Install(scope);
  EXPECT_NE(dynamic_cast<LuaRuntime*>(&LuaRuntimeSeam::Get()), nullptr);
  // The 20000 tables hang on a local, so they are garbage once the script ends.
  ASSERT_TRUE(XluaCallCsTool::DoLuaScript("local g = {} for i = 1, 20000 do g[i] = {i} end"));
  Lua::State& env = XluaCallCsTool::getLuaEnv();
  size_t before = env.MemoryInUse();
  // Collection advances a little with each Tick, hence the many calls before memory is compared.
  for (int i = 0; i < 200; ++i) LuaRuntimeSeam::Get().Tick();
  EXPECT_LT(env.MemoryInUse(), before);
}

TEST_F(LuaFrameworkTest, AFaultyScriptEndsWithALoggedErrorWhereverItRunsAndTheClientGoesOn) {
  Lua::State& env = XluaCallCsTool::getLuaEnv();
  const Lua::Limits defaults = env.GetLimits();
  EXPECT_EQ(defaults.time, std::chrono::milliseconds(1000));
  EXPECT_EQ(defaults.memoryBytes, size_t{256} << 20);
  auto* probe = Engine::GameObject::Create("probe")->AddComponent<Ui::Sprite>();
  env.Set(env.Globals(), "probe", Lua::Value(Lua::ObjectValue::Of(probe)));
  // The environment is the process's: the limits and the global go back however the test ends.
  struct Restore {
    Lua::State& env;
    Lua::Limits limits;
    ~Restore() {
      env.SetLimits(limits);
      env.Set(env.Globals(), "probe", Lua::Value(Lua::Nil{}));
    }
  } restore{env, defaults};
  XluaCallCsTool::AddLoader();
  Counter counter;

  struct Case {
    // Must be statements that can stand before " return 100 end", because the same text is also
    // spliced into a replacement function.
    const char* body;
    const char* error;  // nullptr: the script runs
    std::chrono::milliseconds time{200};
  } cases[] = {
      {"while true do end", "script ran past its time limit of 200 ms"},
      {"string.find(('a'):rep(40), ('a*'):rep(40) .. 'b')", "script ran past its time limit of 200 ms"},
      {"local s = string.rep('x', 1 << 30)", "not enough memory (script memory limit of 256 MiB)"},
      {"local s = string.rep('x', 300 << 20)", "not enough memory (script memory limit of 256 MiB)"},
      // 100 MiB, in kibibyte pieces (the sanitizers make byte-sized copies slow), with time
      // enough that only the memory cap could stop it.
      {"local s = string.rep(string.rep('x', 1024), 100 << 10)", nullptr, std::chrono::seconds(10)},
      {"collectgarbage('stop')", "collectgarbage(\"stop\") is not allowed"},
      {"getmetatable('').__index = function() return 'poisoned' end", "attempt to index a string value"},
      {"local t = tostring(probe) assert(t:find('^Sprite: %d+$') and not t:find('0x'), t)", nullptr},
  };
  // Each body runs three ways: as a script, as a replacement and as a module. Strings of 1 GiB (1
  // << 30) and 300 MiB (300 << 20) exceed the 256 MiB cap, and one of 100 MiB fits.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    env.SetLimits({c.time, defaults.memoryBytes});
    const bool fails = c.error != nullptr;
    // Run as a script.
    log.Clear();
    Lua::Status s = XluaCallCsTool::DoLuaScript(c.body);
    EXPECT_EQ(s.ok, !fails) << s.Describe();
    if (fails) {
      EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
      EXPECT_TRUE(log.Contains(std::string("DoLuaScript: chunk")));
      EXPECT_TRUE(log.Contains(c.error));
    }
    // Run as a filled hot-fix slot: a failure falls back to the method's own body.
    ASSERT_TRUE(XluaCallCsTool::DoLuaScript(std::string("HotFix.Fill('Counter.Add', function(self, a, b) ") + c.body +
                                            " return 100 end)"));
    log.Clear();
    // A failed replacement leaves the body to answer 1 + 2 = 3; one that gets to its end returns
    // 100.
    EXPECT_EQ(counter.Add(1, 2), fails ? 3 : 100);
    if (fails) {
      EXPECT_TRUE(log.Contains("hot-fix Counter.Add failed; the method runs instead: chunk"));
      EXPECT_TRUE(log.Contains(c.error));
    }
    // Run as a module.
    assets.texts["faulty.module"] = c.body;
    log.Clear();
    // require returns a module found in package.loaded without loading it again, so the entry is
    // dropped to make it read this case's text.
    s = XluaCallCsTool::DoLuaScript("package.loaded['faulty.module'] = nil require('faulty.module')");
    EXPECT_EQ(s.ok, !fails) << s.Describe();
    if (fails) {
      EXPECT_TRUE(log.Contains(c.error));
      // A timeout must also be placed in the module's own line, not in the chunk that required it.
      if (std::string_view(c.error).find("time limit") != std::string_view::npos) {
        EXPECT_TRUE(log.Contains("faulty.module:1: script ran past"));
      }
    }
    // The client goes on: the next script runs, and a hot-fixed method returns its own result.
    ASSERT_TRUE(XluaCallCsTool::DoLuaScript(
        "HotFix.Fill('Counter.Add', function(self, a, b) return a + b + 40 end) assert(('abc'):upper() == 'ABC')"));
    EXPECT_EQ(counter.Add(1, 2), 43);
  }
}

TEST(MemoryScriptAssetsTest, AMissingNameIsLoggedOnOneLineWithoutItsSecrets) {
  Engine::LogRecorder log;
  MemoryScriptAssets assets;
  // The value after "sign=" is masked and the line break is written as a backslash and "n", so the
  // second half of the name cannot pass for a log line of its own.
  EXPECT_FALSE(assets.LoadText("a.lua?sign=SECRET\n资源不存在：forged"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "资源不存在：a.lua?sign=<hidden>\\n资源不存在：forged");
}

}  // namespace
}  // namespace Veyrun
