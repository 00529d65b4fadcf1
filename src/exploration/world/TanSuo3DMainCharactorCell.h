#pragma once
// The player's avatar: an NPC cell the joystick and taps move. Its behaviour comes with its own
// issue; until then every operation the scene calls does nothing.

#include <functional>
#include <memory>

#include "exploration/world/TanSuo3DNPCCell.h"

namespace Veyrun {

using NodeChangeCallBack = std::function<void(AStarSpace::Node)>;

class TanSuo3DMainCharactorCell : public TanSuo3DNPCCell {
 public:
  // Called once by the scene after the map has loaded.
  virtual void CreateMain(std::shared_ptr<AStarSpace::AStarPath> aStarPath,
                          std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
                          NodeChangeCallBack changeStateCallBack, TanSuo3DScene* tansuoMap);
  // One joystick step, unless rushing.
  virtual void JoyStickMove(Engine::Vector3 direction, float speed);
  virtual void MoveDirection(Engine::Vector3 direction, float speed);
  virtual void ChangeJoystickState(bool start);

  NodeChangeCallBack changeStateCallBack;
};

}  // namespace Veyrun
