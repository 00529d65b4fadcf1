#pragma once
// Plays a list of clips in turn, each once from its start; the last one repeats for as long as
// the object lives.

#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Animator;
}

namespace Veyrun {

class ShowAnimation : public Engine::Behaviour {
 public:
  std::vector<std::string> animations;
  int32_t index = 0;
  std::string nowState;

  void Start() override;
  void Update() override;
  bool AnimationStillPlaying(const std::string& animationName);

 private:
  void PlayNow();
  Engine::Ref<Engine::Animator> animator_;
};

// Plays the opening movie, then moves on to the main scene.
class MoviePlay : public Engine::Behaviour {
 public:
  static constexpr const char* kMovie = "Fmv.mp4";
  static constexpr const char* kNextScene = "MainScene";

  void Start() override;
};

}  // namespace Veyrun
