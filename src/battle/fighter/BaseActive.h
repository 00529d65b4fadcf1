#pragma once
// The logic of one fighter: its record, runtime state, cast judges, derived values and buffs,
// advanced one logic frame at a time through its state machine. It has no view; the
// presentation derives from it, and every override first runs the logic here, so a battle with
// models and one without give the same result. The view hooks do nothing here.
//
// Every change of a fighter's hit points and anger goes through the operations below; the
// passive triggers, buff adds and heals they reach are built with their own rules.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

class ActiveBuffComponent;
class ActorLogicDataVo;
class BaseJudgerSkillCast;
class BattleControl;
class BattleRoleVo;
class BattleSkillVo;
class ConfigActive;
class StrikeFlySkill;
class BattleV2;
class BeiDongVo;
class SkiLockTargetData;
class BuffVo;
class StateVo;
struct StaticEffectVo;

class BaseActive {
 public:
  BaseActive();
  virtual ~BaseActive();
  BaseActive(const BaseActive&) = delete;
  BaseActive& operator=(const BaseActive&) = delete;

  // Creation and the frame.
  virtual void Create(std::shared_ptr<BattleRoleVo> vo, BattleControl* batControl);
  // One cast judge per non-passive skill, in skill order.
  virtual void CreatSkillJudeList(const std::shared_ptr<BattleRoleVo>& vo);
  virtual void AddGameObjectPfb(Engine::GameObject* model) { (void)model; }
  virtual void UpdateFrameLogic(int64_t nowFrame);

  // Movement, assault and target choice.
  virtual void MoveLogic(int64_t nowFrame);
  virtual void MoveTuJi(int64_t nowFrame);
  virtual void MoveLogicInContinue(int64_t nowFrame);
  virtual void MoveLogicWhenShunYi(const BattleV2& cell, const BattleV2& facing);
  // The opening leap of an assassin.
  virtual void MakeStartTuJi(int64_t nowFrame, bool ifGameFirst);
  virtual void MakeZhuJueTuJiMaxAtkEnemy() {}
  virtual void ChangShangYinShen(bool ifYinShen, bool ifLongWang);
  virtual void LongHouLockSkiTarget();
  // Another fighter died, started reviving or turned invisible.
  virtual void MakeActorLostOneTarget(BaseActive* loseTarget);
  void GetBestLockTargetEnemy(int64_t nowFrame);
  void UpdateFindDestinPos(int64_t nowFrame);
  void UpdateFindDestinPosWhenYinDao(int64_t nowFrame);
  int32_t GetLockThisEnemyNum() const;
  bool GetIfHaveFirendThisPos(int32_t dis) const;

  // Hit points, anger, death and revive.
  virtual void ChangeActorHp(int32_t type, int64_t damage, int64_t recover, int32_t wlMoFa, bool ifPuGongQiangHua);
  virtual void WhenHeroLoseHpTryTriggerAndHaveHp(int64_t losePfb);
  virtual void WhenShenHuaBossLoseHp();
  virtual void MakeTakeEftWhenHpLoseToZero(int64_t losePfb);
  // Execution: nothing for bosses, else every remaining hit point is lost.
  virtual void ZhanShaTypeDmg(int64_t damage);
  // The damage cap of passive 1221.
  virtual int64_t YiRenShenQiDmgXianZhi(int64_t dmg, int32_t wlMoFa);
  virtual void ReviveToActor(int32_t syHp, int32_t initNuQi, int32_t revAniTime);
  virtual void ReviveTothePuppet(int32_t xiShuParm, int32_t newCamp, int64_t haveTime, int32_t aniNeedTime,
                                 int32_t infoIndex, int32_t infoHeroId, BaseActive* zhuRen);
  virtual void AddWangLingJunTuan(int32_t xiShuParm, int32_t newCamp, int64_t haveTime, int32_t aniNeedTime,
                                  int32_t infoIndex, int32_t infoHeroId, BaseActive* zhuRen);
  virtual void StartDeadStripReading();
  virtual void MakeTakeSkillEftWhenDead();
  virtual void StopAllSkillFxJudgeWhenDead();
  virtual void StartReviveStripReading(int32_t fuHuoAniTime);
  virtual void Destroy();
  int32_t GetHealthPercentage() const;
  int64_t GetNowShowHp(bool ifUseInitHp) const;
  // Anger after a hit, as the attacker (ifHitTarget) or as the one hit by aboutActor.
  virtual void AddNuQi(bool ifHitTarget, BaseActive* aboutActor);
  virtual void AddExcessEnergyPoint(int32_t points);
  virtual void AddExcessEnergy(int32_t percent);
  // The main player's periodic anger.
  virtual void AddMainNuQi();
  virtual void LoseNuQi(int32_t points);
  // The refund of a cancelled ultimate: a free charge, else a full bar.
  virtual void FanHuanNuQi();
  virtual void BaoNuAngerPointChange(int32_t changNum);

  // Passive triggers and main-player skills.
  // Automatic main skills: the first not yet used is cast when anger and a target allow.
  virtual void UpdateMainPlayerOnFm(int64_t nowFrame);
  // The main skill in slot 0, 1 or 2; any other slot is ignored.
  virtual void MainPlayerUseSki(int32_t indexId);
  virtual void WhenHeroUseMainSki(int32_t nowCamp, int32_t zhongZu);
  virtual void ChuFaXueZhuaShenQi();
  virtual void ChuFaLuSiShouHu();
  virtual void ChuFaShouHuZhaoHuanWuSki();
  virtual void ChuFaLuSiBuSi();
  virtual void ChuFaYueZhiNiNan(int32_t loseNuQi);
  virtual bool ChuFaShenSFYBeiDong(int64_t dmg, BaseActive* attack, BaseActive* beAtk, int64_t nowFrame);
  virtual bool GetIfHaveLabelZHW(int32_t fromSkiLv) const;
  virtual bool GetOwnIfHaveZHW() const;
  virtual void ChuFaWhenHaveHeroDead(BaseActive* theActor);
  virtual void ChuFaNiuTouTuTengShenQi();
  // One of this fighter's summons died.
  virtual void WhenOwnOneSummonedDead(int32_t summonIndex);
  // Arms t_parm1 more normal attacks replaced by effect row t_tparm2; a missing row arms none.
  void DoPuGongEftTiHuan(int32_t t_parm1, int32_t t_tparm2);
  // The effect row to use for the next normal attack, spending a charge; null without one.
  const StaticEffectVo* MakeOnePuGongTiHuan();

  // View hooks: nothing in the logic fighter.
  virtual void HeroAniAtDead() {}
  virtual void HeroAniChange(int32_t code, const std::string& name) { (void)code, (void)name; }
  virtual void ChangeAniSpeed(float speed) { (void)speed; }
  virtual void HpBarInit() {}
  virtual void HpBarUpdateView() {}
  virtual void ChangeLianSha() {}
  // Stores the shown normal-attack speed and skill-cooldown percentage.
  virtual void BuffShowUpdateView();
  virtual void DoFxWhenBuffAddOrLose(const std::shared_ptr<BuffVo>& buffVo, bool ifAdd) { (void)buffVo, (void)ifAdd; }
  virtual void UpdateHpBarPos() {}
  virtual Engine::Vector3 GetActivePosV3ByType(int32_t pos_type) const;
  virtual Engine::Transform* GetFxTrsByPosType(int32_t pos_type) const {
    (void)pos_type;
    return nullptr;
  }
  virtual Engine::GameObject* GetObjPfbByType(int32_t fx_type) const {
    (void)fx_type;
    return nullptr;
  }
  // The model's configuration; only a fighter shown with a model has one.
  virtual ConfigActive* GetConfigActive() const { return nullptr; }
  virtual void ClearAllBuffFx() {}
  virtual void ChangeZhuaBuState(bool ifZhuaBu) { (void)ifZhuaBu; }
  virtual void MianYiWenZi() {}
  virtual void AddBeiZhanShaBaoDianFx(const std::string& fxUrl) { (void)fxUrl; }
  // A knock-up lifting the model; the logic fighter has no height.
  virtual void AddTempDY(StrikeFlySkill* jiFeiY) { (void)jiFeiY; }
  // The head bar leaves its heal display (skip and battle end).
  virtual void EndHealHpBarState() {}

  // Passive and attribute lookups.
  std::shared_ptr<BeiDongVo> GetOnlyBeiDongByType(int32_t type) const;
  std::vector<std::shared_ptr<BeiDongVo>> GetKeDieJiaBeiDongByType(int32_t type) const;
  double GetLeiJiaCanShuBeiDongByType(int32_t type) const;
  double GetAttributeValue(int32_t type) const;
  // Lets the current cast re-check whether it may go on.
  void InterruptWhenActorGetDebuff();

  // The model the presentation attached, if it still exists.
  bool HasModel() const { return static_cast<bool>(modelObject); }

  std::shared_ptr<BattleRoleVo> battleRoleVo;
  std::shared_ptr<StateVo> stateVo;
  std::vector<std::shared_ptr<BaseJudgerSkillCast>> skillJudges;
  int64_t startMoveFrame = 0;
  int64_t endMoveFrame = 0;
  std::shared_ptr<ActorLogicDataVo> actorLogAsb;
  std::shared_ptr<ActiveBuffComponent> activeBuff;
  int32_t excRadiu = 0;
  bool ifHadTakeEftAtFirst = false;
  Engine::Ref<Engine::GameObject> modelObject;
  bool modelLoadFinish = false;
  BattleControl* battleControl = nullptr;
  double tempForDes = 0;
  double tempYardQiWang = 0;
  double tempRadian = 0;
  double tempShowAtk = 0;
  std::vector<BaseActive*> tempPaiXuActors;
  int32_t PGTiHuanNum = 0;
  const StaticEffectVo* tiHuanEftVo = nullptr;

 protected:
  void CheckUseSkill(int64_t nowFrame);
  // The judge of one skill; the shown fighter makes the judges with models.
  virtual std::shared_ptr<BaseJudgerSkillCast> MakeSkillJudge(const std::shared_ptr<BattleSkillVo>& skill,
                                                              int32_t index);
  // The first-frame and periodic passives.
  virtual void TakeTheSkiEftActorAtFirstFrame();
  virtual void UpdateIfShengXingEft(int64_t nowFrame);
  void UpdateLiveTime(int64_t nowFrame);
  void UpdateXuLiBuChonLuoJi(int64_t nowFrame);
  void UpdateYinDaoQiJianEWaiLuoJi(int64_t nowFrame);
  void WhenActorCreateTakeSomeAtb();
  void ReviveLogic(int64_t nowFrame);
  void DeadLogic(int64_t nowFrame);
  // Starts a step toward cell `d`.
  void StartStep(const BattleV2& d, int64_t nowFrame);
  // The logic position between the step's ends at `nowFrame`.
  void Interpolate(int64_t nowFrame);
  // The current frame of the battle.
  int64_t NowFrame() const;
  // The lock of an extra execution: keyed on `key` (or none) at (x, y), facing (fx, fy).
  static std::shared_ptr<SkiLockTargetData> ExtraLock(BaseActive* key, float x, float y, float fx = 0, float fy = 1);
  // Casts effect row `id` of the passive's skill from this fighter with `lock`.
  void CastEffectOf(const BeiDongVo& passive, int32_t id, std::shared_ptr<SkiLockTargetData> lock);
};

}  // namespace Veyrun
