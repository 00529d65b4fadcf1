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
// A clip whose asset makes a behaviour (CreatePlayable) gets one of its own per director, made
// when the asset is set; every evaluation processes the behaviours of the clips the time lies in,
// in track and clip order, with the track's bound object.

#include <functional>
#include <map>
#include <memory>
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

// The running part of one clip in one director.
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  // The director evaluated at a time inside the clip; `binding` is the track's bound object, or
  // null.
  virtual void ProcessFrame(PlayableDirector& director, Object* binding) = 0;
};

// What a clip plays; games derive their own clip assets from it.
class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;
  // A fresh behaviour for one director, or null for a clip that only carries data.
  virtual std::unique_ptr<PlayableBehaviour> CreatePlayable() const { return nullptr; }
};

struct TimelineClip {
  double start = 0;     // seconds
  double duration = 0;  // seconds
  std::shared_ptr<const PlayableAsset> asset;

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
  void Pause() { playing = false; }
  // Plays on from the current time (a paused or stopped-by-hand director); no evaluation.
  void Resume();
  // Back to 0; raises stopped when it was playing.
  void Stop();
  // Notes the evaluation and processes the behaviours of the clips the time lies in.
  void Evaluate();
  // The behaviour of clip `clip` of `track` in this director, or null.
  PlayableBehaviour* GetBehaviour(const TrackAsset* track, size_t clip) const;

  // Bindings are kept per track of the current asset; a track of no asset is refused (logged).
  void SetGenericBinding(const TrackAsset* track, Object* value);
  Object* GetGenericBinding(const TrackAsset* track) const;
  void ClearGenericBinding(const TrackAsset* track);

  // The listener runs on every stop, by Stop or by reaching the end; the id removes it.
  int AddStoppedListener(StoppedListener listener);
  void RemoveStoppedListener(int id);

  void Start() override;
  void Update() override;

 private:
  bool OwnsTrack(const TrackAsset* track) const;
  void RaiseStopped();

  struct ClipBehaviour {
    const TrackAsset* track;
    size_t clip;
    std::unique_ptr<PlayableBehaviour> behaviour;
  };

  std::shared_ptr<const TimelineAsset> asset_;
  std::vector<ClipBehaviour> behaviours_;
  std::map<const TrackAsset*, Ref<Object>> bindings_;
  std::vector<std::pair<int, StoppedListener>> stopped_;
  int nextListener_ = 1;
};

}  // namespace Veyrun::Engine
