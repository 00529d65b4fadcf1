#pragma once
// Audio clips and sources as state records: nothing is heard, but what plays, on which source,
// how loud, from where and for how long is kept for the code and the tests to read.
//
// A playing source's position runs on real time since start-up (sound ignores the game's time
// scale and goes on while the game clock is paused); a source that does not loop stops at its
// clip's end and reads position 0 again. Play starts at the position set last (0 after Stop,
// after a new clip or at the end) and restarts from 0 when the source is already playing.

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

class AudioSource final : public Behaviour {
 public:
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  // How often Play started the source, for tests.
  int playCount = 0;

  const std::shared_ptr<const AudioClip>& clip() const noexcept { return clip_; }
  // A new clip stops the source and puts its position at 0.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  bool isPaused() const noexcept { return playing_ && paused_; }
  float time() const;
  // Clamped to the clip's length.
  void SetTime(float seconds);
  // Copies the settings of another source (not its clip or position).
  void CopySettings(const AudioSource& other);

 private:
  // Where the source stands now without wrapping or ending; updates nothing.
  double RawPosition() const;
  std::shared_ptr<const AudioClip> clip_;
  bool playing_ = false;
  bool paused_ = false;
  double basePosition_ = 0;  // position at startReal_
  double startReal_ = 0;
};

// A curve through keys, flat outside them; 0 without keys. Between two keys it is a straight
// line, or a cubic Hermite segment when either end gives a slope (the leaving key's outTangent and
// the arriving key's inTangent; a missing one is the straight line's slope).
class AnimationCurve {
 public:
  // A key's slope left unset: its side of the segment follows the straight line.
  static constexpr float kStraight = std::numeric_limits<float>::quiet_NaN();
  struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = kStraight;   // value per time arriving at the key
    float outTangent = kStraight;  // value per time leaving the key
  };
  AnimationCurve() = default;
  explicit AnimationCurve(std::initializer_list<Keyframe> keys);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both keys: it eases out of the first and into the second.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // Keys are kept in time order.
  void AddKey(float time, float value);
  void AddKey(const Keyframe& key);
  float Evaluate(float time) const;
  size_t length() const noexcept { return keys_.size(); }
  const std::vector<Keyframe>& keys() const noexcept { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Veyrun::Engine
