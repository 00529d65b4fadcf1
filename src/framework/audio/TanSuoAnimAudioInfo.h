#pragma once
// One voice line of a timeline: a clip under "Talk/" spoken while the director's clock is in
// its window. A clip that is still loading when its window opens is asked for once; the
// source the audio manager starts for it on arrival is taken up as this line's sound. A check
// allocates nothing: the clip's key is made once, with the line.

#include <string>

#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class PlayableDirector;
}

namespace Veyrun {

class TanSuoAnimAudioInfo {
 public:
  TanSuoAnimAudioInfo(std::string audioPath, float startTime, float duration);

  std::string audioPath;
  float startPlayTime = 0;
  float duration = 0;
  // The sound started for this window; empty once forgotten.
  Engine::Ref<Engine::AudioSource> audioSource;

  // Inside [start, start + duration) on the director's clock: when active and without a
  // sound, plays the line on channel 2 seeked to the time elapsed in the window; when not
  // active, stops its sound and forgets it. Outside the window the sound is forgotten, not
  // stopped.
  void CheckPlay(bool active, const Engine::PlayableDirector* playableDirector);

  // The manifest key of the clip.
  const std::string& ClipName() const { return clipName_; }

 private:
  // The held source while it still plays this line's clip (the manager reuses free sources).
  Engine::AudioSource* Held() const;
  // The source the manager started for a clip that arrived after it was asked for.
  Engine::AudioSource* Arrived() const;
  void Forget();

  std::string clipName_;
  bool requested_ = false;
};

}  // namespace Veyrun
