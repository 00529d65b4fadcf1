/*
 * Runs talk-bubble clips whose bubble is requested on demand: the clip asset copies its settings
 * into a behaviour, the behaviour's first frame with an anchor sends an AddTalkBubble event, and
 * the answer comes back through a callback. blStart and activity_ tie an answer to the activity
 * that asked for it, while life_ tells whether the behaviour still exists. A pause closes the
 * bubble and makes way for a new request. CollectLines works apart from playback and reads the
 * clips straight from the timeline asset.
 */
#include "framework/effects/timeline/TalkBubble3Track.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/timeline/TimelineFamily.h"
#include "framework/widgets/TalkBubble.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

void TalkBubble3Track::CollectLines(std::vector<TanSuoAnimAudioInfo>& lines, const Engine::PlayableDirector* director,
                                    bool voicedOnly) {
  VEYRUN_HOTFIX(&TalkBubble3Track::CollectLines, lines, director, voicedOnly);
  // Cleared before the early return, so a null director or one without an asset leaves an empty
  // list, not the caller's old lines.
  lines.clear();
  if (!director || !director->playableAsset()) return;
  for (const Engine::TrackAsset* track : director->playableAsset()->GetOutputTracks()) {
    if (!dynamic_cast<const TalkBubble3Track*>(track)) continue;
    for (const Engine::TimelineClip& clip : track->GetClips()) {
      const auto* bubble = dynamic_cast<const TalkBubble3ClipAsset*>(clip.asset.get());
      if (bubble && !(voicedOnly && bubble->audioPath.empty()))
        lines.emplace_back(bubble->audioPath, static_cast<float>(clip.start), static_cast<float>(clip.duration));
    }
  }
}

void TalkBubble3PlayableBehaviour::ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) {
  VEYRUN_HOTFIX(&TalkBubble3PlayableBehaviour::ProcessFrame, this, director, binding);
  if (blStart) return;
  Engine::Transform* anchor = BoundAs<Engine::Transform>(binding);
  if (!anchor)
    if (auto* go = BoundAs<Engine::GameObject>(binding)) anchor = go->transform();
  if (!anchor) return;  // no bound anchor yet: a later frame of the clip asks
  // Set before the event goes out: the callback tests blStart, so an answer given during CallEvent
  // itself would otherwise count as late and lose its bubble.
  blStart = true;
  AddTalkBubbleArgs args;
  args.anchor = anchor;
  args.bubblePath = bubbleStyle;
  // An answer that comes after its activity ended (the clip left, or the behaviour went with its
  // graph) closes the bubble at once: nothing else would.
  std::weak_ptr<int> alive = life_;
  args.onGetTalkBubble = [this, alive, activity = activity_](TalkBubble* bubble) {
    // The life token is tested first because the other tests read members through this. The
    // activity number catches a restart: a request made at 0, then a pause (1) and a new start,
    // finds blStart true but 0 against 1.
    if (!alive.expired() && blStart && activity == activity_) {
      OnGetTalkBubble(bubble);
      return;
    }
    if (bubble) bubble->Stop(true);
  };
  args.offset = offset;
  args.voicePath = audioPath;
  args.type = talkBubbleType;
  EventCenter::instance().CallEvent(GameEventTypeDefine::AddTalkBubble, Payload::Of(std::move(args)));
}

void TalkBubble3PlayableBehaviour::OnBehaviourPause(Engine::PlayableDirector& director) {
  VEYRUN_HOTFIX(&TalkBubble3PlayableBehaviour::OnBehaviourPause, this, director);
  blStart = false;
  // If no bubble has arrived yet there is nothing to stop below; the raised number makes the
  // pending answer close its own bubble.
  ++activity_;
  // The bubble destroys itself after its closing tween; a later activity asks for a new one.
  if (TalkBubble* bubble = talkBubble.Get()) bubble->Stop(true);
  talkBubble = nullptr;
}

void TalkBubble3PlayableBehaviour::OnGetTalkBubble(TalkBubble* bubble) {
  VEYRUN_HOTFIX(&TalkBubble3PlayableBehaviour::OnGetTalkBubble, this, bubble);
  talkBubble = bubble;
  if (!bubble) return;
  bubble->gameObject()->SetActive(true);
  bubble->Play(str, false, nullptr, "");
}

std::unique_ptr<Engine::PlayableBehaviour> TalkBubble3ClipAsset::CreatePlayable() const {
  VEYRUN_HOTFIX(&TalkBubble3ClipAsset::CreatePlayable, this);
  auto behaviour = std::make_unique<TalkBubble3PlayableBehaviour>();
  // Assigns only the settings base, so the run-time state stays the new behaviour's own, and a
  // field added to TalkBubble3Settings is copied without a change here.
  static_cast<TalkBubble3Settings&>(*behaviour) = *this;
  return behaviour;
}

}  // namespace Veyrun
