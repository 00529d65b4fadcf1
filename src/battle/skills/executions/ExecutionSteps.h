#pragma once
// Steps that the placed executions take the same way (the channel steps, ChannelSteps, serve
// them too): the tick of a placed area, the shot at the lock point, and the inert end of an
// execution whose lock names no actor where one is needed.

#include <cstdint>

namespace Veyrun {

class BaseSkillExecute;

namespace ExecutionSteps {

// A tick on every frame from takeFrame to endFrame while working: one hit, the next tick
// shuaXinTime frames on, and the caster's last tick frame. True when it hit.
bool Tick(BaseSkillExecute& unit, int64_t nowframe);
// The rocket and the shell: from the caster's position to the lock point, the speed defaulted
// in the shared row; sets the positions, forward and needFrame and returns the frames of flight.
int32_t ShotAtLockPoint(BaseSkillExecute& unit);
// A lock rule that named a point where the execution needs an actor: the execution is inert
// as after a failed lock, and the row is logged once.
void InertWithoutActor(BaseSkillExecute& unit, const char* what);

}  // namespace ExecutionSteps
}  // namespace Veyrun
