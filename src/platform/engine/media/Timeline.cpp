#include "platform/engine/media/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Engine {

double TimelineAsset::duration() const {
  double end = 0;
  for (const auto& track : tracks)
    if (track)
      for (const TimelineClip& clip : track->clips) end = std::max(end, clip.end());
  return end;
}

std::vector<PlayableBinding> TimelineAsset::outputs() const {
  std::vector<PlayableBinding> list;
  for (const auto& track : tracks)
    if (track) list.push_back({track->name, track.get(), track->outputType});
  return list;
}

std::vector<const TrackAsset*> TimelineAsset::GetOutputTracks() const {
  std::vector<const TrackAsset*> list;
  for (const auto& track : tracks)
    if (track) list.push_back(track.get());
  return list;
}

namespace {

void Note(const PlayableDirector& director, const char* call, std::string stream = {}, std::string target = {}) {
  GameObject* go = director.gameObject();
  Journal::NoteDirectorCall(
      {go, go ? go->name() : std::string(), call, std::move(stream), std::move(target), director.time, 0, 0});
}

}  // namespace

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
  asset_ = std::move(asset);
  bindings_.clear();
  behaviours_.clear();
  duration = asset_ ? asset_->duration() : 0;
  if (!asset_) return;
  for (const auto& track : asset_->tracks) {
    if (!track) continue;
    for (size_t i = 0; i < track->clips.size(); ++i)
      if (const auto& clipAsset = track->clips[i].asset)
        if (auto behaviour = clipAsset->CreatePlayable())
          behaviours_.push_back({track.get(), i, std::move(behaviour)});
  }
}

void PlayableDirector::Evaluate() {
  ++evaluateCount;
  lastEvaluatedTime = time;
  if (behaviours_.empty()) return;
  const Ref<PlayableDirector> self(this);
  // A behaviour may destroy the director or give it another asset: the walk then stops.
  const TimelineAsset* playing = asset_.get();
  for (size_t i = 0; i < behaviours_.size() && self && asset_.get() == playing; ++i) {
    ClipBehaviour& entry = behaviours_[i];
    const TimelineClip& clip = entry.track->clips[entry.clip];
    if (time < clip.start || time > clip.end()) continue;
    entry.behaviour->ProcessFrame(*this, GetGenericBinding(entry.track));
  }
}

PlayableBehaviour* PlayableDirector::GetBehaviour(const TrackAsset* track, size_t clip) const {
  for (const ClipBehaviour& entry : behaviours_)
    if (entry.track == track && entry.clip == clip) return entry.behaviour.get();
  return nullptr;
}

void PlayableDirector::Play() {
  playing = true;
  Note(*this, "Play");
  if (asset_) Evaluate();
}

void PlayableDirector::Resume() {
  playing = true;
  Note(*this, "Resume");
}

void PlayableDirector::Stop() {
  const bool was = playing;
  playing = false;
  time = 0;
  Note(*this, "Stop");
  if (was) RaiseStopped();
}

void PlayableDirector::Start() {
  if (playOnAwake && asset_ && !playing) Play();
}

void PlayableDirector::Update() {
  if (!playing || !asset_) return;
  double step = 0;
  switch (timeUpdateMode) {
    case DirectorUpdateMode::GameTime: step = Time::deltaTime(); break;
    case DirectorUpdateMode::DSPClock:
    case DirectorUpdateMode::UnscaledGameTime: step = Time::unscaledDeltaTime(); break;
    case DirectorUpdateMode::Manual: return;
  }
  time += step * speed;
  if (time < duration) {
    Evaluate();
    return;
  }
  switch (extrapolationMode) {
    case DirectorWrapMode::Hold:
      time = duration;
      Evaluate();
      return;
    case DirectorWrapMode::Loop:
      time = duration > 0 ? std::fmod(time, duration) : 0;
      Evaluate();
      return;
    case DirectorWrapMode::None:
      time = duration;
      Evaluate();
      playing = false;
      Note(*this, "End");
      time = 0;
      RaiseStopped();
      return;
  }
}

bool PlayableDirector::OwnsTrack(const TrackAsset* track) const {
  if (!track || !asset_) return false;
  return std::any_of(asset_->tracks.begin(), asset_->tracks.end(), [track](const auto& t) { return t.get() == track; });
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
  if (!OwnsTrack(track)) {
    Debug::LogError("PlayableDirector: a binding for a track not on its timeline is ignored");
    return;
  }
  if (value)
    bindings_[track] = Ref<Object>(value);
  else
    bindings_.erase(track);
  Note(*this, "Bind", track->name, value ? value->name() : std::string());
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
  auto it = bindings_.find(track);
  return it == bindings_.end() ? nullptr : it->second.Get();
}

void PlayableDirector::ClearGenericBinding(const TrackAsset* track) { SetGenericBinding(track, nullptr); }

int PlayableDirector::AddStoppedListener(StoppedListener listener) {
  const int id = nextListener_++;
  stopped_.emplace_back(id, std::move(listener));
  return id;
}

void PlayableDirector::RemoveStoppedListener(int id) {
  std::erase_if(stopped_, [id](const auto& entry) { return entry.first == id; });
}

void PlayableDirector::RaiseStopped() {
  const Ref<PlayableDirector> self(this);
  const auto listeners = stopped_;
  for (const auto& entry : listeners) {
    if (!self) return;
    // One an earlier listener removed does not run.
    const int id = entry.first;
    const bool listed = std::any_of(stopped_.begin(), stopped_.end(), [id](const auto& e) { return e.first == id; });
    if (listed && entry.second) entry.second(*this);
  }
}

}  // namespace Veyrun::Engine
