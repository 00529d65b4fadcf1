#pragma once
// The logic of one fighter: its record, runtime state and cast judges, advanced one logic
// frame at a time. It has no view; the presentation derives from it and every override first
// runs the logic here, so a battle with models and one without give the same result.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Trackable.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}

class BaseJudgerSkillCast;
class BattleControl;
class BattleRoleVo;
class StateVo;

class BaseActive {
 public:
  BaseActive();
  virtual ~BaseActive();
  BaseActive(const BaseActive&) = delete;
  BaseActive& operator=(const BaseActive&) = delete;

  virtual void Create(std::shared_ptr<BattleRoleVo> vo, BattleControl* batControl);
  // One cast judge per non-passive skill, in skill order.
  virtual void CreatSkillJudeList(const std::shared_ptr<BattleRoleVo>& vo);
  virtual void UpdateFrameLogic(int64_t nowFrame);
  // The opening leap of an assassin.
  virtual void MakeStartTuJi(int64_t nowFrame, bool ifGameFirst);
  // Another fighter died, started reviving or turned invisible.
  virtual void MakeActorLostOneTarget(BaseActive* loseTarget);
  // The main player's periodic anger.
  virtual void AddMainNuQi();
  virtual void LoseNuQi(int32_t points);
  // Automatic main skills: the first not yet used is cast when anger and a target allow.
  virtual void UpdateMainPlayerOnFm(int64_t nowFrame);
  // The main skill in slot 0, 1 or 2; any other slot is ignored.
  virtual void MainPlayerUseSki(int32_t indexId);
  virtual void WhenHeroUseMainSki(int32_t nowCamp, int32_t zhongZu);
  virtual void HpBarUpdateView() {}

  // The model the presentation attached, if it still exists.
  bool HasModel() const { return static_cast<bool>(modelObject); }

  std::shared_ptr<BattleRoleVo> battleRoleVo;
  std::shared_ptr<StateVo> stateVo;
  std::vector<std::shared_ptr<BaseJudgerSkillCast>> skillJudges;
  int64_t startMoveFrame = 0;
  int64_t endMoveFrame = 0;
  int32_t excRadiu = 0;
  bool ifHadTakeEftAtFirst = false;
  Engine::Ref<Engine::GameObject> modelObject;
  bool modelLoadFinish = false;
  BattleControl* battleControl = nullptr;
};

}  // namespace Veyrun
