/*
 * Turns a judged cast, or a follow-up asked for by a passive, into running executions, and drives
 * them and the battle's halos frame by frame. Each creation path ends in Launch, which picks a
 * class by the row's execution code, appends the execution to skillUnitBases and runs its first
 * frame at once. UpdateFrameScene then runs the list, destroys what has reached its end frame and
 * drops halos whose owner has no hp left. Effects and end passives call back into this class while
 * those walks are in progress, so the lists must be handled as able to grow at any such call.
 */
#include "battle/services/BattleSkiUnitCenter.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/HaloVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/SkillTakeEffect.h"
#include "battle/skills/executions/SkillPuTongServer.h"
#include "battle/skills/executions/area/SkillTuTengZhuServer.h"
#include "battle/skills/executions/area/SkillTuoShouBaoFengXueServer.h"
#include "battle/skills/executions/area/SkillWYLZLYServer.h"
#include "battle/skills/executions/area/SkillWZLYServer.h"
#include "battle/skills/executions/channel/SkillAmuLianJiServer.h"
#include "battle/skills/executions/channel/SkillAnDongNiServer.h"
#include "battle/skills/executions/channel/SkillBaoFengXueServer.h"
#include "battle/skills/executions/channel/SkillLangRenLianJiServer.h"
#include "battle/skills/executions/channel/SkillLongHouMoFaServer.h"
#include "battle/skills/executions/channel/SkillLongHouServer.h"
#include "battle/skills/executions/channel/SkillLongWangServer.h"
#include "battle/skills/executions/channel/SkillShaShaServer.h"
#include "battle/skills/executions/channel/SkillXuanFengZhanServer.h"
#include "battle/skills/executions/channel/SkillXueShiLianJiServer.h"
#include "battle/skills/executions/channel/SkillZhengYiServer.h"
#include "battle/skills/executions/flight/SkillHuiXuanServer.h"
#include "battle/skills/executions/flight/SkillHuoJianBaoFengXueServer.h"
#include "battle/skills/executions/flight/SkillPaoJiPaoServer.h"
#include "battle/skills/executions/flight/SkillTeShuZhiFeiServer.h"
#include "battle/skills/executions/flight/SkillYanShiHuoJianServer.h"
#include "battle/skills/executions/flight/SkillZhiFeiServer.h"
#include "battle/skills/executions/flight/SkillZiDanServer.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "core/DataPool.h"
#include "core/defines/PasSkiEftDefine.h"
#include "framework/pools/ActivePool.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using BattleMath::Round32;
using BattleMath::ToInt32;
using BattleMath::WrapAdd;
using P = PasSkiEftDefine;

// Values of battleJudgeLv. BaseSkillExecute switches on the same 1 and 5 as plain numbers, so a
// change here must be made there too.
constexpr int32_t kNormalAttack = 1;
constexpr int32_t kUltimate = 5;

// Returns null when the table store, its pool or the row is missing. Callers may hand the result
// straight to Launch, which ignores a null row.
const StaticEffectVo* EffectRow(const BattleControl* control, int32_t id) {
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticEffectVo* row = store && store->staticEffectPool ? store->staticEffectPool->GetStaticDataVo(id) : nullptr;
  if (!row) LogRowFaultOnce(control, "Config/SkillEffect", id, " is missing; nothing is created");
  return row;
}

// A lock on no one that each execution re-locks by its row.
std::shared_ptr<SkiLockTargetData> PlacedLock() {
  auto lock = SkiLockTargetData::New();
  lock->ifOK = true;
  lock->ifAOE = true;
  lock->keyTagPos->x = 0;
  lock->keyTagPos->y = 1;
  lock->keyTagFow->x = 1;
  lock->keyTagFow->y = 0;
  return lock;
}

}  // namespace

BattleSkiUnitCenter::BattleSkiUnitCenter()
    : mapBattleRoleVo(std::make_shared<BattleRoleVo>()),
      mapBattleSkillVo(std::make_shared<BattleSkillVo>()),
      nowWorkTake(std::make_unique<SkillTakeEffect>()) {}

// Defined here because destroying the unique_ptr members needs the complete SkillTakeEffect type,
// which this file includes.
BattleSkiUnitCenter::~BattleSkiUnitCenter() = default;

// The table is a static local built on first use, so a registration made during static
// initialisation still finds it filled. Slot 0 stays empty, and callers write replacements through
// the returned reference.
std::array<BattleSkiUnitCenter::ExecutionMaker, BattleSkiUnitCenter::kLastExecutionCode + 1>&
BattleSkiUnitCenter::LogicMakers() {
  static std::array<ExecutionMaker, kLastExecutionCode + 1> makers = [] {
    std::array<ExecutionMaker, kLastExecutionCode + 1> m{};
    m[1] = &NewExecution<SkillPuTongServer>;
    m[2] = &NewExecution<SkillZiDanServer>;
    m[3] = &NewExecution<SkillZhiFeiServer>;
    m[4] = &NewExecution<SkillBaoFengXueServer>;
    m[5] = &NewExecution<SkillHuiXuanServer>;
    m[6] = &NewExecution<SkillTuoShouBaoFengXueServer>;
    m[7] = &NewExecution<SkillAmuLianJiServer>;
    m[8] = &NewExecution<SkillLongWangServer>;
    m[9] = &NewExecution<SkillTeShuZhiFeiServer>;
    m[10] = &NewExecution<SkillZhengYiServer>;
    m[11] = &NewExecution<SkillXuanFengZhanServer>;
    m[12] = &NewExecution<SkillYanShiHuoJianServer>;
    m[13] = &NewExecution<SkillLongHouMoFaServer>;
    m[14] = &NewExecution<SkillXueShiLianJiServer>;
    m[15] = &NewExecution<SkillHuoJianBaoFengXueServer>;
    m[16] = &NewExecution<SkillPaoJiPaoServer>;
    m[17] = &NewExecution<SkillLongHouServer>;
    m[18] = &NewExecution<SkillShaShaServer>;
    m[19] = &NewExecution<SkillWZLYServer>;
    m[20] = &NewExecution<SkillAnDongNiServer>;
    m[21] = &NewExecution<SkillWYLZLYServer>;
    m[22] = &NewExecution<SkillLangRenLianJiServer>;
    m[23] = &NewExecution<SkillTuTengZhuServer>;
    return m;
  }();
  return makers;
}

// Starts empty: until a view class is registered for a code, that code runs its logic class even
// when the battle is shown.
std::array<BattleSkiUnitCenter::ExecutionMaker, BattleSkiUnitCenter::kLastExecutionCode + 1>&
BattleSkiUnitCenter::ViewMakers() {
  static std::array<ExecutionMaker, kLastExecutionCode + 1> makers{};
  return makers;
}

// A null maker or a code out of range is ignored, so a registration cannot empty a slot; code 1
// must stay filled because it is the fallback.
void BattleSkiUnitCenter::RegisterLogicExecution(int32_t code, ExecutionMaker maker) {
  if (code >= 1 && code <= kLastExecutionCode && maker) LogicMakers()[static_cast<size_t>(code)] = maker;
}

// Hands back the maker it replaces so the caller can restore it later. Unlike the logic table,
// null is accepted here and removes the view class.
BattleSkiUnitCenter::ExecutionMaker BattleSkiUnitCenter::RegisterViewExecution(int32_t code, ExecutionMaker maker) {
  if (code < 1 || code > kLastExecutionCode) return nullptr;
  return std::exchange(ViewMakers()[static_cast<size_t>(code)], maker);
}

BattleSkiUnitCenter::ExecutionMaker BattleSkiUnitCenter::ViewExecution(int32_t code) {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::ViewExecution, code);
  return code >= 1 && code <= kLastExecutionCode ? ViewMakers()[static_cast<size_t>(code)] : nullptr;
}

// Codes below 2 or above the last one become 1, so 0 and -3 both run as code 1. The view table is
// looked up with the code after that fallback, so view and logic agree on the class in use.
std::shared_ptr<BaseSkillExecute> BattleSkiUnitCenter::GetSkiUnitByEffectType(int32_t eftType) const {
  const size_t code = eftType >= 2 && eftType <= kLastExecutionCode ? static_cast<size_t>(eftType) : 1;
  const bool shown = battleControl && battleControl->battleModel && battleControl->battleModel->ifHavePfb;
  // A code whose class is not there runs as code 1.
  const size_t used = LogicMakers()[code] ? code : 1;
  if (shown) {
    if (ExecutionMaker view = ViewMakers()[used]) return view();
  }
  return LogicMakers()[used]();
}

// A null row, caster or skill creates nothing, while a null lock is passed on to the execution.
// Create must come before OnFrame, and the local pointer keeps the execution alive during OnFrame
// even if the list is changed meanwhile. An execution whose lock failed is appended as well and
// leaves the list in the next sweep.
void BattleSkiUnitCenter::Launch(const StaticEffectVo* row, BaseActive* caster, std::shared_ptr<SkiLockTargetData> lock,
                                 std::shared_ptr<BattleSkillVo> skill, bool chuFaBeiDong) {
  if (!row || !caster || !skill) return;
  if (row->eftType < 1 || row->eftType > kLastExecutionCode)
    LogRowFaultOnce(battleControl, "Config/SkillEffect", row->id, " has an unknown execution code; it runs as code 1");
  std::shared_ptr<BaseSkillExecute> execution = GetSkiUnitByEffectType(row->eftType);
  execution->Create(caster, std::move(lock), std::move(skill), row, nowFrame, chuFaBeiDong, battleControl);
  skillUnitBases.push_back(execution);
  execution->OnFrame(nowFrame);
}

bool BattleSkiUnitCenter::UnlimitedFirepower() const {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::UnlimitedFirepower, this);
#if VEYRUN_DEV_TOOLS
  // The bench's switch holds until logout and reaches battles of every type, not just its own.
  const DataPool* pool = DataPool::instance;
  return pool && pool->models && pool->models->battleCeShiModel && pool->models->battleCeShiModel->ceShiIfWuXianHuoLi;
#else
  return false;
#endif
}

void BattleSkiUnitCenter::WhenBattleStart() {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::WhenBattleStart, this);
  skillUnitBases.clear();
  guangHuanList.clear();
  mapBattleRoleVo = std::make_shared<BattleRoleVo>();
  mapBattleRoleVo->InitMapBattleVo();
#if VEYRUN_DEV_TOOLS
  if (UnlimitedFirepower())
    AddAuraUnitBase(mapBattleRoleVo, PasSkiEftVo(P::GH_WUXIANHUOLI_GIVEALLHERO, 400, 0), mapBattleSkillVo);
#endif
}

// Ten fighters reserve room for 40 executions. Fighters add their halos before campB and campA do,
// and that order matters: GetHalosByType keeps the first halo of each owner it meets.
void BattleSkiUnitCenter::AddGuangHuanWhenBattleStart(const Fighters& allHero, BaseActive* campA, BaseActive* campB) {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::AddGuangHuanWhenBattleStart, this, allHero, campA, campB);
  // The lists a battle's frames fill get their room here: a few live executions a fighter, and
  // every fighter in one hit.
  skillUnitBases.reserve(4 * allHero.size());
  nowWorkTake->Reserve(allHero.size());
  for (size_t i = 0; i < allHero.size(); ++i)
    if (allHero[i]) AddGuangHuanByHero(allHero[i]->battleRoleVo);
  if (campB) AddGuangHuanByHero(campB->battleRoleVo);
  if (campA) AddGuangHuanByHero(campA->battleRoleVo);
}

// Only entries with skiLogType above 2000 become halos: 2001 does, 2000 does not.
void BattleSkiUnitCenter::AddGuangHuanByHero(const std::shared_ptr<BattleRoleVo>& vo) {
  if (!vo) return;
  for (const auto& skill : vo->battleSkillVos) {
    if (!skill || !skill->staticSkillVo) continue;
    for (const PasSkiEftVo& entry : skill->staticSkillVo->eftVos)
      if (entry.skiLogType > 2000) AddAuraUnitBase(vo, entry, skill);
  }
}

void BattleSkiUnitCenter::AddAuraUnitBase(std::shared_ptr<BattleRoleVo> roleVo, const PasSkiEftVo& vo,
                                          std::shared_ptr<BattleSkillVo> f_skiVo) {
  guangHuanList.push_back(std::make_shared<HaloVo>(std::move(roleVo), vo, std::move(f_skiVo), battleControl));
}

// Returns one halo for each pair of owner templateId and current camp, the first in list order.
// Two fighters with template 7 in camp 1 yield one entry; a third in camp 2 adds another. The
// reference points at the kept list, so a caller whose loop may cause a differing answer for the
// same type needs its own copy.
const BattleSkiUnitCenter::Halos& BattleSkiUnitCenter::GetHalosByType(int32_t type) {
  // Rebuilt on every ask, since an owner may change camp; the kept list is written only where
  // the answer changed, so a walk over an earlier equal answer is never disturbed.
  static const Halos none;
  if (guangHuanList.empty()) return none;
  Halos& kept = halosByType_[type];
  haloOwners_.clear();
  size_t n = 0;
  for (size_t i = 0; i < guangHuanList.size(); ++i) {
    const std::shared_ptr<HaloVo>& halo = guangHuanList[i];
    if (!halo || halo->eftType != type) continue;
    const std::array<int32_t, 2> owner{halo->ownVo->templateId, halo->ownVo->now_camp};
    bool seen = false;
    for (const auto& o : haloOwners_) seen = seen || o == owner;
    if (seen) continue;
    haloOwners_.push_back(owner);
    if (n < kept.size()) {
      if (kept[n] != halo) kept[n] = halo;
    } else {
      kept.push_back(halo);
    }
    ++n;
  }
  // Cuts off entries left from a longer earlier answer; without it, halos that no longer apply
  // would stay at the end.
  if (n != kept.size()) kept.resize(n);
  return kept;
}

void BattleSkiUnitCenter::UpdateFrameScene(int64_t frame) {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::UpdateFrameScene, this, frame);
  nowFrame = frame;
  for (size_t i = 0; i < skillUnitBases.size(); ++i) {
    // The pointer is copied because OnFrame may append executions and move the vector's storage.
    // The size is read on each pass, so appended executions are reached by this same walk.
    const std::shared_ptr<BaseSkillExecute> execution = skillUnitBases[i];
    execution->OnFrame(nowFrame);
  }
  // Walks backwards so that an erase does not shift entries still to be visited. An endFrame of 50
  // survives frame 49 and ends on frame 50. OnDestroy may append follow-ups; they land behind
  // index i, which stays valid for the erase, and they wait for the next frame's sweep.
  for (size_t i = skillUnitBases.size(); i-- > 0;) {
    if (i >= skillUnitBases.size() || skillUnitBases[i]->endFrame > nowFrame) continue;
    const std::shared_ptr<BaseSkillExecute> execution = skillUnitBases[i];
    execution->OnDestroy();
    skillUnitBases.erase(skillUnitBases.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (size_t i = guangHuanList.size(); i-- > 0;) {
    if (guangHuanList[i]->ownVo->hp < 1) guangHuanList.erase(guangHuanList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Uses ClearFxWhenBattleEnd instead of OnDestroy, so the end passives do not fire while the battle
// is being taken down.
void BattleSkiUnitCenter::WhenBattleEnd() {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::WhenBattleEnd, this);
  for (size_t i = skillUnitBases.size(); i-- > 0;) {
    if (i >= skillUnitBases.size()) continue;
    const std::shared_ptr<BaseSkillExecute> execution = skillUnitBases[i];
    execution->ClearFxWhenBattleEnd();
    skillUnitBases.erase(skillUnitBases.begin() + static_cast<std::ptrdiff_t>(i));
  }
  guangHuanList.clear();
  if (ActivePool* pools = ActivePool::instance) pools->ClearRes(false);
}

// Only sets endFrame to 0. The execution leaves the list in the next sweep, which goes through
// OnDestroy and so still runs its end passives.
void BattleSkiUnitCenter::ClearAllTagAboutThis(BaseActive* actor, bool ifYinShen) {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::ClearAllTagAboutThis, this, actor, ifYinShen);
  if (ifYinShen) return;
  for (const auto& execution : skillUnitBases)
    if (execution->ownActive == actor && execution->ifQiangGuanZiJi) execution->endFrame = 0;
}

// Tries three replacements in order: shots at enemies carrying a certain buff, the row named by a
// buff, then the fighter's own substitute row. True means the attack has been launched and the
// caller must not launch the normal rows. Otherwise the last two blocks may add executions beside
// the normal attack, and false is returned.
bool BattleSkiUnitCenter::NormalAttackReplaced(BaseJudgerSkillCast& judge) {
  BattleSkillVo& skill = *judge.boundSkiVo;
  BaseActive* caster = judge.ownActive;
  const std::shared_ptr<BattleSkillVo>& skillPtr = judge.boundSkiVo;
  // The record is reused from one attack to the next, so the mark of an earlier empowered attack
  // has to be cleared first.
  skill.ifPuGongQiangHua = false;
  if (const auto p = caster->GetOnlyBeiDongByType(P::PuGongTiHuanSanSheWhenTargetHaveBuffId)) {
    const BattleRoleVo& role = *caster->battleRoleVo;
    const std::vector<BaseActive*> marked =
        BatTool::GetAllEnemyIfTagHaveBuffId(ToInt32(p->Parm(0)), role.enemy_camp, role.index, *battleControl);
    if (!marked.empty()) {
      const std::vector<const StaticEffectVo*> noRows;
      const auto& rows = p->fromSkiVo ? p->fromSkiVo->skiEffectVos : noRows;
      // Every row is launched at every marked enemy: two rows and three enemies give six
      // executions. Each has its own lock aimed from the caster's position, and only the first
      // row's executions trigger passives.
      for (size_t r = 0; r < rows.size(); ++r) {
        for (BaseActive* enemy : marked) {
          auto lock = SkiLockTargetData::New();
          lock->ifOK = true;
          lock->ifAOE = false;
          lock->keyActor = enemy;
          lock->keyTagPos->x = caster->stateVo->nowPosV2->x;
          lock->keyTagPos->y = caster->stateVo->nowPosV2->y;
          lock->keyTagFow = BatTool::GetForwardByTowPos(*caster->stateVo->nowPosV2, *enemy->stateVo->newPosV2);
          Launch(rows[r], caster, lock, skillPtr, r == 0);
        }
      }
      return true;
    }
  }
  // Replaces the first row only: rows A and B with substitute X run as X and B. The callers check
  // that the skill has rows, since an empty list would launch nothing.
  const auto replaced = [&](const StaticEffectVo* first) {
    const std::vector<const StaticEffectVo*>& rows = skill.skiEffectVos;
    for (size_t r = 0; r < rows.size(); ++r)
      Launch(r == 0 ? first : rows[r], caster, judge.targetData, skillPtr, r == 0);
  };
  if (const std::shared_ptr<BuffVo> buff = caster->activeBuff->GetOnlyPuGongQiangHuaBuffVo()) {
    skill.ifPuGongQiangHua = true;
    const StaticEffectVo* row = EffectRow(battleControl, ToInt32(buff->parm));
    if (row && !skill.skiEffectVos.empty()) {
      replaced(row);
      return true;
    }
  }
  if (const StaticEffectVo* row = caster->MakeOnePuGongTiHuan(); row && !skill.skiEffectVos.empty()) {
    skill.ifPuGongQiangHua = true;
    replaced(row);
    return true;
  }
  StateVo& state = *caster->stateVo;
  for (size_t i = 0; i < state.beiDong1174List.size(); ++i) {
    // Held by its own pointer, because Launch can run effects that alter the list.
    const std::shared_ptr<BeiDongVo> p = state.beiDong1174List[i];
    if (!p) continue;
    if (WrapAdd(p->oldTakeEftTime, static_cast<int64_t>(Round32(p->Parm(1)))) >= nowFrame) continue;
    if (!(p->Parm(0) > battleControl->battleCenter->GetBattleRandom("AoShuExcFaShuQiu", static_cast<int32_t>(i))))
      continue;
    // Stamped only after the wait and the roll have passed, so a lost roll leaves the passive
    // ready for the next attack. With Parm(1) = 60 and a last use at frame 100, frame 161 is the
    // first that may fire.
    p->oldTakeEftTime = nowFrame;
    if (const StaticEffectVo* row = EffectRow(battleControl, Round32(p->Parm(2))))
      Launch(row, caster, PlacedLock(), p->fromSkiVo, false);
  }
  if (const std::shared_ptr<BeiDongVo> p = state.beiDong1179) {
    // Counts only attacks that were not replaced, since a replacement returns earlier. With
    // Parm(0) = 4 and Parm(1) = 3, the fourth attack sets the count to 0 and launches three
    // executions, each with a fresh lock.
    state.beiDong1179Ceng = WrapAdd(state.beiDong1179Ceng, 1);
    if (state.beiDong1179Ceng >= Round32(p->Parm(0))) {
      state.beiDong1179Ceng = 0;
      if (const StaticEffectVo* row = EffectRow(battleControl, Round32(p->Parm(2)))) {
        const int32_t count = Round32(p->Parm(1));
        for (int32_t k = 0; k < count; ++k) Launch(row, caster, PlacedLock(), p->fromSkiVo, false);
      }
    }
  }
  return false;
}

// Entry point for a cast that has passed its judge. The judge, its skill, caster and lock are used
// without a check, so all must be set. Casts marked ifFengNu0 are left out of the use counters.
void BattleSkiUnitCenter::CreateSkillByAfterJudge(BaseJudgerSkillCast* judge) {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::CreateSkillByAfterJudge, this, judge);
  const std::shared_ptr<BattleSkillVo> skill = judge->boundSkiVo;
  BaseActive* caster = judge->ownActive;
  if (!skill->ifFengNu0) {
    skill->allUseNum = WrapAdd(skill->allUseNum, 1);
    skill->useNumForFengNu = WrapAdd(skill->useNumForFengNu, 1);
  }
  StateVo& state = *caster->stateVo;
  // Uses up one of the free casts granted in UltimateEndPassives; the test keeps the count from
  // falling below 0.
  if (state.mianFeiKaiDaTime > 0) state.mianFeiKaiDaTime -= 1;
  const int32_t level = skill->battleJudgeLv;
  // The level is tested first because NormalAttackReplaced has side effects and must not run for
  // other skills. AddNuQi is called on this path too, so a replaced attack earns the same as a
  // normal one.
  if (level == kNormalAttack && NormalAttackReplaced(*judge)) {
    caster->AddNuQi(true, judge->targetData->keyActor);
    return;
  }
  skill->kstdRemList.clear();
  const std::vector<const StaticEffectVo*>& rows = skill->skiEffectVos;
  for (size_t r = 0; r < rows.size(); ++r) {
    // Normally only the first row triggers passives, so a skill with three rows fires them once
    // and not three times. An ultimate with ifCanAllChuFa1162 lets every row do so.
    const bool passives = r == 0 || (level == kUltimate && state.ifCanAllChuFa1162);
    Launch(rows[r], caster, judge->targetData, skill, passives);
  }
  if (level == kUltimate) {
    for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::AddEftIdWhenMainSkiQianYaoEnd))
      CreateSkillByExcEftId(caster, judge->targetData, p->fromSkiVo, p->fromSkiVo, Round32(p->Parm(0)));
    PanDuanBeiDongKangSiTanDing(judge);
    return;
  }
  if (level == kNormalAttack) caster->AddNuQi(true, judge->targetData->keyActor);
}

// Counts living placed heroes of the caster's current camp with zhongzu 0, the caster included if
// it fits. Each passive compares that number with its own Parm(0): with three heroes, thresholds 2
// and 3 both fire and 5 does not.
void BattleSkiUnitCenter::PanDuanBeiDongKangSiTanDing(BaseJudgerSkillCast* judge) {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::PanDuanBeiDongKangSiTanDing, this, judge);
  BaseActive* caster = judge->ownActive;
  const auto passives = caster->GetKeDieJiaBeiDongByType(P::WhenMainSkiByManFirNumTakeExcEft);
  if (passives.empty()) return;
  const int32_t camp = caster->battleRoleVo->now_camp;
  int32_t n = 0;
  for (const auto& actor : battleControl->battleCenter->GetAllActiveList()) {
    const BattleRoleVo& r = *actor->battleRoleVo;
    if (r.hp > 0 && r.ifBuZhenHero && r.now_camp == camp && r.zhongzu == 0) ++n;
  }
  for (const auto& p : passives)
    if (n >= Round32(p->Parm(0)))
      CreateSkillByExcEftId(caster, judge->targetData, judge->boundSkiVo, judge->boundSkiVo, Round32(p->Parm(1)));
}

// Gives the follow-up skill the figures its effects may read from the skill that caused it. The
// first three are always overwritten, while an empty remDmgLongHou leaves the receiver's list as
// it was. Both arguments may be the same record.
void BattleSkiUnitCenter::HandOverScratch(BattleSkillVo& skillVo, BattleSkillVo& fromeSkiVo) {
  fromeSkiVo.tempOldEftDmg = skillVo.tempOldEftDmg;
  fromeSkiVo.tempNowEftDmg = skillVo.tempNowEftDmg;
  fromeSkiVo.quSanBuffNum = skillVo.quSanBuffNum;
  if (!skillVo.remDmgLongHou.empty() && &skillVo != &fromeSkiVo) fromeSkiVo.remDmgLongHou = skillVo.remDmgLongHou;
}

// Launches with the passive flag off, so the follow-up does not trigger the caster's start and end
// passives again.
void BattleSkiUnitCenter::CreateSkillByExcEftId(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> targetData,
                                                std::shared_ptr<BattleSkillVo> skillVo,
                                                std::shared_ptr<BattleSkillVo> fromeSkiVo, int32_t skiEftId) {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::CreateSkillByExcEftId, this, atkActor, targetData, skillVo, fromeSkiVo, skiEftId);
  if (!skillVo || !fromeSkiVo) return;
  HandOverScratch(*skillVo, *fromeSkiVo);
  Launch(EffectRow(battleControl, skiEftId), atkActor, std::move(targetData), std::move(fromeSkiVo), false);
}

// All rows share the one lock passed in, which may be null. The hand-over happens once, before the
// first row runs.
void BattleSkiUnitCenter::CreateSkillByExcEffectVo(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> targetData,
                                                   std::shared_ptr<BattleSkillVo> skillVo,
                                                   std::shared_ptr<BattleSkillVo> fromeSkiVo,
                                                   const std::vector<const StaticEffectVo*>& skiEffectVos) {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::CreateSkillByExcEffectVo, this, atkActor, targetData, skillVo, fromeSkiVo,
                skiEffectVos);
  if (!skillVo || !fromeSkiVo) return;
  HandOverScratch(*skillVo, *fromeSkiVo);
  for (size_t r = 0; r < skiEffectVos.size(); ++r) Launch(skiEffectVos[r], atkActor, targetData, fromeSkiVo, false);
}

// Differs from CreateSkillByExcEftId only in the flag: this execution does trigger passives, so a
// passive that calls it must not be able to set itself off again.
void BattleSkiUnitCenter::CreateSkillByEftIdWhenMainTake(BaseActive* atkActor,
                                                         std::shared_ptr<SkiLockTargetData> targetData,
                                                         std::shared_ptr<BattleSkillVo> skillVo,
                                                         std::shared_ptr<BattleSkillVo> fromeSkiVo, int32_t skiEftId) {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::CreateSkillByEftIdWhenMainTake, this, atkActor, targetData, skillVo, fromeSkiVo,
                skiEftId);
  if (!skillVo || !fromeSkiVo) return;
  HandOverScratch(*skillVo, *fromeSkiVo);
  Launch(EffectRow(battleControl, skiEftId), atkActor, std::move(targetData), std::move(fromeSkiVo), true);
}

// Applying an effect can cause another one before the first is done, and a working SkillTakeEffect
// must not be reused. The outermost take uses nowWorkTake, the next nestedTakes_[0], a third
// nestedTakes_[1]; the depth falls again on return, so the objects are reused. They are held by
// pointer, which keeps take valid when a deeper call grows the vector.
const std::vector<BaseActive*>& BattleSkiUnitCenter::MakeTakeOnlySkiEffect(BaseSkillExecute* skub,
                                                                           const PasSkiEftVo* fdVo,
                                                                           const std::vector<PasSkiEftVo>& eftVos,
                                                                           bool ifChuFaBeiDong) {
  if (!nowWorkTake->ifWorking) return nowWorkTake->Create(skub, fdVo, eftVos, ifChuFaBeiDong, battleControl);
  if (nestedDepth_ >= nestedTakes_.size()) nestedTakes_.push_back(std::make_unique<SkillTakeEffect>());
  SkillTakeEffect& take = *nestedTakes_[nestedDepth_++];
  const std::vector<BaseActive*>& hit = take.Create(skub, fdVo, eftVos, ifChuFaBeiDong, battleControl);
  --nestedDepth_;
  return hit;
}

// Hands out the live list itself, not a copy, so changes made by the caller reach the frame walks.
BattleSkiUnitCenter::Executions& BattleSkiUnitCenter::GetAllSkillExecuteUnit() { return skillUnitBases; }

BattleSkiUnitCenter::Executions BattleSkiUnitCenter::GetOKSkiEffectByAtkIndex(int32_t actorIndex, int32_t skiUnitType) {
  Executions found;
  GetOKSkiEffectByAtkIndexInto(actorIndex, skiUnitType, found);
  return found;
}

// Empties found before filling it, so a caller can reuse one list across calls. Executions without
// an owner are skipped. The type compared is the row's own eftType: a row with an unknown code
// that runs as code 1 is still found under its original number.
void BattleSkiUnitCenter::GetOKSkiEffectByAtkIndexInto(int32_t actorIndex, int32_t skiUnitType, Executions& found) {
  VEYRUN_HOTFIX(&BattleSkiUnitCenter::GetOKSkiEffectByAtkIndexInto, this, actorIndex, skiUnitType, found);
  found.clear();
  for (const auto& execution : skillUnitBases) {
    if (execution->ownActive && execution->ownActive->battleRoleVo->index == actorIndex &&
        execution->GetSkiEftType() == skiUnitType)
      found.push_back(execution);
  }
}

bool BattleSkiUnitCenter::GetIfOneHeroHaveTuoShouJiNeng(int32_t index) {
  for (const auto& execution : skillUnitBases)
    if (execution->ownActive && execution->ownActive->battleRoleVo->index == index) return true;
  return false;
}

// Gives an empty list when there is no control or centre, so callers can loop over the result
// without a check.
const BattleSkiUnitCenter::Halos& HalosOfType(const BattleControl* control, int32_t type) {
  static const BattleSkiUnitCenter::Halos none;
  if (!control || !control->battleSkiUnitCenter) return none;
  return control->battleSkiUnitCenter->GetHalosByType(type);
}

}  // namespace Veyrun
