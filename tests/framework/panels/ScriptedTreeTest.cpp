/*
 * Publishes a prefab payload and a Lua text asset, opens the screen they describe through the
 * panel manager, and checks what was built, injected and registered. The first two tests call
 * Publish, which starts the assets and creates the manager, and then OpenLua, which runs frames
 * until the callback has answered. The last test skips the manager and hands descriptions straight
 * to ScriptedTree::Build, expecting null, a log entry and no leftover objects.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "framework/lua/XluaCallCsTool.h"
#include "framework/panels/LuaScreens.h"
#include "framework/panels/ScriptedTree.h"
#include "platform/assets/PrefabRegistry.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

constexpr const char* kTurntable = "UI/Lua/Turntable";
constexpr int32_t kTurntableId = 3001;

// A Lua screen that arrives with the package: its tree a prefab payload, its script a text asset.
class ScriptedTreeTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ScriptedTree::Install(trees);
  }
  void TearDown() override {
    Assets::PrefabRegistry::Unregister(std::string("Assets/PackageResources/") + kTurntable + ".prefab");
    // Ends what SetUp installed while the base fixture is still up, the reverse of the order in
    // SetUp.
    trees.End();
    ScreenTest::TearDown();
  }
  void Publish(const std::string& script) {
    // The panel id in the JSON repeats kTurntableId and must change with it. Injection paths start
    // below the root, so the button is "wheel/go", and it comes second, which is why the test
    // reads injections[1].
    AddAsset(std::string(kTurntable) + ".prefab", Assets::AssetKind::Prefab,
             std::string(Assets::PrefabRegistry::kTreeHeader) + R"({"name":"Turntable","components":[
               {"type":"Panel","depth":3},
               {"type":"LuaBasePanel","script":"Lua/Turntable","intPanelId":3001,
                "injections":[{"name":"wheel","path":"wheel"},{"name":"go","path":"wheel/go"}]}],
             "children":[{"name":"wheel","position":[0,10,0],"children":[
               {"name":"go","components":[{"type":"Button"},{"type":"Label","text":"GO"}]}]}]})");
    AddAsset("Lua/Turntable.txt", Assets::AssetKind::Text, script);
    StartAssets();
    CreateManager();
  }
  GameObject* OpenLua() {
    GameObject* got = nullptr;
    // Kept apart from the pointer because null is a real answer: a screen whose awake fails still
    // calls back.
    bool finished = false;
    ui->CreateLuaPanelAsync(kTurntableId, kTurntable, [&](GameObject* go) {
      got = go;
      finished = true;
    });
    EXPECT_TRUE(RunUntil([&] { return finished; }));
    return got;
  }
  InstallScope trees;
};

TEST_F(ScriptedTreeTest, AScreenFromThePackageOpensWithItsScriptAndObjects) {
  // The script copies the injected go into seen, so seen holds the button only if injection came
  // before awake.
  Publish("function awake() seen = go end");
  GameObject* go = OpenLua();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(ui->GetPanelByIntId(kTurntableId), go);
  auto* screen = go->GetComponent<LuaBasePanel>();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->injections.size(), 2u);
  GameObject* button = screen->injections[1].value.Get();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->name(), "go");
  Lua::Value seen = XluaCallCsTool::getLuaEnv().Get(screen->scriptEnv, "seen");
  const auto* object = std::get_if<Lua::ObjectValue>(&seen);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->ptr, button);
}

TEST_F(ScriptedTreeTest, AScreenWhoseAwakeFailsIsNotLeftBehind) {
  Publish("function awake() error('no') end");
  EXPECT_EQ(OpenLua(), nullptr);
  RunFrames(2);
  EXPECT_EQ(GameObject::Find("Turntable"), nullptr);
  EXPECT_EQ(ui->GetPanelByIntId(kTurntableId), nullptr);
  EXPECT_TRUE(log->Contains("LuaBasePanel: awake failed"));
}

TEST_F(ScriptedTreeTest, ARefusedDescriptionBuildsNothing) {
  StartAssets();
  std::string deep = R"({"name":"n"})";
  // Each pass wraps the tree in one more parent, so the leaf ends up under kMaxDepth parents,
  // kMaxDepth + 1 levels in all.
  for (int i = 0; i < ScriptedTree::kMaxDepth; ++i) deep = R"({"name":"n","children":[)" + deep + "]}";
  struct Case {
    const char* name;
    std::string tree;
  };
  const Case cases[] = {
      {"not JSON", "{"},
      {"no name", R"({"children":[]})"},
      {"a name with a slash", R"({"name":"a/b"})"},
      {"unknown component", R"({"name":"Root","components":[{"type":"Camera"}]})"},
      {"missing script", R"({"name":"Root","components":[{"type":"LuaBasePanel","script":"Lua/None"}]})"},
      {"injection to nothing",
       R"({"name":"Root","components":[{"type":"LuaBasePanel","script":"ScreenFixture","injections":[{"name":"a","path":"x"}]}]})"},
      {"too deep", deep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the refusal logged for an earlier case would satisfy the check for a later
    // one.
    log->Clear();
    EXPECT_EQ(ScriptedTree::Build(c.tree, nullptr), nullptr);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    EXPECT_EQ(GameObject::Find("n"), nullptr);
    EXPECT_TRUE(log->Contains("ScriptedTree: a described tree was refused"));
  }
}

}  // namespace
}  // namespace Veyrun::Testing
