/*
 * Drives one battle frame by frame: it owns the fighter lists, the two main actors, the frame
 * counters and the random seed. Init binds the control, InitInBattleBefore clears the previous
 * battle, the Add...WhenBefore methods fill the sides and MakeBattleStart sets it working; from
 * then on UpdateOnFrame advances it. Fighters who join during the fight pass through
 * waitActiveList and enter activeList in one place, where the acting order is sorted. The main
 * actors are held apart from that list, so lookups and per-frame work treat them separately.
 */
#include "battle/core/BattleCenter.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/KuiLeiVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/IBattleFxCenter.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/GlobalDefine.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/collections/ExhibitTables.h"

namespace Veyrun {
namespace {

// Duty code of assassins, which leap at the start and when they join.
constexpr int32_t kTuXi = 3;
// Frames between two anger ticks of the main players.
constexpr int64_t kAngerTickFrames = 30;

}  // namespace

// Must come before InitInBattleBefore, which already reaches the skill units and the model through
// battleControl.
void BattleCenter::Init(BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleCenter::Init, this, batControl);
  battleControl = batControl;
  camp1LoseNuQiPointRem.fill(0);
  camp2LoseNuQiPointRem.fill(0);
}

void BattleCenter::InitInBattleBefore(bool ifpvp, const std::vector<int32_t>* useFrames,
                                      const std::vector<int32_t>* useSkis) {
  VEYRUN_HOTFIX(&BattleCenter::InitInBattleBefore, this, ifpvp, useFrames, useSkis);
  battleControl->battleSkiUnitCenter->WhenBattleStart();
  activeList.clear();
  waitActiveList.clear();
  remberDeadActor.clear();
  zhuJueNuQiShuaXinTim = 0;
  campActor1.reset();
  campActor2.reset();
  // Stays false until MakeBattleStart, so an UpdateOnFrame that arrives during the set-up does
  // nothing.
  ifWorking = false;
  ifAddNewInThisFm = false;
  ifPVP = ifpvp;
  tempJumpBol = false;
  nowShengFuState = 0;
  nowFrame = 0;
  surplusFrame = kFrameLimit;
  // Summons take their index by incrementing this first, so the first one of a battle gets 101.
  tongYong_Index = 100;
  allDeadActorNum = 0;
  ifShouDongSkiVideo = false;
  ifPveAndHandState = !ifpvp && !battleControl->battleModel->ifVideo;
  remUseSkiFrames.clear();
  remUseSkis.clear();
  if (useFrames) {
    // A record with fewer slots than frames is malformed: only the pairs in both are taken.
    const size_t pairs = useSkis ? std::min(useFrames->size(), useSkis->size()) : 0;
    for (size_t k = 0; k < pairs; ++k) {
      remUseSkiFrames.push_back((*useFrames)[k]);
      remUseSkis.push_back((*useSkis)[k]);
    }
    // Set for a non-null useFrames even when it holds no pairs: OnFrameMainActor then replays the
    // record and ignores both automatic and manual skill use.
    ifShouDongSkiVideo = true;
  }
}

// Goes straight into activeList without raising ifAddNewInThisFm; the acting order is settled
// later by the sort in MakeBattleStart.
void BattleCenter::AddBaseActiveWhenBefore(std::shared_ptr<BaseActive> baseActive) {
  VEYRUN_HOTFIX(&BattleCenter::AddBaseActiveWhenBefore, this, baseActive);
  activeList.push_back(std::move(baseActive));
}

// The main actor goes into its camp's slot, not into activeList: initCamp 1 selects campActor1 and
// any other value campActor2. A caller may supply a ready-made actor; either way Create binds it
// to the role here.
void BattleCenter::AddZhuJueWhenBefore(std::shared_ptr<BattleRoleVo> roleVo, int32_t zhujueNuQi,
                                       std::shared_ptr<BaseActive> mainActor) {
  VEYRUN_HOTFIX(&BattleCenter::AddZhuJueWhenBefore, this, roleVo, zhujueNuQi, mainActor);
  if (!mainActor) mainActor = std::make_shared<BaseActive>();
  (roleVo->initCamp == 1 ? campActor1 : campActor2) = mainActor;
  mainActor->Create(roleVo, battleControl);
  // Written after Create so that the given anger is the value that stands; zero or less leaves the
  // role's own.
  if (zhujueNuQi > 0) roleVo->nuqi = zhujueNuQi;
}

void BattleCenter::MakeBattleStart(int32_t suiJiShu) {
  VEYRUN_HOTFIX(&BattleCenter::MakeBattleStart, this, suiJiShu);
  // Raised even when nobody is waiting, because AddActorFromWaittoList returns at once without it
  // and the starting fighters would stay in the order they were added.
  ifAddNewInThisFm = true;
  ifWorking = true;
  battleControl->battleSkiUnitCenter->AddGuangHuanWhenBattleStart(activeList, campActor1.get(), campActor2.get());
  AddActorFromWaittoList();
  // Each fighter is listed there once at most; the room is made here, not in the frames.
  remberDeadActor.reserve(activeList.size());
  allDeadActorNum = 0;
  remberAtFirstRamNumber = suiJiShu;
  // The sequence restarts from this single number, dropping whatever the seed held from an earlier
  // battle; remberAtFirstRamNumber keeps the starting number separately.
  seed.assign(1, static_cast<double>(suiJiShu));
  // Taken after the sort above, so the model receives the fighters in acting order.
  battleControl->battleModel->SaveAllActorInfoAtBattleStart(activeList, campActor1.get(), campActor2.get());
  ZhanDouKaiShiPanDuanShengFu();
}

// The order of steps is part of the rules. Skill units advance before the fighters, the fighters
// before the main actors, and newcomers join after all of them, so a fighter summoned during this
// frame first acts in the next one. The result is checked once everyone has moved.
void BattleCenter::UpdateOnFrame() {
  VEYRUN_HOTFIX(&BattleCenter::UpdateOnFrame, this);
  if (!ifWorking) return;
  nowFrame += 1;
  surplusFrame -= 1;
  TuJiStartAtGameFirst();
  battleControl->battleSkiUnitCenter->UpdateFrameScene(nowFrame);
  // The list may grow while it is walked; its length is read at every step.
  for (size_t index = 0; index < activeList.size(); ++index) {
    // A fighter stays alive for the call even if the list moves under it.
    std::shared_ptr<BaseActive> actor = activeList[index];
    actor->UpdateFrameLogic(nowFrame);
  }
  OnFrameMainActor();
  AddActorFromWaittoList();
  BattleEndResult(nowShengFuState);
  // The time limit counts only if BattleEndResult has not already stopped the battle. As
  // surplusFrame starts at kFrameLimit and loses one per frame, it reaches 0 in frame number
  // kFrameLimit.
  if (ifWorking && surplusFrame < 1) ShiJianJieShuPanDuanShengFu();
}

// Folds the two halves of the field onto one scale, where a larger value is nearer the middle: y =
// 1 gives 1 and y = 3 gives 3, while y = 4 gives 3 and y = 6 gives 1.
int32_t BattleCenter::RowDepth(float y) {
  const int32_t d = BattleMath::ToInt32(y);
  return d <= 3 ? d : 7 - d;
}

// Runs its body once per battle, in the first frame, guarded by tempJumpBol. The recorded anger
// losses are taken before the leaps, so a leap already sees the reduced anger.
void BattleCenter::TuJiStartAtGameFirst() {
  VEYRUN_HOTFIX(&BattleCenter::TuJiStartAtGameFirst, this);
  if (tempJumpBol) return;
  tempJumpBol = true;
  TakeAtbNuQiPointCampJiLuKouChu();
  std::vector<BaseActive*> leapers;
  for (const auto& actor : activeList) {
    if (actor->battleRoleVo->ActorDuty != kTuXi) continue;
    actor->stateVo->tempJumpDesY = RowDepth(actor->battleRoleVo->initPosV2->y);
    leapers.push_back(actor.get());
  }
  // The rules' own exchange sort: back rows first, then the faster.
  const size_t n = leapers.size();
  // Replacing this with a library sort could change the order of full ties, and with it the order
  // of the leaps. With (depth, speed) A(2, 50), B(0, 10), C(0, 30), the swaps give B A C, then C A
  // B, then C B A.
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      const int32_t di = leapers[i]->stateVo->tempJumpDesY;
      const int32_t dj = leapers[j]->stateVo->tempJumpDesY;
      if (dj < di || (dj == di && leapers[j]->battleRoleVo->xianShouSpeed > leapers[i]->battleRoleVo->xianShouSpeed)) {
        std::swap(leapers[i], leapers[j]);
      }
    }
  }
  for (BaseActive* actor : leapers) actor->MakeStartTuJi(nowFrame, true);
}

// Does nothing unless a join was announced, so the acting order is recomputed only then: a change
// of speed or position during the fight does not reorder the list until the next newcomer arrives.
void BattleCenter::AddActorFromWaittoList() {
  VEYRUN_HOTFIX(&BattleCenter::AddActorFromWaittoList, this);
  if (!ifAddNewInThisFm) return;
  ifAddNewInThisFm = false;
  for (auto& actor : waitActiveList) {
    // A waiting assassin leaps before the depths are computed below, so the sort uses the position
    // it has after that call.
    if (actor->battleRoleVo->ActorDuty == kTuXi) actor->MakeStartTuJi(nowFrame, false);
    activeList.push_back(actor);
  }
  waitActiveList.clear();
  for (const auto& actor : activeList) actor->stateVo->tempJumpDesY = RowDepth(actor->stateVo->nowPos->y);
  // The rules' own exchange sort: faster first; at equal initiative the front rows first.
  const size_t n = activeList.size();
  // UpdateOnFrame walks the list in this order, so it decides who acts first in a frame, and a
  // different treatment of ties would change battle results. With (speed, depth) (30, 3), (50, 1),
  // (50, 2) the outcome is (50, 2), (50, 1), (30, 3).
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      const double si = activeList[i]->battleRoleVo->xianShouSpeed;
      const double sj = activeList[j]->battleRoleVo->xianShouSpeed;
      if (sj > si || (sj == si && activeList[j]->stateVo->tempJumpDesY > activeList[i]->stateVo->tempJumpDesY)) {
        std::swap(activeList[i], activeList[j]);
      }
    }
  }
}

// The flag must be raised together with the push, or the fighter would wait until some other join
// raises it.
void BattleCenter::AddWaitingActor(std::shared_ptr<BaseActive> actor) {
  VEYRUN_HOTFIX(&BattleCenter::AddWaitingActor, this, actor);
  ifAddNewInThisFm = true;
  waitActiveList.push_back(std::move(actor));
}

// Builds a summon's role from its table row and its summoner, then queues the fighter for the end
// of the frame. The returned pointer does not own the fighter: waitActiveList holds it, and later
// activeList. Until the move, GetBatActiveByIndex and HeldOf do not find it.
BaseActive* BattleCenter::AddZhaoHuanWuActor(const StaticZhaoHuanVo& zhw, int32_t zh_x, int32_t zh_y, int32_t zh_camp,
                                             const BattleRoleVo& battleRoleVo, const std::vector<AttributeVo>& atbs,
                                             const KuiLeiVo* kuiLeiVo) {
  VEYRUN_HOTFIX(&BattleCenter::AddZhaoHuanWuActor, this, zhw, zh_x, zh_y, zh_camp, battleRoleVo, atbs, kuiLeiVo);
  tongYong_Index += 1;
  auto vo = std::make_shared<BattleRoleVo>();
  vo->InitZhaoHuanWu(zhw, zh_x, zh_y, zh_camp, tongYong_Index, battleRoleVo, atbs, kuiLeiVo);
  // Keeps the summon out of the anger deduction in TakeAtbNuQiPointCampJiLuKouChu, which handles
  // formation heroes only.
  vo->ifBuZhenHero = false;
  vo->heroLv = battleRoleVo.heroLv;
  vo->nianYaLv = battleRoleVo.nianYaLv;
  vo->nianYaXiShu = battleRoleVo.nianYaXiShu;
  vo->ifCanMove = zhw.ifCouldMove;
  // The summoner's passives that act through its summons, sharing their parameter lists.
  for (const auto& passive : battleRoleVo.beiDongEfts) {
    if (!passive) continue;
    switch (passive->beiDongType) {
      case 1156:
      case 1157:
      case 1158:
      case 1159:
      case 1161:
      case 1163:
      case 1164: {
        // A new BeiDongVo for each summon, so the summon's list does not hold the summoner's own
        // object.
        auto copy = std::make_shared<BeiDongVo>(passive->beiDongType, passive->skiParms);
        copy->fromSkiVo = passive->fromSkiVo;
        vo->beiDongEfts.push_back(std::move(copy));
        break;
      }
      default: break;
    }
  }
  ifAddNewInThisFm = true;
  std::shared_ptr<BaseActive> actor;
  // The effects centre may supply the actor itself; Create is called here only for the plain
  // BaseActive made when there is no centre or it returns nothing.
  if (IBattleFxCenter* fx = battleControl ? battleControl->fxCenter() : nullptr)
    actor = fx->GetNormalActiveByBattleRoleVo(vo);
  if (!actor) {
    actor = std::make_shared<BaseActive>();
    actor->Create(vo, battleControl);
  }
  waitActiveList.push_back(actor);
  return actor.get();
}

void BattleCenter::OnFrameMainActor() {
  VEYRUN_HOTFIX(&BattleCenter::OnFrameMainActor, this);
  const int64_t t = zhuJueNuQiShuaXinTim;
  const bool tick = t <= nowFrame;
  if (tick) {
    // Counted on from the previous due frame, not from nowFrame. The timer starts at 0 and the
    // first frame is 1, so the ticks fall on frames 1, 30, 60, 90 and so on.
    zhuJueNuQiShuaXinTim = t + kAngerTickFrames;
    if (campActor1) campActor1->AddMainNuQi();
    if (campActor2) campActor2->AddMainNuQi();
  }
  // A replay takes its skill uses from the record alone; letting automatic or manual use run as
  // well would make the fight depart from it.
  if (ifShouDongSkiVideo) {
    ReplayRecordedUses();
  } else {
    // Automatic use is considered only on tick frames, after the anger of that tick has been
    // added.
    if (tick && battleControl->battleModel->ziDongZhanDou) {
      if (campActor1) campActor1->UpdateMainPlayerOnFm(nowFrame);
      if (campActor2) campActor2->UpdateMainPlayerOnFm(nowFrame);
    }
    if (ifPveAndHandState) {
      // -1 means that no slot is waiting. The request is cleared after one attempt without looking
      // at its outcome, so a skill that could not be used is not retried in the next frame.
      if (campActor1 && campA_WaitUse_Index != -1) {
        const int32_t slot = campA_WaitUse_Index;
        campActor1->MainPlayerUseSki(slot);
        campA_WaitUse_Index = -1;
      }
      if (campActor2 && campB_WaitUse_Index != -1) {
        const int32_t slot = campB_WaitUse_Index;
        campActor2->MainPlayerUseSki(slot);
        campB_WaitUse_Index = -1;
      }
    }
  }
  if (battleControl->battleModel->ifHavePfb)
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleUpdateBattleUI);
}

void BattleCenter::TakeAtbNuQiPointCampJiLuKouChu() {
  VEYRUN_HOTFIX(&BattleCenter::TakeAtbNuQiPointCampJiLuKouChu, this);
  for (const auto& actor : activeList) {
    const BattleRoleVo& vo = *actor->battleRoleVo;
    // The range test on zhongzu also guards the array index below.
    if (vo.ifPlayer || !vo.ifBuZhenHero || vo.zhongzu > 3 || vo.zhongzu < 0) continue;
    const auto& record = vo.now_camp == 1 ? camp1LoseNuQiPointRem : camp2LoseNuQiPointRem;
    actor->LoseNuQi(record[static_cast<size_t>(vo.zhongzu)]);
  }
}

// Keeps the largest loss for each camp and zhongZu, not the sum: 20, then 50, then 30 leaves 50.
// Entries start at 0, so a negative change is never stored.
void BattleCenter::CreatTheCampNuQiPointRem(int32_t toCamp, int32_t zhongZu, int32_t chgNuQi) {
  VEYRUN_HOTFIX(&BattleCenter::CreatTheCampNuQiPointRem, this, toCamp, zhongZu, chgNuQi);
  if (zhongZu < 0 || zhongZu > 3 || chgNuQi == 0) return;
  auto& record = toCamp == 1 ? camp1LoseNuQiPointRem : camp2LoseNuQiPointRem;
  int32_t& entry = record[static_cast<size_t>(zhongZu)];
  if (chgNuQi > entry) entry = chgNuQi;
}

// Unlike GetBatActiveByIndex, this does not ask for hp above 0.
BaseActive* BattleCenter::GetZhuJueActiveByIndex(int32_t indexId) const {
  VEYRUN_HOTFIX(&BattleCenter::GetZhuJueActiveByIndex, this, indexId);
  if (campActor1 && campActor1->battleRoleVo->index == indexId) return campActor1.get();
  if (campActor2 && campActor2->battleRoleVo->index == indexId) return campActor2.get();
  return nullptr;
}

// Turns a raw pointer into one that can tell when the fighter is gone. It compares addresses
// without dereferencing the argument, and gives an empty result for a fighter not in activeList,
// such as one still waiting.
std::weak_ptr<BaseActive> BattleCenter::HeldOf(const BaseActive* fighter) const {
  if (!fighter) return {};
  for (const auto& f : activeList)
    if (f.get() == fighter) return f;
  return {};
}

// A fighter with no hp left may still be in the list, but is skipped here and so reads as not
// found.
BaseActive* BattleCenter::GetBatActiveByIndex(int32_t indexId) const {
  VEYRUN_HOTFIX(&BattleCenter::GetBatActiveByIndex, this, indexId);
  for (const auto& actor : activeList) {
    if (actor->battleRoleVo->hp > 0 && actor->battleRoleVo->index == indexId) return actor.get();
  }
  return nullptr;
}

std::shared_ptr<BattleRoleVo> BattleCenter::GetZhuJueRoleVoByCamp(int32_t needCamp) const {
  VEYRUN_HOTFIX(&BattleCenter::GetZhuJueRoleVoByCamp, this, needCamp);
  if (needCamp == 1 && campActor1) return campActor1->battleRoleVo;
  if (needCamp == 2 && campActor2) return campActor2->battleRoleVo;
  return nullptr;
}

// Searches from the end, so the fighter most recently recorded as dead is offered first. Summons
// are passed over, the camp is the one the fighter started in, and the state must still be DYING
// or beyond, since an entry may have changed state after it was recorded.
BaseActive* BattleCenter::GetWantResActor(int32_t camp) const {
  VEYRUN_HOTFIX(&BattleCenter::GetWantResActor, this, camp);
  for (size_t k = remberDeadActor.size(); k-- > 0;) {
    BaseActive* actor = remberDeadActor[k];
    if (actor && !actor->stateVo->ifZhaoHuanWu && actor->battleRoleVo->initCamp == camp &&
        actor->stateVo->state >= StateDefine::DYING) {
      return actor;
    }
  }
  return nullptr;
}

namespace {

// Averages over every non-player fighter of the starting camp, with no test of hp, so the fallen
// who are still listed count too. The sum is 64-bit to avoid overflow, and the division drops the
// fraction: 10 and 15 give 12. An empty camp gives 0 instead of dividing by zero.
template <class Pick>
int32_t CampAverage(const BattleCenter::Fighters& list, int32_t camp, Pick pick) {
  int64_t sum = 0;
  int64_t count = 0;
  for (const auto& actor : list) {
    const BattleRoleVo& vo = *actor->battleRoleVo;
    if (vo.ifPlayer || vo.initCamp != camp) continue;
    sum += pick(vo);
    ++count;
  }
  return count == 0 ? 0 : static_cast<int32_t>(sum / count);
}

}  // namespace

int32_t BattleCenter::GetEquipCampActorAtbPoRenAverageValue(int32_t camp, bool ifPhyPR) const {
  VEYRUN_HOTFIX(&BattleCenter::GetEquipCampActorAtbPoRenAverageValue, this, camp, ifPhyPR);
  return CampAverage(activeList, camp,
                     [ifPhyPR](const BattleRoleVo& vo) { return ifPhyPR ? vo.phy_PoRen : vo.magic_PoRen; });
}

int32_t BattleCenter::GetEquipCampActorAtbRenXingAverageValue(int32_t camp, bool ifPhy) const {
  VEYRUN_HOTFIX(&BattleCenter::GetEquipCampActorAtbRenXingAverageValue, this, camp, ifPhy);
  return CampAverage(activeList, camp,
                     [ifPhy](const BattleRoleVo& vo) { return ifPhy ? vo.phy_RenXing : vo.magic_RenXing; });
}

// Sets the attacker's PoRen against the target's RenXing, using the physical pair for dmgWuLi 0
// and the magic pair for 1, and looks the difference up in the table: 120 against 150 asks for
// -30. Any other damage kind returns 100 without needing the table.
int32_t BattleCenter::GetDValueToughness(const BattleRoleVo& attackVo, const BattleRoleVo& targetVo,
                                         int32_t dmgWuLi) const {
  VEYRUN_HOTFIX(&BattleCenter::GetDValueToughness, this, attackVo, targetVo, dmgWuLi);
  if (dmgWuLi != 0 && dmgWuLi != 1) return 100;
  StaticDataPool* store = StaticDataPool::instance;
  const StaticChenLiePinDianPool* pool = store ? store->staticChenLiePinDianPool.get() : nullptr;
  if (!pool) {
    // Once per battle: every hit asks.
    if (!toughnessMissLogged) Engine::Debug::LogError("battle: no toughness table; hits keep their full damage");
    toughnessMissLogged = true;
    return 100;
  }
  // The difference wraps in 32 bits, as the rules compute it.
  const int64_t dif = dmgWuLi == 0 ? int64_t{attackVo.phy_PoRen} - targetVo.phy_RenXing
                                   : int64_t{attackVo.magic_PoRen} - targetVo.magic_RenXing;
  return pool->GetStaticValueByDif(static_cast<int32_t>(dif));
}

void BattleCenter::ClearAllTagAboutThis(BaseActive* actor, bool ifYinShen) {
  VEYRUN_HOTFIX(&BattleCenter::ClearAllTagAboutThis, this, actor, ifYinShen);
  // Walked by index with a held copy, so the loop stays valid if a fighter's reaction changes the
  // list.
  for (size_t k = 0; k < activeList.size(); ++k) {
    std::shared_ptr<BaseActive> other = activeList[k];
    other->MakeActorLostOneTarget(actor);
  }
  // With ifYinShen set, the others merely lose their target; the skill units and the record of the
  // dead are left alone.
  if (ifYinShen) return;
  battleControl->battleSkiUnitCenter->ClearAllTagAboutThis(actor, false);
  // Removing an earlier entry before the push keeps each fighter listed once and moves it to the
  // end, where GetWantResActor looks first. Null entries go as well: A, null, B with actor A
  // becomes B, A.
  for (size_t k = remberDeadActor.size(); k-- > 0;) {
    if (!remberDeadActor[k] || remberDeadActor[k] == actor)
      remberDeadActor.erase(remberDeadActor.begin() + static_cast<ptrdiff_t>(k));
  }
  remberDeadActor.push_back(actor);
}

void LogRowFaultOnce(const BattleControl* control, std::string_view table, int32_t id, const std::string& what) {
  BattleCenter* centre = control ? control->battleCenter.get() : nullptr;
  std::string key(table);
  key += what;
  // The memory of logged faults lives in the battle centre; without a control or a centre there is
  // nothing to check against, and the fault is logged on each call.
  if (centre && !centre->loggedRowFaults.emplace(std::move(key), id).second) return;
  Engine::Debug::LogError("battle: " + std::string(table) + " row " + std::to_string(id) + what);
}

}  // namespace Veyrun
