#pragma once
// One pass task in the task screen's list: its text, the pass experience it gives, its progress,
// and by its state a go button (unfinished: the jump to where it is done), a claim button
// (claimable: operate 1 with the task's id) or the claimed mark.

#include <memory>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ZhanLingTaskVo;

class ZhanLingTaskBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ZhanLingPanel/ZhanLingTaskBar";

  // Authored.
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtJiFen;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Engine::GameObject> btnGo;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Engine::GameObject> objYiLingQu;

  std::shared_ptr<ZhanLingTaskVo> zhanLingTaskVo;

  static Prefab::Node Describe();

  void Start() override;
  // Takes the task (a shared ZhanLingTaskVo); anything else is logged and leaves the row blank.
  void Create(const Payload& data) override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked) override;
};

}  // namespace Veyrun
