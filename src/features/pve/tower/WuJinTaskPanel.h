#pragma once
// The tower event's tasks (137): one row per task, unclaimed before claimed, complete before
// incomplete, then by row id; a claim sends the task id and every 1222 redraws at the same
// scroll offset. The event's countdown runs every frame, and the home city hides its model while
// the screen is open.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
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

class DropItem;
class EndlessScrollView;
class WuJinTaskVo;

class WuJinTaskPanel : public BasePanel {
 public:
  Engine::Ref<Engine::Transform> topPoint, btmPoint;
  Engine::Ref<Ui::Label> txtCountDown;
  Engine::Ref<EndlessScrollView> scrollView;
  int32_t nowSelectIndex = 0;

  static Prefab::Node Describe();
  // -1 when `a` goes first, else 1 (never 0): unclaimed, then complete, then by row id.
  static int32_t SortTask(WuJinTaskVo& a, WuJinTaskVo& b);

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void ShowView(const Payload& unused = {});

 private:
  void FitList();
  bool listening_ = false;
  bool hidHomeCity_ = false;
};

class WuJinTaskBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/WuJinTaskPanel/WuJinTaskBar";

  Engine::Ref<Engine::GameObject> btnGo, btnLingQu, objYiLingQu;
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Label> txtDesc, txtTime;
  Engine::Ref<Ui::Sprite> imgProgress;
  std::shared_ptr<WuJinTaskVo> taskVo;

  static Prefab::Node Describe();

  void Start() override;
  // Takes a shared WuJinTaskVo; anything else is logged and blanks the row.
  void Create(const Payload& data) override;
  void Show();
  void BtnClick(Engine::GameObject* clicked) override;
};

}  // namespace Veyrun
