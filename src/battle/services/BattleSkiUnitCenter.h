#pragma once
// The centre of a battle's live skill executions and halos: it creates the executions of a
// released cast (one per effect row, with the replacements and extras of passives), picks the
// class of each by its execution code, steps them every logic frame, ends finished ones and
// answers halo queries. Bodies in src/battle/skills; a battle without the skills library gets
// the empty centre, in which nothing runs.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Veyrun {

class BaseActive;
class BaseJudgerSkillCast;
class BaseSkillExecute;
class BattleControl;
class BattleRoleVo;
class BattleSkillVo;
class HaloVo;
class PasSkiEftVo;
class SkiLockTargetData;
class SkillTakeEffect;
struct StaticEffectVo;

class BattleSkiUnitCenter {
 public:
  using Fighters = std::vector<std::shared_ptr<BaseActive>>;
  using Executions = std::vector<std::shared_ptr<BaseSkillExecute>>;
  using Halos = std::vector<std::shared_ptr<HaloVo>>;
  using ExecutionMaker = std::shared_ptr<BaseSkillExecute> (*)();
  static constexpr int32_t kLastExecutionCode = 23;

  BattleSkiUnitCenter();
  virtual ~BattleSkiUnitCenter();
  BattleSkiUnitCenter(const BattleSkiUnitCenter&) = delete;
  BattleSkiUnitCenter& operator=(const BattleSkiUnitCenter&) = delete;

  virtual void Init(BattleControl* batControl) { battleControl = batControl; }
  // Empties the executions and halos and adds the test bench's halo; first step of a reset.
  virtual void WhenBattleStart();
  virtual void AddGuangHuanWhenBattleStart(const Fighters& allHero, BaseActive* campA, BaseActive* campB);
  // One frame of every live execution, then the clean-up of ended ones and dead halos.
  virtual void UpdateFrameScene(int64_t nowFrame);
  virtual void WhenBattleEnd();
  virtual void ClearAllTagAboutThis(BaseActive* actor, bool ifYinShen);
  // The executions of a judge's release.
  virtual void CreateSkillByAfterJudge(BaseJudgerSkillCast* judgerBase);
  virtual void CreateSkillByExcEftId(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> targetData,
                                     std::shared_ptr<BattleSkillVo> skillVo, std::shared_ptr<BattleSkillVo> fromeSkiVo,
                                     int32_t skiEftId);
  virtual void CreateSkillByExcEffectVo(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> targetData,
                                        std::shared_ptr<BattleSkillVo> skillVo,
                                        std::shared_ptr<BattleSkillVo> fromeSkiVo,
                                        const std::vector<const StaticEffectVo*>& skiEffectVos);
  virtual void CreateSkillByEftIdWhenMainTake(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> targetData,
                                              std::shared_ptr<BattleSkillVo> skillVo,
                                              std::shared_ptr<BattleSkillVo> fromeSkiVo, int32_t skiEftId);
  // One hit of `skub`: the actors hit. The list is the applier's own, valid until the next hit
  // on the same applier.
  virtual const std::vector<BaseActive*>& MakeTakeOnlySkiEffect(BaseSkillExecute* skub, const PasSkiEftVo* fdVo,
                                                                const std::vector<PasSkiEftVo>& eftVos,
                                                                bool ifChuFaBeiDong);
  // A new execution of the class of `eftType`: the logic class, or the view class when the
  // battle shows models and a view class is registered.
  std::shared_ptr<BaseSkillExecute> GetSkiUnitByEffectType(int32_t eftType) const;
  // The running list itself.
  virtual Executions& GetAllSkillExecuteUnit();
  // The live executions of code `skiUnitType` cast by the fighter of index `actorIndex`, in the
  // order they were made: GetOKSkiEffectByAtkIndexInto's answer.
  Executions GetOKSkiEffectByAtkIndex(int32_t actorIndex, int32_t skiUnitType);
  // The same into `found` (emptied first), for callers that keep a list for their asks.
  virtual void GetOKSkiEffectByAtkIndexInto(int32_t actorIndex, int32_t skiUnitType, Executions& found);
  virtual bool GetIfOneHeroHaveTuoShouJiNeng(int32_t index);
  // The halos of one code, at most one per owner template and camp. The list stays as it is
  // until the halo set changes, which no settlement does while it walks one.
  virtual const Halos& GetHalosByType(int32_t type);
  void AddAuraUnitBase(std::shared_ptr<BattleRoleVo> roleVo, const PasSkiEftVo& vo,
                       std::shared_ptr<BattleSkillVo> f_skiVo);
  void AddGuangHuanByHero(const std::shared_ptr<BattleRoleVo>& vo);
  // Passive 1228 at an ultimate's release.
  void PanDuanBeiDongKangSiTanDing(BaseJudgerSkillCast* judgerBase);
  BaseJudgerSkillCast* GetNewJudgerSkillCast(const std::shared_ptr<BattleSkillVo>&) { return nullptr; }

  // The class of an execution code, logic and view; a code without a class is code 1's.
  static void RegisterLogicExecution(int32_t code, ExecutionMaker maker);
  // Returns the view class it replaces.
  static ExecutionMaker RegisterViewExecution(int32_t code, ExecutionMaker maker);
  static ExecutionMaker ViewExecution(int32_t code);

  BattleControl* battleControl = nullptr;
  Halos guangHuanList;
  std::shared_ptr<BattleRoleVo> mapBattleRoleVo;
  std::shared_ptr<BattleSkillVo> mapBattleSkillVo;
  int64_t nowFrame = 0;
  std::unique_ptr<SkillTakeEffect> nowWorkTake;
  bool showIfCouldUseRevive = false;
  int32_t allDeadActorNum = 0;

 protected:
  // Create, append, first OnFrame.
  void Launch(const StaticEffectVo* row, BaseActive* caster, std::shared_ptr<SkiLockTargetData> lock,
              std::shared_ptr<BattleSkillVo> skill, bool chuFaBeiDong);
  // Test bench switch of unlimited firepower; only development builds read it.
  virtual bool UnlimitedFirepower() const;

  Executions skillUnitBases;

 private:
  static std::array<ExecutionMaker, kLastExecutionCode + 1>& LogicMakers();
  static std::array<ExecutionMaker, kLastExecutionCode + 1>& ViewMakers();
  // Hands the per-cast scratch of `skillVo` to `fromeSkiVo`.
  static void HandOverScratch(BattleSkillVo& skillVo, BattleSkillVo& fromeSkiVo);
  bool NormalAttackReplaced(BaseJudgerSkillCast& judge);

  std::map<int32_t, Halos> halosByType_;
  std::vector<std::array<int32_t, 2>> haloOwners_;
  // Appliers of nested hits, by depth; each is used by one hit at a time.
  std::vector<std::unique_ptr<SkillTakeEffect>> nestedTakes_;
  size_t nestedDepth_ = 0;
};

// The halos of one code in the battle's centre; none without a battle or centre.
const BattleSkiUnitCenter::Halos& HalosOfType(const BattleControl* control, int32_t type);

}  // namespace Veyrun
