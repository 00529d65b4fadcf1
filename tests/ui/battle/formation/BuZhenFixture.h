#pragma once
// The formation screen (62) over the formation scene's fixture: the shown-battle tables, the
// hero and wolf models, the exploration map 1 whose formation map is "MHSC", heroes of the
// fixture template in the hero model (none placed), main skills to carry, test screens at the
// ids the formation screen opens (each records what it was given), the public dialogs, and a
// logic-server stand-in on a real socket for the requests.
//
//   class MyTest : public BuZhenFixture {};
//   TEST_F(MyTest, Places) {
//     Heroes(3);
//     BuZhenPanel* panel = OpenFormation();     // opened by id alone: formation 1 on map 1
//     Connect();                                // requests from now on reach `server`
//     …
//   }

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/Json.h"
#include "base/Payload.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/PanelId.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/SkillMainModel.h"
#include "models/records/BattleVideoModel.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/exploration/MapTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/formation/FormationPanels.h"
#include "ui/battle/formation/scene/BuZhenSceneFixture.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Testing {

// What a screen the formation opened was given.
struct FormationOpened {
  int32_t panelId = 0;
  std::shared_ptr<HeroVo> hero;
  std::shared_ptr<BuZhenVo> buZhenVo;
  std::function<void(const std::string&)> onName;
  int32_t camp = 0;
  std::vector<int32_t> enemyBuffs;
  std::string call;
};
std::vector<FormationOpened>& FormationOpenedScreens();

class RecordingTeamChangePanel final : public BuZhenTeamChangePanelBase {
 public:
  void Create(std::shared_ptr<HeroVo> hero) override {
    FormationOpenedScreens().push_back({.panelId = PANEL_ID::BuZhenTeamChangePanel, .hero = std::move(hero)});
  }
};
class RecordingNameEditPanel final : public BuZhenNameEditPanelBase {
 public:
  void Create(std::shared_ptr<BuZhenVo> vo, std::function<void(const std::string&)> onName) override {
    FormationOpenedScreens().push_back(
        {.panelId = PANEL_ID::BuZhenNameEditPanel, .buZhenVo = std::move(vo), .onName = std::move(onName)});
  }
};
class RecordingSimplePanel final : public BattleSimplePanelBase {
 public:
  void CreateHouTaiLianXuWuJin(int32_t type) override {
    FormationOpenedScreens().push_back(
        {.panelId = PANEL_ID::BattleSimplePanel, .call = "WuJin" + std::to_string(type)});
  }
  void CreateHouTaiLianXuJinJie() override {
    FormationOpenedScreens().push_back({.panelId = PANEL_ID::BattleSimplePanel, .call = "JinJie"});
  }
};
class RecordingBuffPanel final : public TanSuoBuffPanelBase {
 public:
  void Create(const std::vector<const StaticBattleBuffVo*>&, const std::vector<int32_t>& enemyBuffs,
              int32_t camp) override {
    FormationOpenedScreens().push_back({.panelId = PANEL_ID::TanSuoBuffPanel, .camp = camp, .enemyBuffs = enemyBuffs});
  }
};
class RecordingWeiMianZhanPanel final : public WeiMianZhanBuZhenPanelBase {
 public:
  void Create() override { FormationOpenedScreens().push_back({.panelId = PANEL_ID::WeiMianZhanBuZhenPanel}); }
};

class BuZhenFixture : public BuZhenSceneTest {
 public:
  static constexpr int32_t kMapId = 1;
  static constexpr int32_t kRequestBuZhen = 23;
  // Main skills the fixture learns (SkillMainModel) and lists for the slots.
  static constexpr int32_t kSkills[4] = {kMainSkill, 9002, 9003, 9004};

 protected:
  void SetUp() override;
  void TearDown() override;

  // `count` heroes of the fixture template, indexes 1 … count, power 100·index, none placed.
  void Heroes(int32_t count);
  std::shared_ptr<HeroVo> Hero(int32_t index) const { return OwnedHero(index); }
  // A stored formation of the model (replacing one of the same index): heroes by index at cells.
  void StoreFormation(int32_t index, const std::vector<std::array<int32_t, 3>>& heroAtXY,
                      std::vector<int32_t> skills = {0, 0, 0});

  // Screens started, the panel opened by id alone, frames until it edits a formation and every
  // model has loaded. Null (the test has failed) when that does not happen.
  BuZhenPanel* OpenFormation();
  // Opened as BattleStartTool does: InitMap in the creation callback, `setUp` in the map's.
  BuZhenPanel* OpenFormationFor(const std::function<void(BuZhenPanel&)>& setUp);
  // Frames until the panel edits a formation and its models have loaded.
  bool RunUntilReady();
  // Destroys the panel (and with it the formation scene) and the dialogs and tips left open.
  void CloseFormation();

  // The logic-server stand-in; every request after this reaches it.
  void Connect();
  // The requests of that code the server received, in order.
  std::vector<Json> Requests(int32_t pktId) const;
  // Frames until the server holds `count` requests of that code.
  bool RunUntilRequests(int32_t pktId, size_t count);

  // Taps as the hero list, the skill list and the scene raise them.
  void TapHero(int32_t index);
  void TapSkill(int32_t templateId);
  bool Click(Engine::Ref<Engine::GameObject> BuZhenPanel::*button);

  // The tips on screen, oldest first (frames run first).
  std::vector<std::string> Tips();
  // The open confirm dialog, or null.
  TestConfirmPanel* Confirm();

  BuZhenModel& formations() const { return *models->buZhenModel; }
  BattleVideoModel& video() const { return *models->battleVideoModel; }

  Engine::Ref<BuZhenPanel> panel;
  std::unique_ptr<ScriptedLogicServer> server;
  // What the start callback was given, in order.
  std::vector<std::shared_ptr<FormationStartList>> handedOver;

  // ---- Saved formations and team change.
  // Set before SetUp (in the constructor): 305 opens the real swap offer instead of recording.
  bool realTeamChangePanel = false;
  FormationStartCallBack Recorder() {
    return [this](std::shared_ptr<FormationStartList> list) { handedOver.push_back(std::move(list)); };
  }
};

}  // namespace Veyrun::Testing
