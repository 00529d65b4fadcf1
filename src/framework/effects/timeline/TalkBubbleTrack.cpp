/*
 * Plays a clip's text in the bubble the track is bound to: the first processed frame looks the
 * bubble up and starts it, later frames return early, and a pause stops it and clears blStart so
 * that the next activity plays again.
 */
#include "framework/effects/timeline/TalkBubbleTrack.h"

#include "base/HotFix.h"
#include "framework/effects/timeline/TimelineFamily.h"
#include "framework/widgets/TalkBubble.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void TalkBubblePlayableBehaviour::ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) {
  VEYRUN_HOTFIX(&TalkBubblePlayableBehaviour::ProcessFrame, this, director, binding);
  if (blStart) return;
  // A clip without a bubble counts as started too, and waits for its end.
  blStart = true;
  TalkBubble* bubble = BoundAs<TalkBubble>(binding);
  // Kept because OnBehaviourPause receives no binding and finds the bubble through this reference.
  talkBubble = bubble;
  if (!bubble) return;
  bubble->gameObject()->SetActive(true);
  bubble->Play(str, false, nullptr, "");
}

void TalkBubblePlayableBehaviour::OnBehaviourPause(Engine::PlayableDirector& director) {
  VEYRUN_HOTFIX(&TalkBubblePlayableBehaviour::OnBehaviourPause, this, director);
  blStart = false;
  if (TalkBubble* bubble = talkBubble.Get()) bubble->Stop(false);
}

std::unique_ptr<Engine::PlayableBehaviour> TalkBubbleClipAsset::CreatePlayable() const {
  VEYRUN_HOTFIX(&TalkBubbleClipAsset::CreatePlayable, this);
  auto behaviour = std::make_unique<TalkBubblePlayableBehaviour>();
  behaviour->str = str;
  return behaviour;
}

}  // namespace Veyrun
