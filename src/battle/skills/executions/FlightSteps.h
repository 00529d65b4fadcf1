#pragma once
// What the flying executions share: the default speed written into the shared row, and the
// flight lengths in frames, each in the precision the server computes it in.

#include <cstdint>

namespace Veyrun {

class BaseSkillExecute;
struct StaticEffectVo;

namespace FlightSteps {

inline constexpr int32_t kDefaultFlySpeed = 30;

// A row without speed gets the default in the shared row itself: later uses read it too.
void DefaultSpeed(const StaticEffectVo& row);
// Straight flights: trunc((float) maxFlightDis / (float) flySpeed + 0.99f), all in float.
int32_t StraightFrames(const StaticEffectVo& row);
// The projectile: trunc(distance / flySpeed + 0.99f widened), in double.
int32_t ProjectileFrames(double distance, int32_t flySpeed);
// Out and back: 2 × trunc((float) maxFlightDis / (float) flySpeed), no 0.99; 0 at speed 0.
int32_t OutAndBackFrames(const StaticEffectVo& row);
// startPos and nowSkiPos: one new vector, the caster's position plus half the forward.
void StartAtCaster(BaseSkillExecute& unit);
// startPos + forward × (disScale × (float)(needFrame × flySpeed)).
void EndAlongForward(BaseSkillExecute& unit);
// The point of a straight flight after `flown` frames of needFrame.
void FlyTo(BaseSkillExecute& unit, int64_t flown);

}  // namespace FlightSteps
}  // namespace Veyrun
