#pragma once
// What the channelled executions share: the channel timeline, the tick, the ways an execution
// ends (by itself, or with its caster going idle), the re-lock on the nearest enemy and the
// grab's release. Other executions that stop when their caster leaves the channel ask
// CasterChannels.

#include <cstdint>

namespace Veyrun {

class BaseActive;
class BaseSkillExecute;

namespace ChannelSteps {

// The caster is in the channel phase of its cast (state 3).
bool CasterChannels(const BaseSkillExecute& unit);
// Still stepped at frame t: working and not past its end frame.
bool Stepping(const BaseSkillExecute& unit, int64_t t);
// The timeline from creation frame c: the caster's last tick c, the first tick c + yanChiTime,
// the end c + eftAllTime + the caster's extra channel frames; `bound` to the caster's channel
// (ended when it starts dying or is revived).
void StartTimeline(BaseSkillExecute& unit, int64_t c, bool bound = true);
// The common step at frame t: false while stepped out, or waiting for the next tick; a caster
// out of the channel ends the execution (its own state left alone).
bool TickDue(BaseSkillExecute& unit, int64_t t);
// One tick at frame t: the hit, the next tick shuaXinTime later, the caster's last tick t.
void Tick(BaseSkillExecute& unit, int64_t t);
// Ends itself at frame t: dropped by the stepping that reaches t.
void End(BaseSkillExecute& unit, int64_t t);
// Ends and sets the caster idle (state 0, idle animation).
void EndIdle(BaseSkillExecute& unit, int64_t t);
// The lock still holds: the caster has a current enemy and the locked actor lives, visible.
bool LockHeld(const BaseSkillExecute& unit);
// The caster locks the nearest living visible enemy and the lock follows it; with none left
// the execution ends with the caster idle and this answers false.
bool ReLock(BaseSkillExecute& unit, int64_t t);
// After a tick: when the locked actor is gone or dead the execution ends, the caster idles and
// its judge clears what it shows. True when it ended.
bool EndWhenLockedActorFalls(BaseSkillExecute& unit, int64_t t);
// The caster lets go of the actor it grabs, if any.
void ReleaseGrab(BaseActive& caster);

}  // namespace ChannelSteps
}  // namespace Veyrun
