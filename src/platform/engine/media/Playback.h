#pragma once
// Playback records of effect and model assets: timeline players (Timeline.h), 2D skeletal
// animation, weapon trails, sprite-frame animation and the full-screen movie player. Nothing is drawn or
// decoded; each keeps what the game sets and asks, for the code and the tests to read.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {

// A 2D skeletal animation: the animations its skeleton has, and one entry per track.
class SkeletonAnimation final : public Behaviour {
 public:
  struct TrackEntry {
    std::string animation;
    bool loop = false;
    float trackTime = 0;
    float timeScale = 1;  // this entry's play speed, on top of the skeleton's
  };

  // The skeleton's animations; empty accepts any name.
  std::vector<std::string> animationNames;
  float timeScale = 1;
  int setCount = 0;

  // Null on an empty track.
  TrackEntry* GetCurrent(int track);
  // Starts `name` on the track from its beginning; null (and a log line) for a name the
  // skeleton lacks, the track then unchanged.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);

  // The runtime's render-queue operation: its materials go on `renderQueueCount` consecutive
  // queues from `base`; answers that count.
  int renderQueueCount = 1;
  int baseRenderQueue = -1;
  int SetRenderQueues(int base) {
    baseRenderQueue = base;
    return renderQueueCount;
  }

 private:
  std::map<int, TrackEntry> tracks_;
};

// The trail a weapon draws behind it while it emits.
class WeaponTrail final : public Component {
 public:
  bool emit = true;
};

// A frame-by-frame sprite animation of the interface: the sprite names shown in turn.
class SpriteFrameAnimation final : public Behaviour {
 public:
  std::vector<std::string> frames;
  int frameIndex = 0;
  bool playing = true;
  int resetCount = 0;

  void ResetToBeginning() {
    frameIndex = 0;
    ++resetCount;
  }
  void Play() { playing = true; }
  void Pause() { playing = false; }
};

enum class FullScreenMovieControlMode { Full, Minimal, CancelOnInput, Hidden };
enum class FullScreenMovieScalingMode { None, AspectFit, AspectFill, Fill };

// The phone's full-screen movie player. Playing returns when the movie has ended; here at once.
class Handheld {
 public:
  struct Movie {
    std::string path;
    Color background;
    FullScreenMovieControlMode controlMode = FullScreenMovieControlMode::Full;
    FullScreenMovieScalingMode scalingMode = FullScreenMovieScalingMode::AspectFit;
  };
  static bool PlayFullScreenMovie(std::string_view path, Color background, FullScreenMovieControlMode controlMode,
                                  FullScreenMovieScalingMode scalingMode);
  static const std::vector<Movie>& movies();
  static void ClearMovies();
};

}  // namespace Veyrun::Engine
