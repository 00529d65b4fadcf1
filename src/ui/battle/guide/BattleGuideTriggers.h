#pragma once
// The watchers of an in-battle guide script. Each holds one row, reads the running battle once
// per fixed step and, the first time its condition holds, hands the row to its callback and
// answers true (its list then drops it). They only read the battle: a guided battle runs the
// same frames as an unguided one.

#include <cstdint>
#include <functional>

#include "platform/engine/objects/Trackable.h"
#include "tables/systems/GuideTables.h"

namespace Veyrun {

class BattleCenter;
class BattleControl;

class BattleGuideTrigger {
 public:
  using Callback = std::function<void(const StaticBattleGuideVo&)>;

  BattleGuideTrigger(const StaticBattleGuideVo& row, Callback callback, BattleControl* control);
  virtual ~BattleGuideTrigger() = default;
  BattleGuideTrigger(const BattleGuideTrigger&) = delete;
  BattleGuideTrigger& operator=(const BattleGuideTrigger&) = delete;

  // True once the condition held; the callback has run then.
  virtual bool Update() = 0;

  // How many triggerParam entries a row of that trigger type reads; -1 for a type no trigger or
  // event answers.
  static int32_t ParamsNeeded(int32_t triggerType);

  StaticBattleGuideVo staticGuideVo;
  Callback GuideTriggerCallBack;
  Engine::Ref<BattleControl> battleControl;

 protected:
  // The running battle's centre; null once the battle is gone.
  BattleCenter* Centre() const;
  // Runs the callback when `holds`; answers `holds`.
  bool Fire(bool holds);
  int32_t Param(size_t i) const { return i < staticGuideVo.triggerParam.size() ? staticGuideVo.triggerParam[i] : 0; }
};

// Rage: a fighter of template param 0 has more rage than param 1.
class BattleGuideNuQiTrigger final : public BattleGuideTrigger {
 public:
  using BattleGuideTrigger::BattleGuideTrigger;
  bool Update() override;
};

// Death: a fighter of template param 0 that started on side param 1 has under 1 hp.
class BattleGuideDeadTrigger final : public BattleGuideTrigger {
 public:
  using BattleGuideTrigger::BattleGuideTrigger;
  bool Update() override;
};

// Main skill: side 1's main actor has a rage maximum and at least that much rage.
class BattleGuideMainSkillTrigger final : public BattleGuideTrigger {
 public:
  using BattleGuideTrigger::BattleGuideTrigger;
  bool Update() override;
};

// Skill: a fighter of template param 0 is casting a skill of judge level 5.
class BattleGuideSkillTrigger final : public BattleGuideTrigger {
 public:
  using BattleGuideTrigger::BattleGuideTrigger;
  static constexpr int32_t kCasting = 1;
  static constexpr int32_t kJudgeLv = 5;
  bool Update() override;
};

// Time: the battle's logic frame is past param 0.
class BattleGuideTimeTrigger final : public BattleGuideTrigger {
 public:
  using BattleGuideTrigger::BattleGuideTrigger;
  bool Update() override;
};

}  // namespace Veyrun
