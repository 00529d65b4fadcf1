#include "framework/effects/timeline/TalkBubble3Track.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/widgets/TalkBubble.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

void TalkBubble3Track::CollectLines(std::vector<TanSuoAnimAudioInfo>& lines, const Engine::PlayableDirector* director,
                                    bool voicedOnly) {
  VEYRUN_HOTFIX(&TalkBubble3Track::CollectLines, lines, director, voicedOnly);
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
  if (sent_) return;
  Engine::Transform* anchor = dynamic_cast<Engine::Transform*>(binding);
  if (!anchor)
    if (auto* go = dynamic_cast<Engine::GameObject*>(binding)) anchor = go->transform();
  if (!anchor) return;  // no bound target yet: a later frame of the clip asks
  sent_ = true;
  AddTalkBubbleArgs args;
  args.anchor = anchor;
  args.bubblePath = bubbleStyle;
  // An answer after the behaviour went (its director destroyed or given another timeline) lands
  // nowhere.
  std::weak_ptr<int> alive = life_;
  args.onGetTalkBubble = [this, alive](TalkBubble* bubble) {
    if (!alive.expired()) OnGetTalkBubble(bubble);
  };
  args.offset = offset;
  args.voicePath = audioPath;
  args.type = talkBubbleType;
  EventCenter::instance().CallEvent(GameEventTypeDefine::AddTalkBubble, Payload::Of(std::move(args)));
}

void TalkBubble3PlayableBehaviour::OnGetTalkBubble(TalkBubble* talkBubble) {
  VEYRUN_HOTFIX(&TalkBubble3PlayableBehaviour::OnGetTalkBubble, this, talkBubble);
  if (!talkBubble) return;
  talkBubble->gameObject()->SetActive(true);
  talkBubble->Play(text, true, nullptr, "");
}

std::unique_ptr<Engine::PlayableBehaviour> TalkBubble3ClipAsset::CreatePlayable() const {
  auto behaviour = std::make_unique<TalkBubble3PlayableBehaviour>();
  behaviour->text = text;
  behaviour->bubbleStyle = bubbleStyle;
  behaviour->offset = offset;
  behaviour->audioPath = audioPath;
  behaviour->talkBubbleType = talkBubbleType;
  return behaviour;
}

}  // namespace Veyrun
