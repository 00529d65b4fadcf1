/*
 * Turns the talk-bubble clips of a director's timeline into a flat list of voice lines with start
 * and length.
 */
#include "framework/effects/TalkBubble3Track.h"

#include "base/HotFix.h"

namespace Veyrun {

void TalkBubble3Track::CollectLines(std::vector<TanSuoAnimAudioInfo>& lines, const Engine::PlayableDirector* director,
                                    bool voicedOnly) {
  VEYRUN_HOTFIX(&TalkBubble3Track::CollectLines, lines, director, voicedOnly);
  // Cleared before the checks, so a missing director or asset yields an empty list, not stale
  // lines.
  lines.clear();
  if (!director || !director->playableAsset()) return;
  for (const Engine::TrackAsset* track : director->playableAsset()->GetOutputTracks()) {
    if (!dynamic_cast<const TalkBubble3Track*>(track)) continue;
    for (const Engine::TimelineClip& clip : track->GetClips()) {
      const auto* bubble = dynamic_cast<const TalkBubble3ClipAsset*>(clip.asset.get());
      // With clips "a" and "" in a track, voicedOnly keeps just "a"; otherwise both are listed.
      if (bubble && !(voicedOnly && bubble->audioPath.empty()))
        lines.emplace_back(bubble->audioPath, static_cast<float>(clip.start), static_cast<float>(clip.duration));
    }
  }
}

}  // namespace Veyrun
