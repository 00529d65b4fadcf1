/*
 * Turns map-event clips into movement signals on the event bus. CreatePlayable copies the clip's
 * data into a behaviour and stores the director's object as owner; the director's ProcessFrame
 * overload then forwards to the one without parameters, which sends the signal. The sent_ flag is
 * not reset here, so a behaviour signals once in its lifetime.
 */
#include "framework/effects/timeline/MoveToNodePlayableBehaviour.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void MoveToNodePlayableBehaviour::ProcessFrame() {
  // ProcessFrame is overloaded: the cast selects this version, and the explicit name keeps its
  // hook apart from that of the director's overload.
  VEYRUN_HOTFIX_AS(static_cast<void (MoveToNodePlayableBehaviour::*)()>(&MoveToNodePlayableBehaviour::ProcessFrame), "MoveToNodePlayableBehaviour.ProcessFrame", this);
  if (sent_) return;
  // Set before the event goes out, so a listener that causes this clip to be processed again
  // cannot trigger a second signal.
  sent_ = true;
  EventCenter::instance().CallEvent(
      GameEventTypeDefine::TanSuoTimelineSignal,
      Payload::Of(std::vector<Payload>{Payload::Of(owner), Payload(trackName), Payload::Of(position), Payload(pause),
                                       Payload(angle)}));
}

void MoveToNodePlayableBehaviour2::ProcessFrame() {
  VEYRUN_HOTFIX_AS(static_cast<void (MoveToNodePlayableBehaviour2::*)()>(&MoveToNodePlayableBehaviour2::ProcessFrame), "MoveToNodePlayableBehaviour2.ProcessFrame", this);
  if (sent_) return;
  sent_ = true;
  // The whole group travels in one event, with the start delays inside infos still to be applied
  // by the receiver.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTimelineSignal2,
                                    Payload::Of(std::vector<Payload>{Payload::Of(owner), Payload::Of(infos)}));
}

void MoveToNodePlayableBehaviour::ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) {
  VEYRUN_HOTFIX_AS(static_cast<void (MoveToNodePlayableBehaviour::*)(Engine::PlayableDirector&, Engine::Object*)>(
                       &MoveToNodePlayableBehaviour::ProcessFrame),
                   "MoveToNodePlayableBehaviour.ProcessFrameOfDirector", this, director, binding);
  // The empty argument list picks the other overload. Director and binding play no part in the
  // signal, as owner was stored at creation.
  ProcessFrame();
}

void MoveToNodePlayableBehaviour2::ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) {
  VEYRUN_HOTFIX_AS(static_cast<void (MoveToNodePlayableBehaviour2::*)(Engine::PlayableDirector&, Engine::Object*)>(
                       &MoveToNodePlayableBehaviour2::ProcessFrame),
                   "MoveToNodePlayableBehaviour2.ProcessFrameOfDirector", this, director, binding);
  ProcessFrame();
}

std::unique_ptr<Engine::PlayableBehaviour> MoveToNodeClipAsset::CreatePlayable(Engine::PlayableDirector& owner) const {
  VEYRUN_HOTFIX_AS(static_cast<std::unique_ptr<Engine::PlayableBehaviour> (MoveToNodeClipAsset::*)(
                       Engine::PlayableDirector&) const>(&MoveToNodeClipAsset::CreatePlayable),
                   "MoveToNodeClipAsset.CreatePlayable", this, owner);
  auto behaviour = std::make_unique<MoveToNodePlayableBehaviour>();
  static_cast<MoveToNodeSettings&>(*behaviour) = *this;
  // The owner belongs to the director and not to the asset, so two directors using the same clip
  // asset get separate behaviours, with their own owner and sent_ flag.
  behaviour->owner = owner.gameObject();
  return behaviour;
}

std::unique_ptr<Engine::PlayableBehaviour> MoveToNodeClipAsset2::CreatePlayable(Engine::PlayableDirector& owner) const {
  VEYRUN_HOTFIX_AS(static_cast<std::unique_ptr<Engine::PlayableBehaviour> (MoveToNodeClipAsset2::*)(
                       Engine::PlayableDirector&) const>(&MoveToNodeClipAsset2::CreatePlayable),
                   "MoveToNodeClipAsset2.CreatePlayable", this, owner);
  auto behaviour = std::make_unique<MoveToNodePlayableBehaviour2>();
  // A copy of the list, so later changes to the asset's infos do not reach this behaviour.
  behaviour->infos = infos;
  behaviour->owner = owner.gameObject();
  return behaviour;
}

}  // namespace Veyrun
