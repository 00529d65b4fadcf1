#pragma once
// Battle cut-scene assets for tests: a timeline of named, typed tracks with clips, talk-bubble
// tracks with voice lines, on an object with its director and the cut-scene player, built as
// an asset copy is (inactive, authored, activated).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/view/effects/BattleTimelineAnim.h"
#include "framework/effects/timeline/TalkBubble3Track.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {

struct CutSceneTrack {
  std::string stream;
  Engine::TimelineTargetType type;
  std::vector<std::pair<double, double>> clips;  // start, duration
};
struct CutSceneLine {
  double start = 0;
  double duration = 0;
  std::string audioPath;
};
struct CutSceneBubbles {
  std::string stream;
  std::vector<CutSceneLine> lines;
};
struct CutScenePlan {
  std::vector<CutSceneTrack> tracks;
  std::vector<CutSceneBubbles> bubbles;
};

inline std::shared_ptr<Engine::TimelineAsset> CutSceneTimeline(const CutScenePlan& plan) {
  auto asset = std::make_shared<Engine::TimelineAsset>();
  for (const CutSceneTrack& t : plan.tracks) {
    auto track = std::make_shared<Engine::TrackAsset>(t.stream, t.type);
    for (const auto& [start, duration] : t.clips) track->clips.push_back({start, duration, nullptr});
    asset->tracks.push_back(track);
  }
  for (const CutSceneBubbles& b : plan.bubbles) {
    auto track = std::make_shared<TalkBubble3Track>(b.stream);
    for (const CutSceneLine& line : b.lines)
      track->clips.push_back({line.start, line.duration, std::make_shared<TalkBubble3ClipAsset>(line.audioPath)});
    asset->tracks.push_back(track);
  }
  return asset;
}

// The director comes first and keeps its authored play-on-awake; the player switches it off.
inline BattleTimelineAnim* MakeCutScene(const CutScenePlan& plan, Engine::Transform* parent,
                                        const std::string& name = "CutScene") {
  Engine::GameObject* go = Engine::GameObject::Create(name, parent);
  go->SetActive(false);
  go->AddComponent<Engine::PlayableDirector>()->SetPlayableAsset(CutSceneTimeline(plan));
  auto* anim = go->AddComponent<BattleTimelineAnim>();
  anim->Reset();
  go->SetActive(true);
  return anim;
}

}  // namespace Veyrun::Testing
