#pragma once
// The defeat-side result screens over the battle screens' fixture: the ui layer's real defeat
// panel (2013), result notice (2001), MVP setting (2037) with its row, and the result 3D scene
// with the fixture hero's show-up model and configuration (ShowUpFixture.h);
// test screens at the ids they open (the coaching 5008, the statistics 2018 and 2020 recording
// the model they were given, the growth screens 28, 134, 101, 73); the public dialogs; the
// tab changes raised (ChangeMainPanel) in `tabs`; owned heroes of hero templates of given race
// and class.
//
//   class MyTest : public BattleFailFixture {};
//   TEST_F(MyTest, Shows) {
//     Owned({{1, 1}, {2, 1}});       // heroes 1 and 2 of race/class 1/1 and 2/1
//     StartScreens();
//     BattleFailPanel* fail = OpenFail(BattleTypeDefine::FUBEN);
//   }

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/Seam.h"
#include "battle/core/BattleModel.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/tools/jump/IBattleCoachSetUp.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "models/ModelSet.h"
#include "models/formation/BattlePlayModel.h"
#include "models/hero/HeroModel.h"
#include "models/role/SystemOpenModel.h"
#include "models/hero/HeroVo.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/result/BattleFailPanel.h"
#include "ui/battle/result/BattleMVPSettingPanel.h"
#include "ui/battle/result/BattleResultPanels.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/battle/result/IBattleResultNeighbours.h"
#include "ui/battle/result/ShowUpFixture.h"

namespace Veyrun::Testing {

// A statistics panel that records the model it was created with.
template <int32_t Id>
class RecordingStatsPanel final : public BattleModelResultPanelBase {
 public:
  static std::vector<std::shared_ptr<BattleModel>>& Given() {
    static std::vector<std::shared_ptr<BattleModel>> given;
    return given;
  }
  void Create(std::shared_ptr<BattleModel> battleModel) override { Given().push_back(std::move(battleModel)); }
};

class BattleFailFixture : public BattleScreenTest {
 public:
  // Race and class of the templates Owned adds: template kHeroTemplate + 1 + k has kinds[k].
  struct Kind {
    int32_t zhongzu;
    int32_t duty;
  };
  static constexpr int32_t kScreensOpened[] = {PANEL_ID::GuideBattleFailPanel, PANEL_ID::ChenLiePinListPanel,
                                               PANEL_ID::MainSkillPanel2, PANEL_ID::ZhaoMuPanel,
                                               PANEL_ID::HuoBanTuJianListPanel};

 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    AddPublicPanels();
    for (int32_t id : kScreensOpened) AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id}));
    AddScreen(PANEL_ID::BattleLogPanel, ScreenBuilder<RecordingStatsPanel<PANEL_ID::BattleLogPanel>>(
                                            {.name = "BattleLogPanel", .intPanelId = PANEL_ID::BattleLogPanel}));
    AddScreen(PANEL_ID::BattleCeShiLogPanel,
              ScreenBuilder<RecordingStatsPanel<PANEL_ID::BattleCeShiLogPanel>>(
                  {.name = "BattleCeShiLogPanel", .intPanelId = PANEL_ID::BattleCeShiLogPanel}));
    for (int32_t id : {PANEL_ID::BattleFailPanel, PANEL_ID::BattleResultPanel, PANEL_ID::BattleMVPSettingPanel})
      UsePrefab(PathOf(id));
    UsePrefab(BattleMVPSettingBar::kPrefabPath);
    UsePrefab(PathOf(PANEL_ID::BattleSuspendPanel));
    if (withResultScene) {
      UsePrefab(SceneIds::GetSceneString(Scenes::BattleResultScene));
      // The fixture hero's show-up: the interface of a victory may show after 2 s.
      const std::string icon = StaticDataPool::instance->staticHeroPool->GetStaticDataVo(kHeroTemplate)->icon;
      AddPrefab(BattleResultScene::kModelPrefix + icon, DescribeHeroModel());
      AddPrefab(BattleResultScene::kConfigPrefix + icon, DescribeShowUp({.showUITime = 2}));
    }
    RecordingStatsPanel<PANEL_ID::BattleLogPanel>::Given().clear();
    RecordingStatsPanel<PANEL_ID::BattleCeShiLogPanel>::Given().clear();
    coach().calls.clear();
    neighbours().calls.clear();
    neighbours().lockedTabs.clear();
    EventCenter::instance().AddListener(GameEventTypeDefine::ChangeMainPanel, TabRecorder());
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::ChangeMainPanel, TabRecorder());
    RecordingStatsPanel<PANEL_ID::BattleLogPanel>::Given().clear();
    RecordingStatsPanel<PANEL_ID::BattleCeShiLogPanel>::Given().clear();
    failModel.reset();
    BattleScreenTest::TearDown();
  }

  // Owned heroes, indexes 1 … n, of new templates of these kinds (power falls with the index).
  void Owned(const std::vector<Kind>& kinds) {
    StaticHeroPool& heroes = *StaticDataPool::instance->staticHeroPool;
    const StaticHeroVo base = *heroes.GetStaticDataVo(kHeroTemplate);
    models->heroModel->heros.clear();
    for (size_t k = 0; k < kinds.size(); ++k) {
      StaticHeroVo row = base;
      row.id = Template(static_cast<int32_t>(k));
      row.name = "英雄" + std::to_string(k + 1);
      row.zhongzu = kinds[k].zhongzu;
      row.duty = kinds[k].duty;
      heroes.datapool.push_back(row);
      auto hero = std::make_shared<HeroVo>();
      hero->templateId = row.id;
      hero->index = static_cast<int32_t>(k) + 1;
      hero->level = 10;
      hero->zhanli = 1000 - 10 * static_cast<int32_t>(k);
      models->heroModel->heros.push_back(hero);
    }
  }
  static int32_t Template(int32_t k) { return kHeroTemplate + 1 + k; }

  // A battle model whose MVP is the template.
  static std::shared_ptr<BattleModel> ModelWithMvp(int32_t battleType, int32_t mvpTemplate = kHeroTemplate) {
    auto model = std::make_shared<BattleModel>();
    model->battleType = battleType;
    model->battleMvpHeroId = mvpTemplate;
    return model;
  }

  // The defeat panel opened over the battle screen and created, as the battle screen's routing
  // does, for a lost battle of the type; frames until its first. Null (the test has failed) when
  // it did not come.
  BattleFailPanel* OpenFail(int32_t battleType, int32_t mvpTemplate = kHeroTemplate) {
    if (!ui->HadOpenPanel(PANEL_ID::BattlePanel)) Open(PANEL_ID::BattlePanel);
    failModel = ModelWithMvp(battleType, mvpTemplate);
    Engine::Ref<BattleFailPanel> fail;
    ui->CreateAsync(PANEL_ID::BattleFailPanel, [&](Engine::GameObject* go) {
      fail = go ? go->GetComponent<BattleFailPanel>() : nullptr;
      if (fail) fail->Create("", battleType, 7, failModel);
    });
    EXPECT_TRUE(RunUntil([&] { return fail && fail->ifSart; })) << "the defeat panel did not open";
    return fail.Get();
  }
  // Frames until the defeat show let the interface appear.
  bool RunUntilShown(BattleFailPanel* fail) {
    return RunUntil([&] { return fail && fail->objUI && fail->objUI->activeSelf(); });
  }
  BattleResultScene* ResultScene() const {
    return dynamic_cast<BattleResultScene*>(scenes->Get3DScene(Scenes::BattleResultScene));
  }

  // Only the feature of that screen is locked in the unlock records (-1: none).
  void LockOnly(int32_t panelId) {
    models->systemOpenModel->systemOpenVos.clear();
    if (panelId >= 0) models->systemOpenModel->systemOpenVos.push_back({.panelId = panelId, .open = false});
  }

  static StandIns::BattleCoachSetUp& coach() { return BattleCoachSetUpSeam::standIn(); }
  static StandIns::BattleResultNeighbours& neighbours() { return BattleResultNeighboursSeam::standIn(); }
  CallBackFunctionWithObject TabRecorder() {
    return CallBackFunctionWithObject::Named(nullptr, "tabs", [this](const Payload& tab) { tabs.push_back(tab.AsInt(-1)); });
  }

  // Set before SetUp (in the constructor): false leaves the result scene out of the package.
  bool withResultScene = true;
  std::shared_ptr<BattleModel> failModel;
  std::vector<int64_t> tabs;
};

}  // namespace Veyrun::Testing
