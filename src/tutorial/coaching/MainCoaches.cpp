/*
 * Leads the player after a defeat to main skills, exhibits, the hero codex or ways of levelling
 * the main character, and also guides them back to a main tab or to a daily dungeon. A coach reads
 * the open panels and the current tab anew on each call and returns one step, or an empty one when
 * it has nothing more to show. The main-level coach also keeps state: SetBattleType comes first,
 * CheckGuide raises flags for the routes that apply, and GetNextStep follows the first raised one.
 * Its routes lower the flags when they hand out their last step.
 */
#include "tutorial/coaching/MainCoaches.h"

#include <limits>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "exploration/ui/maps/TanSuoMapListBars.h"
#include "exploration/ui/maps/TanSuoMapListPanel.h"
#include "exploration/world/TanSuo3DScene.h"
#include "features/collections/codex/HuoBanTuJianListPanel.h"
#include "features/collections/codex/HuoBanTuJianPanel.h"
#include "features/collections/codex/HuoBanTuJianProgressPanel.h"
#include "features/collections/exhibits/ChenLiePinListPanel.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenListPanel.h"
#include "features/pve/tower/WuJinGuaJiPanel.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/RankTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "tutorial/coaching/CoachReads.h"
#include "ui/battle/result/BattleFailPanel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/maincharacter/MainCharactorPanel.h"
#include "ui/hero/mainskill/MainSkillCell.h"
#include "ui/hero/mainskill/MainSkillInfoPanel.h"
#include "ui/hero/mainskill/MainSkillPanel.h"
#include "ui/hero/mainskill/MainSkillUpConfirmPanel.h"
#include "ui/hero/mainskill/MainSkillUpPanel.h"
#include "ui/hero/mainskill/MainSkillUpResultPanel.h"
#include "ui/main/homecity/HomeCityPanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {

using namespace CoachReads;

namespace {

// The first entry of a list of controls.
template <class T>
Engine::GameObject* FirstOf(const std::vector<Engine::Ref<T>>& list) {
  // Calling front() on an empty vector is undefined, so an empty list yields null instead.
  return list.empty() ? nullptr : ObjectOf(list.front());
}

// Takes a pointer to member, so the panel lookup and its null test are written once for all the
// buttons. Null comes back when the panel is not open.
Engine::GameObject* DefeatButton(Engine::Ref<Engine::GameObject> BattleFailPanel::*button) {
  BattleFailPanel* defeat = PanelOf<BattleFailPanel>(PANEL_ID::BattleFailPanel);
  return defeat ? (defeat->*button).Get() : nullptr;
}

Engine::GameObject* HomeCityButton(Engine::Ref<Engine::GameObject> HomeCityPanel::*button) {
  HomeCityPanel* city = PanelOf<HomeCityPanel>(PANEL_ID::HomeCityPanel);
  return city ? (city->*button).Get() : nullptr;
}

// Converting a float outside the integer's range is undefined, so the ends are clamped first;
// 9.2e18 lies just below the int64_t maximum of about 9.223e18. NaN is the one value unequal to
// itself and becomes 0. Ordinary values lose their fraction: 12.9 gives 12.
int64_t Truncated(float value) {
  if (!(value == value)) return 0;
  if (value >= 9.2e18f) return std::numeric_limits<int64_t>::max();
  if (value <= -9.2e18f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace

// ---- main skills ----

bool BFGMainSkill::CheckGuide() {
  VEYRUN_HOTFIX(&BFGMainSkill::CheckGuide, this);
  return RedPointManager::Instance().blRoleSkill && SystemOpen(PANEL_ID::MainSkillPanel2);
}

// The panels are tested as a nest: info panel, upgrade panel inside it, result or confirmation
// inside that. Once the red points are gone the steps lead back out by closing the upgrade panel
// and then the info panel, until the skill list offers the next marked skill or ends the coach.
CoachStep BFGMainSkill::GetNextStep() {
  VEYRUN_HOTFIX(&BFGMainSkill::GetNextStep, this);
  if (Open(PANEL_ID::BattleFailPanel)) return At(DefeatButton(&BattleFailPanel::btnMainSkill), "培养技能");
  if (MainTabNow() != kMainCharacter) return TargetOrClose(kMainCharacterTab, "点击技能");
  if (auto* info = PanelOf<MainSkillInfoPanel>(PANEL_ID::MainSkillInfoPanel)) {
    if (auto* up = PanelOf<MainSkillUpPanel>(PANEL_ID::MainSkillUpPanel)) {
      if (auto* result = PanelOf<MainSkillUpResultPanel>(PANEL_ID::MainSkillUpResultPanel))
        return At(result->btnSkip.Get(), "");
      if (auto* confirm = PanelOf<MainSkillUpConfirmPanel>(PANEL_ID::MainSkillUpConfirmPanel)) {
        CoachStep step = At(confirm->btnTuPo.Get(), "点击强化");
        if (step) step->checkEventSkill = true;
        return step;
      }
      // A red point with its button hidden ends the coach here; it does not fall through to the
      // closing steps below.
      if (Shown(up->redpoint.Get())) {
        if (!Shown(up->btnTiSheng.Get())) return std::nullopt;
        return LongPress(up->btnShengJi.Get(), "长按升级");
      }
      if (Open(PANEL_ID::ItemGetMethodPanel)) return At(FirstCloseOf(PANEL_ID::ItemGetMethodPanel), "点击关闭");
      return At(FirstClose(up), "点击关闭");
    }
    if (Shown(info->redpoint.Get())) return At(info->btnLevelUp.Get(), "点击升级");
    return At(FirstClose(info), "点击关闭");
  }
  if (auto* list = PanelOf<MainSkillPanel2>(PANEL_ID::MainSkillPanel2)) {
    EndlessScrollView* rows = list->skillEndlessScrollView.Get();
    if (!rows) return std::nullopt;
    // The first marked cell among the view's bars is taken. When none is marked the skills are
    // done and the coach ends.
    for (const auto& bar : rows->bars) {
      auto* cell = dynamic_cast<MainSkillCell*>(bar.Get());
      if (cell && Shown(cell->redpoint.Get())) return At(cell->gameObject(), "点击技能");
    }
    return std::nullopt;
  }
  if (auto* main = PanelOf<MainCharactorPanel>(PANEL_ID::MainCharactorPanel))
    return At(main->btnSkill.Get(), "点击技能");
  return std::nullopt;
}

// ---- exhibits ----

bool BFGChenLiePin::CheckGuide() {
  VEYRUN_HOTFIX(&BFGChenLiePin::CheckGuide, this);
  return RedPointManager::Instance().blChenLiePin && SystemOpen(PANEL_ID::ChenLiePinListPanel);
}

// Inside the exhibit list the set panel decides: without it the first quick icon is the target,
// with it the set's own notice is followed until it clears, and then the panels are closed again.
CoachStep BFGChenLiePin::GetNextStep() {
  VEYRUN_HOTFIX(&BFGChenLiePin::GetNextStep, this);
  if (Open(PANEL_ID::BattleFailPanel)) return At(DefeatButton(&BattleFailPanel::btnChenLiePin), "培养陈列品");
  if (MainTabNow() != kHomeCity) return TargetOrClose(kHomeCityTab, "前往陈列馆");
  if (auto* list = PanelOf<ChenLiePinListPanel>(PANEL_ID::ChenLiePinListPanel)) {
    auto* set = PanelOf<ChenLiePinTaoZhuangPanel>(PANEL_ID::ChenLiePinTaoZhuangPanel);
    if (!set) {
      Engine::GameObject* icon = FirstOf(list->quickIcons);
      if (!Shown(icon)) return std::nullopt;
      return At(icon, "点击陈列品");
    }
    // The set's notice is asked about before the activation panel, so that panel gets its closing
    // step only once the notice is gone.
    if (set->chenLiePinTaoZhuangData && set->chenLiePinTaoZhuangData->tip) {
      CoachStep step = At(set->btnYiJian.Get(), "点击一键升星");
      if (step) step->checkEventChenLiePin = true;
      return step;
    }
    if (Open(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel))
      return At(FirstCloseOf(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel), "");
    return At(FirstCloseOf(PANEL_ID::ChenLiePinTaoZhuangPanel), "点击关闭");
  }
  // The exhibit list is not open here, so whatever else lies on top is closed before the building
  // in the home city is pointed at.
  if (TopPanel()) return CloseStep();
  return WithDelay(At(HomeCityButton(&HomeCityPanel::btnChenLieGuan), "前往陈列馆"), kLongDelay);
}

// ---- hero codex ----

bool BFGTuJian::CheckGuide() {
  VEYRUN_HOTFIX(&BFGTuJian::CheckGuide, this);
  return RedPointManager::Instance().blTuJianHero && SystemOpen(PANEL_ID::ZhaoMuPanel);
}

CoachStep BFGTuJian::GetNextStep() {
  VEYRUN_HOTFIX(&BFGTuJian::GetNextStep, this);
  if (Open(PANEL_ID::BattleFailPanel)) return At(DefeatButton(&BattleFailPanel::btnTuJian), "前往图鉴馆");
  if (MainTabNow() != kHomeCity) return TargetOrClose(kHomeCityTab, "前往图鉴馆");
  // The first quick-guide button of a screen, when its group is shown.
  auto quickGuide = [](const auto& screen) -> CoachStep {
    // The list panel and the progress panel have these members under the same names, so one
    // generic lambda serves both. The return type is spelled out because the two returns have
    // different types, which could not be deduced together.
    if (!Shown(screen.groupQuickGuide.Get())) return std::nullopt;
    return At(FirstOf(screen.btnQuickGuide), "选择伙伴");
  };
  if (auto* list = PanelOf<HuoBanTuJianListPanel>(PANEL_ID::HuoBanTuJianListPanel)) {
    auto* codex = PanelOf<HuoBanTuJianPanel>(PANEL_ID::HuoBanTuJianPanel);
    if (!codex) return quickGuide(*list);
    auto* progress = PanelOf<HuoBanTuJianProgressPanel>(PANEL_ID::HuoBanTuJianProgressPanel);
    // With the codex open, the collection progress panel comes next, as both the reward and the
    // second quick guide are found there.
    if (!progress) return At(codex->btnShouJiDu.Get(), "点击收集度");
    // A waiting reward is claimed before any hero is suggested; the quick guide follows once the
    // red point is gone.
    if (Shown(progress->redpoint.Get())) {
      CoachStep step = At(progress->btnLingQu.Get(), "点击领取");
      if (step) step->checkEventTuJianGuan = true;
      return step;
    }
    return quickGuide(*progress);
  }
  if (TopPanel()) return CloseStep();
  return WithDelay(At(HomeCityButton(&HomeCityPanel::btnTuJianGuan), "前往图鉴馆"), kLongDelay);
}

// ---- main character's level ----

int64_t BFGMainLevel::IdleSeconds(int64_t serverMs, int64_t lastGuaJiTime) {
  VEYRUN_HOTFIX(&BFGMainLevel::IdleSeconds, serverMs, lastGuaJiTime);
  // A clock behind the last claim counts as no idle time; far-apart values cannot overflow.
  if (serverMs <= lastGuaJiTime) return 0;
  // The subtraction is done unsigned because the signed difference of two distant values could
  // overflow. After the division the result always fits int64_t again. Part seconds are dropped:
  // 10500 and 4000 differ by 6500 ms, which gives 6.
  const uint64_t elapsed = static_cast<uint64_t>(serverMs) - static_cast<uint64_t>(lastGuaJiTime);
  return static_cast<int64_t>(elapsed / 1000);
}

// Null covers a missing manager, a missing scene and a scene of another type, since dynamic_cast
// passes null through.
TanSuo3DScene* BFGMainLevel::ExplorationScene() {
  VEYRUN_HOTFIX(&BFGMainLevel::ExplorationScene);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  return scenes ? dynamic_cast<TanSuo3DScene*>(scenes->Get3DScene(Scenes::TanSuo3DScene)) : nullptr;
}

// Must be called before CheckGuide, which reads the type to decide whether the map route is
// considered.
void BFGMainLevel::SetBattleType(int32_t type) {
  VEYRUN_HOTFIX(&BFGMainLevel::SetBattleType, this, type);
  battleType = type;
}

// Always returns true, because the tower challenge stays as the last resort whatever else fails.
// It only raises flags, and lowering them is left to Clear.
bool BFGMainLevel::CheckGuide() {
  VEYRUN_HOTFIX(&BFGMainLevel::CheckGuide, this);
  if (battleType != kFuBen) {
    // Without the exploration scene no map is known to have enemies left.
    if (TanSuo3DScene* scene = ExplorationScene()) {
      // The result serves as a map id as well as an answer: 12 sets mapId to 12 and raises
      // checkMap, while anything below 1 means no map and leaves both untouched.
      const int32_t remain = scene->GetRemainEnemyMap();
      if (remain >= 1) {
        mapId = remain;
        checkMap = true;
      }
    }
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticSystemOpenVo* towerOpen = tables && tables->staticSystemOpenPool
                                            ? tables->staticSystemOpenPool->GetStaticDataVoByPanel(PANEL_ID::WuJinPanel)
                                            : nullptr;
  const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // A non-null towerOpen also proves that tables is non-null, which is why tables is used below
  // without another test. The rank record must exist too, as its exp is the amount to reach.
  if (towerOpen && towerOpen->CheckOpen(false) && tower && tower->nowLevel >= kIdleFloor && role && role->weijie) {
    const StaticWuJinVo* floor =
        tables->staticWuJinPool ? tables->staticWuJinPool->GetStaticDataVo(tower->nowLevel) : nullptr;
    if (floor && DataPool::instance) {
      const int64_t elapsed = IdleSeconds(DataPool::instance->GetServerTime(), tower->lastGuaJiTime);
      // Stored idle experience plus the floor's rate times the idle seconds. With 120.5 stored, a
      // rate of 2 and 90 seconds this is 300.5, cut to 300.
      const int64_t idle = Truncated(tower->guajiExp + floor->guajiExp * static_cast<float>(elapsed));
      // The claim is coached only if it is enough for the next rank: 700 held plus 300 idle meets
      // a need of 1000, while 699 held would not.
      if (role->jingyan + idle >= role->weijie->exp) checkBox = true;
    } else if (!floor) {
      Engine::Debug::LogWarning("BFGMainLevel: no tower row for floor " + std::to_string(tower->nowLevel) +
                                "; the idle rewards are not coached");
    }
  }
  checkManHuang = true;
  return true;
}

// Lowers all the flags together, so finishing one route also drops the others and the next call
// ends the coach. mapId keeps its value, but MapStep reads it only after checkMap has been raised.
void BFGMainLevel::Clear() {
  VEYRUN_HOTFIX(&BFGMainLevel::Clear, this);
  checkBox = checkMap = checkManHuang = false;
}

CoachStep BFGMainLevel::GetNextStep() {
  VEYRUN_HOTFIX(&BFGMainLevel::GetNextStep, this);
  if (Open(PANEL_ID::BattleFailPanel)) return At(DefeatButton(&BattleFailPanel::btnMainLevel), "升级主角");
  // Fixed priority: claiming idle rewards, then the map with enemies left, then the tower. Even
  // with several flags raised only the first route is followed.
  if (checkBox) return ClaimStep();
  if (checkMap) return MapStep();
  if (checkManHuang) return TowerStep();
  return std::nullopt;
}

// The rewards can be reached from the home city through the tower or straight from the exploration
// screen, so both tabs are accepted; from any other tab the player is sent to exploration.
CoachStep BFGMainLevel::ClaimStep() {
  VEYRUN_HOTFIX(&BFGMainLevel::ClaimStep, this);
  const int32_t tab = MainTabNow();
  if (tab != kHomeCity && tab != kExploration) return TargetOrClose(kExplorationTab, "领取挂机奖励");
  // The tower and claim panels are part of this route and stay open; any other panel on top is
  // closed first.
  const BasePanel* top = TopPanel();
  if (top && top->intPanelId != PANEL_ID::WuJinPanel && top->intPanelId != PANEL_ID::WuJinGuaJiPanel)
    return CloseStep();
  if (auto* claim = PanelOf<WuJinGuaJiPanel>(PANEL_ID::WuJinGuaJiPanel)) {
    CoachStep step = At(claim->btnLingQu.Get(), "领取挂机奖励");
    if (step) step->checkEventRoleInfo = true;
    // This is the route's last step, so the flags go down as it is handed out, without waiting for
    // the claim to succeed.
    Clear();
    return step;
  }
  if (auto* tower = PanelOf<WuJinPanel2>(PANEL_ID::WuJinPanel)) return At(tower->btnGuaJi.Get(), "领取挂机奖励");
  if (tab == kHomeCity) return WithDelay(At(HomeCityButton(&HomeCityPanel::btnWuJin), "前往蛮荒试炼"), kLongDelay);
  if (auto* exploration = PanelOf<TanSuoPanel2>(PANEL_ID::TanSuoPanel2))
    return At(exploration->btnGuaJi.Get(), "领取挂机奖励");
  return AtTarget(kExplorationTab, "前往探索");
}

CoachStep BFGMainLevel::MapStep() {
  VEYRUN_HOTFIX(&BFGMainLevel::MapStep, this);
  if (MainTabNow() != kExploration) return TargetOrClose(kExplorationTab, "前往探索");
  const BasePanel* top = TopPanel();
  if (top && top->intPanelId != PANEL_ID::TanSuoMapListPanel) return CloseStep();
  const TanSuoModel* maps = ModelOf(&ModelSet::tanSuoModel);
  // The player has arrived on the wanted map. The last step carries a special id instead of a
  // control, and the flags are cleared with it.
  if (maps && maps->nowMapId == mapId) {
    Clear();
    return BattleFailGuideInfo(kGoWeakestEnemy, "");
  }
  auto* exploration = PanelOf<TanSuoPanel2>(PANEL_ID::TanSuoPanel2);
  if (!exploration) return std::nullopt;
  auto* list = PanelOf<TanSuoMapListPanel>(PANEL_ID::TanSuoMapListPanel);
  if (!list) return At(exploration->btnMap.Get(), "选择地图");
  // Once the teleport button is shown it takes precedence, and the rows are no longer searched.
  if (Shown(list->btnChuanSong.Get())) return At(list->btnChuanSong.Get(), "点击传送");
  if (EndlessScrollView* rows = list->scrollView.Get()) {
    for (const auto& bar : rows->bars) {
      auto* row = dynamic_cast<TanSuoMapListBar*>(bar.Get());
      if (row && row->staticTanSuoMapVo && row->staticTanSuoMapVo->id == mapId)
        return At(row->gameObject(), "选择地图");
    }
  }
  // The wanted map is not among the view's bars, so there is nothing to point at and the coach
  // ends.
  return std::nullopt;
}

CoachStep BFGMainLevel::TowerStep() {
  VEYRUN_HOTFIX(&BFGMainLevel::TowerStep, this);
  if (MainTabNow() != kHomeCity) return TargetOrClose(kHomeCityTab, "挑战蛮荒试炼");
  const BasePanel* top = TopPanel();
  // With no panel open the tower's building is the target. An open tower panel leads to the
  // challenge button as the last step, and any other panel is closed.
  if (!top) return WithDelay(At(HomeCityButton(&HomeCityPanel::btnWuJin), "前往蛮荒试炼"), kLongDelay);
  if (top->intPanelId == PANEL_ID::WuJinPanel) {
    Clear();
    // The id alone does not prove the type, so the cast may give null; the step is then empty and
    // the coach ends.
    const auto* tower = dynamic_cast<const WuJinPanel2*>(top);
    const WuJinCell* cell = tower ? tower->wujinCell.Get() : nullptr;
    return cell ? At(cell->btnChallenge.Get(), "挑战蛮荒试炼") : std::nullopt;
  }
  return CloseStep();
}

// ---- back to a main tab ----

CoachStep BFGMainMenu::GetNextStep() {
  VEYRUN_HOTFIX(&BFGMainMenu::GetNextStep, this);
  // Being on the wanted tab ends the coach. Otherwise open panels are closed first, and only
  // exploration and the home city have a tab step; any other index ends with an empty one.
  if (MainTabNow() == index) return std::nullopt;
  if (TopPanel()) return CloseStep();
  if (index == kExploration) return AtTarget(kExplorationTab, "前往探索");
  if (index == kHomeCity) return AtTarget(kHomeCityTab, "前往主城");
  return std::nullopt;
}

// ---- to a daily dungeon ----

CoachStep BFGFuBen::GetNextStep() {
  VEYRUN_HOTFIX(&BFGFuBen::GetNextStep, this);
  if (MainTabNow() != kHomeCity) return TargetOrClose(kHomeCityTab, "前往每日副本");
  if (auto* list = PanelOf<EverydayFuBenListPanel>(PANEL_ID::EverydayFuBenListPanel)) {
    // The dungeon's entry panel is the goal, so the coach ends once it is open.
    if (Open(PANEL_ID::EverydayFuBenEnterPanel)) return std::nullopt;
    const EndlessScrollView* rows = list->scrollView.Get();
    if (!rows) return std::nullopt;
    for (const auto& bar : rows->bars) {
      // Rows are matched by dungeon type, and bars of another class are skipped. Without a match
      // the coach ends.
      auto* row = dynamic_cast<EverydayFuBenListBar*>(bar.Get());
      if (row && row->type == fubenType) return At(row->gameObject(), "前往每日副本");
    }
    return std::nullopt;
  }
  // With no dungeon type set the coach goes no further than the home city tab. The test stands
  // before the closing step, so open panels are left alone in that case.
  if (fubenType == 0) return std::nullopt;
  if (TopPanel()) return CloseStep();
  return WithDelay(At(HomeCityButton(&HomeCityPanel::btnFuBen), "进入副本"), kLongDelay);
}

}  // namespace Veyrun
