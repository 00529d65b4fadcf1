#pragma once
// One live skill execution: one effect row of a cast, or an extra one a passive adds. The
// centre creates it, steps it every logic frame and drops it in the frame that reaches its
// endFrame. The execution classes (skills/executions) derive from it; bodies in src/battle/skills.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/services/BlockPool.h"

namespace Veyrun {

class BaseActive;
class BattleControl;
class BattleSkillVo;
class BattleV2;
class SkiLockTargetData;
struct StaticEffectVo;

class BaseSkillExecute {
 public:
  BaseSkillExecute();
  virtual ~BaseSkillExecute() = default;
  BaseSkillExecute(const BaseSkillExecute&) = delete;
  BaseSkillExecute& operator=(const BaseSkillExecute&) = delete;

  // Stores the battle only; each class does its own set-up.
  virtual void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                      std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
                      bool chuFaBeiDong, BattleControl* batControl);
  // The record step of the set-up: the skill's charge time, hit counters and camps for this
  // execution of ownActive and skillVo.
  void RecordCast(int64_t nowframe);
  virtual void OnFrame(int64_t nowframe) { (void)nowframe; }
  virtual void TianJiaJiBenTeXiao() {}
  virtual void TianJiaBaoDianTeXiao(const std::vector<BaseActive*>& allEftActors) { (void)allEftActors; }
  // The end passives and the damage total, once.
  virtual void OnDestroy();
  // The end at battle end: no passives, no totals.
  virtual void ClearFxWhenBattleEnd();
  // The part of a physical hit this execution absorbs; 0 for all but the absorbing field.
  virtual int64_t ReturnXiShouDmg(BaseActive* attack, BaseActive* target, int64_t endDamage);
  virtual void TakeTheGongZhenXiaoGuo() {}

  // One hit: the 1019 extras, the hit itself, the remembered targets, the 1020 extras.
  void TakeTheSkillEffect();
  // The passives at the start of an execution that may trigger them.
  void ZhiXingJiNengKaiShiShiBeiDong();
  // The passives at the end of an execution that may trigger them, by the skill's level.
  void ZhiXingJiNengJieShuShiBeiDong();
  int32_t GetSkiEftType() const;
  // A fault of this execution's effect row, told in the debug log once per row and fault:
  // "battle: Config/SkillEffect row <id> <what>".
  void LogRowFaultOnce(const char* what) const;

  // The standard set-up of Create: bind, lock, record and place. False when the lock failed
  // (the execution is then inert and the caller returns at once).
  bool StandardStart(BaseActive* atkActor, const std::shared_ptr<SkiLockTargetData>& sendData,
                     std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
                     bool chuFaBeiDong, BattleControl* batControl);

  BaseActive* ownActive = nullptr;
  std::shared_ptr<BattleSkillVo> skillVo;
  std::shared_ptr<SkiLockTargetData> targetData;
  BaseActive* nowSkiTarget = nullptr;
  std::shared_ptr<BattleV2> nowSkillForward;
  std::shared_ptr<BattleV2> nowSkiPos;
  int64_t createFrame = 0;
  int64_t takeFrame = 0;
  // Ended and dropped in the first frame at or past it; 0 once ended.
  int64_t endFrame = 0;
  int32_t frameDis = 0;
  const StaticEffectVo* skiEffectVo = nullptr;
  std::shared_ptr<BattleV2> fxEndPos;
  std::shared_ptr<BattleV2> startPos;
  int32_t needFrame = 0;
  int64_t guaiWanFrame = 0;
  bool unitWorking = false;
  bool ifFengNu = false;
  bool ifQiangGuanZiJi = false;
  bool keYiChuFaBeiDong = false;
  std::string remSoundName;
  std::vector<BaseActive*> remberTargets;
  bool ifHaveKill = false;
  BattleControl* battleControl = nullptr;

 private:
  // The extra executions of every passive of `code` whose first parameter is this skill's id.
  void ExtraExecutionsOf(int32_t code);
  // The extra executions of every passive of `code` over its source skill's rows.
  void SourceRowsOf(int32_t code);
  void NormalAttackEndPassives();
  void UltimateEndPassives();
};

// The allocator of pooled executions: the block free lists, and the target list of a dropped
// execution handed, emptied, to the next one built, so it keeps its capacity.
template <class T>
struct ExecutionAllocator : BlockAllocator<T> {
  ExecutionAllocator() = default;
  template <class U>
  ExecutionAllocator(const ExecutionAllocator<U>&) noexcept {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<BaseSkillExecute, U>)
      if (p->remberTargets.capacity() == 0) p->remberTargets = Spares().Take();
  }
  template <class U>
  void destroy(U* p) {
    if constexpr (std::is_base_of_v<BaseSkillExecute, U>) Spares().Give(std::move(p->remberTargets));
    p->~U();
  }

 private:
  static SpareVectors<std::vector<BaseActive*>>& Spares() { return SpareVectors<std::vector<BaseActive*>>::Get(); }
};

// A new execution of class `T`, as std::make_shared would make it; every cast makes several,
// so their memory is kept for reuse. The factory's makers are these.
template <class T>
std::shared_ptr<BaseSkillExecute> NewExecution() {
  static_assert(std::is_base_of_v<BaseSkillExecute, T>);
  return std::allocate_shared<T>(ExecutionAllocator<T>());
}

}  // namespace Veyrun
