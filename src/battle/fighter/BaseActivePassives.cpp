// A fighter's first-frame passives, resolved once into the caches of its state; the periodic
// passives it runs each frame in action; and the charges that replace its normal attack.

#include <algorithm>
#include <array>
#include <memory>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using BattleMath::Round32;
using BattleMath::ToInt32;
using BattleMath::WrapAdd;
using BattleMath::WrapMul;
using BattleMath::WrapSub;

// Every passive of that code, in record order, without copying the list.
template <class Fn>
void Each(const BaseActive& actor, int32_t code, Fn&& fn) {
  // The loop walks the live list, so fn must not add or remove passives of this actor.
  for (const auto& passive : actor.battleRoleVo->beiDongEfts) {
    if (passive && passive->beiDongType == code) fn(*passive);
  }
}

// One buff of the passive's p0 to p3 to the fighter itself.
void BuffToSelf(BaseActive& self, const BeiDongVo& p) {
  SkillTool::TongYongAddBuff(&self, &self, p.Parm(0), p.Parm(1), p.Parm(2), p.Parm(3), 1, p.fromSkiVo.get(),
                             *self.battleControl);
}

}  // namespace

// Call it once the battle's fighters are in the battle centre: passives 2015 and 1212 walk that
// list here, and a fighter missing from it is neither counted nor linked. Most codes use the
// single passive that GetOnlyBeiDongByType returns; codes whose passives all count go through Each
// or a list. Cooldowns are written into the passive records themselves, where the later triggers
// read them.
void BaseActive::TakeTheSkiEftActorAtFirstFrame() {
  VEYRUN_HOTFIX(&BaseActive::TakeTheSkiEftActorAtFirstFrame, this);
  // The flag is raised before any work. A second run would add the 1114 anger again, repeat the
  // buffs and reset the stack counters.
  if (ifHadTakeEftAtFirst) return;
  ifHadTakeEftAtFirst = true;
  BattleRoleVo& vo = *battleRoleVo;
  StateVo& s = *stateVo;
  BattleControl& control = *battleControl;
  const auto first = [this](int32_t code) { return GetOnlyBeiDongByType(code); };
  // Race counts go by the camp the fighter started in, not by now_camp.
  const auto count = [&](int32_t race) { return BatTool::GetEqualCampMouZuNum(vo.initCamp, race, control); };

  if (auto p = first(1077)) {
    s.bd1077 = p;
    s.ifHaveShengXingZhiLiao = true;
    s.shengXingBeAtkNum = 0;
    // A frame far in the past leaves the first heal waiting on the hit count alone.
    s.oldShengXingZhiLiaoFrame = -999;
  } else {
    s.ifHaveShengXingZhiLiao = false;
  }
  s.bd1049 = first(1049);
  s.ifHaveXuLiQiJianHuiXue = s.bd1049 != nullptr;
  Each(*this, 1114, [&](const BeiDongVo& p) {
    // Only records naming this fighter's template apply, and several matching ones add up.
    if (Round32(p.Parm(0)) == vo.templateId) vo.nuqi = WrapAdd(vo.nuqi, Round32(p.Parm(1)));
  });
  Each(*this, 1122, [&](const BeiDongVo& p) { BuffToSelf(*this, p); });
  const auto p1128 = first(1128);
  s.liuXueBuffUpperLimitParm = p1128 ? Round32(p1128->Parm(0)) : 20;
  const auto p1130 = first(1130);
  s.nowBd1130Parm = 0;
  s.Bd1130Parm = p1130 ? p1130->Parm(0) : 0;
  s.Bd1130MaxParm = p1130 ? p1130->Parm(1) : 0;
  s.beiDong1134 = first(1134);
  s.beiDong1138 = first(1138);
  s.beiDong1139 = first(1139);
  s.beiDong1140 = first(1140);
  s.ifCanAllChuFa1162 = first(1162) != nullptr;
  s.beiDong1141Ceng = 0;
  if (s.ifZhaoHuanWu) Each(*this, 1156, [&](const BeiDongVo& p) { BuffToSelf(*this, p); });
  if (first(1167)) {
    BaseActive* summoner = s.isWhoZhaoHuanWuActor;
    // The summoner must have hit points at this moment. Its target is copied once, so a later
    // change of the summoner's target is not followed from here.
    if (summoner && summoner->battleRoleVo->hp > 0) {
      s.ifHaveBeiDong1167 = true;
      s.targetEnemy = summoner->stateVo->targetEnemy;
    }
  }
  s.initXiXue = GetAttributeValue(48);
  s.beiDong1168 = first(1168);
  s.beiDong1168Ceng = 0;
  if (auto p = first(1169)) {
    const int32_t divisor = Round32(p->Parm(2));
    // The race bonus is a whole-number division: base 2, 5 fighters and divisor 2 give 2 + 2 = 4.
    // A divisor of 0 drops the bonus and keeps the base.
    s.shenQiXianZhiCiShu = WrapAdd(Round32(p->Parm(0)), divisor == 0 ? 0 : count(Round32(p->Parm(1))) / divisor);
    s.shenQiShangXianCiShu = 999;
  } else if (auto q = first(1178)) {
    // Here the count starts empty and WhenHeroUseMainSki raises it by one at a time up to this
    // cap, for example 3 fighters × 2 = 6. Passive 1169 takes precedence when both are present.
    s.shenQiXianZhiCiShu = 0;
    s.shenQiShangXianCiShu = WrapMul(count(Round32(q->Parm(0))), Round32(q->Parm(1)));
  } else {
    // Count and cap are equal, so WhenHeroUseMainSki never raises the count.
    s.shenQiXianZhiCiShu = 999;
    s.shenQiShangXianCiShu = 999;
  }
  s.beiDong1177 = first(1177);
  s.biMengBD1177Ceng = 0;
  if (auto p = first(2015)) {
    s.beiDongGH2015CFPfb = ToInt32(p->Parm(0));
    s.beiDongGH2015CD = ToInt32(p->Parm(1));
    s.beiDongGH2015ChuFaFm = 0;
    const auto& fighters = control.battleCenter->GetAllActiveList();
    for (size_t i = 0; i < fighters.size(); ++i) {
      const BattleRoleVo& other = *fighters[i]->battleRoleVo;
      // The fighter itself is skipped, so only its companions of the race in Parm(2) count. With
      // Parm(1) = 300, Parm(4) = 30 and two companions, the second value ends at 240.
      if (other.initCamp != vo.initCamp || other.zhongzu != ToInt32(p->Parm(2)) || other.index == vo.index) continue;
      s.beiDongGH2015CFPfb = WrapAdd(s.beiDongGH2015CFPfb, static_cast<int64_t>(ToInt32(p->Parm(3))));
      s.beiDongGH2015CD = WrapSub(s.beiDongGH2015CD, static_cast<int64_t>(ToInt32(p->Parm(4))));
    }
  } else {
    s.beiDongGH2015CFPfb = s.beiDongGH2015CD = s.beiDongGH2015ChuFaFm = 0;
  }
  s.beiDong1171 = first(1171);
  s.beiDong1172 = first(1172);
  s.beiDong1173 = first(1173);
  s.beiDong1174List.clear();
  for (const auto& passive : vo.beiDongEfts)
    if (passive && passive->beiDongType == 1174) s.beiDong1174List.push_back(passive);
  s.beiDong1179Ceng = 0;
  s.beiDong1179 = first(1179);
  // The skill needs exactly four parameters, because Parm(0) to Parm(3) are all used below.
  if (auto p = first(1180); p && p->skiParms && p->skiParms->size() == 4) {
    const int64_t before = vo.initHp;
    // Hit points are set from initHp, not lowered from their current value. With initHp 1000,
    // Parm(3) = 30 and Parm(2) = 50, hp becomes 700 and the buff receives 50 × 300 / 100 = 150.
    vo.hp = WrapMul(before, static_cast<int64_t>(WrapSub(100, Round32(p->Parm(3))))) / 100;
    const int64_t cost = WrapMul(static_cast<int64_t>(Round32(p->Parm(2))), WrapSub(before, vo.hp)) / 100;
    SkillTool::TongYongAddBuff(this, this, p->Parm(0), p->Parm(1), 100, static_cast<double>(cost), 1,
                               p->fromSkiVo.get(), control);
  }
  s.WYLY_LostHpPfbCeng = 0;
  if (auto p = first(1181)) {
    s.beiDong1181 = p;
    s.beiDong1181Value = Round32(p->Parm(0));
    s.beiDong1181CD = Round32(p->Parm(1));
    s.beiDong1183Parm = 0;
    // Passive 1183 has effect only beside 1181. Each race 3 fighter takes 30 off the cooldown, so
    // 300 with four of them becomes 180, and adds Parm(0) to the stored bonus.
    if (auto q = first(1183)) {
      const int32_t n = count(3);
      s.beiDong1181CD = WrapSub(s.beiDong1181CD, static_cast<int64_t>(WrapMul(30, n)));
      s.beiDong1183Parm = q->Parm(0) * n;
    }
  } else {
    s.beiDong1181 = nullptr;
    s.beiDong1183Parm = 0;
  }
  // Position k pairs with the same position in UpdateIfShengXingEft: 1185 shortens 1196, 1186
  // shortens 1197 and 1187 shortens 1198. Keep both arrays in the same order.
  const int32_t quicker[] = {1185, 1186, 1187};
  for (size_t k = 0; k < 3; ++k) {
    const auto p = first(quicker[k]);
    s.skiCDBDQuicklys[k] = p ? WrapMul(count(Round32(p->Parm(0))), Round32(p->Parm(1))) : 0;
  }
  s.beiDong1196 = first(1196);
  s.beiDong1197 = first(1197);
  s.beiDong1198 = first(1198);
  s.beiDong1188 = first(1188);
  s.beiDong1189 = first(1189);
  s.beiDong1190 = first(1190);
  // Rage points: current, maximum, minimum.
  std::array<int32_t, 3>& rage = s.baoNuPointData;
  // The maximum is built from two independent passives, so it must be zeroed before either adds:
  // 100 from 1191 and 3 fighters × 10 from 1193 give 130.
  rage[1] = 0;
  if (auto p = first(1191)) {
    s.ifHaveBeiDong1191 = true;
    rage[1] = WrapAdd(rage[1], Round32(p->Parm(0)));
  } else {
    s.ifHaveBeiDong1191 = false;
  }
  rage[2] = 0;
  s.ifHaveBeiDong1192 = first(1192) == nullptr;  // inverted, as the rules have it
  if (auto p = first(1193)) {
    rage[1] = WrapAdd(rage[1], WrapMul(count(3), Round32(p->Parm(0))));
    rage[2] = WrapAdd(rage[2], Round32(p->Parm(1)));
  }
  if (auto p = first(1201)) {
    s.beiDong1201 = p;
    s.beiDong1201Ceng = 0;
    // Each race 1 fighter takes one unit of 30 off, with a floor of one unit: (10 - 3) × 30 = 210,
    // while (2 - 5) × 30 = -90 is lifted to 30.
    s.beiDong1201CD = std::max<int64_t>(WrapMul(WrapSub(Round32(p->Parm(2)), count(1)), 30), 30);
  } else {
    s.beiDong1201 = nullptr;
  }
  rage[0] = 0;
  s.beiDong1194 = first(1194) != nullptr;
  s.WhenBeAtk_MakeAtkGetNuQiDown = 0;
  s.whenAtk_MakeBeAtkGetNuQiDown = 0;
  // The race is an offset into two runs of four attribute codes: race 2 reads 58 and 62. A race
  // outside 0 to 3 would read unrelated attributes, so it keeps the zeros.
  if (vo.zhongzu >= 0 && vo.zhongzu <= 3) {
    s.WhenBeAtk_MakeAtkGetNuQiDown = ToInt32(GetAttributeValue(56 + vo.zhongzu));
    s.whenAtk_MakeBeAtkGetNuQiDown = ToInt32(GetAttributeValue(60 + vo.zhongzu));
  }
  s.trueCostNuQi1207 = Round32(GetLeiJiaCanShuBeiDongByType(1207));
  s.beiDong1209List.clear();
  for (const auto& passive : vo.beiDongEfts) {
    if (!passive || passive->beiDongType != 1209) continue;
    // The floor keeps UpdateIfShengXingEft from casting one of these passives more than once in 30
    // frames.
    passive->cdFrame = std::max(Round32(passive->Parm(0)), 30);
    s.beiDong1209List.push_back(passive);
  }
  if (auto p = first(1212)) {
    s.beiDong1212 = p;
    p->cdFrame = WrapMul(WrapSub(Round32(p->Parm(0)), count(0)), 30);  // no floor, as the rules have it
    const auto& fighters = control.battleCenter->GetAllActiveList();
    for (size_t i = 0; i < fighters.size(); ++i) {
      BaseActive& f = *fighters[i];
      // The back link goes by the current camp, unlike the race counts. When several fighters hold
      // 1212, the last one to run this method is the one linked.
      if (f.battleRoleVo->ifBuZhenHero && f.battleRoleVo->now_camp == vo.now_camp) f.stateVo->bd1212Actor = this;
    }
  }
  if (auto p = first(1213)) {
    s.beiDong1213 = p;
    p->cdFrame = Round32(p->Parm(0));
    // The cap starts at 3, is replaced by 1215 and only then raised by 1216, so the order matters.
    // With 1215 giving 4, two race 1 fighters and Parm(0) = 300, the cap is 6, the cooldown 240
    // and the extra time 60.
    s.aDaiTuTengMaxNum = 3;
    s.aDaiBd1214Parm = GetLeiJiaCanShuBeiDongByType(1214);
    if (auto q = first(1215)) s.aDaiTuTengMaxNum = Round32(q->Parm(0));
    if (first(1216)) {
      const int32_t n = count(1);
      s.aDaiTuTengMaxNum = WrapAdd(s.aDaiTuTengMaxNum, n);
      p->cdFrame = std::max(WrapSub(Round32(p->Parm(0)), WrapMul(30, n)), 15);
      s.aDaiTuTengExcTimeFm = WrapMul(30, n);
    }
  }
  if (auto p = first(1219)) BuffToSelf(*this, *p);
  if (auto p = first(1221)) {
    s.beiDong1221 = p;
    const int32_t n = count(0);
    // Parm(2) is multiplied before rounding, so fractions survive: 2.5 gives 75 frames. Each race
    // 0 fighter then takes 30 off, down to 30 at least.
    p->cdFrame = std::max(WrapSub(Round32(p->Parm(2) * 30), WrapMul(30, n)), 30);
    // The limit is a percentage of the hit points read now and is not recomputed here later: 5000
    // at 20 gives 1000.
    s.beiDong1221MaxDmg = WrapMul(GetNowShowHp(false), static_cast<int64_t>(Round32(p->Parm(0)))) / 100;
    s.beiDong1221GivePower = Round32(p->Parm(1));
  }
  if (auto p = first(1218)) s.beiDong1218 = p;
  if (auto p = first(1223)) {
    s.beiDong1223 = p;
    p->cdFrame = std::max(Round32(p->Parm(0) * 30), 30);
  }
}

// The heal and both groups of timed casts are tested independently, so several may go off in one
// frame.
void BaseActive::UpdateIfShengXingEft(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::UpdateIfShengXingEft, this, nowFrame);
  StateVo& s = *stateVo;
  if (s.ifHaveShengXingZhiLiao && s.bd1077) {
    const BeiDongVo& p = *s.bd1077;
    // Both gates must be open. Hits counted while the frame gate is shut are kept, but those
    // beyond the threshold are lost when the heal resets the count.
    if (s.shengXingBeAtkNum >= Round32(p.Parm(0)) && nowFrame >= s.oldShengXingZhiLiaoFrame) {
      SkillTool::TreatSettlement(this, this, 4, p.Parm(2), 0, p.fromSkiVo.get(), *battleControl);
      // The field holds the next permitted frame, not the last heal: a heal at frame 100 with
      // Parm(1) = 60 stores 160.
      s.oldShengXingZhiLiaoFrame = WrapAdd(nowFrame, static_cast<int64_t>(Round32(p.Parm(1))));
      s.shengXingBeAtkNum = 0;
    }
  }
  // These are owning copies, so a passive stays alive through its cast even if the state drops it.
  const std::shared_ptr<BeiDongVo> byCost[] = {s.beiDong1196, s.beiDong1197, s.beiDong1198};
  for (size_t k = 0; k < 3; ++k) {
    BeiDongVo* p = byCost[k].get();
    if (!p) continue;
    // Last cast at 100, interval 300 and a reduction of 60 make it due at frame 340.
    const int64_t due = WrapSub(WrapAdd(p->oldTakeEftTime, static_cast<int64_t>(Round32(p->Parm(0)))),
                                static_cast<int64_t>(s.skiCDBDQuicklys[k]));
    if (nowFrame < due) continue;
    // The time is stored before the cast, so a nested update in the same frame does not find the
    // old time.
    p->oldTakeEftTime = nowFrame;
    CastEffectOf(*p, Round32(p->Parm(1)), ExtraLock(this, stateVo->nowPosV2->x, stateVo->nowPosV2->y));
  }
  // By index: a cast may not change the list, but nothing here relies on that.
  for (size_t i = 0; i < s.beiDong1209List.size(); ++i) {
    const std::shared_ptr<BeiDongVo> p = s.beiDong1209List[i];
    if (!p || nowFrame < WrapAdd(p->oldTakeEftTime, static_cast<int64_t>(p->cdFrame))) continue;
    p->oldTakeEftTime = nowFrame;
    CastEffectOf(*p, Round32(p->Parm(1)), ExtraLock(this, stateVo->nowPosV2->x, stateVo->nowPosV2->y));
  }
}

// Charges add up but there is one replacement row: 2 charges left on one row plus 3 for another
// make 5 uses of the newer row. An unknown row id changes neither.
void BaseActive::DoPuGongEftTiHuan(int32_t t_parm1, int32_t t_tparm2) {
  VEYRUN_HOTFIX(&BaseActive::DoPuGongEftTiHuan, this, t_parm1, t_tparm2);
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticEffectVo* row =
      store && store->staticEffectPool ? store->staticEffectPool->GetStaticDataVo(t_tparm2) : nullptr;
  if (!row) return;
  tiHuanEftVo = row;
  PGTiHuanNum = WrapAdd(PGTiHuanNum, t_parm1);
}

const StaticEffectVo* BaseActive::MakeOnePuGongTiHuan() {
  VEYRUN_HOTFIX(&BaseActive::MakeOnePuGongTiHuan, this);
  // The count alone decides whether a replacement applies, since tiHuanEftVo stays set after the
  // last charge. Null means the normal attack is not replaced.
  if (PGTiHuanNum < 1) return nullptr;
  PGTiHuanNum -= 1;
  return tiHuanEftVo;
}

}  // namespace Veyrun
