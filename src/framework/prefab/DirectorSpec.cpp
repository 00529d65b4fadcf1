/*
 * Puts a timeline player on an object and ties the timeline's tracks to objects below it. Create
 * adds the player, and Finish resolves the bindings once the child objects they name exist. Check
 * returns the first problem as text, or an empty string.
 */
#include "framework/prefab/DirectorSpec.h"

#include "platform/engine/Debug.h"

namespace Veyrun::Prefab {

Engine::PlayableDirector* Director::Create(Engine::GameObject& object) const {
  auto* director = object.AddComponent<Engine::PlayableDirector>();
  director->playOnAwake = playOnAwake_;
  director->SetPlayableAsset(timeline_);
  return director;
}

// The first track of that name wins; null entries are passed over.
const Engine::TrackAsset* Director::TrackNamed(const std::string& name) const {
  if (!timeline_) return nullptr;
  for (const auto& track : timeline_->tracks)
    if (track && track->name == name) return track.get();
  return nullptr;
}

std::string Director::Check() const {
  if (!timeline_) return "a timeline player without a timeline";
  for (const AuthoredBinding& bind : binds_)
    if (!TrackNamed(bind.track)) return "a binding of the track \"" + bind.track + "\", which the timeline lacks";
  return {};
}

void Director::Finish(Engine::PlayableDirector& director) const {
  for (const AuthoredBinding& bind : binds_) {
    // An empty path means the player's own object; any other is looked up from its transform.
    Engine::Transform* at = bind.path.empty() ? director.transform() : director.transform()->Find(bind.path);
    Engine::Object* target = at ? bind.pick(*at->gameObject()) : nullptr;
    if (!target) {
      // The track stays unbound and does nothing; the rest of the cut-scene still plays.
      Engine::Debug::LogError("timeline of " + director.gameObject()->name() + ": the track \"" + bind.track +
                              "\" is bound to \"" + bind.path + "\", which holds nothing of its kind");
      continue;
    }
    // The track name is not tested again here, so Finish relies on bindings that pass Check.
    director.SetGenericBinding(TrackNamed(bind.track), target);
  }
}

}  // namespace Veyrun::Prefab
