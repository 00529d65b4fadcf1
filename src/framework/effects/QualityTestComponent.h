#pragma once
// The one-time device test of the first screen, on the root of the test scene "Scene/QualityTest".
// Its overlay camera draws the scene at the high preset while the frame rate is measured over at
// most two windows of just over a second of real time: the first window at 40 frames per second
// or more reports 2 (high), the second 1 (medium), neither 0 (low). The preset is not changed
// between the windows; the caller applies the result. The local key "QualityChecked" marks a
// device as tested: a tested device tears the test down at once and reports 2 without a first
// run. Main thread only.

#include <cstdint>
#include <functional>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::Engine {
class Camera;
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun {

class QualityTestComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kCheckedKey = "QualityChecked";
  static constexpr double kMinFps = 40.0;
  static constexpr double kWindowSeconds = 1.0;

  using Finish = std::function<void(int32_t level, bool firstRun)>;

  // Given by Init.
  Engine::Ref<Engine::Camera> mainCamera;
  Engine::Ref<Engine::GameObject> loginObj;
  // Authored in the test scene.
  Engine::Ref<Engine::Camera> overlayCamera;
  Engine::Ref<Engine::GameObject> testObj;

  double startTime = 0;  // real time at which the current window opened
  int32_t frameCount = 1;
  bool ifUpdate = false;
  Finish onFinish;
  int32_t nowLevel = 2;  // 2 high, 1 medium, 0 low

  // Keeps both and puts the overlay camera first in the main camera's stack.
  void Init(Engine::GameObject* login, Engine::Camera* main);
  // Calls `finish` exactly once, from EndTest.
  void StartQualityTest(Finish finish);
  // 0, 1 and 2 apply the low, medium and high presets (which save themselves); others nothing.
  static void SetQuality(int32_t level);
  // Destroys the test scene, brings the login object back, takes the overlay camera out of the
  // stack, then reports nowLevel.
  void EndTest(bool firstRun);

  void Update() override;
};

}  // namespace Veyrun
