/*
 * Derives playback from the real-time clock on demand, so nothing has to tick a source each frame.
 * A source holds a base position and the moment it began to run from there; Play, Pause, UnPause
 * and SetTime move that base, and time and isPlaying work the rest out from it. The animation
 * curves are separate: AddKey keeps the keys sorted, and Evaluate's search depends on that order.
 */
#include "platform/engine/media/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time/Time.h"

namespace Veyrun::Engine {

namespace {
double Now() { return Time::realtimeSinceStartupAsDouble(); }
}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  playing_ = false;
  paused_ = false;
  basePosition_ = 0;
}

double AudioSource::RawPosition() const {
  if (!playing_ || paused_) return basePosition_;
  // Not limited to the clip: base 2, pitch 1.5 and 4 s elapsed give 8 even for a 5 s clip. The
  // callers wrap it or treat it as ended.
  return basePosition_ + (Now() - startReal_) * static_cast<double>(pitch);
}

void AudioSource::Play() {
  if (!clip_) return;
  // playing_ stays set when a clip runs out, so isPlaying() tells a running source from an ended
  // one.
  if (isPlaying()) {
    basePosition_ = 0;
  } else if (!paused_) {
    // Ended since: back at the start.
    if (playing_) basePosition_ = 0;
  } else {
    basePosition_ = RawPosition();
  }
  playing_ = true;
  paused_ = false;
  startReal_ = Now();
  playCount += 1;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  basePosition_ = 0;
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  // Must be read before paused_ is set, since time() then returns the old base. For a looping
  // source this stores the wrapped position.
  basePosition_ = time();
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  // Restarting the clock leaves the pause out: paused at 3 s and resumed 10 s later, it goes on
  // from 3.
  startReal_ = Now();
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_ || !clip_) return false;
  return loop || RawPosition() < clip_->length;
}

float AudioSource::time() const {
  const double length = clip_ ? clip_->length : 0;
  const double raw = RawPosition();
  if (!playing_ || paused_) return static_cast<float>(std::min(raw, length));
  if (length <= 0) return 0;
  // Length 4 and raw 9.5 give 1.5.
  if (loop) return static_cast<float>(std::fmod(raw, length));
  return raw < length ? static_cast<float>(raw) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  const double length = clip_ ? clip_->length : 0;
  double p = std::clamp(static_cast<double>(seconds), 0.0, length);
  // A source that ran off its end is stopped before it is moved.
  if (playing_ && !paused_ && !isPlaying()) playing_ = false;
  // With playing_ dropped for an ended source, the new base can't set it running again; the next
  // Play starts from here.
  basePosition_ = p;
  startReal_ = Now();
}

void AudioSource::CopySettings(const AudioSource& other) {
  volume = other.volume;
  pitch = other.pitch;
  loop = other.loop;
  mute = other.mute;
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

void AnimationCurve::AddKey(float time, float value) { AddKey(Keyframe{time, value}); }

void AnimationCurve::AddKey(const Keyframe& key) {
  // Finds the place after keys of equal time, so duplicates stay in the order they were added.
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The negated comparison also sends a NaN time to the first key.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (!(time < keys_.back().time)) return keys_.back().value;
  // The first key later than time; the checks above ensure it exists and has a predecessor.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  if (!(span > 0)) return next->value;
  const float s = (time - prev->time) / span;
  const float rise = next->value - prev->value;
  if (std::isnan(prev->outTangent) && std::isnan(next->inTangent)) return prev->value + rise * s;
  // Hermite basis over s in 0..1, slopes scaled from per-time to per-segment.
  const float m0 = std::isnan(prev->outTangent) ? rise : prev->outTangent * span;
  const float m1 = std::isnan(next->inTangent) ? rise : next->inTangent * span;
  const float s2 = s * s, s3 = s2 * s;
  // EaseInOut from (0, 0) to (1, 1) at 0.25 has m0 = m1 = 0 and gives 0.15625, where a straight
  // line gives 0.25.
  return (2 * s3 - 3 * s2 + 1) * prev->value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * next->value +
         (s3 - s2) * m1;
}

}  // namespace Veyrun::Engine
