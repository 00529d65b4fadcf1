// The common buff add and the dispel: the request a giver's passives shape, one attempt per
// layer on the target's buff component, and the on-add and on-dispel rules after each success.

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/SupBuffVo.h"
#include "battle/settlement/SettlementParts.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"

namespace Veyrun {
namespace {

using namespace Settlement;
using BattleMath::Round32;
using BattleMath::WrapAdd;
using P = PasSkiEftDefine;

// Buff types of the buff add.
constexpr int32_t kBuffRate0 = 34;
constexpr int32_t kBuffRate1 = 35;
constexpr int32_t kChenMo = 16;

// Table parameters are doubles while ids are whole numbers, so the parameter is rounded before the
// comparison.
bool Matches(int32_t id, double p) { return id == Round32(p); }

// Relies on the order of the state values: every state numbered above TUJI counts as out.
// TreatSettlement makes the same test, so a new state must be placed with both in mind.
bool IsOut(const BaseActive& actor) { return actor.stateVo->state > StateDefine::TUJI; }

// The skill as the records hold it: its owner's reference where one owns it.
std::shared_ptr<BattleSkillVo> Held(BattleSkillVo* skill) {
  // A skill owned by a shared pointer is shared with the record. Otherwise the result points at
  // the skill without owning it: it will not delete it, but will not keep it alive either, so the
  // skill must outlast the record.
  if (!skill) return nullptr;
  if (auto owned = skill->weak_from_this().lock()) return owned;
  return std::shared_ptr<BattleSkillVo>(std::shared_ptr<void>(), skill);
}

const StaticBuffVo* BuffRow(int32_t id, BattleControl& control) {
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticBuffVo* row = store && store->staticBuffPool ? store->staticBuffPool->GetStaticDataVo(id) : nullptr;
  // The set of missing ids belongs to the battle, so each bad id is logged once per battle however
  // often it is asked for. The result is still null, and callers have to handle that.
  if (!row && control.battleCenter->missingBuffRows.insert(id).second)
    Engine::Debug::LogError("battle: buff " + std::to_string(id) + " has no row in Config/Buff; not added");
  return row;
}

// Runs once per layer that was really added, so three successful layers fire these rules three
// times. Several steps deal damage or create skills, so the fighters' state may change between one
// step and the next.
void AfterOneAdd(BaseActive& A, BaseActive& B, const StaticBuffVo& row, const SupBuffVo& request, BattleSkillVo* fromVo,
                 BattleControl& control) {
  const int32_t id = request.buffId;
  Each(A, P::WhenAAddBBuffIdMakeMagDmgToB, [&](const BeiDongVo& p) {
    // The damage is attributed to the passive's own skill, not to the skill that added the buff.
    if (Matches(id, p.Parm(0))) SkillTool::HurtSettlement(&A, &B, 17, p.Parm(1), 0, p.fromSkiVo.get(), false, control);
  });
  Each(A, P::WhenSucessAddBuffTakeEft, [&](const BeiDongVo& p) {
    // The effects to launch are read from the passive's skill, so a passive without one is
    // skipped.
    if (!Matches(id, p.Parm(0)) || !p.fromSkiVo) return;
    control.battleSkiUnitCenter->CreateSkillByExcEffectVo(&A, nullptr, Held(fromVo), p.fromSkiVo,
                                                          p.fromSkiVo->skiEffectVos);
  });
  const BattleRoleVo& avo = *A.battleRoleVo;
  // Control buffs from race 0 givers set off the halo burst; type 16 is left out although its row
  // may be marked as control.
  if (row.ifKongZhi && avo.zhongzu == 0 && row.buffType != kChenMo) {
    const BattleSkiUnitCenter::Halos& halos = HalosOfType(&control, P::GH_YouJunAddKZ_MoFaBaoPo);
    for (size_t i = 0; i < halos.size(); ++i) {
      // Walked by index with an own reference to the halo, so the loop copes if the settlement
      // below lengthens the list or drops this halo.
      const std::shared_ptr<HaloVo> halo = halos[i];
      if (!halo || halo->ownVo->now_camp != avo.now_camp || halo->eftTakeNum >= Round32(HaloParm(*halo, 2))) continue;
      BaseActive* owner = halo->ownActor();
      if (!owner) continue;
      // Counted before the damage is dealt, so a burst set off from inside that settlement already
      // sees this use and cannot pass the limit in Parm(2).
      halo->eftTakeNum += 1;
      const int64_t c = BattleMath::Div(
          BattleMath::ToInt64(HaloParm(*halo, 1) * static_cast<double>(halo->ownVo->GetShuXingAtk())), int64_t{100});
      // The burst is a share of the target's hit points, capped by a share of the owner's attack.
      // With 10 percent of 100000 against 300 percent of 2000, h is 10000, c is 6000 and 6000 is
      // dealt.
      const int64_t h = BattleMath::Div(
          BattleMath::WrapMul(B.GetNowShowHp(true), static_cast<int64_t>(Round32(HaloParm(*halo, 0)))), int64_t{100});
      SkillTool::HurtSettlement(owner, &B, 13, 100, std::min(c, h), halo->frmoeSkiVo.get(), false, control);
    }
  }
  Each(A, P::WhenSucessAddBuffIdAGetPointPower, [&](const BeiDongVo& p) {
    if (Matches(id, p.Parm(0))) A.AddExcessEnergyPoint(Round32(p.Parm(1)));
  });
  if (const std::shared_ptr<BeiDongVo> p = A.stateVo->beiDong1177; p && Matches(id, p->Parm(1))) {
    StateVo& bs = *B.stateVo;
    // The count sits on the target, so givers with this passive build it up together.
    bs.biMengBD1177Ceng += 1;
    const int32_t m = Round32(p->Parm(0));
    if (bs.biMengBD1177Ceng >= m) {
      // Subtracting keeps any surplus: with a threshold of 3, a count of 3 goes to 0 and a count
      // of 4 to 1.
      bs.biMengBD1177Ceng -= m;
      const int32_t id2 = Round32(p->Parm(2));
      if (const StaticBuffVo* row2 = BuffRow(id2, control)) {
        SupBuffVo extra;
        extra.buffId = id2;
        extra.fromSkillVo = request.fromSkillVo;
        extra.from_actor = &A;
        extra.startlifeFrme = control.battleCenter->nowFrame;
        extra.endlifeFrme = WrapAdd(control.battleCenter->nowFrame, int64_t{30});
        extra.eftGreen = 100;
        extra.parm = 0;
        // Added directly instead of through TongYongAddBuff, so this extra buff does not run the
        // on-add rules and cannot feed the count again. It lives 30 frames.
        B.activeBuff->AddBuffUnitToActor(*row2, extra);
      }
    }
  }
  if (avo.zhongzu == 3) {
    const auto& fighters = control.battleCenter->GetAllActiveList();
    for (size_t i = 0; i < fighters.size(); ++i) {
      BaseActive* f = fighters[i].get();
      // The camp compared is the one the giver started in, so a giver that has changed sides still
      // feeds its first camp.
      if (f && f->battleRoleVo->hp >= 1 && f->stateVo->ifHaveBeiDong1192 && f->battleRoleVo->now_camp == avo.initCamp)
        f->BaoNuAngerPointChange(1);
    }
  }
}

}  // namespace

// Builds one request, lets the giver's passives alter it, then tries it addNum times. Everything
// that shapes the request must therefore come before the loop.
void SkillTool::TongYongAddBuff(BaseActive* A, BaseActive* B, double bId, double time, double gaiLv, double xiShu,
                                int32_t addNum, BattleSkillVo* fromVo, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::TongYongAddBuff, A, B, bId, time, gaiLv, xiShu, addNum, fromVo, battleControl);
  if (!A || !B || addNum < 1 || B->battleRoleVo->ifPlayer || IsOut(*B)) return;
  const int32_t id = Round32(bId);
  const StaticBuffVo* row = BuffRow(id, battleControl);
  if (!row) return;
  // The on-add rules can lead back here through damage, skills or heals. The guard limits that
  // nesting and must live to the end of the call; beyond the limit the add is dropped.
  const DepthGuard depth(battleControl);
  if (!depth.ok()) return;
  const int64_t now = battleControl.battleCenter->nowFrame;
  SupBuffVo request;
  request.buffId = id;
  request.fromSkillVo = Held(fromVo);
  request.from_actor = A;
  request.startlifeFrme = now;
  request.endlifeFrme = WrapAdd(now, static_cast<int64_t>(Round32(time)));
  request.eftGreen = gaiLv;
  request.parm = xiShu;
  request.excUpCeng = 0;
  Each(*A, P::BaiYuYanChangBuffTime, [&](const BeiDongVo& p) {
    // Extensions add up: a time of 90 with two matching passives of 30 ends 150 frames from now.
    if (Matches(id, p.Parm(0)))
      request.endlifeFrme = WrapAdd(request.endlifeFrme, static_cast<int64_t>(Round32(p.Parm(1))));
  });
  Each(*A, P::WhenAddBuffMakeThisBuffCengAddA, [&](const BeiDongVo& p) {
    if (Matches(id, p.Parm(0))) request.excUpCeng = WrapAdd(request.excUpCeng, Round32(p.Parm(1)));
  });
  if (JudgeLv(fromVo) == 1) {
    const int32_t race1 = BatTool::GetEqualCampMouZuNum(fromVo->tempEft_actorCamp, 1, battleControl);
    // With gaiLv 50, buff sums of 10 and 5 and three fighters of race 1, the chance becomes 50 +
    // 10 + 5 * 3 = 75.
    request.eftGreen = gaiLv + Buff(*A, kBuffRate0) + Buff(*A, kBuffRate1) * race1;
  }
  for (int32_t i = 0; i < addNum; ++i) {
    // Each layer is its own attempt: one that fails skips the rules but does not end the loop.
    if (B->activeBuff->AddBuffUnitToActor(*row, request)) AfterOneAdd(*A, *B, *row, request, fromVo, battleControl);
  }
}

void SkillTool::QuSanMuBiaoBuff(BaseActive* initiAtor, BaseActive* target, bool ifQuSanOkBuff, int32_t maxQuSanNum,
                                BattleSkillVo* fromVo, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::QuSanMuBiaoBuff, initiAtor, target, ifQuSanOkBuff, maxQuSanNum, fromVo, battleControl);
  if (!initiAtor || !target) return;
  const int32_t extra = Round32(Sum(*initiAtor, P::SkillGiveMoreQuSanEftNum));
  // The passives raise the limit, not the result: with a limit of 2 and 1 extra, up to 3 buffs go,
  // and n is what was really removed.
  const int32_t n = target->activeBuff->ClearShuGeBuff(ifQuSanOkBuff, WrapAdd(maxQuSanNum, extra));
  if (n <= 0) return;
  // The passives run before n is booked on the skill, so anything they set off still reads the
  // earlier dispel count. When nothing was removed, neither step happens.
  WhenSkillTakeSucessQuSanBuff(initiAtor, target, n, battleControl);
  if (fromVo) fromVo->quSanBuffNum = WrapAdd(fromVo->quSanBuffNum, n);
}

// Both fighters must be non-null, which QuSanMuBiaoBuff has checked. The number of buffs removed
// sets how often each reward is given.
void SkillTool::WhenSkillTakeSucessQuSanBuff(BaseActive* ownActive, BaseActive* eftTarget, int32_t num24,
                                             BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::WhenSkillTakeSucessQuSanBuff, ownActive, eftTarget, num24, battleControl);
  BaseActive& own = *ownActive;
  Each(own, P::TunShiBuffGiveOwnBuff, [&](const BeiDongVo& p) {
    TongYongAddBuff(&own, &own, p.Parm(0), p.Parm(1), p.Parm(2), p.Parm(3), num24, p.fromSkiVo.get(), battleControl);
  });
  Each(own, P::SkillQuSanAddExcZhiLiao, [&](const BeiDongVo& p) {
    // Separate heals, not one larger heal: each is rounded, recorded and tested for overflow by
    // itself.
    for (int32_t i = 0; i < num24; ++i)
      TreatSettlement(&own, eftTarget, 1, p.Parm(0), 0, p.fromSkiVo.get(), battleControl);
  });
  Each(own, P::SkillQuSanAddExcBuffToTarget, [&](const BeiDongVo& p) {
    TongYongAddBuff(&own, eftTarget, p.Parm(0), p.Parm(1), p.Parm(2), p.Parm(3), num24, p.fromSkiVo.get(),
                    battleControl);
  });
  Each(own, P::WhenSkillQuSanAddPfbHpToOwn, [&](const BeiDongVo& p) {
    // Kind 4 takes the receiver's current hit points as its base, so each heal in the row starts
    // from the result of the one before.
    for (int32_t i = 0; i < num24; ++i) TreatSettlement(&own, &own, 4, p.Parm(0), 0, p.fromSkiVo.get(), battleControl);
  });
}

}  // namespace Veyrun
