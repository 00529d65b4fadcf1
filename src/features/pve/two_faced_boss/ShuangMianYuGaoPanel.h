#pragma once
// The two-faced boss's preview (175): the time left until the event starts. It has no buttons
// of its own and stays as it is when the event starts.

#include <cstdint>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class ShuangMianYuGaoPanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<Ui::Label> txtTime;

  int32_t nowType = 0;
  int64_t yugaoTime = 0;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  // Takes the event start time.
  void ShowViewZJWXBoss();
};

}  // namespace Veyrun
