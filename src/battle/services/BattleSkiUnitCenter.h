#pragma once
// The centre of a battle's running skill executions and halos. The skills library provides
// it; a battle without it gets an empty centre in which nothing ever runs.

#include <cstdint>
#include <memory>
#include <vector>

namespace Veyrun {

class BaseActive;
class BaseSkillExecute;
class BattleControl;
class BattleSkillVo;
class HaloVo;
class SkiLockTargetData;
struct StaticEffectVo;

class BattleSkiUnitCenter {
 public:
  using Fighters = std::vector<std::shared_ptr<BaseActive>>;
  using Executions = std::vector<std::shared_ptr<BaseSkillExecute>>;
  using Halos = std::vector<std::shared_ptr<HaloVo>>;

  virtual ~BattleSkiUnitCenter() = default;

  virtual void Init(BattleControl* batControl) { battleControl = batControl; }
  // Empties the executions and halos and adds the map's own halo; first step of a reset.
  virtual void WhenBattleStart() = 0;
  virtual void AddGuangHuanWhenBattleStart(const Fighters& allHero, BaseActive* campA, BaseActive* campB) = 0;
  // One frame of every running execution, then the clean-up of ended ones and dead halos.
  virtual void UpdateFrameScene(int64_t nowFrame) = 0;
  virtual void WhenBattleEnd() = 0;
  virtual void ClearAllTagAboutThis(BaseActive* actor, bool ifYinShen) = 0;
  virtual void CreateSkillByExcEftId(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> targetData,
                                     std::shared_ptr<BattleSkillVo> skillVo, std::shared_ptr<BattleSkillVo> fromeSkiVo,
                                     int32_t skiEftId) = 0;
  virtual void CreateSkillByExcEffectVo(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> targetData,
                                        std::shared_ptr<BattleSkillVo> skillVo,
                                        std::shared_ptr<BattleSkillVo> fromeSkiVo,
                                        const std::vector<const StaticEffectVo*>& skiEffectVos) = 0;
  // The running list itself.
  virtual Executions& GetAllSkillExecuteUnit() = 0;
  virtual Executions GetOKSkiEffectByAtkIndex(int32_t actorIndex, int32_t skiUnitType) = 0;
  virtual bool GetIfOneHeroHaveTuoShouJiNeng(int32_t index) = 0;
  // The halos of one code, at most one per owner template and camp. The list stays as it is
  // until the halo set changes, which no settlement does while it walks one.
  virtual const Halos& GetHalosByType(int32_t type) = 0;

  BattleControl* battleControl = nullptr;
  Halos guangHuanList;
};

// The halos of one code in the battle's centre; none without a battle or centre.
const BattleSkiUnitCenter::Halos& HalosOfType(const BattleControl* control, int32_t type);

}  // namespace Veyrun
