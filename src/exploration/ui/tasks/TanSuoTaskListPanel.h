#pragma once
// The task list panel (85): the open tasks with a detail of the selected one (name, text, rewards)
// and a button that tracks it, and the review of finished tasks in its second tab. The selection
// outlives the panel.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class SelectGroup;
class TanSuoTaskVo;

class TanSuoTaskListPanel : public BasePanel {
 public:
  static constexpr int kDropSlots = 5;
  static constexpr int32_t kHiddenItemSubType = 4;

  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::GameObject> groupTask;
  Engine::Ref<Engine::GameObject> groupHuiGu;
  Engine::Ref<Engine::GameObject> objTask;
  Engine::Ref<Engine::GameObject> btnTarget;
  Engine::Ref<Ui::Label> txtTaskName;
  Engine::Ref<Ui::Label> txtTaskDesc;
  Engine::Ref<Ui::Widget> widgetDrop;
  std::vector<Engine::Ref<DropItem>> dropItems;

  // The selection, kept from one opening to the next.
  static std::shared_ptr<TanSuoTaskVo> nowTaskVo;
  std::vector<std::shared_ptr<TanSuoTaskVo>> taskList;

  void Start() override;
  void OnDestroy() override;
  void ShowTaskList(const Payload& obj = {});
  void ShowTask(const Payload& obj = {});
  void OnSelect(int32_t index);
  void BtnClick(Engine::GameObject* btn);
  void OnClickTaskBar(const std::shared_ptr<TanSuoTaskVo>& task);
  // Hand-in tasks first (finished before unfinished), then those under way, then by task type;
  // negative when a comes first.
  static int32_t SortTask(TanSuoTaskVo& a, TanSuoTaskVo& b);

 private:
  void Subscribe(bool on);
  bool subscribed_ = false;
};

}  // namespace Veyrun
