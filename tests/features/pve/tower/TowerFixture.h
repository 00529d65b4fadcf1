/*
 * Runs the real tower screens against state the test controls, with chosen game methods replaced
 * through hot-fix slots. SetUp installs models and features, fills tables and slots, and registers
 * prefabs and stub screens; a test then sets model values, calls Start and opens a screen. Button
 * presses run through the real panels into the slot lambdas, which append to `starts` and
 * `towerSends` for the test to compare. The lambdas read `now` and `formationPower` from the
 * fixture, so a change to either shows at the next call.
 */
#pragma once
// The tower's screens over a screen test: the real models and the features' install, a tower of
// `kFloors` floors (floor n fights enemy 5000 + n; rates 1, 2 and 0.5 a second), hero 301 for the
// portraits, a server clock the test sets, recording screens where other modes' screens stand,
// the fights the battle start tool is asked for, and the tower requests as sent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/NetWebSocket.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/BasePacket.h"
#include "features/FeaturesInstall.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinVo.h"
#include "models/formation/BuZhenModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/BattleStartTool.h"

namespace Veyrun::Testing {

// A packet as the connection was asked to send it.
struct TowerSend {
  // Held by value, so the record outlives the packet, which the slot gets only by reference.
  Json json;
  bool offlineSave = false;
  bool showWaitingPanel = true;
};

class TowerTest : public ScreenTest {
 protected:
  // Floors run from 1 to 40 and their enemies from 5001 to 5040; a level outside that range has no
  // row.
  static constexpr int32_t kFloors = 40;
  static constexpr int32_t kHero = 301;
  // In milliseconds, as the model's times are: the tests go back 1000 seconds by subtracting
  // 1000'000.
  static constexpr int64_t kNow = 1'800'000'000'000;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    // A plain pointer for short access; the data pool keeps the ownership, so it can only be taken
    // after Init.
    models = DataPool::instance->models.get();
    features = Features::Install();
    MakeTables();
    now = kNow;
    // Reads `now` at the call and not at the fill, so a test moves the clock by assigning the
    // member.
    HotFix::MethodSlot<&DataPool::GetServerTime>().Fill([this](DataPool*) { return now; });
    // Only records the request, so no battle starts. A null enemy row is noted as -1, which no row
    // of the table uses.
    HotFix::MethodSlot<&BattleStartTool::InitManHuangShiLian>().Fill(
        [this](BattleStartTool*, BattleStartTool::EnemyRow enemy, bool houTai, BattleStartTool::Hook,
               bool autoChallenge) {
          starts.push_back({"InitManHuangShiLian", enemy ? enemy->tempLateId : -1, houTai, autoChallenge});
        });
    // The battle type becomes part of the entry name, so type 9 is recorded as "Init9". This
    // method takes no `houTai`, hence the fixed false.
    HotFix::MethodSlot<&BattleStartTool::Init>().Fill([this](BattleStartTool*, int32_t type,
                                                             BattleStartTool::EnemyRow enemy, BattleStartTool::Hook,
                                                             BattleStartTool::Buffs, bool autoChallenge) {
      starts.push_back({"Init" + std::to_string(type), enemy ? enemy->tempLateId : -1, false, autoChallenge});
    });
    // Only formation index 160 has a power; every other index answers 0, so a screen asking for
    // the wrong formation shows up in the result.
    HotFix::MethodSlot<&BuZhenModel::GetZhanLi>().Fill(
        [this](BuZhenModel*, int32_t index) { return index == kFormation ? formationPower : 0; });
    for (int32_t id : {PANEL_ID::WuJinPanel, PANEL_ID::WuJinGuaJiPanel, PANEL_ID::WuJinJiaSuPanel,
                       PANEL_ID::WuJinResultPanel, PANEL_ID::WuJinUpdateRecode1Panel, PANEL_ID::WuJinUpdateRecode2Panel,
                       PANEL_ID::WuJinUpdateRecode3Panel, PANEL_ID::WuJinTaskPanel})
      UsePrefab(PathOf(id));
    UsePrefab(SceneIds::GetSceneString(Scenes::WuJinScene));
    UsePrefab("UI/WuJinTaskPanel/WuJinTaskBar");
    AddPublicPanels();
    // Plain panels under the ids of other screens: opening one can be checked by id without its
    // prefab or its logic.
    for (int32_t id : {PANEL_ID::CheckDownloadPanel, PANEL_ID::BattleSimplePanel, PANEL_ID::ItemInfoPanel,
                       PANEL_ID::BattleInfoPanel, PANEL_ID::WuJinJinJiePanel})
      AddScreen(id, ScreenBuilder<BasePanel>(
                        {.name = "Stub" + std::to_string(id), .intPanelId = id, .useDestroyTween = false}));
    models->roleVo->roleName = "玩家甲";
    models->roleVo->templateId = kHero;
    PackageDownloader::Instance()->downloadFinish = true;
  }
  // The scene goes first and gets a frame while the managers still run. The slots are cleared
  // before the fixture dies because their lambdas capture `this`. The model layer, installed
  // first, ends last.
  void TearDown() override {
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::WuJinScene);
    RunFrames(1);
    HotFix::MethodSlot<&DataPool::GetServerTime>().Clear();
    HotFix::MethodSlot<&BattleStartTool::InitManHuangShiLian>().Clear();
    HotFix::MethodSlot<&BattleStartTool::Init>().Clear();
    HotFix::MethodSlot<&BuZhenModel::GetZhanLi>().Clear();
    using Send = void (NetWebSocket::*)(BasePacket&);
    // The cast names the one signature that is hooked. Clearing here also covers tests that never
    // called Start, which is where this slot is filled.
    VEYRUN_HOTFIX_SLOT_(static_cast<Send>(&NetWebSocket::SendPacket)).Clear();
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }
  // Kept apart from SetUp so that a test can register further screens in between. Call it before
  // opening anything.
  void Start() {
    StartAssets();
    CreateManager();
    CreateSceneManager();
    using Send = void (NetWebSocket::*)(BasePacket&);
    // Filled last, so packets sent while the managers are created are not recorded.
    VEYRUN_HOTFIX_SLOT_(static_cast<Send>(&NetWebSocket::SendPacket)).Fill([this](NetWebSocket*, BasePacket& pkt) {
      towerSends.push_back({pkt.GetData(), pkt.offlineSave, pkt.showWaitingPanel});
    });
    RunFrames(1);
  }
  // A floor and its enemy are joined by number: floor 6 has `battleId` 5006, which is the enemy
  // row with `tempLateId` 5006.
  void MakeTables() {
    tables = std::make_unique<StaticDataPool>();
    auto floors = std::make_shared<StaticWuJinPool>();
    auto enemies = std::make_shared<StaticBattleEnemyPool>();
    for (int32_t level = 1; level <= kFloors; ++level) {
      StaticWuJinVo row;
      row.level = level, row.battleId = 5000 + level;
      // The same rates on every floor, so expected incomes don't depend on which floor a test
      // picks.
      row.guajiExp = 1, row.guajiGold = 2, row.guajiChenLiePinYuanShi = 0.5f;
      floors->datapool.push_back(row);
      StaticBattleEnemyVo enemy;
      enemy.tempLateId = 5000 + level;
      enemies->datapool.push_back(enemy);
    }
    tables->staticWuJinPool = floors;
    tables->staticBattleWuJinPool = enemies;
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo hero;
    hero.id = kHero, hero.icon = "h301", hero.name = "英雄301";
    heroes->datapool.push_back(hero);
    tables->staticHeroPool = heroes;
  }

  WuJinModel& Tower() { return *models->wujinModel; }
  // A stored record of `level`: fastest `clear` frames, lowest power `power`, both by "对手".
  void Record(int32_t level, int32_t clear, int64_t power) {
    // Appends without looking for an older row, so two calls with one level leave two records of
    // it.
    auto vo = std::make_shared<WuJinVo>();
    vo->level = level;
    vo->fastInfoVo = std::make_shared<WuJinBattleInfoVo>();
    vo->fastInfoVo->roleName = "对手", vo->fastInfoVo->templateId = kHero, vo->fastInfoVo->clearTime = clear;
    vo->zhanliInfoVo = std::make_shared<WuJinBattleInfoVo>();
    vo->zhanliInfoVo->roleName = "对手", vo->zhanliInfoVo->templateId = kHero, vo->zhanliInfoVo->zhanli = power;
    Tower().levels.push_back(vo);
  }
  UiObject OpenTower(int32_t nowLevel) {
    // The level has to be in the model before the screen opens. The result isn't checked here; an
    // empty screen is the caller's to assert.
    Tower().nowLevel = nowLevel;
    UiObject screen = Open(PANEL_ID::WuJinPanel);
    RunFrames(2);
    return screen;
  }
  WuJinPanel2* Screen() const { return ui->GetPanelComponentById<WuJinPanel2>(PANEL_ID::WuJinPanel); }
  // A closed screen of class T, as the panel manager reports it.
  template <class T>
  void Closed() {
    // Listeners get a real component of class T, so they can tell the panel by its type. No such
    // screen needs to be open, and the object is destroyed only after the event has been handled.
    Engine::GameObject* go = Engine::GameObject::Create("Closed");
    T* panel = go->AddComponent<T>();
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(panel)));
    Engine::Object::Destroy(go);
    RunFrames(2);
  }
  // The tower requests (code 5) sent, in order.
  std::vector<TowerSend> TowerSends() const {
    std::vector<TowerSend> out;
    // The object check comes first because `value` throws on JSON that isn't an object. A packet
    // without `pktId` counts as 0 and is skipped.
    for (const TowerSend& s : towerSends)
      if (s.json.is_object() && s.json.value("pktId", 0) == 5) out.push_back(s);
    return out;
  }
  bool IsOpen(int32_t id) const { return ui->HadOpenPanel(id); }

  struct Start_ {
    std::string entry;
    int32_t enemy;
    bool houTai;
    bool autoChallenge;
  };
  // Works out to 160, the one index for which the power slot returns `formationPower`.
  static constexpr int32_t kFormation = 100 + 3 * 20;
  int32_t formationPower = 0;
  int64_t now = kNow;
  std::vector<Start_> starts;
  // Holds every packet sent after Start, whatever its code; use TowerSends() for the tower's own.
  std::vector<TowerSend> towerSends;
  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
};

}  // namespace Veyrun::Testing
