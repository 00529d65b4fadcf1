/*
 * Packs a clip's fields into one positional payload list and hands it to the event centre.
 * Listeners read the list by index, so the order of its elements is a contract with them.
 */
#include "framework/effects/MoveToNodePlayableBehaviour.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void MoveToNodePlayableBehaviour::ProcessFrame() {
  VEYRUN_HOTFIX(&MoveToNodePlayableBehaviour::ProcessFrame, this);
  if (sent_) return;
  // Set before the event goes out: a listener that causes this clip to be processed again during
  // the call finds the signal already sent.
  sent_ = true;
  EventCenter::instance().CallEvent(
      GameEventTypeDefine::TanSuoTimelineSignal,
      Payload::Of(std::vector<Payload>{Payload::Of(owner), Payload(trackName), Payload::Of(position), Payload(pause),
                                       Payload(angle)}));
}

void MoveToNodePlayableBehaviour2::ProcessFrame() {
  VEYRUN_HOTFIX(&MoveToNodePlayableBehaviour2::ProcessFrame, this);
  if (sent_) return;
  sent_ = true;
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTimelineSignal2,
                                    Payload::Of(std::vector<Payload>{Payload::Of(owner), Payload::Of(infos)}));
}

}  // namespace Veyrun
