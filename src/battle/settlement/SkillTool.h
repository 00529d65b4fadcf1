#pragma once
// The battle's settlement rules, all static: whom a skill aims at, and how one hit of one
// attacker on one target turns into hit points lost, factor by factor, with the four damage
// brackets. The settlement holds no state between calls; it reads the fighters' records, buffs,
// passives and halos and the battle's seeded random, and draws only where the rules draw.
//
// Amounts are 64-bit; a percent chain multiplies and truncates one percent at a time; products
// and sums wrap around as the rules' unchecked integers do.

#include <cstdint>
#include <memory>

namespace Veyrun {

class BaseActive;
class BattleControl;
class BattleSkillVo;
class BeiDongVo;
class SkiLockTargetData;

class SkillTool {
 public:
  // Nested settlements (shared damage, reflections) deeper than this are dropped, logged once
  // per battle: mutual protectors would otherwise recurse without end.
  static constexpr int32_t kMaxSettlementDepth = 64;

  // Counts one settlement level for as long as it lives; ok() is false past the limit.
  class DepthGuard {
   public:
    explicit DepthGuard(BattleControl& control);
    ~DepthGuard();
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    bool ok() const noexcept { return ok_; }

   private:
    BattleControl& control_;
    bool ok_;
  };

  // ---- Targets. Always a new lock; oldData may be null. A code outside the tables gives the
  // empty lock.
  static std::shared_ptr<SkiLockTargetData> GetSkillTargetBuyStaticSkillVo(BaseActive* ownActive,
                                                                           const SkiLockTargetData* oldData,
                                                                           int32_t relObjType, int32_t skillDis,
                                                                           BattleControl& battleControl);

  // ---- Damage. skillVo may be null (a halo without skill): judge level 0, nothing recorded on it.
  static void HurtSettlement(BaseActive* t_attack, BaseActive* t_target, int32_t dmgType, double xiShu, int64_t excDmg0,
                             BattleSkillVo* skillVo, bool ifbuffDmg, BattleControl& battleControl);
  // A passive's damage of kind dmgType capped by the target's bar:
  // min(trunc(p1 × attack) / 100, bar × nearest(p0) / 100).
  static void CappedPassiveHurt(BaseActive* t_attack, BaseActive* t_target, int32_t dmgType, const BeiDongVo& passive,
                                BattleControl& battleControl);
  // The main player's skills (judge level 6): atkZhi the attack value, wushiFh extra ignored
  // defence, exc_zengShang an extra common-bracket percent, maxDmg the cap (type 20: the amount).
  static void MainSkillHurtSettlement(BaseActive* t_attack, BaseActive* t_target, int32_t dmgType, double xiShu,
                                      int32_t atkZhi, double wushiFh, double exc_zengShang, int64_t maxDmg,
                                      BattleSkillVo* skillVo, bool ifbuffDmg, BattleControl& battleControl);
  // 0 physical, 1 magic, 2 holy.
  static int32_t GetShiWuLiFaShuShenSheng(int32_t t_Type);
  static int32_t GetJieKeFanShangType(int32_t t_Type);
  static bool GetIFOutMianYiInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, int32_t d_Type,
                                     int32_t phyMagType, bool ifBuff, BattleControl& battleControl);
  static bool GetIFBaoJiInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, int32_t d_Type,
                                 bool ifBuff, BattleControl& battleControl);
  static int32_t GetExcBaoShangChangeInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, bool ifbj,
                                              int32_t wuLiMoFaType, bool ifbuff, BattleControl& battleControl);
  static int32_t GetEndXiShuInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, double initXiShu,
                                     int32_t wuLiMoFaType, bool ifbuff);
  static int64_t GetEndAttackInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, int32_t endXiShu,
                                      int32_t wuLiMoFaType, bool ifbuff);
  static int64_t GetEndFangYuInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                      int32_t wuLiMoFaType, bool ifbuff, double initWuShiFangYu,
                                      BattleControl& battleControl);
  static int64_t ChuanTouInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, int32_t wuLiMoFaType,
                                  bool ifbuff);
  static int32_t ZuiZhongShangHaiFanBei(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, bool ifBuff,
                                        BattleControl& battleControl);
  static int64_t ShangHaiXiShouInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                        int32_t wuLiMoFaType, int64_t endDamage, bool ifBuff, int32_t dmgType,
                                        BattleControl& battleControl);
  static void MakeTargetChangeHpAndNuQi(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, int32_t d_Type,
                                        int64_t endDamage, int32_t wlmfType, bool ifBaoJi, bool ifbuff,
                                        BattleControl& battleControl);

  // ---- The brackets, each an integer percent of at least 10.
  static int32_t PuTongQuJianInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                      int32_t wuLiMoFaType, bool ifbuff, double initZengShang,
                                      BattleControl& battleControl);
  static int32_t ZhongZuQuJianInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                       int32_t wuLiMoFaType, bool ifbuff, BattleControl& battleControl);
  static int32_t ShengXingZheQuJianInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                            int32_t wuLiMoFaType, bool ifbuff);
  static int32_t JieKeQuJianInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                     int32_t wuLiMoFaType, bool ifbuff);

  // ---- Buff adds and dispels. A gives buff bId to B for `time` frames with chance gaiLv and
  // strength xiShu, addNum attempts of one request.
  static void TongYongAddBuff(BaseActive* A, BaseActive* B, double bId, double time, double gaiLv, double xiShu,
                              int32_t addNum, BattleSkillVo* fromVo, BattleControl& battleControl);
  static void QuSanMuBiaoBuff(BaseActive* initiAtor, BaseActive* target, bool ifQuSanOkBuff, int32_t maxQuSanNum,
                              BattleSkillVo* fromVo, BattleControl& battleControl);
  static void WhenSkillTakeSucessQuSanBuff(BaseActive* ownActive, BaseActive* eftTarget, int32_t num24,
                                           BattleControl& battleControl);

  // ---- Heals. recType 1 the healer's attack × xiShu %, 2 initNum, 3 initNum × xiShu %, 4 the
  // target's bar maximum × xiShu %; then the heal percent.
  static void TreatSettlement(BaseActive* t_attack, BaseActive* t_target, int32_t recType, double xiShu,
                              int64_t initNum, BattleSkillVo* fromVo, BattleControl& battleControl);
  // The heal's overflow (endRecValue above trueZhiLiaoZhi) offered to the shield passives.
  static void WhenZhiLiaoJieShuShiYiChu(BaseActive* initiAtor, BaseActive* target, int64_t endRecValue,
                                        int64_t trueZhiLiaoZhi, BattleSkillVo* fromVo, BattleControl& battleControl);

  // Every formation hero in action of `camp` loses loseNuQi anger, for 1 to 1000 points.
  static void MakeAllCampActorLoseNuQi(int32_t camp, int32_t loseNuQi, BattleControl& battleControl);

  // ---- After a settled hit (endDmg 0 for an immune target): kill anger, the ultimate's on-hit
  // passives, strike-backs, life steal and the buffs of passives and halos; then the records.
  static void ExecuteWhenOneDmgEftEnd(BattleSkillVo* skillVo, BaseActive* attack, BaseActive* target, int32_t dmgType,
                                      int64_t endDmg, BattleControl& battleControl);
  static void AddSendDmgData(BaseActive* attack, BaseActive* target, int64_t trueDmg, int64_t endDmg, int64_t loseHuDun,
                             BattleSkillVo* skillVo);
  static void AddDamageLog(BaseActive* attack, BaseActive* target, int32_t dmgType, int64_t endDmg,
                           BattleSkillVo* skillVo, BattleControl& battleControl);
};

}  // namespace Veyrun
