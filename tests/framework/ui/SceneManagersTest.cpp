// The main-scene and battle-scene panel managers.

#include <string>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/services/IUIManager.h"
#include "framework/ui/SceneManagers.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/Scene.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kNotice = 1004;

class SceneManagersTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddPublicPanels();
    // The notice text travels through this shared object, so each test starts with a new one.
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
  }

  // A free-text notice (kind 27) raised on the bus; the tips it produced under `m`.
  size_t RaiseTextNotice(UIManager* m, const std::string& text) {
    ResponseSuccessData& tip = *DataPool::instance->tipData;
    tip.successType = 27;
    tip.param2 = text;
    // The event itself carries no data: the kind and the text must already be in tipData when it
    // is raised.
    EventCenter::instance().CallEvent(kNotice, {});
    RunFrames(5);
    size_t count = 0;
    // Adds 1 for each tip whose text matches exactly, so a tip left from an earlier notice with
    // other text does not count.
    for (auto* t : m->tipsTrans->gameObject()->GetComponentsInChildren<TestTipsPanel>()) count += t->desc == text;
    return count;
  }
};

TEST_F(SceneManagersTest, MainSceneHidesTheGroupWhileAny3DScreenIsOpen) {
  AddScreen(3, ScreenBuilder({.name = "HeroPanel", .panelIdString = "", .intPanelId = 3, .bl3dPanel = true}));
  AddScreen(1023, ScreenBuilder({.name = "EmailPanel", .panelIdString = "", .intPanelId = 1023, .bl3dPanel = true}));
  StartAssets();
  Engine::GameObject* mainScreen = Engine::GameObject::Create("MainPanel");
  auto* mainPanel = mainScreen->AddComponent<MainPanelBase>();
  mainPanel->groupUI = Engine::GameObject::Create("groupUI", mainScreen->transform());
  auto* m = CreateManager<MainSceneManager>();
  // Set before a screen opens, because the manager reaches groupUI through it.
  m->mainPanel = mainPanel;
  EXPECT_EQ(MainSceneManager::mainSceneInstance.Get(), m);
  EXPECT_EQ(UIManager::Instance(), m);

  ASSERT_NE(OpenAsync(3), nullptr);
  ASSERT_NE(OpenAsync(1023), nullptr);
  // Both screens are 3D, so the count runs 2, 1, 0 over the two closings and the group returns at
  // 0. Showing it on the first closing would put it back while screen 3 is still open.
  EXPECT_FALSE(mainPanel->groupUI->activeSelf());
  EXPECT_EQ(m->_3dCount, 2);
  m->DestroyInt(1023);
  EXPECT_FALSE(mainPanel->groupUI->activeSelf());
  m->DestroyInt(3);
  EXPECT_TRUE(mainPanel->groupUI->activeSelf());
  EXPECT_EQ(m->_3dCount, 0);
}

TEST_F(SceneManagersTest, MainSceneStopsShowingNoticesOnceDestroyed) {
  StartAssets();
  auto* m = CreateManager<MainSceneManager>("MainUIRoot");
  RunFrames(1);
  EXPECT_EQ(RaiseTextNotice(m, "first"), 1u);

  // The destruction is complete only after a frame, so the listener count and the instance are
  // checked after one has run.
  Engine::Object::Destroy(m->gameObject());
  RunFrames(1);
  EXPECT_EQ(EventCenter::instance().ListenerCount(kNotice), 0u);
  EXPECT_FALSE(UIManager::instance);
  // The entry object's handle on the manager went with it (a dangling one would fault here).
  EXPECT_FALSE(UIManagerSeam::Get().HasConfirmPanel());

  // A later scene's plain manager does not listen; the notice reaches no one and nothing breaks.
  auto* later = CreateManager<UIManager>("LaterUIRoot");
  RunFrames(1);
  EXPECT_EQ(RaiseTextNotice(later, "second"), 0u);
}

TEST_F(SceneManagersTest, BattleSceneOpensItsScreenComputesTheScaleAndListens) {
  Engine::Screen::SetResolution(1080, 2400, true);
  AddScreen(4, ScreenBuilder({.name = "BattlePanel", .panelIdString = "", .intPanelId = 4}));
  StartAssets();
  auto* m = CreateManager<BattleSceneManager>();
  EXPECT_EQ(BattleSceneManager::nowInstance.Get(), m);
  EXPECT_EQ(UIManager::Instance(), m);
  const float adjustment = m->uiRoot->pixelSizeAdjustment();
  // A resolution that gave an adjustment of 1 would let the next check pass even without the
  // division.
  ASSERT_NE(adjustment, 1.0f);
  EXPECT_FLOAT_EQ(m->uiScreenScale, 1.0f / adjustment);

  // The test does not ask for screen 4; the manager opens it by itself.
  RunFrames(1);
  EXPECT_TRUE(m->HadOpenPanel(4));
  EXPECT_EQ(RaiseTextNotice(m, "battle"), 1u);
  Engine::Object::Destroy(m->gameObject());
  RunFrames(1);
  EXPECT_EQ(EventCenter::instance().ListenerCount(kNotice), 0u);
}

TEST_F(SceneManagersTest, BattleUIManagerLeavesOnlyThroughBtnDelete) {
  // The scene change started by btnDelete needs a registered scene to load; an empty one is enough
  // here.
  Engine::SceneManager::RegisterScene("PreLoadScene", [](Engine::Scene&) {});
  StartAssets();
  auto* m = CreateManager<BattleUIManager>();
  EXPECT_EQ(BattleUIManager::battleInstance.Get(), m);
  EXPECT_EQ(UIManager::Instance(), m);
  RunFrames(1);
  EXPECT_EQ(RaiseTextNotice(m, "ui"), 1u);

  // A known starting value shows that neither another button nor a null object changes the level.
  GameMain::CurLoadLevelName = "BattleScene";
  Engine::GameObject* other = Engine::GameObject::Create("btnSkill", m->center.Get());
  m->BtnClick(other);
  m->BtnClick(nullptr);
  RunFrames(1);
  EXPECT_EQ(GameMain::CurLoadLevelName, "BattleScene");
  ASSERT_TRUE(BattleUIManager::battleInstance);

  // The click is told apart by the object's name: btnSkill changed nothing under the same parent,
  // while this one sets the next level.
  Engine::GameObject* del = Engine::GameObject::Create("btnDelete", m->center.Get());
  m->BtnClick(del);
  EXPECT_EQ(GameMain::CurLoadLevelName, "MainScene");
  RunFrames(1);
  // The scene move ended the manager, and its listener with it.
  EXPECT_FALSE(BattleUIManager::battleInstance);
  EXPECT_EQ(EventCenter::instance().ListenerCount(kNotice), 0u);
}

TEST_F(SceneManagersTest, BattleUIManagerShowsTheBuiltInResultEffect) {
  StartAssets();
  auto* m = CreateManager<BattleUIManager>();
  Assets::PrefabRegistry::Register("UI/BattleUI/BattleResult/WinEft", [](Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::Create("WinEft", parent);
    // Position and scale differ from the expected zero and one, so the checks below prove that
    // ShowResult resets them.
    go->transform()->SetLocalPosition({5, 5, 5});
    go->transform()->SetLocalScale({2, 2, 2});
    return go;
  });
  m->ShowResult(true);
  // Unregistered before the first assertion, since a failing ASSERT_NE returns at once and would
  // leave the entry behind for later tests.
  Assets::PrefabRegistry::Unregister("UI/BattleUI/BattleResult/WinEft");
  Engine::Transform* effect = m->center->Find("WinEft");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->localPosition(), Engine::Vector3::zero());
  EXPECT_EQ(effect->localScale(), Engine::Vector3::one());

  // No prefab is registered for the losing effect, so its path is logged and nothing is added: the
  // one child left is WinEft.
  m->ShowResult(false);
  EXPECT_TRUE(log->Contains("UI/BattleUI/BattleResult/LoseEft"));
  EXPECT_EQ(m->center->childCount(), 1);
}

}  // namespace
}  // namespace Veyrun::Testing
