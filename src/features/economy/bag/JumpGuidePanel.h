#pragma once
// The jump pointer (89): a marker at a world position that screens open after a jump, to point
// at the button to press next. It closes itself in the first frame a button or touch goes down,
// wherever it lands; it has no time-out.

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class JumpGuidePanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<Engine::Transform> objTip;

  Engine::Vector3 position;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(Engine::Vector3 worldPosition);
  void ShowView();
  // The frame hook: any press ends the pointer.
  void OnFrame();

 private:
  bool hooked_ = false;
};

}  // namespace Veyrun
