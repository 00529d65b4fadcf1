#pragma once
// The one-time device test of the first screen: the frame rate is measured over one-second
// windows of unscaled time and every window under 40 frames per second lowers the recommended
// level by one (0 low, 1 medium, 2 high). The local key "QualityChecked" marks a device as
// tested: a tested device ends at once with the current level. Ending re-activates the login
// object and destroys the test object. Main thread only.

#include <cstdint>
#include <functional>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::Engine {
class Camera;
}

namespace Veyrun {

class QualityTestComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kCheckedKey = "QualityChecked";
  static constexpr float kMinFps = 40.0f;
  // Windows measured before the test ends (it ends sooner at level 0).
  static constexpr int32_t kWindows = 3;

  using Finish = std::function<void(int32_t level, bool firstRun)>;

  // The level a tested device reports: the highest, as the settings start.
  int32_t level = 2;

  // Puts the test's overlay camera into the main camera's stack and remembers the login object.
  void Init(Engine::GameObject* loginObject, Engine::Camera* mainCamera);
  void StartQualityTest(Finish callback);
  // Applies the preset of `level` through the graphics settings and saves them.
  static void SetQuality(int32_t level);

  void Update() override;

 private:
  void End(bool firstRun);

  Engine::Ref<Engine::GameObject> loginObject_;
  Finish callback_;
  bool measuring_ = false;
  int32_t windows_ = 0;
  int32_t frames_ = 0;
  double elapsed_ = 0;
};

}  // namespace Veyrun
