/*
 * Keeps one voice line in step with a timeline. CheckPlay compares the director's clock with the
 * line's window, asks the audio manager for the clip on entry, and on later checks looks for the
 * source that began playing it. The two fields audioSource and requested_ carry that state between
 * checks, and Forget clears both.
 */
#include "framework/audio/TanSuoAnimAudioInfo.h"

#include <utility>

#include "framework/audio/AudioManager.h"
#include "platform/engine/media/Timeline.h"

namespace Veyrun {

namespace {
// Arrived searches yinxiaoSource2, so this channel and that list have to stay matched.
constexpr int32_t kVoiceChannel = 2;
}

// clipName_ reads the member through this->, because the parameter of the same name has already
// been moved from.
TanSuoAnimAudioInfo::TanSuoAnimAudioInfo(std::string audioPath, float startTime, float duration)
    : audioPath(std::move(audioPath)), startPlayTime(startTime), duration(duration), clipName_("Talk/" + this->audioPath) {}

Engine::AudioSource* TanSuoAnimAudioInfo::Held() const {
  Engine::AudioSource* source = audioSource.Get();
  AudioManager* audio = AudioManager::instance.Get();
  if (!source || !audio) return nullptr;
  // Without the clip comparison, Stop could cut off another sound that now uses the source.
  auto clip = audio->clips.find(ClipName());
  return clip != audio->clips.end() && source->clip() == clip->second ? source : nullptr;
}

Engine::AudioSource* TanSuoAnimAudioInfo::Arrived() const {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return nullptr;
  auto clip = audio->clips.find(ClipName());
  if (clip == audio->clips.end()) return nullptr;
  for (const auto& ref : audio->yinxiaoSource2)
    if (Engine::AudioSource* source = ref.Get(); source && source->clip() == clip->second && source->isPlaying())
      return source;
  return nullptr;
}

void TanSuoAnimAudioInfo::Forget() {
  audioSource.Reset();
  requested_ = false;
}

void TanSuoAnimAudioInfo::CheckPlay(bool active, const Engine::PlayableDirector* playableDirector) {
  if (!playableDirector) return;
  const double now = playableDirector->time;
  // With start 2 and duration 3 the window is 2 <= now < 5; leaving it clears the request, so a
  // clock that comes back asks again.
  if (now < startPlayTime || now >= static_cast<double>(startPlayTime) + duration) {
    Forget();
    return;
  }
  const float elapsed = static_cast<float>(now - startPlayTime);
  if (!active) {
    Engine::AudioSource* source = Held();
    if (!source && requested_) source = Arrived();
    if (source) source->Stop();
    Forget();
    return;
  }
  if (audioSource) return;
  Engine::AudioSource* source = nullptr;
  if (requested_) {
    source = Arrived();
  } else if (AudioManager* audio = AudioManager::instance.Get()) {
    // Set whatever the call returns: after a null result, later checks go to Arrived instead of
    // asking again.
    requested_ = true;
    source = audio->PlayYinXiao(ClipName(), kVoiceChannel);
  }
  if (!source) return;
  // A line starting at 2 but taken up at 2.5 is seeked to 0.5, which keeps a late sound aligned
  // with the timeline.
  source->SetTime(elapsed);
  audioSource = source;
}

}  // namespace Veyrun
