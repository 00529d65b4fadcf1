// The formation screen's set-up per mode and the mode pieces its steps call.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/FormationPackets.h"
#include "core/services/IUIManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/AccountMarks.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/economy/RecruitTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/bars/IRaceTrialLevel.h"
#include "ui/battle/formation/BuZhenHeroInfo.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/formation/BuZhenHeroList.h"
#include "ui/battle/formation/BuZhenSkillList.h"
#include "ui/battle/formation/BuZhenZhanLiComponent.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"
#include "ui/battle/formation/scene/BuZhen3DCell.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using HeroList = std::vector<std::shared_ptr<HeroVo>>;

// Formation index of the advance trial's fight 1. It equals ModeIndex(30), 30 * 20 + 100 = 700,
// and OnSelectJinJieShiLian derives 700 and 701 from the battle type, so these constants and that
// formula must change together.
constexpr int32_t kJinJieTeam1 = 700;
constexpr int32_t kJinJieTeam2 = 701;
// Teams count from 1, and team n is kept as formation 619 + n, so the three teams use 620, 621 and
// 622.
constexpr int32_t kWeiMianTeams = 3;
constexpr const char* kHouTaiStart = "开启后台挑战";
// Suffix of the per-account key under which CheckHuaCuBuff notes that its hint was given.
constexpr const char* kHuaCuBuffMark = "_huacuBuff";

void Log(const std::string& what) { Engine::Debug::LogError("BuZhenPanel: " + what); }

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// The mode formation kept for one battle type: 17 → 440, 23 → 560, 30 → 700.
int32_t ModeIndex(int32_t battleType) { return battleType * 20 + 100; }

// The type is held twice, on the panel and in the formation model. Setting both here keeps them
// equal; without a model only the panel's copy is set.
void RecordType(BuZhenPanel& panel, int32_t type) {
  panel.battleType = type;
  if (BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel)) buZhen->battleType = type;
}

// The advance trial's two fights, as every set-up of it records them.
void RecordJinJie(BuZhenPanel& panel, BuZhenPanel::EnemyRow enemy1, BuZhenPanel::EnemyRow enemy2,
                  FormationStartCallBack callback, bool autoChallenge) {
  // The current enemy, staticBattleEnemyVo, is left alone here: which of the two fights comes
  // first differs per set-up, so each caller picks it afterwards.
  panel.autoChallenge = autoChallenge;
  RecordType(panel, BattleTypeDefine::JINJIESHILIAN);
  panel.staticBattleEnemyVo1 = std::move(enemy1);
  panel.staticBattleEnemyVo2 = std::move(enemy2);
  panel.startBattleCallBack = std::move(callback);
}

// A fight on a mode formation of its own: the save group hidden.
void RecordModeFight(BuZhenPanel& panel, int32_t type, BuZhenPanel::EnemyRow enemy, FormationStartCallBack callback) {
  RecordType(panel, type);
  panel.staticBattleEnemyVo = std::move(enemy);
  panel.startBattleCallBack = std::move(callback);
  ShowObject(panel.groupSave, false);
}

// Callers pass level 0 when their model is missing, so the caption then reads floor 0 instead of
// staying hidden.
void ShowFloor(BuZhenPanel& panel, int32_t level) {
  ShowObject(panel.groupManHuang, true);
  SetText(panel.txtManHuang, "第" + std::to_string(level) + "层");
}

// The enemy to the scene's enemy grid and to the power comparison.
void GiveEnemy(BuZhenPanel& panel, int32_t type, const BuZhenPanel::EnemyRow& enemy,
               const std::shared_ptr<const HeroList>& heroes) {
  // Both views must get the same type, enemy and heroes, or the grid and the power comparison
  // would describe different fights. A null enemy is passed by modes without an enemy row. The
  // scene receives a null hero list as null, while the comparison receives an empty list.
  if (BuZhenScene* scene = panel.buZhenScene.Get()) scene->InitBattle(type, enemy, heroes);
  if (BuZhenZhanLiComponent* zhanLi = panel.buZhenZhanLiComponent.Get())
    zhanLi->Create(type, enemy, heroes ? *heroes : HeroList{});
}

// A background run of the advance trial: both fights, the background flag and the floor caption.
void RecordHouTaiJinJie(BuZhenPanel& panel, BuZhenPanel::EnemyRow enemy1, BuZhenPanel::EnemyRow enemy2,
                        FormationStartCallBack callback, bool autoChallenge) {
  // The callback and rows are moved on, so this helper must not read them again after this call.
  RecordJinJie(panel, std::move(enemy1), std::move(enemy2), std::move(callback), autoChallenge);
  if (BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel)) buZhen->nowBZForHouTai = true;
  WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
  ShowFloor(panel, wuJin2 ? wuJin2->nowLevel : 0);
}

// Advance trial fight 1 or 2 as the current one: its buttons, tab and enemy.
void ShowJinJieFight(BuZhenPanel& panel, int32_t fight, bool selectorShown) {
  // Fight 1 offers the go-on button instead of the start button, because both formations are set
  // before the trial starts; fight 2 is the one that offers start. The enemy handed to the grid
  // and the comparison is the one just stored in staticBattleEnemyVo.
  ShowObject(panel.groupJinJieShiLian, selectorShown);
  if (SelectGroup* tabs = panel.selectGroupJinJieShiLian.Get()) tabs->SetIndex(fight);
  ShowObject(panel.btnJinJieShiLianGoNext, fight == 1);
  ShowObject(panel.btnStart, fight != 1);
  panel.staticBattleEnemyVo = fight == 1 ? panel.staticBattleEnemyVo1 : panel.staticBattleEnemyVo2;
  GiveEnemy(panel, BattleTypeDefine::JINJIESHILIAN, panel.staticBattleEnemyVo, nullptr);
}

// The allied line-up of an enemy template, a copy so a table reload leaves the screen's as it is.
BuZhenPanel::EnemyRow AllyRowFor(const StaticBattleEnemyVo& enemy) {
  // Null means that the enemy has no allies, which is also the answer while the tables are not
  // loaded. InitBattle chooses the formation by this result.
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticBattleAllyPool) return nullptr;
  // The ally table is keyed by the enemy's own template id, so an enemy with template 40 gets
  // allies only if ally row 40 exists.
  const StaticBattleEnemyVo* row = tables->staticBattleAllyPool->GetStaticDataVoById(enemy.tempLateId);
  return row ? std::make_shared<const StaticBattleEnemyVo>(*row) : nullptr;
}

// Heroes placed in a formation: the edited copy when it is that one (it runs ahead of the
// server's echo), else the stored one.
int32_t PlacedIn(BuZhenModel& buZhen, int32_t index) {
  // For example, if the player has just put a fifth hero into formation 621 and the stored one
  // still holds four, the result is 5. Another team, not being edited, is counted from its stored
  // formation, and one never stored counts as 0.
  if (buZhen.nowTempBuZhenVo && buZhen.nowTempBuZhenVo->index == index)
    return static_cast<int32_t>(buZhen.nowTempBuZhenVo->poses.size());
  std::shared_ptr<BuZhenVo> saved = buZhen.GetSavedBuZhenVo(index);
  return saved ? static_cast<int32_t>(saved->poses.size()) : 0;
}

// Without a hero model the count is 0, which makes every team count as complete in
// BtnWeiMianCloseClick, so it asks nothing.
int32_t OwnedHeroes() {
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  return heroes ? static_cast<int32_t>(heroes->heros.size()) : 0;
}

// Strictly between the contest preliminary's schedule points 1 and 2.
bool InWeiMianPreliminary() {
  // A true result also means that the contest model exists; InitWeiMianZhan relies on that when it
  // reads the contest's heroes right after this check.
  WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  DataPool* root = DataPool::instance;
  if (!contest || !root) return false;
  const int64_t now = root->GetServerTime();
  return contest->GetTargetTime(0, 1) < now && now < contest->GetTargetTime(0, 2);
}

// The goal guide's pointer at `button` with its tip at `screenPoint`.
void OpenPointer(Engine::Transform* button, Engine::Vector3 screenPoint, std::string text) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Log("no screen manager to open the guide pointer");
    return;
  }
  // The pointer panel is created asynchronously and the button may be destroyed before it arrives.
  // The reference is therefore checked again in the callback, where a raw pointer could dangle.
  Engine::Ref<Engine::Transform> target(button);
  ui->CreateAsync(PANEL_ID::MuBiaoGuidePanel, [target, screenPoint, text = std::move(text)](Engine::GameObject* go) {
    MuBiaoGuidePanelBase* pointer = go ? go->GetComponent<MuBiaoGuidePanelBase>() : nullptr;
    if (pointer && target) pointer->Create(target.Get(), screenPoint, text);
  });
}

// A point of the UI as the UI camera puts it on the screen; the point itself without a camera.
Engine::Vector3 ScreenPointOf(Engine::Vector3 world) {
  // The fallback returns world coordinates unchanged, so without a camera the tip may sit in the
  // wrong place, but the guide still opens.
  UIManager* ui = UIManager::Instance();
  Engine::Camera* camera = ui ? ui->Camera.Get() : nullptr;
  return camera ? camera->WorldToScreenPoint(world) : world;
}

// The closing tween is played only for an open card, so switching fights or teams with the card
// already closed moves nothing.
void SlideCardClosed(BuZhenPanel& panel) {
  BuZhenHeroInfo* card = panel.buZhenHeroInfo.Get();
  if (card && card->blOpen) card->PlayTween(false);
}

}  // namespace

// Set-up of the ordinary enemy fights. It records the mode, shows the enemy, then picks the
// formation: the mode's own, -2 with allies, or the player's default main one. Init comes last
// because it runs InitModeExtras, which branches on the battle type recorded here.
void BuZhenPanel::InitBattle(int32_t type, EnemyRow enemy, FormationStartCallBack callback, bool autoChallenge_) {
  VEYRUN_HOTFIX(&BuZhenPanel::InitBattle, this, type, enemy, callback, autoChallenge_);
  autoChallenge = autoChallenge_;
  RecordType(*this, type);
  staticBattleEnemyVo = enemy;
  startBattleCallBack = std::move(callback);
  // Without an enemy only the mode, the flag and the callback are recorded. The formation is not
  // loaded, as Init is not reached.
  if (!enemy) return;
  ShowObject(btnStart, true);
  GiveEnemy(*this, type, enemy, nullptr);
  if (type == BattleTypeDefine::FUBEN) {
    if (BuZhenScene* scene = buZhenScene.Get()) scene->PlayAnim();
    CheckHuaCuBuff(*enemy);
  }
  if (type == BattleTypeDefine::WUJIN) {
    // In this mode the continuous-challenge button and the start button replace each other:
    // exactly one of them shows, chosen by the model's lianXu. Without the model it is the start
    // button, on floor 0.
    WuJinModel* wuJin = ModelOf(&ModelSet::wujinModel);
    const bool lianXu = wuJin && wuJin->lianXu;
    ShowObject(btnLianXuTiaoZhan, lianXu);
    ShowObject(btnStart, !lianXu);
    ShowFloor(*this, wuJin ? wuJin->nowLevel : 0);
  }
  BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel);
  // Starting value for fights without allies or a mode formation; formation 1 serves when there is
  // no model to name the default.
  int32_t index = buZhen ? buZhen->defaultMainIndex : 1;
  if (type == BattleTypeDefine::SHENYUAN || type == BattleTypeDefine::WUXIANBOSS ||
      type == BattleTypeDefine::ZHONGJIWUXIANBOSS) {
    // These modes never stand allies beside the player's heroes.
    staticBattleAllyVo = nullptr;
    if (buZhen) buZhen->allyVo = nullptr;
    // Type 17, for instance, edits formation 440, so changes made here leave the player's main
    // formations untouched. The save group is hidden for the same reason: the saved formations do
    // not apply.
    index = ModeIndex(type);
    ShowObject(groupSave, false);
  } else {
    // Looked up anew on each set-up, so allies of a previous enemy cannot remain on the panel.
    staticBattleAllyVo = AllyRowFor(*enemy);
    if (staticBattleAllyVo) {
      // Fights with allies share formation index -2 instead of the default main one. The allies go
      // to the scene before Init loads that formation.
      index = -2;
      if (BuZhenScene* scene = buZhenScene.Get()) scene->InitAlly(staticBattleAllyVo);
      ShowObject(groupSave, false);
    } else {
      // No allies of an earlier screen stay locked in the model.
      if (buZhen) buZhen->allyVo = nullptr;
      ShowObject(groupSave, true);
    }
  }
  if (type == BattleTypeDefine::FUBEN) ShowObject(groupBuff, true);
  Init(index);
}

// Opens one formation by index, without recording an enemy, type or callback. The save group shows
// up to index 100 and hides from 101 on, the range where the mode formations such as 440 or 700
// lie.
void BuZhenPanel::InitSingle(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenPanel::InitSingle, this, index);
  ShowObject(groupSave, index < 101);
  Init(index);
}

// Set-up against another player's line-up. The opponent takes the place of the enemy row, so the
// scene and the power comparison are fed by their own calls instead of GiveEnemy. The player's
// default main formation is edited, as in an ordinary fight.
void BuZhenPanel::InitBattlePVP(int32_t type, std::shared_ptr<PVPRoleVo> opponent, FormationStartCallBack callback) {
  VEYRUN_HOTFIX(&BuZhenPanel::InitBattlePVP, this, type, opponent, callback);
  RecordType(*this, type);
  pvpRoleVo = opponent;
  startBattleCallBack = std::move(callback);
  // Without an opponent there is nothing to compare or fight, so the start button is not shown and
  // no formation is loaded.
  if (!opponent) return;
  ShowObject(btnStart, true);
  if (BuZhenScene* scene = buZhenScene.Get()) scene->InitBattlePVP(type, opponent);
  if (BuZhenZhanLiComponent* zhanLi = buZhenZhanLiComponent.Get()) zhanLi->Create(opponent);
  BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel);
  Init(buZhen ? buZhen->defaultMainIndex : 1);
}

// There is no enemy row or callback to record here. The remaining pieces of the mode, its support
// group and the scene's own set-up, follow from InitModeExtras inside Init, which is why the type
// is recorded first.
void BuZhenPanel::InitBattleXueZhan() {
  VEYRUN_HOTFIX(&BuZhenPanel::InitBattleXueZhan, this);
  RecordType(*this, BattleTypeDefine::XUEZHAN);
  ShowObject(groupSave, false);
  GiveEnemy(*this, BattleTypeDefine::XUEZHAN, nullptr, nullptr);
  Init(BuZhenModel::kXueZhanIndex);
}

// Background run of the endless mode. Unlike InitBattle with the same type, it edits the mode's
// own formation and not the default main one, so the run in the background keeps a separate
// line-up.
void BuZhenPanel::InitHouTaiManHuang(EnemyRow enemy, FormationStartCallBack callback, bool autoChallenge_) {
  VEYRUN_HOTFIX(&BuZhenPanel::InitHouTaiManHuang, this, enemy, callback, autoChallenge_);
  autoChallenge = autoChallenge_;
  RecordType(*this, BattleTypeDefine::WUJIN);
  staticBattleEnemyVo = enemy;
  startBattleCallBack = std::move(callback);
  // Set before Init, so everything Init triggers already sees that the formation is meant for a
  // background run.
  if (BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel)) buZhen->nowBZForHouTai = true;
  ShowObject(groupSave, true);
  WuJinModel* wuJin = ModelOf(&ModelSet::wujinModel);
  if (enemy) {
    ShowObject(btnStart, true);
    ShowObject(btnLianXuTiaoZhan, false);
    SetText(LabelStart, kHouTaiStart);
    // A background run and a continuous challenge exclude each other: the flag is cleared along
    // with hiding its button, or a later InitBattle would bring that button back.
    if (wuJin) wuJin->lianXu = false;
    GiveEnemy(*this, BattleTypeDefine::WUJIN, enemy, nullptr);
  }
  ShowFloor(*this, wuJin ? wuJin->nowLevel : 0);
  Init(ModeIndex(BattleTypeDefine::WUJIN));
}

void BuZhenPanel::InitHouTaiJinJieA(EnemyRow enemy1, EnemyRow enemy2, FormationStartCallBack callback,
                                    bool autoChallenge_) {
  // First of the two background steps: formation 700 with the enemy of fight 1. The two rows are
  // passed on as copies because they are read again below.
  VEYRUN_HOTFIX(&BuZhenPanel::InitHouTaiJinJieA, this, enemy1, enemy2, callback, autoChallenge_);
  RecordHouTaiJinJie(*this, enemy1, enemy2, std::move(callback), autoChallenge_);
  staticBattleEnemyVo = enemy1;
  // With an enemy the screen leads into the trial and the saved formations are hidden; without one
  // it only edits the formation, and the fight's buttons and tabs stay as they are.
  ShowObject(groupSave, !enemy1);
  if (enemy1) ShowJinJieFight(*this, 1, true);
  Init(kJinJieTeam1);
}

void BuZhenPanel::InitHouTaiJinJieB(EnemyRow enemy1, EnemyRow enemy2, FormationStartCallBack callback,
                                    bool autoChallenge_) {
  // Second background step: formation 701 with the enemy of fight 2. The fight tabs are hidden, so
  // the player cannot go back to fight 1 from here, and the start button carries the background
  // caption.
  VEYRUN_HOTFIX(&BuZhenPanel::InitHouTaiJinJieB, this, enemy1, enemy2, callback, autoChallenge_);
  RecordHouTaiJinJie(*this, enemy1, enemy2, std::move(callback), autoChallenge_);
  staticBattleEnemyVo = enemy2;
  ShowObject(groupSave, true);
  if (enemy2) {
    ShowJinJieFight(*this, 2, false);
    // Done after ShowJinJieFight, which has made the start button visible, so that button alone is
    // left to launch the run.
    ShowObject(btnLianXuTiaoZhan, false);
    SetText(LabelStart, kHouTaiStart);
    if (WuJinModel* wuJin = ModelOf(&ModelSet::wujinModel)) wuJin->lianXu = false;
  }
  Init(kJinJieTeam2);
}

void BuZhenPanel::InitJinJieShiLian(EnemyRow enemy1, EnemyRow enemy2, FormationStartCallBack callback,
                                    bool autoChallenge_) {
  VEYRUN_HOTFIX(&BuZhenPanel::InitJinJieShiLian, this, enemy1, enemy2, callback, autoChallenge_);
  RecordJinJie(*this, enemy1, enemy2, std::move(callback), autoChallenge_);
  ShowObject(groupSave, false);
  WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
  // A kept fight-1 win lets fight 2 be fought alone.
  const bool fight1Won = wuJin2 && wuJin2->zhanliTeam1 != 0;
  // The tab, the enemy and the formation must name the same fight. With a kept win they are 2,
  // enemy 2 and 701, otherwise 1, enemy 1 and 700; a missing model counts as no win.
  ShowJinJieFight(*this, fight1Won ? 2 : 1, true);
  Init(fight1Won ? kJinJieTeam2 : kJinJieTeam1);
}

// The trial row decides the race limit of the hero list and the formation, so nothing is recorded
// without it. A missing enemy is allowed: the formation can then be edited but not started.
void BuZhenPanel::InitShenGeShiLian(std::shared_ptr<const StaticShenGeShiLianVo> row, EnemyRow enemy,
                                    FormationStartCallBack callback, bool autoChallenge_) {
  VEYRUN_HOTFIX(&BuZhenPanel::InitShenGeShiLian, this, row, enemy, callback, autoChallenge_);
  if (!row) {
    Log("race trial set-up without its trial row; the screen stays as it is");
    return;
  }
  autoChallenge = autoChallenge_;
  RecordModeFight(*this, BattleTypeDefine::SHENGE_SHILIAN, enemy, std::move(callback));
  // Put on the list before Init, so the list carries the limit by the time the formation is
  // loaded.
  if (BuZhenHeroList* list = buZhenHeroList.Get()) list->limitZhongZu = row->zhongzu;
  if (enemy) GiveEnemy(*this, BattleTypeDefine::SHENGE_SHILIAN, enemy, nullptr);
  // Without an enemy there is no callback, so neither button would hand anything on.
  ShenGeShiLianModel* trial = ModelOf(&ModelSet::shenGeShiLianModel);
  const bool lianXu = trial && trial->lianXu;
  ShowObject(btnLianXuTiaoZhan, enemy && lianXu);
  ShowObject(btnStart, enemy && !lianXu);
  // The floor being fought takes precedence over the row the screen was opened with; the row's
  // level is used only when no fight is reported.
  const StaticShenGeShiLianVo* fought = RaceTrialLevelSeam::Get().NowBattle();
  ShowFloor(*this, fought ? fought->level : row->level);
  // 480 is ModeIndex(19), and each trial type has its own formation above it: type 3 edits 483.
  Init(480 + row->type);
}

// Works like the race trial, with one formation per boss type, but without a continuous challenge.
// It also copes with being called before the scene exists, by hooking RedrawOnceSceneExists to the
// frame.
void BuZhenPanel::InitShenHuaBoss(std::shared_ptr<const StaticShenHuaBossVo> row, EnemyRow enemy,
                                  FormationStartCallBack callback) {
  VEYRUN_HOTFIX(&BuZhenPanel::InitShenHuaBoss, this, row, enemy, callback);
  if (!row) {
    Log("deification boss set-up without its boss row; the screen stays as it is");
    return;
  }
  RecordModeFight(*this, BattleTypeDefine::SHENHUASHILIAN, enemy, std::move(callback));
  if (BuZhenHeroList* list = buZhenHeroList.Get()) list->limitZhongZu = row->zhongzu;
  if (enemy) {
    ShowObject(btnStart, true);
    GiveEnemy(*this, BattleTypeDefine::SHENHUASHILIAN, enemy, nullptr);
  }
  // Boss type 2 edits formation 542. The frame hook below needs this call first, since it later
  // repeats Init with the index held in nowIndex.
  Init(540 + row->type);
  // Called before the scene exists, Init had no grid to draw: draw it once the scene is there.
  if (!buZhenScene)
    if (FrameCenterManager* frames = FrameCenterManager::instance)
      frames->AddListener(this, FrameAction::Make(this, &BuZhenPanel::RedrawOnceSceneExists));
}

// Everything the player can pick comes from the dungeon row, not from the player's own heroes and
// skills. The lists must be filled before Init, because Init calls PlaceXianDingZhaoMuHero, which
// searches the hero list for the fixed hero.
void BuZhenPanel::InitXianDingZhaoMu(std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> row, EnemyRow enemy,
                                     FormationStartCallBack callback) {
  VEYRUN_HOTFIX(&BuZhenPanel::InitXianDingZhaoMu, this, row, enemy, callback);
  if (!row) {
    Log("limited dungeon set-up without its dungeon row; the screen stays as it is");
    return;
  }
  RecordModeFight(*this, BattleTypeDefine::XIANDINGZHAOMU, enemy, std::move(callback));
  // Kept on the panel because PlaceXianDingZhaoMuHero reads the row from there during Init.
  staticXianDingZhaoMuFuBenVo = row;
  // The dungeon lends its own heroes: hero i has unique index i.
  auto heroes = std::make_shared<HeroList>();
  // The index is the position in the row: three hero ids get indices 0, 1 and 2. Placement works
  // with these indices and not with template ids, so two heroes of the same template would stay
  // distinct.
  for (size_t i = 0; i < row->heroId.size(); ++i) {
    auto hero = std::make_shared<HeroVo>();
    hero->InitStaticData(row->heroId[i], static_cast<int32_t>(i), row->level, row->star, row->shenqi, row->shenhua,
                         row->shenge, row->equip, row->equip, row->equip);
    heroes->push_back(std::move(hero));
  }
  // The list gets its own vector, but the hero objects are shared with the one given to the scene,
  // so both show the same instances.
  if (BuZhenHeroList* list = buZhenHeroList.Get()) list->heroList = *heroes;
  if (BuZhenSkillList* skills = buZhenSkillList.Get()) {
    // Cleared first, so that a repeated set-up does not list the skills twice.
    skills->skillList.clear();
    for (int32_t id : row->skillId) {
      SkillMainLevelVo skill;
      skill.templateId = id;
      skill.level = row->skillLevel;
      skill.open = true;
      skills->skillList.push_back(skill);
    }
  }
  if (enemy) {
    ShowObject(btnStart, true);
    GiveEnemy(*this, BattleTypeDefine::XIANDINGZHAOMU, enemy, heroes);
  }
  Init(ModeIndex(BattleTypeDefine::XIANDINGZHAOMU));
}

// Opens one of the contest's three team formations. Here Init runs before the rest, so that during
// the preliminary the contest's heroes are put over what Init has set up.
void BuZhenPanel::InitWeiMianZhan(int32_t team) {
  VEYRUN_HOTFIX(&BuZhenPanel::InitWeiMianZhan, this, team);
  // Team 0 or 4 would turn into formation 619 or 623, outside the contest's range, so it is
  // refused before anything is recorded.
  if (team < 1 || team > kWeiMianTeams) {
    Log("contest team " + std::to_string(team) + " is not 1 to 3; the screen stays as it is");
    return;
  }
  RecordType(*this, BattleTypeDefine::WEIMIANZHANYUXUAN);
  Init(619 + team);
  GiveEnemy(*this, BattleTypeDefine::WEIMIANZHANYUXUAN, nullptr, nullptr);
  ShowObject(groupSave, false);
  ShowObject(groupWeiMianZhan, true);
  weimianzhanNowTeam = team;
  if (SelectGroup* tabs = selectGroupWeiMianZhan.Get()) tabs->SetIndex(team);
  if (!btnCloseBgs.empty())
    if (Engine::GameObject* close = btnCloseBgs.front().Get()) {
      // The click handler can be called after the panel is gone, so it holds a checked reference
      // and not a raw pointer.
      Engine::Ref<BuZhenPanel> self(this);
      BindClick(close, [self](Engine::GameObject* clicked) {
        if (BuZhenPanel* panel = self.Get()) panel->BtnWeiMianCloseClick(clicked);
      });
    }
  // Outside the preliminary the set-up is complete here, and the hero list stays as Init left it.
  if (!InWeiMianPreliminary()) return;
  // During the preliminary the contest's own heroes stand in the teams.
  WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  // The vector is copied, so heroes added to or removed from the model later do not change the
  // lists in use here; the hero objects themselves are shared.
  auto heroes = std::make_shared<HeroList>(contest->heros);
  if (BuZhenHeroList* list = buZhenHeroList.Get()) list->heroList = *heroes;
  if (BuZhenScene* scene = buZhenScene.Get()) {
    // The cells of both grids look up heroes in this one list. It has to be in place before
    // UpdateAllCell redraws them, or they would search a list without the contest's heroes.
    for (auto* cells : {&scene->buZhen3DCells, &scene->enemy3DCells})
      for (const Engine::Ref<BuZhen3DCell>& ref : *cells)
        if (BuZhen3DCell* cell = ref.Get()) {
          cell->battleType = BattleTypeDefine::WEIMIANZHANYUXUAN;
          cell->heroList = heroes;
        }
    if (BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel)) scene->UpdateAllCell(buZhen->nowTempBuZhenVo->poses);
  }
  // Repeats the earlier call, now with the contest's heroes, so the comparison counts the same
  // heroes as the grid.
  GiveEnemy(*this, BattleTypeDefine::WEIMIANZHANYUXUAN, nullptr, heroes);
}

// Tab change between the two fights. Unlike the set-ups it does not call Init: it announces the
// new formation through the save-change event, then closes the unit card, which may show a hero of
// the fight just left.
void BuZhenPanel::OnSelectJinJieShiLian(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnSelectJinJieShiLian, this, index);
  const bool fight1 = index == 1;
  staticBattleEnemyVo = fight1 ? staticBattleEnemyVo1 : staticBattleEnemyVo2;
  ShowObject(btnJinJieShiLianGoNext, fight1);
  ShowObject(btnStart, !fight1);
  // For battle type 30 this gives 700 for fight 1 and 701 for any other tab.
  const int32_t formation = ModeIndex(battleType) + (fight1 ? 0 : 1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenSaveChange, Payload(formation));
  SlideCardClosed(*this);
  GiveEnemy(*this, battleType, staticBattleEnemyVo, nullptr);
}

void BuZhenPanel::OnSelectWeiMianZhanTeam(int32_t team) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnSelectWeiMianZhanTeam, this, team);
  // With battle type 26 and team 2 this is 520 + 99 + 2 = 621, the same formation that
  // InitWeiMianZhan opens as 619 + 2.
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenSaveChange, Payload(battleType * 20 + 99 + team));
  SlideCardClosed(*this);
}

// Before the screen closes, the player is asked about the first team that could still take a hero.
// A team qualifies when it holds fewer than seven and the three teams together hold fewer heroes
// than the player owns.
void BuZhenPanel::BtnWeiMianCloseClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&BuZhenPanel::BtnWeiMianCloseClick, this, button);
  BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel);
  if (!buZhen) {
    Log("no formation model; the contest screen closes without its check");
    ClosePanel(this);
    return;
  }
  int32_t total = 0;
  // The total covers all three teams and must be complete before the loop below, which compares it
  // with the owned heroes for each team.
  for (int32_t n = 1; n <= kWeiMianTeams; ++n) total += PlacedIn(*buZhen, 619 + n);
  const int32_t owned = OwnedHeroes();
  // With 20 heroes owned and teams of 7, 5 and 3, the total is 15: team 1 is full, so team 2 is
  // asked about. With 15 owned nobody is left over, and the screen closes without a question.
  for (int32_t n = 1; n <= kWeiMianTeams; ++n) {
    // Seven heroes fill a team whatever the placement limit.
    if (PlacedIn(*buZhen, 619 + n) > 6 || total >= owned) continue;
    Engine::Ref<BuZhenPanel> self(this);
    ConfirmRequest ask;
    ask.desc = "队伍" + std::to_string(n) + "有伙伴可以上阵，是否前往一键布阵";
    ask.OK = CallBackFunctionWithObject::Named(this, "BuZhenPanel.WeiMianGoFill", [self, n](const Payload&) {
      BuZhenPanel* panel = self.Get();
      if (!panel) return;
      // The current team, the tab and the loaded formation change together, as in InitWeiMianZhan,
      // so the fill button acts on the team the question named.
      panel->weimianzhanNowTeam = n;
      if (SelectGroup* tabs = panel->selectGroupWeiMianZhan.Get()) tabs->SetIndex(n);
      panel->Init(619 + n);
      if (TimeLine* timeLine = TimeLine::GetInstance())
        timeLine->AddTimeEvent(TimeLineCall::Make(panel, &BuZhenPanel::PointAtYiJianShangZhen), 0.1f, {},
                               panel->gameObject());
    });
    ask.Cancel = CallBackFunctionWithObject::Named(this, "BuZhenPanel.WeiMianLeave", [self](const Payload&) {
      if (BuZhenPanel* panel = self.Get()) ClosePanel(panel);
    });
    UIManagerSeam::Get().CreateConfirmPanel(std::move(ask));
    return;
  }
  // Reached only when no team raised the question. The packet is sent during the preliminary only;
  // at other times the screen just closes.
  if (InWeiMianPreliminary()) {
    if (GameMain* main = GameMain::instance.Get()) {
      WeiMianZhanBuZhenPacket packet;
      main->Send(packet);
    } else {
      Log("no entry object; the contest formations are not sent");
    }
  }
  ClosePanel(this);
}

// Takes fallen heroes out of the edited formation, both locally and on the server. Heroes without
// a battle record, or with at least 1 health, stay.
void BuZhenPanel::CheckShenYuanHP() {
  VEYRUN_HOTFIX(&BuZhenPanel::CheckShenYuanHP, this);
  BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel);
  ShenYuanModel* abyss = ModelOf(&ModelSet::shenYuanModel);
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  if (!buZhen || !abyss || !heroes || !buZhen->nowTempBuZhenVo) return;
  std::vector<BuZhenPosVo>& poses = buZhen->nowTempBuZhenVo->poses;
  // Walks from the back because erasing shifts the later entries: with heroes 0 and 2 of three
  // fallen, entry 2 goes first and entry 0 is still found at its place.
  for (size_t i = poses.size(); i-- > 0;) {
    const HeroVo* hero = heroes->GetHeroVoByIndex(poses[i].heroIndex);
    const HeroBattleDataVo* record = hero ? abyss->shenYuanData.GetHeroData(hero->templateId) : nullptr;
    if (!record || record->hp >= 1) continue;
    // Copied before the erase, since the packet below needs the cell and hero of an entry that no
    // longer exists by then.
    const BuZhenPosVo gone = poses[i];
    poses.erase(poses.begin() + static_cast<std::ptrdiff_t>(i));
    buZhen->SendChangePosPacket(BuZhenPacket::XiaZhen, gone.x, gone.y, gone.heroIndex);
  }
}

// One-time hint for enemy templates 81 to 83, pointing at the button that shows the enemy's buffs.
// Any text stored under the account's key counts as already shown.
void BuZhenPanel::CheckHuaCuBuff(const StaticBattleEnemyVo& enemy) {
  VEYRUN_HOTFIX(&BuZhenPanel::CheckHuaCuBuff, this, enemy);
  if (enemy.tempLateId < 81 || enemy.tempLateId > 83) return;
  const std::string key = AccountMarks::Key(kHuaCuBuffMark);
  if (!AccountMarks::ReadText(key).empty()) return;
  // Leaves before the mark is written, so a screen without this button does not use up the hint.
  Engine::GameObject* button = btnBuff2.Get();
  if (!button) return;
  Engine::Transform* at = button->transform();
  // The tip goes 100 units below the button, measured in the parent's space. The parent therefore
  // has to turn the point into a world position before the camera can project it.
  Engine::Vector3 below = at->localPosition();
  below.y -= 100;
  Engine::Transform* parent = at->parent();
  OpenPointer(at, ScreenPointOf(parent ? parent->TransformPoint(below) : below), "查看敌方buff");
  Store::PlayerPrefs::SetString(key, "true");
  Store::PlayerPrefs::Save();
}

void BuZhenPanel::OnWuJinJinJieBattle1Reset(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnWuJinJinJieBattle1Reset, this, payload);
  WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
  if (!wuJin2) return;
  // No notice appears once a start is under way, but the flag is cleared below in either case, so
  // a suppressed notice does not come up later.
  if (wuJin2->team1ResetTip && !doStart) {
    ConfirmRequest notice;
    notice.desc = "队伍一中伙伴战力发生变化，需重新挑战。";
    IUIManager& ui = UIManagerSeam::Get();
    ui.CreateConfirmPanel(std::move(notice));
    // Must follow CreateConfirmPanel, as it reduces the panel just requested to a single button;
    // the notice has nothing to decline.
    ui.SetConfirmOneButton();
  }
  wuJin2->team1ResetTip = false;
  ShowObject(objJinJieTeam1TongGuo, wuJin2->zhanliTeam1 > 0);
}

void BuZhenPanel::InitModeExtras() {
  VEYRUN_HOTFIX(&BuZhenPanel::InitModeExtras, this);
  // May be null when Init runs before the map is loaded; the modes that need the scene then skip
  // that part.
  BuZhenScene* scene = buZhenScene.Get();
  switch (battleType) {
    case BattleTypeDefine::XUEZHAN:
      ShowObject(groupZhuZhan, true);
      if (scene) scene->InitXueZhan(BattleTypeDefine::XUEZHAN);
      break;
    case BattleTypeDefine::SHENYUAN:
      CheckShenYuanHP();
      break;
    case BattleTypeDefine::XIANDINGZHAOMU:
      PlaceXianDingZhaoMuHero();
      break;
    case BattleTypeDefine::WEIMIANZHANYUXUAN:
      if (scene) scene->InitWeiMianZhan(BattleTypeDefine::WEIMIANZHANYUXUAN);
      break;
    default:
      break;
  }
}

// ---- Set-up helpers.

void BuZhenPanel::PlaceXianDingZhaoMuHero() {
  VEYRUN_HOTFIX(&BuZhenPanel::PlaceXianDingZhaoMuHero, this);
  BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel);
  const StaticXianDingZhaoMuFuBenVo* row = staticXianDingZhaoMuFuBenVo.get();
  if (!buZhen || !row || !buZhen->nowTempBuZhenVo) return;
  BuZhenVo& edited = *buZhen->nowTempBuZhenVo;
  // The dungeon decides the formation: whatever was stored goes, locally only.
  edited.poses.clear();
  std::fill(edited.skills.begin(), edited.skills.end(), 0);
  // Copies only as many skills as both sides have: with four slots and six skills the first four
  // are used, with two skills the other slots stay 0.
  const size_t slots = std::min(edited.skills.size(), row->skillId.size());
  for (size_t i = 0; i < slots; ++i) edited.skills[i] = row->skillId[i];
  const BuZhenHeroList* list = buZhenHeroList.Get();
  const HeroVo* fixed = nullptr;
  if (list)
    for (const std::shared_ptr<HeroVo>& hero : list->heroList)
      if (hero && hero->templateId == row->importantHeroId) {
        fixed = hero.get();
        break;
      }
  // The poses are already cleared and the skills set at this point, so a wrong row leaves an empty
  // grid with the dungeon's skills.
  if (!fixed) {
    Log("limited dungeon " + std::to_string(row->id) + ": its fixed hero " + std::to_string(row->importantHeroId) +
        " is not among its heroes; nothing placed");
    return;
  }
  // The row gives the cell as a single number counted along the rows of the grid, so it is checked
  // against the whole grid before being split.
  const int32_t cell = row->importantHeroPos;
  if (cell < 0 || cell >= BuZhenVo::kCells) {
    Log("limited dungeon " + std::to_string(row->id) + ": fixed hero cell " + std::to_string(cell) +
        " is off the grid; nothing placed");
    return;
  }
  // With a width of 3, cell 7 becomes x = 1 and y = 2.
  const int32_t x = cell % edited.width;
  const int32_t y = cell / edited.width;
  // The model and the scene each keep the placement, so the hero is added to both with the same
  // cell and index; without a scene only the model has it.
  buZhen->AddCell(x, y, fixed->index);
  if (BuZhenScene* scene = buZhenScene.Get()) scene->AddCell(x, y, fixed->index);
}

void BuZhenPanel::RedrawOnceSceneExists() {
  VEYRUN_HOTFIX(&BuZhenPanel::RedrawOnceSceneExists, this);
  // Called on each frame until the map has delivered the scene; the hook stays registered
  // meanwhile.
  if (!buZhenScene) return;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(this, FrameAction::Make(this, &BuZhenPanel::RedrawOnceSceneExists));
  // Init again, so the grid is drawn and the model wait re-armed on the scene.
  const int32_t index = nowIndex;
  // The index was saved first because this reset wipes it; Init then gets the same index as if no
  // formation were shown yet.
  nowIndex = -1;
  Init(index);
}

// Runs from the timer that BtnWeiMianCloseClick starts, so the button's place is read after Init
// has switched the team. The payload is not used.
void BuZhenPanel::PointAtYiJianShangZhen(const Payload& param) {
  VEYRUN_HOTFIX(&BuZhenPanel::PointAtYiJianShangZhen, this, param);
  Engine::GameObject* button = btnYiJianShangZhen.Get();
  if (!button) return;
  // position() is already a world point, so no parent conversion is needed here, unlike in
  // CheckHuaCuBuff.
  OpenPointer(button->transform(), ScreenPointOf(button->transform()->position()), "点击一键上阵");
}

}  // namespace Veyrun
