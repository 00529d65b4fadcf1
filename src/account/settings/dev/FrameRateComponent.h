#pragma once
// The frame-rate meter: a label showing the average frame rate over the last six frames, changed
// every sixth frame. It can be dragged anywhere and, tapped, opens the graphics test panel
// (5006). It shows only on the test platform (platform id 0) and hides itself elsewhere.
// Developer builds only.

#if VEYRUN_DEV_TOOLS

#include <cstdint>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}  // namespace Veyrun::Prefab
namespace Veyrun::Ui {
class Label;
class Panel;
}  // namespace Veyrun::Ui

namespace Veyrun {

class FrameRateComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/QualityConfigPanel/FrameRateComponent";
  // Frames between two readings.
  static constexpr int32_t kFrames = 6;

  // Authored.
  Engine::Ref<Ui::Panel> panel;
  Engine::Ref<Ui::Label> txtFrameRate;
  // At the last value the first frame already reads the rate.
  int32_t count = kFrames - 1;
  // Real time of the last reading, in seconds. Double: a float of hours of play has no
  // millisecond left, and a reading spans a tenth of a second.
  double lastFrameTime = 0;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  // Moves the meter by the drag, measured in screen pixels.
  void BtnDrag(Engine::GameObject* obj, Engine::Vector2 delta);
  void BtnClick(Engine::GameObject* btn);
};

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
