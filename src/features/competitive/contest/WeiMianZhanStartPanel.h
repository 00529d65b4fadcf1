#pragma once
// The contest's one-shot start notice (288): the phase and its countdown, chosen once from the
// schedule the contest model last stored, and one button to the hub. The countdown stops at
// "00:00:00"; the notice never moves on to the next phase while it is open.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class WeiMianZhanStartPanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> groupBaoMingQi, groupYuXuanSai, groupTaoTaiSai, btnGo;
  Engine::Ref<Ui::Label> txtCountDown;
  int64_t targetTime = 0;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void GetTargetTime();
  int64_t CheckTaoTaiTime(int32_t rank);
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* button);
};

}  // namespace Veyrun
