/*
 * Records which animation runs on which track and which movies were asked for. Tracks belong to
 * one skeleton object, while the movies sit in a single list shared by the whole process until it
 * is cleared.
 */
#include "platform/engine/media/Playback.h"

#include "platform/engine/Debug.h"

namespace Veyrun::Engine {
namespace {

std::vector<Handheld::Movie>& Movies() {
  static std::vector<Handheld::Movie> list;
  return list;
}

}  // namespace

SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : &it->second;
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  if (!animationNames.empty()) {
    bool known = false;
    for (const std::string& n : animationNames) known = known || n == name;
    if (!known) {
      Debug::LogError("SkeletonAnimation: no animation " + std::string(name));
      return nullptr;
    }
  }
  ++setCount;
  // Comes after the name check, so a refused name creates no entry for the track. The map keeps
  // entries in place, so pointers handed out earlier stay valid when other tracks are added.
  TrackEntry& entry = tracks_[track];
  entry.animation = std::string(name);
  entry.loop = loop;
  entry.trackTime = 0;
  return &entry;
}

bool Handheld::PlayFullScreenMovie(std::string_view path, Color background, FullScreenMovieControlMode controlMode,
                                   FullScreenMovieScalingMode scalingMode) {
  Movies().push_back({std::string(path), background, controlMode, scalingMode});
  return true;
}

const std::vector<Handheld::Movie>& Handheld::movies() { return Movies(); }

void Handheld::ClearMovies() { Movies().clear(); }

}  // namespace Veyrun::Engine
