#include "battle/dev/DevBattle.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/SkillServices.h"
#include "battle/settlement/SkillTool.h"
#include "battle/skills/SkillLibrary.h"
#include "battle/space/AstarNavMesh.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::DevBattle {
namespace {

constexpr int32_t kNormalAttackId = 10001;
constexpr int32_t kMainSkillId = 60001;
constexpr int32_t kUltimateId = 50001;
constexpr int32_t kMaxPerSide = 20;
// Critical chance in percent.
constexpr double kCritPercent = 25;

bool InAction(const BaseActive& actor) { return actor.stateVo->state <= StateDefine::TUJI; }

// The normal-attack rules of a cast judge: cooldown from the last start, a target in action,
// wind-up, one damage settlement, recovery.
class NormalJudge final : public IdleJudge {
 public:
  bool MakeSkillJudge(int64_t nowFrame) override {
    const StaticSkillVo& row = *boundSkiVo->staticSkillVo;
    StateVo& state = *ownActive->stateVo;
    if (row.skillType != SkillDefine::Judge_ZhuDongSkill || state.state != StateDefine::NONE) return false;
    if (nowFrame <= boundSkiVo->oldUseFrame + row.CD) return false;
    ownActive->BuffShowUpdateView();
    if (!ownActive->actorLogAsb->GetIfCouldPuGong()) return false;
    BaseActive* target = state.targetEnemy;
    if (!target || target->stateVo->state > StateDefine::MOVING) return false;
    const double reach = static_cast<double>(row.skilDis) + ownActive->excRadiu + target->excRadiu;
    if (BatTool::GetChiDisByV2(*state.nowPosV2, *target->stateVo->nowPosV2) > reach) return false;
    targetData->ifOK = true;
    targetData->keyActor = target;
    battleControl->trace().Add(battleControl->battleCenter->surplusFrame, "Index", ownActive->battleRoleVo->index,
                               "OpenSki", row.id, "CDPer", state.showSkillCDPer, "now", ownActive->battleRoleVo->nuqi,
                               "\n");
    state.useJudege = this;
    boundSkiVo->oldUseFrame = nowFrame;
    boundSkiVo->allUseNum += 1;
    state.state = StateDefine::USESKILL_START;
    state.qianYaoStartFrame = nowFrame;
    return true;
  }

  void WhenActorInQianYao(int64_t nowFrame) override {
    StateVo& state = *ownActive->stateVo;
    const int64_t windUp = boundSkiVo->staticSkillVo->qianYaoTime * 100 / state.showPuGongSpeed;
    if (nowFrame - state.qianYaoStartFrame < windUp) return;
    Release();
    state.state = StateDefine::USESKILL_END;
    state.houYaoStartFrame = nowFrame;
  }

  void WhenActorInHouYao(int64_t nowFrame) override {
    StateVo& state = *ownActive->stateVo;
    const int64_t recovery = boundSkiVo->staticSkillVo->houYaoFrame * 100 / state.showPuGongSpeed;
    if (nowFrame - state.houYaoStartFrame < recovery) return;
    state.state = StateDefine::NONE;
    state.useJudege = nullptr;
  }

  void MakeKeyTargetLost(BaseActive* target) override {
    if (targetData->keyActor == target) targetData->keyActor = nullptr;
  }

 private:
  // One settlement of the first damage effect of the skill's effect rows.
  void Release() {
    BaseActive* target = targetData->keyActor;
    if (!target || !InAction(*target)) return;
    for (const StaticEffectVo* row : boundSkiVo->skiEffectVos) {
      for (const PasSkiEftVo& eft : row->eftsParms) {
        const bool phy = eft.skiLogType == SkillDefine::SkiEft_PhyDmg;
        if (!phy && eft.skiLogType != SkillDefine::SkiEft_MagDmg) continue;
        const double coefficient = eft.skiParms->empty() ? 0 : eft.skiParms->front();
        SkillTool::HurtSettlement(ownActive, target, phy ? DmgTypeDefine::NewWuShang : DmgTypeDefine::NewFaShang,
                                  coefficient, 0, boundSkiVo.get(), false, *battleControl);
        return;
      }
    }
  }
};

// A main player's main skill: used once, when the anger covers its cost; the lock is always
// found (the first live enemy, if any, takes the hit).
class MainJudge final : public IdleJudge {
 public:
  bool ZhiJieShengXiao() override {
    if (boundSkiVo->allUseNum > 0) return false;
    BattleRoleVo& vo = *ownActive->battleRoleVo;
    const int32_t cost = boundSkiVo->staticSkillVo->skillNuQi;
    if (vo.nuqi < cost) return true;
    vo.nuqi -= cost;
    boundSkiVo->allUseNum += 1;
    BattleCenter& centre = *battleControl->battleCenter;
    centre.AddAndSaveOperationRecords(mainSkiIndex);
    for (const auto& actor : centre.GetAllActiveList()) {
      if (InAction(*actor) && actor->battleRoleVo->now_camp == vo.enemy_camp) {
        actor->ChangeActorHp(2, static_cast<int64_t>(cost), 0, 0, false);
        break;
      }
    }
    return true;
  }
};

class Services final : public ISkillServices {
 public:
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override { return MakeEmptySkiUnitCenter(); }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    std::shared_ptr<BaseJudgerSkillCast> judge;
    if (skill->battleJudgeLv == 1)
      judge = std::make_shared<NormalJudge>();
    else if (skill->battleJudgeLv >= 6)
      judge = std::make_shared<MainJudge>();
    else
      judge = MakeIdleJudge();
    judge->Create(actor, std::move(skill), index, control);
    return judge;
  }
};

std::shared_ptr<StaticSkillVo> SkillRow(int32_t id, int32_t cd, int32_t windUp, int32_t recovery, int32_t anger,
                                        int32_t distance) {
  auto row = std::make_shared<StaticSkillVo>();
  row->id = id;
  row->level = 1;
  row->skillType = SkillDefine::Judge_ZhuDongSkill;
  row->CD = cd;
  row->qianYaoTime = windUp;
  row->houYaoFrame = recovery;
  row->skillNuQi = anger;
  row->skilDis = distance;
  return row;
}

// The normal attacks' effect rows: a physical hit at 100 % and a magic one at 120 %.
const StaticEffectVo& DamageRow(bool magic) {
  static const std::array<StaticEffectVo, 2> rows = [] {
    StaticEffectVo physical, magical;
    physical.id = 901;
    physical.eftsParms.emplace_back(SkillDefine::SkiEft_PhyDmg, std::vector<double>{100});
    magical.id = 902;
    magical.eftsParms.emplace_back(SkillDefine::SkiEft_MagDmg, std::vector<double>{120});
    return std::array<StaticEffectVo, 2>{physical, magical};
  }();
  return rows[magic ? 1 : 0];
}

// The rows of the real skills: a normal attack's hit on its key target only (execution code 1,
// the judge's lock kept), melee physical at 100 %, ranged magic at 120 %; the ultimate's magic
// hit at 150 % on every enemy within 100 of its lock, 5 frames after release.
const StaticEffectVo& RealRow(int32_t kind) {
  static const std::array<StaticEffectVo, 3> rows = [] {
    std::array<StaticEffectVo, 3> r;
    const double coefficients[] = {100, 120, 150};
    for (int32_t k = 0; k < 3; ++k) {
      StaticEffectVo& row = r[static_cast<size_t>(k)];
      row.id = 911 + k;
      row.eftType = SkillDefine::Execute_ZhiJie;
      row.targetType = SkillDefine::JudgeTarget_MoRen;
      row.yanChiTime = k == 2 ? 5 : 0;
      row.eftAllTime = k == 2 ? 8 : 0;
      row.findParm = k == 2 ? PasSkiEftVo(SkillDefine::EftTarget_SkillRoundEenmy, std::vector<double>{0, 100, 0})
                            : PasSkiEftVo(SkillDefine::EftTarget_AcotrRoundEenmy, std::vector<double>{1, 0, 0});
      row.eftsParms.emplace_back(k == 0 ? SkillDefine::SkiEft_PhyDmg : SkillDefine::SkiEft_MagDmg,
                                 std::vector<double>{coefficients[k]});
    }
    return r;
  }();
  return rows[static_cast<size_t>(kind)];
}

// The normal attacks of the flight battles, by slot: a hit (code 1), a projectile on the key
// target (code 2, no speed), and flights hitting around their point (codes 3, 5, 9 without speed,
// 12), each at a fraction of the plain attack so that hits every frame stay in scale.
const StaticEffectVo& FlightRow(int32_t slot) {
  static const std::array<StaticEffectVo, 6> rows = [] {
    struct Kind {
      int32_t code, maxDis, speed, eft;
      double coefficient;
    };
    const Kind kinds[] = {{SkillDefine::Execute_ZhiJie, 2000, 0, SkillDefine::SkiEft_PhyDmg, 100},
                          {SkillDefine::Execute_ZiDan, 2000, 0, SkillDefine::SkiEft_MagDmg, 120},
                          {SkillDefine::Execute_ZhiFei, 200, 40, SkillDefine::SkiEft_PhyDmg, 25},
                          {SkillDefine::Execute_HuiXuanBiao, 160, 40, SkillDefine::SkiEft_MagDmg, 15},
                          {SkillDefine::Execute_ShunFaZhiFei, 120, 0, SkillDefine::SkiEft_PhyDmg, 20},
                          {SkillDefine::Execute_YanShiHuoJian, 200, 50, SkillDefine::SkiEft_MagDmg, 20}};
    std::array<StaticEffectVo, 6> r;
    for (size_t k = 0; k < r.size(); ++k) {
      StaticEffectVo& row = r[k];
      const Kind& kind = kinds[k];
      row.id = 921 + static_cast<int32_t>(k);
      row.eftType = kind.code;
      row.targetType = SkillDefine::JudgeTarget_MoRen;
      row.maxFlightDis = kind.maxDis;
      row.flySpeed = kind.speed;
      row.findParm = k < 2 ? PasSkiEftVo(SkillDefine::EftTarget_AcotrRoundEenmy, std::vector<double>{1, 0, 0})
                           : PasSkiEftVo(SkillDefine::EftTarget_SkillRoundEenmy, std::vector<double>{0, 30, 0});
      row.eftsParms.emplace_back(kind.eft, std::vector<double>{kind.coefficient});
    }
    return r;
  }();
  return rows[static_cast<size_t>(slot) % rows.size()];
}

// The flight battles' ultimates' second row: on the key target only, a summon near it (code 11:
// row 900 for 300 frames at 30 percent of the caster, from at most 3 casts, 2 living at most) or a
// puppet on the nearest free cell (code 30: row 901 for 200 frames).
const StaticEffectVo& FlightSummonRow(int32_t slot) {
  static const std::array<StaticEffectVo, 2> rows = [] {
    std::array<StaticEffectVo, 2> r;
    for (size_t k = 0; k < r.size(); ++k) {
      StaticEffectVo& row = r[k];
      row.id = 931 + static_cast<int32_t>(k);
      row.eftType = SkillDefine::Execute_ZhiJie;
      row.targetType = SkillDefine::JudgeTarget_MoRen;
      row.findParm = PasSkiEftVo(SkillDefine::EftTarget_AcotrRoundEenmy, std::vector<double>{1, 0, 0});
    }
    r[0].eftsParms.emplace_back(SkillDefine::SkiEft_ZhaoHuanAtFuJin, std::vector<double>{900, 300, 30, 3, 2});
    r[1].eftsParms.emplace_back(SkillDefine::SkiEft_ZhaoHuanQiangKuiLei, std::vector<double>{901, 200});
    return r;
  }();
  return rows[static_cast<size_t>(slot) % rows.size()];
}

// The end passives of the flight battles: at the end of a normal attack damage by the hit's
// hit points, a counter-buff draw and a chance of an extra flight; at the end of an ultimate a
// chance of free charges, life steal and extra energy.
void AddFlightPassives(BattleRoleVo& vo) {
  const auto add = [&](int32_t code, std::vector<double> parms, std::shared_ptr<BattleSkillVo> from = nullptr) {
    auto p = std::make_shared<BeiDongVo>(code, std::make_shared<const std::vector<double>>(std::move(parms)));
    p->fromSkiVo = std::move(from);
    vo.beiDongEfts.push_back(std::move(p));
  };
  auto extra = std::make_shared<BattleSkillVo>(SkillRow(20001, 0, 0, 0, 0, 0));
  extra->skiEffectVos.push_back(&FlightRow(4));
  add(PasSkiEftDefine::PuGongWhileWithTakeInitHpDmg, {2, 0.3});
  add(PasSkiEftDefine::WhenBeiPuGongXianZhiGiveBuffToAtk, {30, 99001, 60, 50, 1});
  add(PasSkiEftDefine::YuRenShenQiPuGongExcEft, {20}, extra);
  add(PasSkiEftDefine::BuLuSiLianXuKaiDa, {40, 2});
  add(PasSkiEftDefine::jiNengJieShuShiXiXue, {kUltimateId, 10});
  add(PasSkiEftDefine::JiaoRouJiGetExcNuQi, {5});
}

// The channel battles' ultimates' rows, two by slot: a storm on the lock and a grab; an
// absorbing field around the caster and healing links; a roar and a storm around the caster;
// strikes and blows; a barrage and a whirlwind. Row 950 is the field's blast at every attacker
// it recorded, cast by the field's end passive.
const StaticEffectVo& ChannelRow(int32_t id) {
  static const std::array<StaticEffectVo, 11> rows = [] {
    struct Kind {
      int32_t code, target, find;
      std::vector<double> findParms;
      int32_t eft;
      std::vector<double> eftParms;
      int32_t shuaXin, allTime;
    };
    using S = SkillDefine;
    const std::vector<double> key = {1, 0, 0};
    const Kind kinds[] = {
        {S::Execute_BaoFengXue,
         S::JudgeTarget_MoRen,
         S::EftTarget_SkillRoundEenmy,
         {0, 60, 0},
         S::SkiEft_MagDmg,
         {30},
         6,
         45},
        {S::Execute_BaoFengXue,
         S::JudgeTarget_OwnPosAndOwnFoward,
         S::EftTarget_SkillRoundEenmy,
         {0, 80, 0},
         S::SkiEft_PhyDmg,
         {20},
         5,
         40},
        {S::Execute_AMuYinDaoJi,
         S::JudgeTarget_MoRen,
         S::EftTarget_AcotrRoundEenmy,
         key,
         S::SkiEft_PhyDmg,
         {25},
         6,
         45},
        {S::Execute_ZhengYiLianJi,
         S::JudgeTarget_MoRen,
         S::EftTarget_AcotrRoundEenmy,
         key,
         S::SkiEft_PhyDmg,
         {30},
         8,
         45},
        {S::Execute_XuanFengZhan,
         S::JudgeTarget_MoRen,
         S::EftTarget_SkillRoundEenmy,
         {0, 60, 0},
         S::SkiEft_PhyDmg,
         {20},
         5,
         45},
        {S::Execute_LongHouLianJi,
         S::JudgeTarget_MoRen,
         S::EftTarget_AcotrRoundEenmy,
         key,
         S::SkiEft_MagDmg,
         {25},
         6,
         45},
        {S::Execute_AnDongNiBFX,
         S::JudgeTarget_MoRen,
         S::EftTarget_AcotrRoundEenmy,
         key,
         S::SkiEft_MagDmg,
         {20},
         5,
         45},
        {S::Execute_LangRenLianDa,
         S::JudgeTarget_MoRen,
         S::EftTarget_AcotrRoundEenmy,
         key,
         S::SkiEft_PhyDmg,
         {30},
         7,
         45},
        {S::Execute_LongHouChang, S::JudgeTarget_OwnPosAndOwnFoward, 0, {}, 0, {}, 0, 45},
        {S::Execute_ZhiJie,
         S::JudgeTarget_MoRen,
         S::EftTarget_LongHouRemberTarget,
         {0, 0, 0},
         S::SkiEft_LongHouLingYuBaoPoShang,
         {100, 100},
         0,
         0},
        {S::Execute_ShaShaZhiLiao,
         S::JudgeTarget_MoRen,
         S::EftTarget_GetShaShaRemberList,
         {0, 0, 0},
         S::SkiEft_ZhiLiaoByAtk,
         {40},
         10,
         90},
    };
    std::array<StaticEffectVo, 11> r;
    for (size_t k = 0; k < r.size(); ++k) {
      StaticEffectVo& row = r[k];
      const Kind& kind = kinds[k];
      row.id = 941 + static_cast<int32_t>(k);
      row.eftType = kind.code;
      row.targetType = kind.target;
      row.shuaXinTime = kind.shuaXin;
      row.eftAllTime = kind.allTime;
      if (kind.find != 0) row.findParm = PasSkiEftVo(kind.find, kind.findParms);
      if (kind.eft != 0) row.eftsParms.emplace_back(kind.eft, kind.eftParms);
    }
    return r;
  }();
  return rows[static_cast<size_t>(id - 941)];
}

// The ultimate's channelled rows of a slot (see ChannelRow).
std::array<int32_t, 2> ChannelRowsOf(int32_t slot) {
  static constexpr std::array<std::array<int32_t, 2>, 5> bySlot = {
      {{941, 943}, {949, 951}, {946, 942}, {944, 948}, {947, 945}}};
  return bySlot[static_cast<size_t>(slot) % bySlot.size()];
}

// The field's passive (30 percent of the hits within 80 of the caster, up to 40 percent of its
// attack) and the end passive that casts the blast.
void AddFieldPassives(BattleRoleVo& vo) {
  auto field =
      std::make_shared<BeiDongVo>(PasSkiEftDefine::AbsorbMagDmgWhenAtSkiContinueBelowPoint,
                                  std::make_shared<const std::vector<double>>(std::vector<double>{30, 80, 40}));
  vo.beiDongEfts.push_back(std::move(field));
  auto blast = std::make_shared<BattleSkillVo>(SkillRow(20002, 0, 0, 0, 0, 0));
  blast->skiEffectVos.push_back(&ChannelRow(950));
  auto end = std::make_shared<BeiDongVo>(PasSkiEftDefine::JiNengJieShuShiZhiXing,
                                         std::make_shared<const std::vector<double>>(std::vector<double>{0}));
  end->fromSkiVo = std::move(blast);
  vo.beiDongEfts.push_back(std::move(end));
}

// The rows of the execution-code battles, one per code: by code whether it is cast as an
// ultimate and how long that channels, and the row's timing, reach and hit; each shows a start
// effect at a position fitting its flight or link, a hit explosion on the body and a sound.
struct CodeKind {
  int32_t code;
  bool ultimate;
  int32_t channel;  // the ultimate's channel frames
  int32_t target, find;
  double findRadius;  // 0 with find AcotrRoundEenmy: the key target only
  int32_t yanChi, shuaXin, allTime, speed, findDis, maxDis;
  int32_t eft;
  double coefficient;
  int32_t startPos;  // SkiFxStay_* of the start effect
};

const CodeKind& CodeKindOf(int32_t code) {
  using S = SkillDefine;
  constexpr int32_t M = S::JudgeTarget_MoRen, Own = S::JudgeTarget_OwnPosAndOwnFoward;
  constexpr int32_t Key = S::EftTarget_AcotrRoundEenmy, Round = S::EftTarget_SkillRoundEenmy;
  constexpr int32_t Phy = S::SkiEft_PhyDmg, Mag = S::SkiEft_MagDmg;
  static const std::array<CodeKind, 23> kinds = {{
      {S::Execute_ZhiJie, false, 0, M, Key, 0, 0, 0, 0, 0, 0, 2000, Phy, 100, 7},
      {S::Execute_ZiDan, false, 0, M, Key, 0, 0, 0, 0, 0, 0, 2000, Mag, 120, 13},
      {S::Execute_ZhiFei, false, 0, M, Round, 30, 0, 0, 0, 40, 0, 200, Phy, 25, 14},
      {S::Execute_BaoFengXue, true, 45, M, Round, 60, 0, 6, 45, 0, 0, 2000, Mag, 30, 12},
      {S::Execute_HuiXuanBiao, false, 0, M, Round, 30, 0, 0, 0, 40, 0, 160, Mag, 15, 16},
      {S::Execute_TuoShouBaoFengXue, false, 0, M, Round, 60, 0, 4, 8, 0, 0, 2000, Phy, 30, 12},
      {S::Execute_AMuYinDaoJi, true, 45, M, Key, 0, 0, 6, 45, 0, 0, 2000, Phy, 25, 11},
      {S::Execute_LongWangLianDan, true, 24, M, Key, 0, 2, 5, 24, 0, 200, 2000, Phy, 80, 5},
      {S::Execute_ShunFaZhiFei, false, 0, M, Round, 30, 0, 0, 0, 0, 0, 120, Phy, 20, 14},
      {S::Execute_ZhengYiLianJi, true, 45, M, Key, 0, 0, 8, 45, 0, 0, 2000, Phy, 30, 15},
      {S::Execute_XuanFengZhan, true, 45, M, Round, 150, 0, 5, 45, 0, 0, 2000, Phy, 20, 12},
      {S::Execute_YanShiHuoJian, false, 0, M, Round, 30, 0, 0, 0, 50, 0, 200, Mag, 20, 14},
      {S::Execute_LongHouChang, true, 45, Own, 0, 0, 0, 0, 45, 0, 0, 2000, 0, 0, 12},
      {S::Execute_XueShiAOELianJi, true, 24, M, Round, 80, 4, 10, 24, 18, 0, 2000, Phy, 70, 12},
      {S::Execute_HuoJianBaoFengXue, false, 0, M, Round, 60, 0, 5, 10, 0, 0, 2000, Mag, 25, 22},
      {S::Execute_PaiJiPao, true, 24, M, Round, 100, 6, 0, 0, 40, 0, 2000, Mag, 150, 22},
      {S::Execute_LongHouLianJi, true, 45, M, Key, 0, 0, 6, 45, 0, 0, 2000, Mag, 25, 23},
      {S::Execute_ShaShaZhiLiao, true, 45, M, S::EftTarget_GetShaShaRemberList, 0, 0, 10, 90, 0, 0, 2000,
       S::SkiEft_ZhiLiaoByAtk, 40, 24},
      {S::Execute_WangZheLingYu, true, 0, M, Round, 0, 0, 0, 150, 0, 250, 2000, Mag, 0, 12},
      {S::Execute_AnDongNiBFX, true, 45, M, Key, 0, 0, 5, 45, 0, 0, 2000, Mag, 20, 12},
      {S::Execute_WYLZLY, true, 0, M, Round, 200, 0, 15, 120, 0, 200, 2000, Mag, 40, 12},
      {S::Execute_LangRenLianDa, true, 45, M, Key, 0, 0, 7, 45, 0, 0, 2000, Phy, 30, 12},
      {S::Execute_TuTengZhu, false, 0, M, Round, 80, 0, 6, 60, 0, 0, 2000, Phy, 20, 12},
  }};
  return kinds[static_cast<size_t>(std::clamp(code, 1, 23) - 1)];
}

const StaticEffectVo& CodeRow(int32_t code) {
  static const std::array<StaticEffectVo, 23> rows = [] {
    std::array<StaticEffectVo, 23> r;
    for (int32_t c = 1; c <= 23; ++c) {
      const CodeKind& kind = CodeKindOf(c);
      StaticEffectVo& row = r[static_cast<size_t>(c - 1)];
      row.id = 1000 + c;
      row.eftType = kind.code;
      row.targetType = kind.target;
      row.yanChiTime = kind.yanChi;
      row.shuaXinTime = kind.shuaXin;
      row.eftAllTime = kind.allTime;
      row.flySpeed = kind.speed;
      row.findTargetDis = kind.findDis;
      row.maxFlightDis = kind.maxDis;
      if (kind.find == SkillDefine::EftTarget_AcotrRoundEenmy)
        row.findParm = PasSkiEftVo(kind.find, std::vector<double>{1, 0, 0});
      else if (kind.find != 0)
        row.findParm = PasSkiEftVo(kind.find, std::vector<double>{0, kind.findRadius, 0});
      if (kind.eft != 0) row.eftsParms.emplace_back(kind.eft, std::vector<double>{kind.coefficient});
      row.eftFxUrl = CodeStartEffect(c);
      row.eftFxPos = kind.startPos;
      row.soundEffect = kCodeSound;
      row.baoDianFxUrl = kCodeHitEffect;
      row.baoDianFxStay = 7;
    }
    return r;
  }();
  return rows[static_cast<size_t>(std::clamp(code, 1, 23) - 1)];
}

// The totem battles' ultimate: a totem of its own, which sets the caster's other totems off.
const StaticEffectVo& UltimateTotemRow() {
  static const StaticEffectVo row = [] {
    StaticEffectVo r = CodeRow(SkillDefine::Execute_TuTengZhu);
    r.id = 1024;
    r.eftAllTime = 30;
    r.findParm = PasSkiEftVo(SkillDefine::EftTarget_SkillRoundEenmy, std::vector<double>{0, 100, 0});
    r.eftsParms = {PasSkiEftVo(SkillDefine::SkiEft_MagDmg, std::vector<double>{40})};
    return r;
  }();
  return row;
}

std::shared_ptr<BattleRoleVo> FighterRecord(const Spec& spec, int32_t index, int32_t camp, int32_t slot) {
  auto vo = std::make_shared<BattleRoleVo>();
  vo->index = index;
  vo->infoIndex = index;
  vo->templateId = 1000 + slot;
  vo->infoHeroId = vo->templateId;
  vo->initCamp = camp;
  vo->now_camp = camp;
  vo->enemy_camp = camp == 1 ? 2 : 1;
  vo->zhongzu = slot % 4;
  vo->ActorDuty = camp == 1 && slot == spec.assassinSlot ? 3 : 1 + slot % 2;
  // Initiatives repeat so that the acting order has ties to break.
  vo->xianShouSpeed = 100 + (slot * 7) % 5 + (camp == 2 ? 0.5 : 0.0);
  vo->initHp = 2000 + 150 * (slot % 3);
  vo->nuqiMax = 1000;
  vo->atbVoList.emplace_back(AttributeDefine::Core_Attack, 180 + 20 * (slot % 4));
  vo->atbVoList.emplace_back(AttributeDefine::Phy_Defence, 20 + 5 * (slot % 3));
  vo->atbVoList.emplace_back(AttributeDefine::Magic_Defence, 15 + 5 * (slot % 2));
  vo->atbVoList.emplace_back(AttributeDefine::Cri, kCritPercent);
  // Piercing against toughness, so that the toughness bands weigh in.
  vo->phy_PoRen = 4 * (slot % 4);
  vo->phy_RenXing = 3 * (slot % 3);
  vo->magic_PoRen = 5 * (slot % 3);
  vo->magic_RenXing = 2 * (slot % 4);
  if (spec.realSkills && spec.channels) vo->initHp *= 2;
  if (camp == 2 && slot == 0 && spec.bossRadius > 0) {
    vo->ifBoss = true;
    vo->exc_radiu = spec.bossRadius;
    vo->initHp *= 4;
  }
  vo->hp = vo->initHp;
  // Camp 1 fills its front row first; camp 2 likewise, from row 4.
  const int32_t column = slot % 5;
  const int32_t depth = slot / 5;
  vo->initPosV2 = BattleV2::New(static_cast<float>(column), static_cast<float>(camp == 1 ? 3 - depth : 4 + depth));
  // Melee and ranged fighters alternate; cooldown and wind-up vary with the slot.
  const int32_t distance = slot % 2 == 0 ? 150 : 450;
  vo->viewRange = distance;
  auto normal = std::make_shared<BattleSkillVo>(SkillRow(kNormalAttackId, 20 + slot % 4, 6 + slot % 3, 8, 0, distance));
  const int32_t code = CodeOf(spec, camp, slot);
  const CodeKind* kind = code > 0 ? &CodeKindOf(code) : nullptr;
  // Melee fighters hit physically, ranged ones with magic.
  if (kind && !kind->ultimate)
    normal->skiEffectVos.push_back(&CodeRow(code));
  else if (kind)
    normal->skiEffectVos.push_back(&RealRow(slot % 2));
  else if (spec.realSkills && spec.flights)
    normal->skiEffectVos.push_back(&FlightRow(slot));
  else
    normal->skiEffectVos.push_back(spec.realSkills ? &RealRow(slot % 2) : &DamageRow(slot % 2 != 0));
  vo->battleSkillVos.push_back(std::move(normal));
  if (spec.realSkills) {
    // Anger from hitting and being hit, so that ultimates come round.
    vo->huiNuPuGong = 150;
    vo->huiNuBeHat = 50;
    auto row = SkillRow(kUltimateId, 60, 10 + slot % 3, 12, 600, 600);
    row->relObjType = SkillDefine::JudgeTarget_MinDisEnemy;
    const bool totems = code == SkillDefine::Execute_TuTengZhu;
    if (kind)
      row->yinDaoTime = kind->ultimate ? kind->channel : totems ? 24 : 0;
    else if (spec.channels)
      row->yinDaoTime = 45;
    auto ultimate = std::make_shared<BattleSkillVo>(row);
    if (kind) {
      ultimate->skiEffectVos.push_back(kind->ultimate ? &CodeRow(code) : totems ? &UltimateTotemRow() : &RealRow(2));
      if (kind->ultimate && code == SkillDefine::Execute_LongHouChang) AddFieldPassives(*vo);
      vo->battleSkillVos.push_back(std::move(ultimate));
      return vo;
    }
    if (spec.channels) {
      for (int32_t id : ChannelRowsOf(slot)) ultimate->skiEffectVos.push_back(&ChannelRow(id));
      if (ChannelRowsOf(slot)[0] == 949) AddFieldPassives(*vo);
    } else {
      ultimate->skiEffectVos.push_back(&RealRow(2));
    }
    if (spec.flights) ultimate->skiEffectVos.push_back(&FlightSummonRow(slot));
    vo->battleSkillVos.push_back(std::move(ultimate));
    if (spec.flights) AddFlightPassives(*vo);
  }
  return vo;
}

std::shared_ptr<BattleRoleVo> MainPlayerRecord(int32_t camp, int32_t rows) {
  auto vo = std::make_shared<BattleRoleVo>();
  vo->index = camp == 1 ? -1 : -2;
  vo->infoIndex = vo->index;
  vo->infoHeroId = -1;
  vo->initCamp = camp;
  vo->now_camp = camp;
  vo->enemy_camp = camp == 1 ? 2 : 1;
  vo->ifPlayer = true;
  vo->ifBuZhenHero = false;
  vo->ifCanMove = false;
  vo->nuqiMax = 1000;
  vo->huiNuMeiMiao = 100;
  vo->initPosV2 = BattleV2::New(2.0f, camp == 1 ? -1.0f : static_cast<float>(rows));
  for (int32_t slot = 0; slot < 3; ++slot) {
    auto skill = std::make_shared<BattleSkillVo>(SkillRow(kMainSkillId + slot, 0, 0, 0, 300 * (slot + 1), 0));
    skill->ifMainSkill = true;
    vo->battleSkillVos.push_back(std::move(skill));
  }
  return vo;
}

// The grid, column by column and within a column from row 0 upward, as map rows list it.
std::vector<AstarNavMesh::MapCell> Grid(const Spec& spec) {
  std::vector<AstarNavMesh::MapCell> cells;
  for (int32_t x = 0; x < 5; ++x) {
    for (int32_t y = 0; y < spec.rows; ++y) {
      const bool hole =
          std::find(spec.holes.begin(), spec.holes.end(), std::array<int32_t, 2>{x, y}) != spec.holes.end();
      cells.push_back({x, y, hole ? 0 : 1});
    }
  }
  return cells;
}

}  // namespace

std::string CodeStartEffect(int32_t code) { return "Effects/Skill/DevCode" + std::to_string(code); }

int32_t CodeStartPosition(int32_t code) { return CodeKindOf(code).startPos; }

int32_t CodeOf(const Spec& spec, int32_t camp, int32_t slot) {
  if (!spec.realSkills) return 0;
  if (spec.executionCode == -1) return (slot + (camp == 2 ? 12 : 0)) % 23 + 1;
  return spec.executionCode >= 1 && spec.executionCode <= 23 ? spec.executionCode : 0;
}

std::shared_ptr<StaticZhaoHuanPool> FlightSummonRows() {
  auto pool = std::make_shared<StaticZhaoHuanPool>();
  StaticZhaoHuanVo plain;
  plain.zhaoHuanId = 900;
  plain.maxHp = 1500;
  plain.attack = 150;
  plain.phyDef = 20;
  plain.magDef = 15;
  plain.speed = 100;
  plain.zhongZu = 2;
  plain.ifZhanGeZi = true;
  plain.ifCanGetZhiLiao = true;
  pool->datapool.push_back(plain);
  StaticZhaoHuanVo critical = plain;
  critical.zhaoHuanId = 901;
  critical.zhwBaoJi = 30;
  pool->datapool.push_back(critical);
  return pool;
}

ISkillServices& SkillServices() {
  static Services services;
  return services;
}

void Build(BattleControl& control, const Spec& spec) {
  if (spec.realSkills && spec.skillServices)
    Veyrun::SkillServicesSeam::Set(spec.skillServices);
  else if (spec.realSkills)
    Veyrun::SkillServicesSeam::Set(&Skills::Real());
  else
    Veyrun::SkillServicesSeam::Set(&SkillServices());
  control.Init(spec.battleType, spec.ifPVP, spec.ifVideo, nullptr, 0, spec.fxCenter);
  BattleMapModel& map = *control.battleMapModel;
  map.now_W = 5;
  map.now_L = spec.rows;
  map.navMesh->Init(Grid(spec), &control);
  BattleCenter& centre = *control.battleCenter;
  centre.InitInBattleBefore(spec.ifPVP, spec.useFrames, spec.useSkis);
  const int32_t perSide = std::clamp(spec.perSide, 0, kMaxPerSide);
  // Template enemies are numbered from 1, the player's side after them.
  for (int32_t camp : {2, 1}) {
    for (int32_t slot = 0; slot < perSide; ++slot) {
      const int32_t index = (camp == 2 ? 0 : perSide) + slot + 1;
      if (spec.fxCenter) {
        control.AddBaseActorToCenter(nullptr, FighterRecord(spec, index, camp, slot));
        continue;
      }
      auto fighter = std::make_shared<BaseActive>();
      fighter->Create(FighterRecord(spec, index, camp, slot), &control);
      centre.AddBaseActiveWhenBefore(std::move(fighter));
    }
  }
  if (spec.withMainPlayers) {
    centre.AddZhuJueWhenBefore(MainPlayerRecord(1, spec.rows), 0);
    centre.AddZhuJueWhenBefore(MainPlayerRecord(2, spec.rows), 0);
  }
}

}  // namespace Veyrun::DevBattle

#endif
