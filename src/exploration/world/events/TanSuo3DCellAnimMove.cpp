// A map event's movement signals: cells walk to points on the map, the timeline perhaps paused
// until they arrive, and turn to their final facing.
#include "exploration/world/events/TanSuo3DCellAnim.h"

#include "base/HotFix.h"

namespace Veyrun {

void TanSuo3DCellAnim::OnTimelineSignal(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnTimelineSignal, this, obj); }

void TanSuo3DCellAnim::OnTimelineSignal2(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnTimelineSignal2, this, obj); }

void TanSuo3DCellAnim::OnFinishMove(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnFinishMove, this, obj); }

void TanSuo3DCellAnim::OnFinishMove2(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnFinishMove2, this, obj); }

}  // namespace Veyrun
