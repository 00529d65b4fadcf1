#pragma once
// The task start banner (77): the name of the task a chain starts with, gone after two seconds.

#include <memory>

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

struct StaticTanSuoTaskVo;

class TanSuoTaskStartPanel : public BasePanel {
 public:
  static constexpr const char* kSound = "UI/5-ksrw";

  float deleteTime = 2;
  Engine::Ref<Ui::Label> txtTaskName;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;

  // Shows the row's target text (its `desc` item 0).
  void Create(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo);
  void DestroyPanel(const Payload& obj);

  void Start() override;
  void OnDestroy() override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
