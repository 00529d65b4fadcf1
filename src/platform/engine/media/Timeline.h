#pragma once
// Timelines: an asset of tracks with timed clips, and the director that plays one.
//
// Each track is one output of its timeline, named by the track's stream name and typed by what
// it drives: an animator, an object, a transform, a camera, or a type the game names itself
// (its own fighter class, say). The director keeps one binding per track. Nothing is animated;
// the director keeps its clock and its bindings for the code and the tests to read.
//
// A director without a timeline asset is a bare record the game moves by hand (time, Evaluate).
// With one, Play advances it on game time every rendered frame; with wrap mode None it stops on
// reaching the asset's duration and raises its stopped event, as Stop does while playing.
// Play-on-awake starts it before its first frame, after every component of its object woke, so
// a sibling may switch the option off when it wakes.
//
// The update mode picks the clock Play advances on: game time (scaled), unscaled game time, the
// audio clock (real time, which a time scale never slows), or none (the code moves it). `speed`
// scales every advance. Pause keeps the time; Resume goes on from it without evaluating again.
//
// The graph: a clip whose asset makes a behaviour (CreatePlayable) gets one of its own per
// director, and a track that makes a mixer (CreateTrackMixer) gets one mixer with an input per
// clip. The graph is built when the asset is set (and again on the next Play or Evaluate after a
// stop destroyed it); it is destroyed on Stop, at a None-wrap end, on a new asset and with the
// director. Every evaluation goes track by track: clips the time has left (or a pause) end their
// activity, active clips prepare, then the track's mixer blends all its inputs, or, without a
// mixer, each active clip processes the frame with the track's bound object.
//
// Weights: a clip ramps in over its ease-in and out over its ease-out; on a blending track an
// overlap with another clip ramps both linearly across the overlap, so the weights add up to 1.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {

// What an output drives. The engine's own kinds, or a game type known by its name.
struct TimelineTargetType {
  enum class Kind { None, Animator, GameObject, Transform, Camera, Named };
  Kind kind = Kind::None;
  std::string typeName;  // Kind::Named only

  static TimelineTargetType Of(Kind kind) { return {kind, {}}; }
  static TimelineTargetType Named(std::string name) { return {Kind::Named, std::move(name)}; }
  bool IsNamed(std::string_view name) const { return kind == Kind::Named && typeName == name; }
  friend bool operator==(const TimelineTargetType&, const TimelineTargetType&) = default;
};

class PlayableDirector;
class Object;

// Where an evaluation stands in one clip.
struct PlayableClipState {
  double time = 0;      // local time in the clip, seconds
  double duration = 0;  // seconds
  float weight = 0;     // 0 while the clip is not active
  bool active = false;

  // Local time over duration, divided in double and taken as float; 0 for a clip of no length.
  float progress() const { return duration > 0 ? static_cast<float>(time / duration) : 0.f; }
};

// The running part of one clip in one director. The director sets `clipState()` before each call.
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  // The graph was built, every behaviour and mixer of it made.
  virtual void OnGraphStart(PlayableDirector& /*director*/) {}
  // An evaluation inside the clip, before its track's mixer runs.
  virtual void PrepareFrame(PlayableDirector& /*director*/) {}
  // An evaluation inside the clip of a track without mixer; `binding` is the track's bound
  // object, or null.
  virtual void ProcessFrame(PlayableDirector& /*director*/, Object* /*binding*/) {}
  // The clip stops being active: the time left it, the director paused or stopped.
  virtual void OnBehaviourPause(PlayableDirector& /*director*/) {}
  // The graph is being destroyed.
  virtual void OnPlayableDestroy(PlayableDirector& /*director*/) {}

  const PlayableClipState& clipState() const noexcept { return clipState_; }

 private:
  friend class PlayableDirector;
  PlayableClipState clipState_;
};

// One input of a mixer: a clip of its track, in clip order, active or not.
struct MixerInput {
  PlayableBehaviour* behaviour = nullptr;  // null for a clip whose asset makes none
  PlayableClipState state;

  // The input's behaviour as the family's class, or null.
  template <class B>
  B* As() const {
    return dynamic_cast<B*>(behaviour);
  }
};

// The blending part of a track: one per track and director, run every evaluation with all the
// track's inputs, whatever their weights.
class MixerBehaviour {
 public:
  virtual ~MixerBehaviour() = default;
  virtual void OnGraphStart(PlayableDirector& /*director*/) {}
  virtual void ProcessFrame(PlayableDirector& director, Object* binding, std::span<const MixerInput> inputs) = 0;
  virtual void OnPlayableDestroy(PlayableDirector& /*director*/) {}
};

// What a clip plays; games derive their own clip assets from it.
class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;
  // A fresh behaviour for one director, or null for a clip that only carries data.
  virtual std::unique_ptr<PlayableBehaviour> CreatePlayable() const { return nullptr; }
  // The same, for an asset that hands the director's object to its behaviour.
  virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& /*owner*/) const {
    return CreatePlayable();
  }
};

struct TimelineClip {
  double start = 0;     // seconds
  double duration = 0;  // seconds
  std::shared_ptr<const PlayableAsset> asset;
  double easeInDuration = 0;   // seconds of ramp from weight 0
  double easeOutDuration = 0;  // seconds of ramp down to weight 0

  double end() const { return start + duration; }
};

// Games derive their own track kinds from it and tell them apart by type.
class TrackAsset {
 public:
  TrackAsset() = default;
  TrackAsset(std::string name, TimelineTargetType outputType)
      : name(std::move(name)), outputType(std::move(outputType)) {}
  virtual ~TrackAsset() = default;

  std::string name;  // the stream name of its output
  TimelineTargetType outputType;
  std::vector<TimelineClip> clips;

  const std::vector<TimelineClip>& GetClips() const { return clips; }
  // Its clips may overlap and blend their weights.
  virtual bool ClipsBlend() const { return false; }
  // The track's mixer for one director, or null: each active clip then processes the frame.
  virtual std::unique_ptr<MixerBehaviour> CreateTrackMixer() const { return nullptr; }

  // Where time `t` of the timeline stands in clip `index`: local time clamped to the clip, the
  // weight from its eases and (on a blending track) its overlaps.
  PlayableClipState StateAt(size_t index, double t) const;
};

// One output of a timeline: a track and what it drives.
struct PlayableBinding {
  std::string streamName;
  const TrackAsset* sourceObject = nullptr;
  TimelineTargetType outputTargetType;
};

class TimelineAsset {
 public:
  std::vector<std::shared_ptr<TrackAsset>> tracks;

  // The end of the last clip; 0 without clips.
  double duration() const;
  // One per track, in track order.
  std::vector<PlayableBinding> outputs() const;
  std::vector<const TrackAsset*> GetOutputTracks() const;
};

enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, DSPClock, UnscaledGameTime, Manual };

class PlayableDirector final : public Behaviour {
 public:
  using StoppedListener = std::function<void(PlayableDirector&)>;

  double time = 0;
  double duration = 0;
  bool playing = false;
  bool playOnAwake = true;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  // The root playable's speed: a factor on every advance.
  double speed = 1;
  // Each Evaluate, and the time it evaluated at last.
  int evaluateCount = 0;
  double lastEvaluatedTime = 0;

  const std::shared_ptr<const TimelineAsset>& playableAsset() const noexcept { return asset_; }
  // Also takes the asset's duration.
  void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);

  void Play();
  // Keeps the time; active clips end their activity.
  void Pause();
  // Plays on from the current time (a paused or stopped-by-hand director); no evaluation.
  void Resume();
  // Back to 0, the graph destroyed; raises stopped when it was playing.
  void Stop();
  // Notes the evaluation and runs the graph at the current time (building it when needed).
  void Evaluate();
  // The behaviour of clip `clip` of `track` in this director, or null.
  PlayableBehaviour* GetBehaviour(const TrackAsset* track, size_t clip) const;
  // The mixer of `track` in this director, or null.
  MixerBehaviour* GetMixer(const TrackAsset* track) const;
  bool graphBuilt() const noexcept { return graphBuilt_; }

  // Bindings are kept per track of the current asset; a track of no asset is refused (logged).
  void SetGenericBinding(const TrackAsset* track, Object* value);
  Object* GetGenericBinding(const TrackAsset* track) const;
  void ClearGenericBinding(const TrackAsset* track);

  // The listener runs on every stop, by Stop or by reaching the end; the id removes it.
  int AddStoppedListener(StoppedListener listener);
  void RemoveStoppedListener(int id);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool OwnsTrack(const TrackAsset* track) const;
  void RaiseStopped();
  void BuildGraph();
  void DestroyGraph();
  // Active clips end their activity (pause, stop, graph destroyed).
  void PauseActive();
  // Returns false when a callback destroyed the director or changed its asset.
  bool EvaluateTrack(size_t track, const Ref<PlayableDirector>& self, const TimelineAsset* playing);

  struct TrackGraph {
    const TrackAsset* track = nullptr;
    std::unique_ptr<MixerBehaviour> mixer;
    std::vector<std::unique_ptr<PlayableBehaviour>> clips;  // one per clip, null when none
    std::vector<MixerInput> inputs;                         // one per clip: its behaviour and state
  };

  std::shared_ptr<const TimelineAsset> asset_;
  std::vector<TrackGraph> graph_;
  bool graphBuilt_ = false;
  int evaluating_ = 0;
  std::vector<TrackGraph> retired_;  // a graph destroyed during an evaluation, freed after it
  std::map<const TrackAsset*, Ref<Object>> bindings_;
  std::vector<std::pair<int, StoppedListener>> stopped_;
  int nextListener_ = 1;
};

}  // namespace Veyrun::Engine
