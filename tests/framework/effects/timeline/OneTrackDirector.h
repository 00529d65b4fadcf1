#pragma once
// A director over a timeline of one track, not playing: the tests move its time by hand.

#include <memory>
#include <utility>

#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {

inline Engine::PlayableDirector* OneTrackDirector(std::shared_ptr<Engine::TrackAsset> track) {
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  timeline->tracks = {std::move(track)};
  auto* director = Engine::GameObject::Create("CutScene")->AddComponent<Engine::PlayableDirector>();
  director->playOnAwake = false;
  director->SetPlayableAsset(std::move(timeline));
  return director;
}

inline void EvaluateAt(Engine::PlayableDirector* director, double t) {
  director->time = t;
  director->Evaluate();
}

}  // namespace Veyrun::Testing
