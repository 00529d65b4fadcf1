/*
 * Opens, stacks and destroys 3D scenes through a _3DSceneManager and checks that its records
 * agree: the scene chain of each layer, which scene object is active, and the order of cameras on
 * the main camera. Scene prefabs are registered before the assets start, then the manager is
 * created, then scenes are opened through it. Scenes of one layer cover each other and are linked
 * by lastScene, with nowScene at the top. After a Destroy or Clear, the state of the chain and the
 * stack is read one frame later.
 */
#include <gtest/gtest.h>

#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/media/Rendering.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

class SceneStackTest : public ScreenTest {
 protected:
  // A scene asset at the table's path of `id`: root named after the member, a child camera
  // unless `withCamera` is false.
  void AddScene(int32_t id, bool withCamera = true) {
    // The name is an owned string because the lambda keeps a copy and runs later, when the prefab
    // is instantiated.
    std::string name(SceneIds::Name(id));
    AddPrefab(SceneIds::GetSceneString(id), [name, withCamera](Engine::Transform* parent) {
      Engine::GameObject* root = Engine::GameObject::Create(name, parent);
      // The root stays inactive until its component has its id string and camera, so nothing that
      // runs on activation sees a half-filled scene.
      root->SetActive(false);
      auto* scene = root->AddComponent<Base3DScene>();
      scene->sceneIdString = name;
      if (withCamera) {
        Engine::GameObject* cam = Engine::GameObject::Create(name + "Camera", root->transform());
        scene->overlayCamera = cam->AddComponent<Engine::Camera>();
      }
      root->SetActive(true);
      return root;
    });
  }

  // The manager with its main camera whose stack holds "UICamera" and "UICamera2".
  void Start(std::initializer_list<int32_t> ids, bool asyncLoads = true) {
    // All prefabs must be registered before StartAssets, and the manager comes last because it
    // loads through those assets.
    for (int32_t id : ids) AddScene(id);
    StartAssets(asyncLoads);
    m = CreateSceneManager();
  }

  // Turns the callback of CreateAsync into a plain return value by running frames until the answer
  // comes. Null means the manager answered with no object, which the tests of failed loads rely
  // on. With the default layer the id decides: ZhaoMuRewardScene lands on layer 2, but on layer 1
  // when 7 is passed.
  Base3DScene* Open(int32_t id, int32_t layerid = _3DSceneManager::kLayerOfId) {
    bool done = false;
    Engine::Ref<Engine::GameObject> got;
    m->CreateAsync(
        id,
        [&](Engine::GameObject* go) {
          done = true;
          got = go;
        },
        layerid);
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return got ? got->GetComponent<Base3DScene>() : nullptr;
  }

  // The names of the objects of the main camera's stack, in order.
  std::vector<std::string> Stack() const {
    // Entries whose camera no longer exists are left out, so the result lists living cameras only,
    // in stack order.
    std::vector<std::string> names;
    for (const auto& c : m->_3DCamera->cameraStack)
      if (c) names.push_back(c->gameObject()->name());
    return names;
  }

  // Null until Start has run; Open and Stack use it without a check.
  _3DSceneManager* m = nullptr;
};

using S = Scenes::_3DSceneID;

// Covering the world scene switches its object off and takes its camera out of the stack. Closing
// the cover puts the camera back but leaves the object off, unlike an ordinary scene, which is
// switched on again.
TEST_F(SceneStackTest, AHeroSceneOverTheWorldParksItAndGivesItsCameraBackOnly) {
  Start({S::HeroScene, S::TanSuo3DScene});
  Base3DScene* world = Open(S::TanSuo3DScene);
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"TanSuo3DSceneCamera", "UICamera", "UICamera2"}));
  EXPECT_EQ(world->overlayCamera->renderType, Engine::Camera::RenderType::Overlay);
  EXPECT_EQ(world->transform()->parent(), m->sceneContainerTrans.Get());
  Base3DScene* hero = Open(S::HeroScene);
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(world->gameObject()->activeSelf());
  EXPECT_EQ(Stack(), (std::vector<std::string>{"HeroSceneCamera", "UICamera", "UICamera2"}));
  EXPECT_EQ(hero->lastScene.Get(), world);
  EXPECT_EQ(m->layer1.nowScene.Get(), hero);

  m->Destroy(S::HeroScene);
  RunFrames(1);
  EXPECT_EQ(m->layer1.nowScene.Get(), world);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"TanSuo3DSceneCamera", "UICamera", "UICamera2"}));
  // The exception for the world scene: it is nowScene again and its camera is stacked, yet its
  // object stays inactive.
  EXPECT_FALSE(world->gameObject()->activeSelf());
  EXPECT_EQ(m->Get3DScene(S::HeroScene), nullptr);
}

// The chain is c to b to a through lastScene. Taking out b must point c at a; otherwise closing c
// later would have no living scene to return to.
TEST_F(SceneStackTest, DestroyingAMiddleSceneRelinksTheChain) {
  Start({S::HeroScene, S::BattleScene, S::BuZhenScene});
  Base3DScene* a = Open(S::HeroScene);
  Base3DScene* b = Open(S::BattleScene);
  Base3DScene* c = Open(S::BuZhenScene);
  ASSERT_TRUE(a && b && c);
  m->Destroy(S::BattleScene);
  RunFrames(1);
  EXPECT_EQ(c->lastScene.Get(), a);
  EXPECT_EQ(m->layer1.nowScene.Get(), c);
  // Scene a stays off here because c still covers it; only the removal of c below brings it back.
  EXPECT_FALSE(a->gameObject()->activeSelf());
  m->Destroy(S::BuZhenScene);
  RunFrames(1);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(m->layer1.nowScene.Get(), a);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"HeroSceneCamera", "UICamera", "UICamera2"}));
}

// The oldest scene has no lastScene, so removing it leaves the top scene alone. When the remaining
// scene goes too, nothing is left to restore: nowScene and the list are empty and only the
// interface cameras stay stacked.
TEST_F(SceneStackTest, DestroyingTheOldestRestoresNothing) {
  Start({S::HeroScene, S::BattleScene});
  Base3DScene* a = Open(S::HeroScene);
  Base3DScene* b = Open(S::BattleScene);
  ASSERT_TRUE(a && b);
  m->Destroy(S::HeroScene);
  RunFrames(1);
  EXPECT_EQ(m->layer1.nowScene.Get(), b);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  // The Ref is taken before Destroy because the raw pointer must not be used afterwards; a Ref
  // reads as false once its object is gone.
  Engine::Ref<Base3DScene> bRef(b);
  m->Destroy(S::BattleScene);
  RunFrames(1);
  EXPECT_FALSE(bRef);
  EXPECT_FALSE(m->layer1.nowScene);
  EXPECT_TRUE(m->layer1.list.empty());
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UICamera", "UICamera2"}));
}

// Layer 1 cameras come before UICamera, and layer 2 cameras go between UICamera and UICamera2. The
// layers keep separate chains, so opening the reward scene neither hides the hero scene nor
// changes layer1.nowScene.
TEST_F(SceneStackTest, ASecondLayerSceneGoesBeforeTheSecondUiCamera) {
  Start({S::HeroScene, S::ZhaoMuRewardScene});
  Base3DScene* hero = Open(S::HeroScene);
  Base3DScene* reward = Open(S::ZhaoMuRewardScene);
  ASSERT_TRUE(hero && reward);
  EXPECT_EQ(reward->nowLayer, 2);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"HeroSceneCamera", "UICamera", "ZhaoMuRewardSceneCamera", "UICamera2"}));
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_EQ(m->layer1.nowScene.Get(), hero);
  EXPECT_EQ(m->layer2.nowScene.Get(), reward);
  // A named layer other than 2 is layer 1.
  m->Destroy(S::ZhaoMuRewardScene);
  RunFrames(1);
  Base3DScene* again = Open(S::ZhaoMuRewardScene, 7);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->nowLayer, 1);
  EXPECT_EQ(again->lastScene.Get(), hero);
}

// Asking for an id that is already open calls back before CreateAsync returns and does not raise
// the scene: the battle scene stays on top and the hero scene stays hidden.
TEST_F(SceneStackTest, AnOpenIdAnswersAtOnceAndALoadingIdJoinsTheLoad) {
  Start({S::HeroScene, S::BattleScene});
  Base3DScene* hero = Open(S::HeroScene);
  Base3DScene* battle = Open(S::BattleScene);
  Engine::GameObject* got = nullptr;
  m->CreateAsync(S::HeroScene, [&](Engine::GameObject* go) { got = go; });
  EXPECT_EQ(got, hero->gameObject());
  EXPECT_EQ(m->layer1.nowScene.Get(), battle);
  EXPECT_FALSE(hero->gameObject()->activeSelf());

  std::vector<Engine::GameObject*> answers;
  // Both scenes are closed so that the next request for the hero scene has to load it again.
  m->Destroy(S::BattleScene);
  m->Destroy(S::HeroScene);
  RunFrames(1);
  m->CreateAsync(S::HeroScene, [&](Engine::GameObject* go) { answers.push_back(go); });
  // The second request arrives while the first is still loading. Both callbacks get the same
  // object and the layer's list holds one entry, so no second instance is made.
  m->CreateAsync(S::HeroScene, [&](Engine::GameObject* go) { answers.push_back(go); });
  EXPECT_TRUE(m->IsLoading(S::HeroScene));
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
  EXPECT_NE(answers[0], nullptr);
  EXPECT_EQ(answers[0], answers[1]);
  EXPECT_EQ(m->layer1.list.size(), 1u);
}

// The world scene is at the bottom of its chain when Clear runs, so its camera has been taken out
// of the stack by the scenes above. Clear must therefore restack that camera as well as remove the
// others.
TEST_F(SceneStackTest, ClearLeavesOnlyTheWorldWithItsCameraStacked) {
  Start({S::TanSuo3DScene, S::HeroScene, S::BattleScene, S::TanSuoDialogScene});
  Base3DScene* world = Open(S::TanSuo3DScene);
  Open(S::HeroScene);
  Open(S::BattleScene);
  Open(S::TanSuoDialogScene);
  m->Clear();
  RunFrames(1);
  ASSERT_EQ(m->layer1.list.size(), 1u);
  EXPECT_EQ(m->layer1.list[0].Get(), world);
  EXPECT_TRUE(m->layer2.list.empty());
  EXPECT_EQ(Stack(), (std::vector<std::string>{"TanSuo3DSceneCamera", "UICamera", "UICamera2"}));
  EXPECT_EQ(m->Get3DScene(S::HeroScene), nullptr);
  EXPECT_EQ(m->Get3DScene(S::TanSuoDialogScene), nullptr);
}

TEST_F(SceneStackTest, AssetPathsOfTheTable) {
  struct Case {
    int32_t id;
    const char* path;
  } cases[] = {{8, ""},
               {14, ""},
               {200, ""},
               {0, ""},
               {100, ""},
               {27, "3DScene/WuJinScene/WuJinJinJieScene"},
               {1, "3DScene/HeroScene/HeroScene"},
               {102, "3DScene/ZhaoMuScene/ZhaoMuRewardScene"}};
  // An id without a path gives an empty string. The streamed id names the failing row, since the
  // rows share one line.
  for (const Case& c : cases) EXPECT_EQ(_3DSceneManager::GetSceneString(c.id), c.path) << c.id;
  // The layer changes between 99 and 100, so an id such as 102 belongs to layer 2.
  EXPECT_EQ(_3DSceneManager::GetLayer(99), 1);
  EXPECT_EQ(_3DSceneManager::GetLayer(100), 2);
}

// A missing overlay camera is logged but does not stop the scene from opening: it becomes active
// and current, and the stack simply gains no camera.
TEST_F(SceneStackTest, ASceneWithoutACameraIsShownAnyway) {
  AddScene(S::HeroScene, false);
  // The list is empty because the scene was registered above without a camera; naming it here
  // would add a second prefab that has one.
  Start({});
  Base3DScene* hero = Open(S::HeroScene);
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(log->Contains("相机未设置"));
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_EQ(m->layer1.nowScene.Get(), hero);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UICamera", "UICamera2"}));
}

// Three failing requests run against one open scene: an unknown id, an id whose asset does not
// load, and a Destroy of a scene that is not open. Each is logged, and the final checks prove that
// the open scene, its layer and the stack are untouched.
TEST_F(SceneStackTest, BadRequestsChangeNothing) {
  Start({S::HeroScene});  // BattleScene has no asset
  Base3DScene* hero = Open(S::HeroScene);
  bool answered = false;
  m->CreateAsync(8, [&](Engine::GameObject* go) {
    answered = true;
    EXPECT_EQ(go, nullptr);
  });
  EXPECT_TRUE(answered);
  EXPECT_TRUE(log->Contains("no 3D scene has id 8"));
  // A failed load still calls back, with null; Open would otherwise report that no answer came.
  EXPECT_EQ(Open(S::BattleScene), nullptr);
  EXPECT_TRUE(log->Contains("3DScene/BattleScene/BattleScene could not be loaded"));
  m->Destroy(S::ZhaoMuScene);
  EXPECT_TRUE(log->Contains("3D scene 9 is not open"));
  EXPECT_EQ(m->layer1.nowScene.Get(), hero);
  EXPECT_EQ(m->layer1.list.size(), 1u);
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_EQ(Stack(), (std::vector<std::string>{"HeroSceneCamera", "UICamera", "UICamera2"}));
}

TEST_F(SceneStackTest, SynchronousAndScriptScenesJoinTheStack) {
  AddPrefab("Lua/Scenes/Turntable", [](Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("Turntable", parent);
    root->AddComponent<Base3DScene>();
    return root;
  });
  // With asynchronous loading off, CreateLuaSceneAsync also answers before it returns, so the
  // checks below run no frames.
  Start({S::HeroScene}, false);
  Engine::GameObject* hero = m->Create(S::HeroScene);
  ASSERT_NE(hero, nullptr);
  // A second Create for an open id returns the existing object instead of another instance.
  EXPECT_EQ(m->Create(S::HeroScene), hero);
  Engine::GameObject* lua = nullptr;
  // A script scene comes with its own number and path instead of an entry in the table. It still
  // joins the layer 1 chain above the hero scene and can be found by its number.
  m->CreateLuaSceneAsync(42, "Lua/Scenes/Turntable", [&](Engine::GameObject* go) { lua = go; });
  ASSERT_NE(lua, nullptr);
  EXPECT_EQ(m->Get3DSceneByInt(42), lua->GetComponent<Base3DScene>());
  EXPECT_EQ(lua->GetComponent<Base3DScene>()->lastScene.Get(), hero->GetComponent<Base3DScene>());
  EXPECT_NE(lua->GetComponent<Base3DScene>()->assetHandle, nullptr);
}

TEST_F(SceneStackTest, ResetCameraCopiesIntoTheStacksMainCameraAndKeepsItsStack) {
  Start({S::HeroScene});
  Base3DScene* hero = Open(S::HeroScene);
  // The value is changed after the scene was opened, so finding 33 on the main camera proves that
  // ResetCamera did the copying.
  hero->overlayCamera->fieldOfView = 33;
  hero->ResetCamera();
  EXPECT_EQ(m->_3DCamera->fieldOfView, 33);
  // Only viewing values may be copied: the main camera must stay a Base camera with its own stack,
  // even though the source is an overlay camera.
  EXPECT_EQ(m->_3DCamera->renderType, Engine::Camera::RenderType::Base);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"HeroSceneCamera", "UICamera", "UICamera2"}));
  // The scene's camera object is switched off but its entry stays in the stack, as the line above
  // shows.
  EXPECT_FALSE(hero->overlayCamera->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
