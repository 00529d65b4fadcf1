#pragma once
// The codex hall: the number of heroes in the hero codex against the hero table, and the two
// entries, the hero codex list (73) and the exhibit codex (1915). No panel id opens it: it is a
// template under its folder's asset path. It listens to nothing; the counts are those of its start.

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

class TuJianGuanPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/TuJianGuanPanel/TuJianGuanPanel";

  Engine::Ref<Engine::GameObject> btnHuoBan;
  Engine::Ref<Engine::GameObject> btnChenLiePin;
  Engine::Ref<Ui::Label> LabHuoBanCountCollected;
  Engine::Ref<Ui::Label> LabHuoBanTotalCount;
  Engine::Ref<Engine::GameObject> SprRedPointHuoBan;
  Engine::Ref<Ui::Label> LabChenLiePinCountCollected;
  Engine::Ref<Ui::Label> LabChenLiePinTotalCount;
  Engine::Ref<Engine::GameObject> SprRedPointChenLiePin;

  static Prefab::Node Describe();
  void Show();
  void BtnClick(Engine::GameObject* clicked);
  void Start() override;

 private:
  bool started_ = false;
};

}  // namespace Veyrun
