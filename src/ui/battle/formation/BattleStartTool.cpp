/*
 * Takes a battle from its mode's entry through the formation screen to the running battle screen.
 * An entry records what the battle needs and how to run it again, then opens the formation screen,
 * whose start callback leads to StartBattle. That one preloads a guide if the battle has one, and
 * StartBattleFinish opens the battle screen, closes the formation screen and picks the set-up by
 * battle type. The bench's battles skip all this and open the battle screen directly. Since
 * screens and maps arrive later, callbacks hold the tool by shared pointer, so it must itself be
 * owned by one.
 */
#include "ui/battle/formation/BattleStartTool.h"

#include <array>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleSetUpTable.h"
#include "battle/space/BattleMapModel.h"
#include "core/HeroBattleDataVo.h"
#include "core/defines/GameDefine.h"
#include "core/services/IUIManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/BuffTables.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/BuZhenPanel.h"

namespace Veyrun {

namespace {

using T = BattleTypeDefine;

// The battle screen's set-up member of each battle type started through the formation screen.
enum class Screen { PVE, PVP, QieCuo, ShenYuan, EVE, ShenHuaBoss };
// Ties one battle type to one set-up; several types may share a set-up, as the dungeon and boss
// types share PVE.
struct ScreenRow {
  int32_t battleType;
  Screen screen;
};
// A type that should start through the formation screen needs a row here, or its battle screen
// opens without a set-up. One row per type: the search takes the first match, so a second would
// never be reached.
constexpr std::array kScreens = {
    ScreenRow{T::FUBEN, Screen::PVE},
    ScreenRow{T::EVERYDAY_FUBEN, Screen::PVE},
    ScreenRow{T::WUJIN, Screen::PVE},
    ScreenRow{T::JJC, Screen::PVP},
    ScreenRow{T::BOSS, Screen::PVE},
    ScreenRow{T::TESHUFUBEN, Screen::PVE},
    ScreenRow{T::BOSSHUODONG, Screen::PVE},
    ScreenRow{T::QIECUO, Screen::QieCuo},
    ScreenRow{T::SHENYUAN, Screen::ShenYuan},
    ScreenRow{T::WEIJIE, Screen::PVE},
    ScreenRow{T::SHENGE_SHILIAN, Screen::PVE},
    ScreenRow{T::XIANDINGZHAOMU, Screen::EVE},
    ScreenRow{T::SHENHUASHILIAN, Screen::ShenHuaBoss},
    ScreenRow{T::WUXIANBOSS, Screen::ShenYuan},
    ScreenRow{T::CAICAIKANZHANDOU, Screen::PVP},
    ScreenRow{T::ZHONGJIWUXIANBOSS, Screen::ShenYuan},
    ScreenRow{T::SHUANGMIANBOSS, Screen::ShenYuan},
    ScreenRow{T::BOSSRAID, Screen::ShenYuan},
    ScreenRow{T::JINJIESHILIAN, Screen::PVE},
};

// Null for a type without a row. The pointer may be kept, as the table is constant and lives as
// long as the program.
const ScreenRow* ScreenOf(int32_t battleType) {
  for (const ScreenRow& row : kScreens)
    if (row.battleType == battleType) return &row;
  return nullptr;
}

// Without a map model the failure is only logged and the caller carries on, so the screen still
// opens, without this map data.
void LoadMapData(int32_t mapDataId) {
  if (ModelSet* models = ModelSet::Current(); models && models->battleBZMapModel)
    models->battleBZMapModel->CreateInitBuZhenMapData(mapDataId);
  else
    Engine::Debug::LogError("BattleStartTool: no formation map model; map data " + std::to_string(mapDataId) +
                            " not loaded");
}

}  // namespace

// Starts with an empty list instead of null, and Init replaces it only with a list that exists, so
// buffs can be read without a null check.
BattleStartTool::BattleStartTool() : buffs(std::make_shared<const std::vector<StaticBattleBuffVo>>()) {}
BattleStartTool::~BattleStartTool() = default;

// ---- Entries through the formation screen.

void BattleStartTool::Init(int32_t type, EnemyRow enemy, Hook onStart, Buffs buffList, bool autoChallenge) {
  // The entries below share this pattern: bundle the arguments into a retry action, then hand over
  // a function that calls the right set-up of the formation screen once that screen and its map
  // are there.
  VEYRUN_HOTFIX(&BattleStartTool::Init, this, type, enemy, onStart, buffList, autoChallenge);
  // Captures plain this, since the action is stored in the tool itself: a shared pointer in it
  // would make the tool own itself and never be freed.
  Hook again = [this, type, enemy, onStart, buffList, autoChallenge] {
    Init(type, enemy, onStart, buffList, autoChallenge);
  };
  // The map loads first here and its data after the set-up.
  if (!Enter("Init", type, enemy, onStart, std::move(again), false,
             [type, enemy, autoChallenge](BuZhenPanel& panel, FormationStartCallBack start) {
               panel.InitBattle(type, enemy, std::move(start), autoChallenge);
             }))
    return;
  if (buffList) buffs = buffList;
}

// The arena has no enemy row, so it bypasses Enter and its check, and uses the fixed map path and
// map data id instead.
void BattleStartTool::InitPVP(int32_t type, std::shared_ptr<PVPRoleVo> pvpRoleVoP, Hook onStart) {
  VEYRUN_HOTFIX(&BattleStartTool::InitPVP, this, type, pvpRoleVoP, onStart);
  battleType = type;
  pvpRoleVo = pvpRoleVoP;
  actionRestart = [this, type, pvpRoleVoP, onStart] { InitPVP(type, pvpRoleVoP, onStart); };
  OpenFormation(kPVPMapPath, kPVPMapDataId, true, [type, pvpRoleVoP](BuZhenPanel& panel, FormationStartCallBack start) {
    panel.InitBattlePVP(type, pvpRoleVoP, std::move(start));
  });
}

void BattleStartTool::InitJinJieShiLian(EnemyRow enemy1, EnemyRow enemy2, bool ifHouTai, Hook onStart,
                                        bool autoChallenge) {
  VEYRUN_HOTFIX(&BattleStartTool::InitJinJieShiLian, this, enemy1, enemy2, ifHouTai, onStart, autoChallenge);
  // Team one's kept power means fight 1 was won: fight 2 is next.
  const WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
  // The row chosen here decides the map and what the tool keeps as its enemy, while the formation
  // screen still gets both. With zhanliTeam1 at 0, or without the model, it is enemy1; from 1 on
  // it is enemy2.
  EnemyRow enemy = wuJin2 && wuJin2->zhanliTeam1 >= 1 ? enemy2 : enemy1;
  // Keeps both rows instead of the chosen one, so a retry chooses again by the state at that time:
  // after a won first fight it goes on with the second.
  Hook again = [this, enemy1, enemy2, ifHouTai, onStart, autoChallenge] {
    InitJinJieShiLian(enemy1, enemy2, ifHouTai, onStart, autoChallenge);
  };
  Enter("InitJinJieShiLian", T::JINJIESHILIAN, enemy, onStart, std::move(again), true,
        [enemy1, enemy2, ifHouTai, autoChallenge](BuZhenPanel& panel, FormationStartCallBack start) {
          if (ifHouTai)
            panel.InitHouTaiJinJieA(enemy1, enemy2, std::move(start), autoChallenge);
          else
            panel.InitJinJieShiLian(enemy1, enemy2, std::move(start), autoChallenge);
        });
}

// Both branches run as battle type WUJIN; ifHouTai only selects which set-up of the formation
// screen is called.
void BattleStartTool::InitManHuangShiLian(EnemyRow enemy, bool ifHouTai, Hook onStart, bool autoChallenge) {
  VEYRUN_HOTFIX(&BattleStartTool::InitManHuangShiLian, this, enemy, ifHouTai, onStart, autoChallenge);
  Hook again = [this, enemy, ifHouTai, onStart, autoChallenge] {
    InitManHuangShiLian(enemy, ifHouTai, onStart, autoChallenge);
  };
  Enter("InitManHuangShiLian", T::WUJIN, enemy, onStart, std::move(again), true,
        [enemy, ifHouTai, autoChallenge](BuZhenPanel& panel, FormationStartCallBack start) {
          if (ifHouTai)
            panel.InitHouTaiManHuang(enemy, std::move(start), autoChallenge);
          else
            panel.InitBattle(T::WUJIN, enemy, std::move(start), autoChallenge);
        });
}

// The trial row goes to the formation screen and into the retry action only; the battle screen's
// set-up later works from the enemy row.
void BattleStartTool::InitShenGeShiLian(std::shared_ptr<const StaticShenGeShiLianVo> trial, EnemyRow enemy,
                                        Hook onStart, bool autoChallenge) {
  VEYRUN_HOTFIX(&BattleStartTool::InitShenGeShiLian, this, trial, enemy, onStart, autoChallenge);
  Hook again = [this, trial, enemy, onStart, autoChallenge] {
    InitShenGeShiLian(trial, enemy, onStart, autoChallenge);
  };
  Enter("InitShenGeShiLian", T::SHENGE_SHILIAN, enemy, onStart, std::move(again), true,
        [trial, enemy, autoChallenge](BuZhenPanel& panel, FormationStartCallBack start) {
          panel.InitShenGeShiLian(trial, enemy, std::move(start), autoChallenge);
        });
}

void BattleStartTool::InitShenHuaShiLian(std::shared_ptr<ShenHuaShiLianVo> record,
                                         std::shared_ptr<const StaticShenHuaBossVo> boss, EnemyRow enemy,
                                         Hook onStart) {
  VEYRUN_HOTFIX(&BattleStartTool::InitShenHuaShiLian, this, record, boss, enemy, onStart);
  // The retry starts without the mode's hook.
  Hook again = [this, record, boss, enemy] { InitShenHuaShiLian(record, boss, enemy, nullptr); };
  if (!Enter("InitShenHuaShiLian", T::SHENHUASHILIAN, enemy, onStart, std::move(again), true,
             [boss, enemy](BuZhenPanel& panel, FormationStartCallBack start) {
               panel.InitShenHuaBoss(boss, enemy, std::move(start));
             }))
    return;
  // Reached only when Enter accepted the enemy row, so a refused entry leaves the earlier boss and
  // record untouched. The record is read when the battle screen is set up.
  staticShenHuaBossVo = boss;
  shenHuaShiLianVo = record;
}

// Its battle type leads to the EVE set-up, which takes skills and a hero list from the start list
// where the others take a formation id.
void BattleStartTool::InitXianDingZhaoMu(std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> dungeon, EnemyRow enemy,
                                         Hook onStart) {
  VEYRUN_HOTFIX(&BattleStartTool::InitXianDingZhaoMu, this, dungeon, enemy, onStart);
  Hook again = [this, dungeon, enemy, onStart] { InitXianDingZhaoMu(dungeon, enemy, onStart); };
  Enter("InitXianDingZhaoMu", T::XIANDINGZHAOMU, enemy, onStart, std::move(again), true,
        [dungeon, enemy](BuZhenPanel& panel, FormationStartCallBack start) {
          panel.InitXianDingZhaoMu(dungeon, enemy, std::move(start));
        });
}

bool BattleStartTool::Enter(const char* entry, int32_t type, EnemyRow enemy, Hook onStart, Hook again,
                            bool mapDataFirst, SetUp setUp) {
  VEYRUN_HOTFIX(&BattleStartTool::Enter, this, entry, type, enemy, onStart, again, mapDataFirst, setUp);
  // Every entry but the arena's loads the map of its enemy row.
  if (!enemy) {
    Engine::Debug::LogError(std::string("BattleStartTool.") + entry + ": no enemy row; the battle does not start");
    return false;
  }
  battleType = type;
  staticBattleEnemyVo = enemy;
  onBattleStart = std::move(onStart);
  actionRestart = std::move(again);
  // True below means that the formation screen was requested, not that it has opened; it arrives
  // in a callback.
  OpenFormation(kMapFolder + enemy->mapName, enemy->mapDataId, mapDataFirst, std::move(setUp));
  return true;
}

// Runs in three steps: the screen arrives, its map arrives, and then setUp gets the screen
// together with the start callback. mapDataFirst moves the map data load from behind the last step
// to ahead of the map.
void BattleStartTool::OpenFormation(const std::string& mapPath, int32_t mapDataId, bool mapDataFirst, SetUp setUp) {
  VEYRUN_HOTFIX(&BattleStartTool::OpenFormation, this, mapPath, mapDataId, mapDataFirst, setUp);
  // The shared pointer keeps the tool alive until the callbacks have run, even if its owner lets
  // go of it in between. It throws std::bad_weak_ptr if no shared pointer owns the tool.
  std::shared_ptr<BattleStartTool> self = shared_from_this();
  UIManagerSeam::Get().CreateAsync(
      PANEL_ID::BuZhenPanel,
      [self, mapPath, mapDataId, mapDataFirst, setUp](Engine::GameObject* go) {
        BuZhenPanel* panel = go ? go->GetComponent<BuZhenPanel>() : nullptr;
        if (!panel) return;
        if (mapDataFirst) LoadMapData(mapDataId);
        // The screen may be closed while its map loads, so the inner callback holds a reference
        // and resolves it again instead of keeping the raw pointer.
        Engine::Ref<BuZhenPanel> screen(panel);
        panel->InitMap(mapPath, [self, screen, mapPath, mapDataId, mapDataFirst, setUp](Engine::GameObject* map) {
          BuZhenPanel* open = screen.Get();
          if (!open) return;
          // A missing map is logged but does not stop the set-up; objMap is then empty, and the
          // later steps check for that or pass on null.
          if (!map) Engine::Debug::LogError("BattleStartTool: the formation map \"" + mapPath + "\" did not arrive");
          self->objMap = map;
          // Setting up only hands over the callback. The battle starts when the formation screen
          // calls it with the start list.
          setUp(*open, [self](std::shared_ptr<FormationStartList> list) { self->StartBattle(std::move(list)); });
          if (!mapDataFirst) LoadMapData(mapDataId);
        });
      },
      true);
}

// ---- The bench's battles.

#if VEYRUN_DEV_TOOLS
void BattleStartTool::OpenBattleScreen(int32_t type, bool replay, std::function<void(BattlePanel& panel)> then) {
  // Common start of the bench's battles: no formation, no start list, and then runs only if the
  // battle screen really arrived.
  VEYRUN_HOTFIX(&BattleStartTool::OpenBattleScreen, this, type, replay, then);
  // Drops the action of an earlier battle, which would otherwise still be there for Restart to
  // run. With none set, Restart does nothing.
  actionRestart = nullptr;
  battleType = type;
  // A replay has no formation step that would load map data, so it is loaded here, before the
  // screen is requested.
  if (replay) LoadMapData(kReplayMapDataId);
  std::shared_ptr<BattleStartTool> self = shared_from_this();
  UIManagerSeam::Get().CreateAsync(PANEL_ID::BattlePanel, [self, then](Engine::GameObject* go) {
    if (BattlePanel* panel = go ? go->GetComponent<BattlePanel>() : nullptr) then(*panel);
  });
}

void BattleStartTool::InitShiYanZhanDou() {
  VEYRUN_HOTFIX(&BattleStartTool::InitShiYanZhanDou, this);
  std::shared_ptr<BattleStartTool> self = shared_from_this();
  OpenBattleScreen(T::CESHI_ZHANDOU, false, [self](BattlePanel& panel) {
    // Without a scene manager the map is still created, only without a parent.
    _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
    Engine::Ref<BattlePanel> screen(&panel);
    Tools::CreateGameObjectAsync2(
        BattlePanel::kManHuangMapPath, scenes ? scenes->transform() : nullptr, Engine::Vector3::zero(),
        Engine::Vector3::one(), [self, screen](Engine::GameObject* map, std::shared_ptr<Assets::AssetHandle> handle) {
          BattlePanel* open = screen.Get();
          // If the screen was closed while the map loaded, there is nothing to set up and neither
          // objMap nor the screen's handle list is touched.
          if (!open) return;
          if (!map) {
            // Without its map the test battle cannot start: leave nothing half open.
            Engine::Debug::LogError(std::string("BattleStartTool.InitShiYanZhanDou: the map ") +
                                    BattlePanel::kManHuangMapPath + " did not arrive; the battle screen closes");
            if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
            return;
          }
          self->objMap = map;
          open->CreateCeShi(map);
          // The screen releases the map's asset with its own when it closes.
          if (handle) open->assetHandleList.push_back(std::move(handle));
        });
  });
}

// Both replays pass the same battle type twice: once for the tool's own record and once for the
// set-up of the screen.
void BattleStartTool::PLAYtheManHuangBatDataStrBattle() {
  VEYRUN_HOTFIX(&BattleStartTool::PLAYtheManHuangBatDataStrBattle, this);
  OpenBattleScreen(T::CESHI_YANZHENGMANHUANG, true,
                   [](BattlePanel& panel) { panel.CreatePVESPlayVideo(T::CESHI_YANZHENGMANHUANG); });
}

void BattleStartTool::PLAYthePVPBatDataStrBattle() {
  VEYRUN_HOTFIX(&BattleStartTool::PLAYthePVPBatDataStrBattle, this);
  OpenBattleScreen(T::CESHI_YANZHENGPVP, true,
                   [](BattlePanel& panel) { panel.CreateDianFengXueZhan(T::CESHI_YANZHENGPVP); });
}
#endif

// ---- The sequence.

void BattleStartTool::StartBattle(std::shared_ptr<FormationStartList> startList) {
  VEYRUN_HOTFIX(&BattleStartTool::StartBattle, this, startList);
  if (!startList) {
    Engine::Debug::LogError("BattleStartTool.StartBattle: no start list; the battle does not start");
    return;
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  // The id alone cannot tell whether a row was found, since 0 is only its starting value; guided
  // carries that answer.
  int32_t guideId = 0;
  bool guided = false;
  if (staticBattleEnemyVo && tables && tables->staticBattleGuidePool) {
    // A guide is looked up by battle type and the enemy's template id. If several rows match, the
    // first one is used.
    const auto rows =
        tables->staticBattleGuidePool->GetStaticDataVoByBattleId(battleType, staticBattleEnemyVo->tempLateId);
    if (!rows.empty()) {
      guided = true;
      guideId = rows.front()->id;
    }
  }
  if (!guided) {
    StartBattleFinish(std::move(startList), nullptr);
    return;
  }
  std::shared_ptr<BattleStartTool> self = shared_from_this();
  UIManagerSeam::Get().CreateAsync(PANEL_ID::BattleGuidePanel, [self, startList, guideId](Engine::GameObject* go) {
    BattleGuidePanel* guide = go ? go->GetComponent<BattleGuidePanel>() : nullptr;
    if (!guide) return;
    // The guide may be closed while it preloads. kept.Get() then gives null, which
    // StartBattleFinish accepts as a battle without a guide.
    Engine::Ref<BattleGuidePanel> kept(guide);
    guide->PreLoad(guideId, [self, startList, kept] { self->StartBattleFinish(startList, kept.Get()); });
  });
}

// Both paths of StartBattle end here, at once without a guide and after the preload with one. The
// order of the steps matters, as the map has to move before the formation screen is destroyed.
void BattleStartTool::StartBattleFinish(std::shared_ptr<FormationStartList> startList, BattleGuidePanel* guidePanel) {
  VEYRUN_HOTFIX(&BattleStartTool::StartBattleFinish, this, startList, guidePanel);
  if (!startList) {
    Engine::Debug::LogError("BattleStartTool.StartBattleFinish: no start list; the battle does not start");
    return;
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kStartSound, kStartSoundGroup);
  // The map outlives the formation scene it was loaded into.
  if (Engine::GameObject* map = objMap.Get())
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) map->transform()->SetParent(scenes->transform());
  std::shared_ptr<BattleStartTool> self = shared_from_this();
  Engine::Ref<BattleGuidePanel> guide(guidePanel);
  // The start list is captured by shared pointer, so its models and handles are still there when
  // the battle screen arrives and the formation screen is gone.
  UIManagerSeam::Get().CreateAsync(PANEL_ID::BattlePanel, [self, startList, guide](Engine::GameObject* go) {
    BattlePanel* panel = go ? go->GetComponent<BattlePanel>() : nullptr;
    if (!panel) return;
    // Happens only once the battle screen exists, so the formation screen stays open if that one
    // does not arrive.
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BuZhenPanel);
    // The set-up comes first; the guide, the restart action, the mode's start hook and the music
    // all follow on a screen that already has its battle.
    self->SetUpBattleScreen(*panel, *startList);
    panel->CreateGuidePane(guide.Get());
    // The screen now shares ownership of the tool, so Restart can still be called after the mode
    // that began the battle has let go of it.
    panel->onRestart = [self] { self->Restart(); };
    if (self->onBattleStart) self->onBattleStart();
    self->ChooseMusic();
  });
}

// Looks up the battle type in kScreens and calls the matching set-up with what the entry stored
// and the formation screen returned. T::JJC, for example, finds Screen::PVP and calls CreatePVP
// with pvpRoleVo.
void BattleStartTool::SetUpBattleScreen(BattlePanel& panel, FormationStartList& list) {
  VEYRUN_HOTFIX(&BattleStartTool::SetUpBattleScreen, this, panel, list);
  const ScreenRow* row = ScreenOf(battleType);
  if (!row) return;  // a type without a set-up leaves the screen as it is
  Engine::GameObject* map = objMap.Get();
  const EnemyRow& enemy = staticBattleEnemyVo;
  switch (row->screen) {
    case Screen::PVE:
      // -1 stands in for the template id when there is no enemy row, so the row is not read
      // through a null pointer.
      panel.CreatePVE(battleType, list.buzhenId, enemy, list.myModels, list.enemyModels, map, &list.handles,
                      PveFirstMainNuQi(battleType, enemy ? enemy->tempLateId : -1));
      break;
    case Screen::PVP:
      panel.CreatePVP(battleType, list.buzhenId, pvpRoleVo, list.myModels, list.enemyModels, map, &list.handles);
      break;
    case Screen::QieCuo:
      panel.CreateQieCuo(battleType, list.buzhenId, pvpRoleVo, list.myModels, list.enemyModels, map, &list.handles);
      break;
    case Screen::ShenYuan: {
      // Only the abyss hands its anger and heroes along; the screen does not use them.
      const ShenYuanModel* abyss = battleType == T::SHENYUAN ? ModelOf(&ModelSet::shenYuanModel) : nullptr;
      // Static, so the reference stays valid after this function; both sides of the choice below
      // are const vectors, so choosing copies nothing.
      static const std::vector<HeroBattleDataVo> kNone;
      panel.CreatePVEShenYuan(battleType, list.buzhenId, enemy, abyss ? abyss->shenYuanData.nuqi : 0,
                              abyss ? abyss->shenYuanData.heros : kNone, list.myModels, list.enemyModels, map,
                              &list.handles);
      break;
    }
    case Screen::EVE:
      panel.CreateEVE(battleType, list.skills, list.heroList, enemy, list.myModels, list.enemyModels, map,
                      &list.handles);
      break;
    case Screen::ShenHuaBoss: {
      // Stands in when no record was handed to the entry, because the set-up takes the record
      // itself and not a pointer.
      static const ShenHuaShiLianVo kNoRecord;
      panel.CreatePVEShenHuaBoss(battleType, list.buzhenId, shenHuaShiLianVo ? *shenHuaShiLianVo : kNoRecord, enemy,
                                 list.myModels, list.enemyModels, map, &list.handles);
      break;
    }
  }
}

// Called once for each battle set up through the formation screen, so lianXuLevel counts the
// battles of a continuous run. It plays at 0 and makes it 1; the next battle finds 1, plays
// nothing and makes it 2.
void BattleStartTool::ChooseMusic() {
  VEYRUN_HOTFIX(&BattleStartTool::ChooseMusic, this);
  // A continuous run keeps its music from the first battle on.
  auto counted = [this](auto* model) {
    // False means that this mode is not in a continuous run, and the next one is asked.
    if (!model || !model->lianXu) return false;
    if (model->lianXuLevel == 0) PlayBGM();
    ++model->lianXuLevel;
    return true;
  };
  // The return stops the search, so one battle raises one counter at most. PlayBGM at the end
  // serves battles outside both runs.
  if (counted(ModelOf(&ModelSet::wujinModel))) return;
  if (counted(ModelOf(&ModelSet::shenGeShiLianModel))) return;
  PlayBGM();
}

void BattleStartTool::PlayBGM() {
  VEYRUN_HOTFIX(&BattleStartTool::PlayBGM, this);
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  audio->SaveNowProgress();
  // An enemy row names its own track, looked up in the music folder; without one the fixed arena
  // music plays.
  audio->PlayYinYue(staticBattleEnemyVo ? kMusicFolder + staticBattleEnemyVo->bgm : std::string(kPVPMusic));
}

void BattleStartTool::Restart() {
  VEYRUN_HOTFIX(&BattleStartTool::Restart, this);
  // A copy: the entry it runs records its action again.
  Hook again = actionRestart;
  // Runs the entry again with its recorded arguments, so a retry goes through the formation screen
  // once more instead of resetting the battle screen.
  if (again) again();
}

}  // namespace Veyrun
