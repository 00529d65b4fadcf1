/*
 * Plays a timeline by turning its tracks into a graph of behaviours and driving them with a clock.
 * Update moves `time` on and calls Evaluate, which builds the graph if there is none and walks it
 * track by track: StateAt works out each clip's local time and weight, then the behaviours and the
 * mixer get their callbacks. Stopping, or reaching the end with no wrap mode, destroys the graph
 * before the stopped listeners are told. Callbacks may re-enter the director or destroy it, which
 * is why loops go by index and test a Ref to the director itself.
 */
#include "platform/engine/media/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Engine {

// The latest clip end over all tracks, 0 when there are no clips.
double TimelineAsset::duration() const {
  double end = 0;
  for (const auto& track : tracks)
    if (track)
      for (const TimelineClip& clip : track->clips) end = std::max(end, clip.end());
  return end;
}

// Null track slots are left out, so a position in this list can differ from the one in `tracks`.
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

PlayableClipState TrackAsset::StateAt(size_t index, double t) const {
  PlayableClipState state;
  if (index >= clips.size()) return state;
  const TimelineClip& clip = clips[index];
  state.duration = clip.duration;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  state.time = std::clamp(t - clip.start, 0.0, std::max(clip.duration, 0.0));
  // Both ends count as inside, so a clip that ends exactly at the timeline's duration is still
  // active when the director holds there.
  state.active = t >= clip.start && t <= clip.end();
  if (!state.active) return state;
  double rampIn = clip.easeInDuration;
  double rampOut = clip.easeOutDuration;
  if (ClipsBlend()) {
    for (size_t j = 0; j < clips.size(); ++j) {
      if (j == index) continue;
      const TimelineClip& other = clips[j];
      // The other clip is under this one's start: this one blends in until it ends.
      if (other.start < clip.start && other.end() > clip.start) rampIn = std::max(rampIn, other.end() - clip.start);
      // The mirror case: a later clip starts under this one. For clips spanning 0 to 4 and 3 to 6
      // without easing, the first ramps out and the second ramps in over 1 second; at 3.5 both
      // weigh 0.5.
      if (other.start > clip.start && other.start < clip.end()) rampOut = std::max(rampOut, clip.end() - other.start);
    }
  }
  double weight = 1;
  if (rampIn > 0) weight *= std::min(1.0, state.time / rampIn);
  // The ramps multiply where they overlap: a clip of 4 seconds with ramps of 3 weighs 2/3 × 2/3,
  // about 0.44, at its middle. A ramp of 0 is skipped, which also avoids dividing by it.
  if (rampOut > 0) weight *= std::min(1.0, (clip.duration - state.time) / rampOut);
  state.weight = static_cast<float>(std::clamp(weight, 0.0, 1.0));
  return state;
}

// The old graph goes first, while `asset_` still names the timeline it was built from. Bindings
// are keyed by that timeline's tracks, so they are dropped too and must be set again. `duration`
// is taken once here and is what Update compares against.
void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
  DestroyGraph();
  asset_ = std::move(asset);
  bindings_.clear();
  duration = asset_ ? asset_->duration() : 0;
  BuildGraph();
}

void PlayableDirector::BuildGraph() {
  if (!asset_ || graphBuilt_) return;
  // Set before any callback, so an Evaluate called from OnGraphStart does not build a second
  // graph.
  graphBuilt_ = true;
  // A reference of its own keeps the tracks alive if a callback gives the director another asset.
  const std::shared_ptr<const TimelineAsset> asset = asset_;
  for (const auto& track : asset->tracks) {
    if (!track) continue;
    TrackGraph& entry = graph_.emplace_back();
    entry.track = track.get();
    entry.mixer = track->CreateTrackMixer();
    entry.clips.reserve(track->clips.size());
    for (const TimelineClip& clip : track->clips)
      entry.clips.push_back(clip.asset ? clip.asset->CreatePlayable(*this) : nullptr);
    // Clips without a behaviour keep a null slot, so one index fits the track's clips, the
    // behaviours and the mixer's inputs.
    entry.inputs.resize(entry.clips.size());
    for (size_t c = 0; c < entry.clips.size(); ++c) entry.inputs[c].behaviour = entry.clips[c].get();
  }
  // OnGraphStart waits until all tracks have their entries, so a callback can already look up
  // behaviours of later tracks.
  const Ref<PlayableDirector> self(this);
  for (size_t i = 0; i < graph_.size() && self && asset_ == asset; ++i) {
    if (graph_[i].mixer) graph_[i].mixer->OnGraphStart(*this);
    for (size_t c = 0; c < graph_[i].clips.size() && self && asset_ == asset; ++c)
      if (graph_[i].clips[c]) graph_[i].clips[c]->OnGraphStart(*this);
  }
}

void PlayableDirector::PauseActive() {
  const Ref<PlayableDirector> self(this);
  for (size_t i = 0; i < graph_.size() && self; ++i)
    for (size_t c = 0; c < graph_[i].clips.size() && self; ++c) {
      PlayableBehaviour* behaviour = graph_[i].clips[c].get();
      if (!behaviour || !behaviour->clipState_.active) continue;
      // Cleared before the callback, so the behaviour reads itself as inactive, and a nested pass
      // or the next evaluation does not pause it again.
      behaviour->clipState_.active = false;
      behaviour->clipState_.weight = 0;
      behaviour->OnBehaviourPause(*this);
    }
}

void PlayableDirector::DestroyGraph() {
  if (!graphBuilt_) return;
  const Ref<PlayableDirector> self(this);
  PauseActive();
  if (!self) return;
  // Callbacks may start the director again: the graph being destroyed is taken out first, and
  // kept until the evaluation under way (whose behaviour may have stopped it) has returned.
  std::vector<TrackGraph> graph = std::move(graph_);
  graph_.clear();
  graphBuilt_ = false;
  // Active clips have had their pause by now. GetBehaviour and GetMixer no longer find the old
  // graph during these calls, since it has left `graph_`.
  for (TrackGraph& entry : graph) {
    if (entry.mixer) entry.mixer->OnPlayableDestroy(*this);
    for (auto& behaviour : entry.clips)
      if (behaviour) behaviour->OnPlayableDestroy(*this);
  }
  if (evaluating_ > 0)
    for (TrackGraph& entry : graph) retired_.push_back(std::move(entry));
}

bool PlayableDirector::EvaluateTrack(size_t index, const Ref<PlayableDirector>& self, const TimelineAsset* playing) {
  // Tested before going back into `graph_`, which a callback may have emptied or rebuilt for
  // another asset.
  auto alive = [&] { return self && asset_.get() == playing && graphBuilt_ && index < graph_.size(); };
  const TrackAsset* track = graph_[index].track;
  const size_t count = graph_[index].clips.size();
  // States first, then the callbacks: a behaviour reads its own state, a mixer every input's.
  for (size_t c = 0; c < count; ++c) graph_[index].inputs[c].state = track->StateAt(c, time);
  // Looked up afresh each time: a callback that stops and replays the same asset leaves new
  // behaviours in `graph_`, and a kept pointer would be to an old one.
  auto behaviourAt = [&](size_t c) { return graph_[index].clips[c].get(); };
  auto activeAt = [&](size_t c) { return graph_[index].inputs[c].state.active; };
  for (size_t c = 0; c < count && alive(); ++c) {
    PlayableBehaviour* behaviour = behaviourAt(c);
    if (!behaviour) continue;
    const bool was = behaviour->clipState_.active;
    behaviour->clipState_ = graph_[index].inputs[c].state;
    // Clips that were active and no longer are get their pause before any clip of this track
    // prepares its frame.
    if (was && !activeAt(c)) behaviour->OnBehaviourPause(*this);
  }
  for (size_t c = 0; c < count && alive(); ++c)
    if (PlayableBehaviour* behaviour = behaviourAt(c); behaviour && activeAt(c)) behaviour->PrepareFrame(*this);
  if (!alive()) return false;
  // Read after PrepareFrame, so a binding changed there already counts for this frame.
  Object* binding = GetGenericBinding(track);
  if (MixerBehaviour* mixer = graph_[index].mixer.get()) {
    // A mixer takes the place of the clips' own ProcessFrame calls and gets every input, inactive
    // ones included.
    mixer->ProcessFrame(*this, binding, graph_[index].inputs);
    return alive();
  }
  for (size_t c = 0; c < count && alive(); ++c)
    if (PlayableBehaviour* behaviour = behaviourAt(c); behaviour && activeAt(c)) behaviour->ProcessFrame(*this, binding);
  return alive();
}

void PlayableDirector::Evaluate() {
  ++evaluateCount;
  lastEvaluatedTime = time;
  BuildGraph();
  if (graph_.empty()) return;
  const Ref<PlayableDirector> self(this);
  // A callback may destroy the director, stop it or give it another asset: the walk then stops.
  const TimelineAsset* playing = asset_.get();
  ++evaluating_;
  for (size_t i = 0; i < graph_.size(); ++i)
    if (!EvaluateTrack(i, self, playing)) break;
  // With the director gone, its counter and retired graphs must not be touched.
  if (!self) return;
  // Evaluations can nest through callbacks; only the outermost one frees retired behaviours, since
  // an outer call may still be running inside one.
  if (--evaluating_ == 0) retired_.clear();
}

PlayableBehaviour* PlayableDirector::GetBehaviour(const TrackAsset* track, size_t clip) const {
  for (const TrackGraph& entry : graph_)
    if (entry.track == track) return clip < entry.clips.size() ? entry.clips[clip].get() : nullptr;
  return nullptr;
}

MixerBehaviour* PlayableDirector::GetMixer(const TrackAsset* track) const {
  for (const TrackGraph& entry : graph_)
    if (entry.track == track) return entry.mixer.get();
  return nullptr;
}

// Evaluates at once from the current `time`, without waiting for Update; the time is not rewound.
void PlayableDirector::Play() {
  playing = true;
  Note(*this, "Play");
  if (asset_) Evaluate();
}

// Keeps the graph and the time, so a later evaluation makes the clips active again from the same
// place.
void PlayableDirector::Pause() {
  playing = false;
  PauseActive();
}

// Unlike Play, leaves the first evaluation to the next Update.
void PlayableDirector::Resume() {
  playing = true;
  Note(*this, "Resume");
}

void PlayableDirector::Stop() {
  const bool was = playing;
  playing = false;
  time = 0;
  Note(*this, "Stop");
  const Ref<PlayableDirector> self(this);
  DestroyGraph();
  // Stopping a director that was not playing still destroys its graph but tells no listener.
  if (was && self) RaiseStopped();
}

void PlayableDirector::OnDestroy() { DestroyGraph(); }

void PlayableDirector::Start() {
  // A director already set playing before Start is not started twice.
  if (playOnAwake && asset_ && !playing) Play();
}

void PlayableDirector::Update() {
  if (!playing || !asset_) return;
  double step = 0;
  switch (timeUpdateMode) {
    case DirectorUpdateMode::GameTime: step = Time::deltaTime(); break;
    case DirectorUpdateMode::DSPClock:
    case DirectorUpdateMode::UnscaledGameTime: step = Time::unscaledDeltaTime(); break;
    // In manual mode the caller moves `time` and calls Evaluate.
    case DirectorUpdateMode::Manual: return;
  }
  time += step * speed;
  const Ref<PlayableDirector> self(this);
  if (time < duration) {
    Evaluate();
    return;
  }
  switch (extrapolationMode) {
    // Stays playing and evaluates the last moment again on each Update; listeners are not told.
    case DirectorWrapMode::Hold:
      time = duration;
      Evaluate();
      return;
    case DirectorWrapMode::Loop:
      // The overshoot carries into the next lap: with duration 4, a time of 4.5 becomes 0.5. A
      // duration of 0 is kept from fmod, which would give NaN.
      time = duration > 0 ? std::fmod(time, duration) : 0;
      Evaluate();
      return;
    case DirectorWrapMode::None:
      // One last evaluation exactly at the end lets the clips reach their final state before the
      // graph goes. The time returns to 0 only after the "End" note, which records the time.
      time = duration;
      Evaluate();
      if (!self) return;
      playing = false;
      Note(*this, "End");
      time = 0;
      DestroyGraph();
      if (self) RaiseStopped();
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
  // A null value unbinds, and is noted as a "Bind" with an empty target.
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
  // Ids count up and are not handed out again after a removal, so an old id does not remove a
  // newer listener.
  const int id = nextListener_++;
  stopped_.emplace_back(id, std::move(listener));
  return id;
}

void PlayableDirector::RemoveStoppedListener(int id) {
  std::erase_if(stopped_, [id](const auto& entry) { return entry.first == id; });
}

void PlayableDirector::RaiseStopped() {
  const Ref<PlayableDirector> self(this);
  // Walks a copy, because listeners may add or remove others while running; one added now first
  // hears the next stop.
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
