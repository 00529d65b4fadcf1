// The rush and speed buttons of the exploration main screen, over a test package: the screen's
// own description, a bare exploration scene (its map load switched off) whose avatar's rush is
// recorded, the sounds recorded by name and channel, and the stored factor in the preferences.
// The rush button bound to a small walkable map is driven on its own object with a test scene.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IModelFactory.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "exploration/ui/TanSuoRushButton.h"
#include "exploration/ui/TanSuoSpeedUpButton.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "exploration/TanSuoSceneHolder.h"
#include "support/screens/ScreenFixture.h"
#include "ui/battle/result/IBattleResultNeighbours.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun::Testing {
namespace {

constexpr const char* kSpeedKey = "ann_12TanSuoSpeed";
constexpr const char* kRushPath = "groupUI/tanSuoRushButton/btnRush";
constexpr const char* kSpeedPath = "groupUI/widgetFit/tanSuoSpeedUpButton";

std::string TaskMessage(const std::vector<int32_t>& finished) {
  Json message = {{"pd", 1202}, {"a", Json::array()}, {"b", finished}};
  return message.dump();
}

// A small walkable map's scene and walker, as the later map layer will give them.
class TestNormalScene : public NormalMapScene {
 public:
  void OnTanSuoItemClick(NormalMapCell*, Engine::Vector3) override {}
};
class TestWalker : public NormalMapCell {
 public:
  int rushes = 0;
  bool rushing = false;
  bool IsWalker() const override { return true; }
  bool IsRushing() const override { return rushing; }
  void Rush() override {
    ++rushes;
    rushing = true;
  }
};

class RushSpeedButtonTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    main->loginName = "ann";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 12;
    main->serverVo = server;
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Start, [](TanSuo3DScene*) {});
    VEYRUN_HOTFIX_FILL(&TanSuo3DNPCCell::Rush, [this](TanSuo3DNPCCell* cell) {
      ++rushes;
      cell->rushing = true;
    });
    Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
    VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao))
        .Fill([this](AudioManager*, const std::string& name, int32_t id) -> Engine::AudioSource* {
          sounds.push_back(name + "#" + std::to_string(id));
          return nullptr;
        });
    ExplorationScreens::InstallTanSuoPanel(screens);
    UsePrefab(PathOf(PANEL_ID::TanSuoPanel2));
    AddPrefab(SceneIds::GetSceneString(Scenes::TanSuo3DScene), TanSuoSceneHolderDescription());
    AddPublicPanels();
    StartAssets();
    CreateManager();
    CreateSceneManager();
  }
  void TearDown() override {
    using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
    VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao)).Clear();
    VEYRUN_HOTFIX_FILL(&TanSuo3DNPCCell::Rush, nullptr);
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Start, nullptr);
    screens.End();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }


  // The screen open with its scene bound; the rush button needs task 11000009, the speed button task 1.
  UiObject OpenScreen(std::vector<int32_t> finished = {1, TanSuoPanel2::kRushTaskId}) {
    Respond(TaskMessage(finished));
    UiObject screen = Open(PANEL_ID::TanSuoPanel2);
    panel = screen ? screen.get()->GetComponent<TanSuoPanel2>() : nullptr;
    if (panel) {
      EXPECT_TRUE(RunUntil([this] { return panel->tansuoMap.Get() != nullptr; }));
      rush = panel->tanSuoRushButton.Get();
      speed = panel->tanSuoSpeedUpButton.Get();
    }
    return screen;
  }

  TanSuo3DMainCharactorCell* Avatar() const { return panel->tansuoMap->mainCharactor.Get(); }

  // A tap on the rush button and the frames that show its tip.
  void TapRush(const UiObject& screen) {
    EXPECT_TRUE(screen.Find(kRushPath).Click());
    RunFrames(3);
  }

  InstallScope modelLayer;
  InstallScope screens;
  TanSuoPanel2* panel = nullptr;
  TanSuoRushButton* rush = nullptr;
  TanSuoSpeedUpButton* speed = nullptr;
  int rushes = 0;
  std::vector<std::string> sounds;
};

TEST_F(RushSpeedButtonTest, ARushTakesItsEnergyOnlyWhenItStarts) {
  UiObject screen = OpenScreen();
  ASSERT_NE(rush, nullptr);
  struct Case {
    const char* name;
    float energy;
    bool alreadyRushing;
    float after;
    const char* tip;  // null: none
    bool rushed;
  };
  const Case cases[] = {
      {"just short", 19.99f, false, 19.99f, TanSuoRushButton::kNoEnergyTip, false},
      {"exactly one rush", 20, false, 0, nullptr, true},
      {"full", 60, false, 40, nullptr, true},
      {"already rushing", 60, true, 60, TanSuoRushButton::kRushingTip, false},
      {"short and rushing", 5, true, 5, TanSuoRushButton::kNoEnergyTip, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Recovery switched off so the energy read is the tap's doing.
    rush->recoverEnergy = 0;
    rush->nowEnergy = c.energy;
    Avatar()->rushing = c.alreadyRushing;
    rushes = 0;
    sounds.clear();
    const size_t tipsBefore = Tips().size();
    TapRush(screen);
    EXPECT_FLOAT_EQ(rush->nowEnergy, c.after);
    const std::vector<std::string> tips = Tips();
    if (c.tip) {
      ASSERT_EQ(tips.size(), tipsBefore + 1);
      EXPECT_EQ(tips.back(), c.tip);
    } else {
      EXPECT_EQ(tips.size(), tipsBefore);
    }
    EXPECT_EQ(rushes, c.rushed ? 1 : 0);
    EXPECT_EQ(sounds, c.rushed ? std::vector<std::string>{"UI/16-cc#1"} : std::vector<std::string>{});
  }
}

TEST_F(RushSpeedButtonTest, OnlyTheRushButtonItselfActs) {
  UiObject screen = OpenScreen();
  ASSERT_NE(rush, nullptr);
  rush->BtnClick(rush->gameObject());
  rush->BtnClick(nullptr);
  RunFrames(3);
  EXPECT_EQ(rushes, 0);
  EXPECT_FLOAT_EQ(rush->nowEnergy, 60);
  EXPECT_TRUE(Tips().empty());
}

TEST_F(RushSpeedButtonTest, TheGaugeRefillsFromEmptyInSixtySecondsOfFixedSteps) {
  UiObject screen = OpenScreen();
  ASSERT_NE(rush, nullptr);
  Ui::Sprite* gauge = rush->imgEnergy.Get();
  ASSERT_NE(gauge, nullptr);
  rush->nowEnergy = 0;
  const float step = Engine::Time::fixedDeltaTime();
  ASSERT_GT(step, 0);
  const float start = Engine::Time::fixedTime();
  // 59 s: still short of full, the gauge following the energy.
  ASSERT_TRUE(RunUntil([&] { return Engine::Time::fixedTime() - start >= 59; }, 60 * 60));
  EXPECT_NEAR(rush->nowEnergy, 59, 2 * step);
  EXPECT_LT(rush->nowEnergy, 60);
  EXPECT_FLOAT_EQ(gauge->fillAmount, rush->nowEnergy / 60);
  // 60 s and one step more for the float sum: full, and never above it.
  ASSERT_TRUE(RunUntil([&] { return Engine::Time::fixedTime() - start >= 60 + step; }, 60 * 60));
  EXPECT_FLOAT_EQ(rush->nowEnergy, 60);
  EXPECT_FLOAT_EQ(gauge->fillAmount, 1);
  RunFrames(30);
  EXPECT_FLOAT_EQ(rush->nowEnergy, 60);
}

TEST_F(RushSpeedButtonTest, TheLeftHandSwitchMovesTheRushButtonAtOnce) {
  // The pool was made before the model layer's factory: its settings are the bare ones.
  DataPool::instance->configVo = ModelFactorySeam::Get().CreateConfigVo();
  auto* config = dynamic_cast<ConfigVo*>(DataPool::instance->configVo.get());
  ASSERT_NE(config, nullptr);
  config->SetLeftHand(true);
  UiObject screen = OpenScreen();
  ASSERT_NE(rush, nullptr);
  auto world = [](const Engine::Ref<Engine::GameObject>& go) { return go->transform()->position(); };
  const Engine::Vector3 left = world(rush->trasnLeft);
  const Engine::Vector3 right = world(rush->trasnRight);
  ASSERT_NE(left.x, right.x);
  EXPECT_EQ(world(rush->btnRush), left);
  config->SetLeftHand(false);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeLeftHand, {});
  EXPECT_EQ(world(rush->btnRush), right);
  // Repeated, the button stays on its marker; the markers do not move with it.
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeLeftHand, {});
  EXPECT_EQ(world(rush->btnRush), right);
  EXPECT_EQ(world(rush->trasnRight), right);
  config->SetLeftHand(true);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeLeftHand, {});
  EXPECT_EQ(world(rush->btnRush), left);
}

TEST_F(RushSpeedButtonTest, EachButtonStopsListeningWhenDestroyed) {
  UiObject screen = OpenScreen();
  ASSERT_NE(rush, nullptr);
  ASSERT_NE(speed, nullptr);
  EventCenter& bus = EventCenter::instance();
  const size_t leftHand = bus.ListenerCount(GameEventTypeDefine::ChangeLeftHand);
  const size_t tasks = bus.ListenerCount(Opcodes::RESPONSE_MAINTASK);
  Engine::Ref<TanSuoRushButton> rushGone(rush);
  Engine::Ref<TanSuoSpeedUpButton> speedGone(speed);
  Engine::GameObject::Destroy(rush->gameObject());
  Engine::GameObject::Destroy(speed->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !rushGone.Alive() && !speedGone.Alive(); }));
  EXPECT_EQ(bus.ListenerCount(GameEventTypeDefine::ChangeLeftHand), leftHand - 1);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_MAINTASK), tasks - 1);
  // The frame hook goes with its owner: the fixed steps after it reach nothing.
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeLeftHand, {});
  Respond(TaskMessage({1}));
  RunFrames(5);
}

// A button that a small walkable map's screen binds: its own object, the map's test scene.
class RushOnNormalMapTest : public RushSpeedButtonTest {
 protected:
  void Build() {
    Engine::GameObject* root = Engine::GameObject::Create("rushRoot");
    root->SetActive(false);
    Engine::GameObject* button = Engine::GameObject::Create("btnRush");
    button->transform()->SetParent(root->transform());
    button->AddComponent<Ui::Sprite>();
    standalone = root->AddComponent<TanSuoRushButton>();
    standalone->btnRush = button;
    root->SetActive(true);
    Engine::GameObject* sceneObject = Engine::GameObject::Create("normalScene");
    normal = sceneObject->AddComponent<TestNormalScene>();
    walker = Engine::GameObject::Create("walker")->AddComponent<TestWalker>();
    normal->mainCharactor = walker;
    RunFrames(1);
  }
  TanSuoRushButton* standalone = nullptr;
  TestNormalScene* normal = nullptr;
  TestWalker* walker = nullptr;
};

TEST_F(RushOnNormalMapTest, ATapBeforeInitCostsNothingAndAfterItRushesTheMapsWalker) {
  Build();
  UiObject button(standalone->btnRush.Get());
  ASSERT_TRUE(button.Click());
  RunFrames(3);
  EXPECT_FLOAT_EQ(standalone->nowEnergy, 60);
  EXPECT_EQ(walker->rushes, 0);
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(Tips().empty());
  // Before Init the energy check still answers.
  standalone->nowEnergy = 10;
  standalone->recoverEnergy = 0;
  ASSERT_TRUE(button.Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{TanSuoRushButton::kNoEnergyTip});
  standalone->nowEnergy = 60;
  standalone->Init(normal);
  ASSERT_TRUE(button.Click());
  RunFrames(3);
  EXPECT_EQ(walker->rushes, 1);
  EXPECT_FLOAT_EQ(standalone->nowEnergy, 40);
  EXPECT_EQ(sounds, std::vector<std::string>{"UI/16-cc#1"});
  ASSERT_TRUE(button.Click());
  RunFrames(3);
  EXPECT_EQ(walker->rushes, 1);
  EXPECT_FLOAT_EQ(standalone->nowEnergy, 40);
  EXPECT_EQ(Tips().back(), TanSuoRushButton::kRushingTip);
  // An avatar that is no walker: nothing taken, logged.
  normal->mainCharactor = Engine::GameObject::Create("plain")->AddComponent<NormalMapCell>();
  ASSERT_TRUE(button.Click());
  RunFrames(3);
  EXPECT_FLOAT_EQ(standalone->nowEnergy, 40);
  EXPECT_TRUE(log->Contains("no avatar"));
}

TEST_F(RushSpeedButtonTest, TheSpeedButtonStepsStoresAndTheAvatarFollows) {
  Store::PlayerPrefs::SetInt(kSpeedKey, 2);
  UiObject screen = OpenScreen();
  ASSERT_NE(speed, nullptr);
  UiObject button = screen.Find(kSpeedPath);
  EXPECT_EQ(button.Find("txtSpeed").Text(), "x2");
  EXPECT_EQ(speed->nowSpeed, 2);
  TanSuo3DMainCharactorCell* avatar = Avatar();
  avatar->runSpeed = 3;
  avatar->CheckNowSpeed();
  const float atTwo = avatar->nowSpeed;
  ASSERT_GT(atTwo, 0);
  ASSERT_TRUE(button.Click());
  EXPECT_EQ(button.Find("txtSpeed").Text(), "x1");
  EXPECT_EQ(Store::PlayerPrefs::GetInt(kSpeedKey), 1);
  EXPECT_FLOAT_EQ(avatar->nowSpeed, atTwo / 2);
  ASSERT_TRUE(button.Click());
  EXPECT_EQ(button.Find("txtSpeed").Text(), "x2");
  EXPECT_EQ(Store::PlayerPrefs::GetInt(kSpeedKey), 2);
  EXPECT_FLOAT_EQ(avatar->nowSpeed, atTwo);
  // Another object's tap is not the button's.
  speed->BtnClick(nullptr);
  speed->BtnClick(panel->gameObject());
  EXPECT_EQ(Store::PlayerPrefs::GetInt(kSpeedKey), 2);
}

// Values another build or another program left under the key: read clamped (logged), so the
// button shows what the avatar walks at, and the next tap starts again from there.
TEST_F(RushSpeedButtonTest, AStoredValueOutOfRangeShowsAsItsClampAndTheNextTapStepsFromIt) {
  struct Case {
    const char* name;
    std::function<void()> store;
    const char* shown;
    const char* afterTap;
    int32_t storedAfterTap;
  };
  const Case cases[] = {
      {"above max", [] { Store::PlayerPrefs::SetInt(kSpeedKey, 7); }, "x2", "x1", 1},
      {"zero", [] { Store::PlayerPrefs::SetInt(kSpeedKey, 0); }, "x1", "x2", 2},
      {"negative", [] { Store::PlayerPrefs::SetInt(kSpeedKey, -4); }, "x1", "x2", 2},
      {"not an integer", [] { Store::PlayerPrefs::SetString(kSpeedKey, "fast"); }, "x1", "x2", 2},
      {"a float", [] { Store::PlayerPrefs::SetFloat(kSpeedKey, 2.0f); }, "x1", "x2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.store();
    log = std::make_unique<Engine::LogRecorder>();
    UiObject screen = OpenScreen();
    ASSERT_NE(speed, nullptr);
    UiObject button = screen.Find(kSpeedPath);
    EXPECT_EQ(button.Find("txtSpeed").Text(), c.shown);
    EXPECT_TRUE(log->Contains(kSpeedKey));
    // The avatar reads the same clamp.
    TanSuo3DMainCharactorCell* avatar = Avatar();
    avatar->runSpeed = 3;
    avatar->CheckNowSpeed();
    const float before = avatar->nowSpeed;
    ASSERT_TRUE(button.Click());
    EXPECT_EQ(button.Find("txtSpeed").Text(), c.afterTap);
    EXPECT_EQ(Store::PlayerPrefs::GetInt(kSpeedKey), c.storedAfterTap);
    EXPECT_FLOAT_EQ(avatar->nowSpeed, before * static_cast<float>(c.storedAfterTap) / (c.shown[1] - '0'));
    ui->DestroyInt(PANEL_ID::TanSuoPanel2);
    RunFrames(2);
  }
}

TEST_F(RushSpeedButtonTest, ATapWithoutTheSceneStillStepsAndStores) {
  UiObject screen = OpenScreen();
  ASSERT_NE(speed, nullptr);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  ASSERT_NE(scenes, nullptr);
  scenes->Destroy(Scenes::TanSuo3DScene);
  RunFrames(2);
  ASSERT_TRUE(screen.Find(kSpeedPath).Click());
  EXPECT_EQ(Store::PlayerPrefs::GetInt(kSpeedKey), 2);
  EXPECT_EQ(screen.Find(kSpeedPath + std::string("/txtSpeed")).Text(), "x2");
}

TEST_F(RushSpeedButtonTest, TheSpeedButtonIsHiddenUntilTaskOneIsFinished) {
  UiObject screen = OpenScreen({TanSuoPanel2::kRushTaskId});
  UiObject button = screen.Find(kSpeedPath);
  EXPECT_FALSE(button.get()->activeSelf());
  Respond(TaskMessage({TanSuoPanel2::kRushTaskId, 5}));
  EXPECT_FALSE(button.get()->activeSelf());
  Respond(TaskMessage({TanSuoPanel2::kRushTaskId, 1}));
  EXPECT_TRUE(button.get()->activeSelf());
  // The top row lays it out in the same answer: after the small map (open without unlock rows),
  // 96 wide with a gap of 2.
  UiObject smallMap = screen.Find("groupUI/widgetFit/btnSmallMap");
  ASSERT_TRUE(smallMap.get()->activeSelf());
  EXPECT_FLOAT_EQ(button.get()->transform()->localPosition().x, smallMap.get()->transform()->localPosition().x + 98);
}

TEST_F(RushSpeedButtonTest, TheWinPanelsPressStepsTheOpenScreensButton) {
  // Nothing open: the press reaches nothing and stores nothing.
  BattleResultNeighboursSeam::Get().PressTanSuoSpeedUp();
  EXPECT_FALSE(Store::PlayerPrefs::HasKey(kSpeedKey));
  UiObject screen = OpenScreen();
  ASSERT_NE(speed, nullptr);
  BattleResultNeighboursSeam::Get().PressTanSuoSpeedUp();
  EXPECT_EQ(Store::PlayerPrefs::GetInt(kSpeedKey), 2);
  EXPECT_EQ(screen.Find(kSpeedPath + std::string("/txtSpeed")).Text(), "x2");
  // The other neighbours still answer as before.
  EXPECT_TRUE(BattleResultNeighboursSeam::Get().CheckMainBtnOpen(3));
}

}  // namespace
}  // namespace Veyrun::Testing
