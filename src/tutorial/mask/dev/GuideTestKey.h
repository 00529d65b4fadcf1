#pragma once
// Developer builds only: on the test platform the F1 key ends the tutorial (the mask's object
// carries this key while it is open).

#if VEYRUN_DEV_TOOLS

#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class GuideTestKey final : public Engine::Behaviour {
 public:
  static constexpr const char* kClosedTip = "测试功能：引导已关闭";

  // Adds the key to `mask` when the game runs on the test platform.
  static void AttachOnTestPlatform(Engine::GameObject* mask);

  void Update() override;
};

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
