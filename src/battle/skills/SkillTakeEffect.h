#pragma once
// The applier of one hit of a skill execution: finds the actors the hit reaches by the row's
// target rule, runs the caster's hit passives around the effects, applies every effect entry to
// every target in order and returns the actors hit. The centre reuses one for every hit and
// gives a hit that starts inside another an applier of its own.

#include <cstdint>
#include <memory>
#include <vector>

namespace Veyrun {

class BaseActive;
class BaseSkillExecute;
class BattleControl;
class BattleSkillVo;
class BattleV2;
class PasSkiEftVo;

class SkillTakeEffect {
 public:
  // One hit; `fdVo` null finds nothing. The list is this applier's own.
  const std::vector<BaseActive*>& Create(BaseSkillExecute* skub, const PasSkiEftVo* fdVo,
                                         const std::vector<PasSkiEftVo>& eftVos, bool ifChuFaBeiDong,
                                         BattleControl* batControl);
  void MakeGetEftTargets();
  // One effect entry on one target; `wei` is its place in the target list.
  void ExecutreEftToOneTag(BaseActive* eftTarget, const PasSkiEftVo& eftVo, int32_t wei);

  // The hit passives.
  void ExcuteSkiHitBeforeTakeEft();
  void ExcuteSkiHitAfterTakeEftWitch(BaseActive* thisTarget);
  void ExcuteSkiHitAfterTakeEft();
  double GetBeiDong1229AboutParm() const;
  // Room for `fighters` targets, made before the frames that fill the lists.
  void Reserve(size_t fighters);

  BaseActive* ownActive = nullptr;
  std::shared_ptr<BattleSkillVo> skillVo;
  BaseActive* nowSkiTarget = nullptr;
  std::shared_ptr<BattleV2> nowSkiPos;
  std::shared_ptr<BattleV2> nowSkillForward;
  int32_t frameFlyDis = 10;
  int32_t findTagType = 0;
  // The target rule's parameters; never written through.
  std::shared_ptr<const std::vector<double>> findTagParms;
  const std::vector<PasSkiEftVo>* eftVoList = nullptr;
  std::vector<BaseActive*> allTargets;
  int32_t targetNum = 0;
  bool ifWorking = false;
  BattleControl* battleControl = nullptr;

 private:
  // Parameter i of the target rule, truncated; one the rule lacks reads 0, logged once.
  int32_t TruncParm(size_t i) const;
  double Parm(size_t i) const;
  void AddIf(BaseActive* actor, bool visibleOnly);
  void Append(const std::vector<BaseActive*>& actors);

  // The effect row of the hit, for the log.
  int32_t rowId_ = 0;
  // The fighters a range query found, kept between hits for its capacity.
  std::vector<BaseActive*> found_;
};

}  // namespace Veyrun
