#pragma once
// The task-complete banner (67), gone after two seconds.

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class TanSuoTaskFinishPanel : public BasePanel {
 public:
  static constexpr const char* kSound = "UI/6-wcrw";

  float deleteTime = 2;

  void DestroyPanel(const Payload& obj);

  void Start() override;
  void OnDestroy() override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
