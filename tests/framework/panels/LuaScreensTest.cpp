/*
 * Checks the screens whose behaviour comes from a Lua script: a panel and a 3D scene. Make sets up
 * an inactive object with its script text and injected objects, and activating it runs the script
 * in a table of its own. Tests then step frames or destroy the screen and read the script's
 * variables from that table, or failures from the log. The Lua state and the HotFix registry are
 * shared between tests, so the fixture cleans up both.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "framework/lua/XluaCallCsTool.h"
#include "framework/panels/LuaScreens.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

class LuaScreensTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    HotFix::Registry::Instance().ClearAll();
    // Gives the shared globals an x, so a script that writes or reads x shows which table it
    // reached.
    env().Set(env().Globals(), "x", Lua::Value(int64_t{1}));
  }
  void TearDown() override {
    HotFix::Registry::Instance().ClearAll();
    for (const char* name : {"x", "probe"}) env().Set(env().Globals(), name, Lua::Value(Lua::Nil{}));
    EngineTest::TearDown();
  }
  static Lua::State& env() { return XluaCallCsTool::getLuaEnv(); }

  // A screen object as an asset makes it: inactive while its values are set, then woken.
  template <class T>
  T* Make(const std::string& script, std::vector<std::string> injected = {}) {
    GameObject* go = GameObject::Create("LuaScreen");
    go->SetActive(false);
    T* screen = go->AddComponent<T>();
    screen->luaText = script;
    // Injections have to be in place before activation, because awake already reads them by name.
    for (const std::string& name : injected)
      screen->injections.push_back({name, Engine::Ref<GameObject>(GameObject::Create(name, go->transform()))});
    go->SetActive(true);
    return screen;
  }
  // An integer field of the script's own table (no fallback to the globals); none otherwise.
  static std::optional<int64_t> Int(const LuaScreenScript& s, const char* key) {
    Lua::Value v = env().Get(s.scriptEnv, key);
    if (const auto* i = std::get_if<int64_t>(&v)) return *i;
    return std::nullopt;
  }
  // Gives null for a missing field, a value that is not an object, or an object no longer alive.
  static void* Object(const LuaScreenScript& s, const char* key) {
    Lua::Value v = env().Get(s.scriptEnv, key);
    const auto* o = std::get_if<Lua::ObjectValue>(&v);
    return o && o->Alive() ? o->ptr : nullptr;
  }
  static std::optional<int64_t> GlobalInt(const char* key) {
    Lua::Value v = env().Get(env().Globals(), key);
    if (const auto* i = std::get_if<int64_t>(&v)) return *i;
    return std::nullopt;
  }
  static void Frame() { Engine::Player::Step(1.0 / 60.0); }
};

TEST_F(LuaScreensTest, AScriptsGlobalsStayInItsOwnTable) {
  // Writing x = 5 fills the first script's table and leaves the global at 1. Reading falls back to
  // the globals, so the second script sees 1 without having an x itself.
  auto* first = Make<LuaBasePanel>("x = 5");
  auto* second = Make<LuaBasePanel>("seen = x");
  EXPECT_EQ(Int(*first, "x"), 5);
  EXPECT_EQ(GlobalInt("x"), 1);
  EXPECT_EQ(Int(*second, "seen"), 1);
  EXPECT_EQ(Int(*second, "x"), std::nullopt);
}

TEST_F(LuaScreensTest, SelfAndTheLaterOfTwoSameNamedInjectionsAreSeen) {
  auto* screen = Make<LuaBasePanel>("function awake() got = btn; me = self end", {"btn", "btn"});
  EXPECT_EQ(Object(*screen, "got"), screen->injections[1].value.Get());
  EXPECT_NE(Object(*screen, "got"), screen->injections[0].value.Get());
  EXPECT_EQ(Object(*screen, "me"), static_cast<void*>(screen));
}

TEST_F(LuaScreensTest, FirstFrames) {
  int baseStarts = 0;
  // The slot replaces Base3DScene::Start with a counter, which shows that the Lua scene reaches
  // its base's start once. Two frames are run to prove that start does not repeat.
  VEYRUN_HOTFIX_SLOT_(&Base3DScene::Start).Fill([&](Base3DScene*) { ++baseStarts; });
  auto* panel = Make<LuaBasePanel>("starts = 0");
  auto* started = Make<LuaBasePanel>("starts = 0; function start() starts = starts + 1 end");
  auto* scene = Make<LuaBase3DScene>("starts = 0; function start() starts = starts + 1 end");
  Frame();
  Frame();
  EXPECT_FALSE(panel->ifSart);
  EXPECT_FALSE(started->ifSart);
  EXPECT_EQ(Int(*started, "starts"), 1);
  EXPECT_EQ(Int(*scene, "starts"), 1);
  EXPECT_EQ(baseStarts, 1);
}

TEST_F(LuaScreensTest, AnUpdateErrorEndsThatCallOnly) {
  Engine::LogRecorder log;
  // The script raises n before it fails, so the first frame leaves n at 1 with one logged error,
  // and the second brings it to 2 without another.
  auto* screen = Make<LuaBasePanel>("n = 0; function update() n = n + 1; if n == 1 then error('boom') end end");
  Frame();
  Frame();
  EXPECT_EQ(Int(*screen, "n"), 2);
  EXPECT_EQ(log.Count("LuaBasePanel: update failed"), 1u);
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(LuaScreensTest, AFailedTopLevelOrAwakeFailsTheCreation) {
  Engine::LogRecorder log;
  for (const char* script : {"this is not lua", "error('top')", "function awake() error('awake') end"}) {
    SCOPED_TRACE(script);
    auto* panel = Make<LuaBasePanel>(script);
    panel->panelIdString = "NoSuchPanel";
    EXPECT_FALSE(panel->creationSucceeded());
    auto* scene = Make<LuaBase3DScene>(script);
    EXPECT_FALSE(scene->creationSucceeded());
  }
  // One line for each of the three scripts, from the panel; the scene's failures do not carry this
  // prefix.
  EXPECT_EQ(log.Count("LuaBasePanel: "), 3u);
  // The base's creation did not run: it would have named the unknown screen id.
  EXPECT_FALSE(log.Contains("NoSuchPanel"));
}

TEST_F(LuaScreensTest, OnDestroyRunsAfterTheHandlesAreReleasedAndTheTableGoes) {
  bool handleHeld = true;
  LuaBasePanel* screen = nullptr;
  // The probe captures by reference and reads screen when ondestroy runs, by which time it has
  // been assigned below. handleHeld starts as true, so a probe that is not called fails the test
  // too.
  env().SetFunction(env().Globals(), "probe", [&](std::span<const Lua::Value>) {
    handleHeld = screen->panelHandle != nullptr;
    return Lua::NativeReply();
  });
  screen = Make<LuaBasePanel>("function ondestroy() probe() end");
  screen->panelHandle = std::make_shared<Assets::AssetHandle>("UI/Lua/Probe");
  Engine::Object::Destroy(screen->gameObject());
  Frame();
  EXPECT_FALSE(handleHeld);
}

TEST_F(LuaScreensTest, AFailedOnDestroyStillLetsTheTableGo) {
  Engine::LogRecorder log;
  LuaBasePanel* screen = Make<LuaBasePanel>("function ondestroy() error('late') end");
  // Called directly rather than through Destroy, so the object still exists when its fields are
  // read.
  screen->OnDestroy();
  EXPECT_TRUE(log.Contains("LuaBasePanel: ondestroy failed"));
  EXPECT_FALSE(screen->scriptEnv.Valid());
  EXPECT_FALSE(screen->luaOnDestroy.Valid());
  EXPECT_TRUE(screen->injections.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
