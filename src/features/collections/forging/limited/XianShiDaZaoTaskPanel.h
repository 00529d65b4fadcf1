#pragma once
// The limited forging tasks (445): the event's daily tasks in a list (unclaimed first, done before
// undone, then by row id), the points bar (100 points fill it), one box per points task, and the
// time left. Claims, of a row or a box, are operate 3 with the task id; a claimed box whose reward
// is a whole set shows it on screen 449.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/common/TaskRows.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class XianShiDaZaoModel;
class XianShiDaZaoTaskBox;
class XianShiDaZaoTaskVo;

class XianShiDaZaoTaskPanel : public BasePanel {
 public:
  static constexpr int32_t kBoxes = 4;
  static constexpr int32_t kFullPoints = 100;

  Engine::Ref<Ui::Label> txtCountDown, txtProgress;
  Engine::Ref<Engine::Transform> topPoint, bottomPoint;
  Engine::Ref<EndlessScrollView> scrollView;
  std::vector<Engine::Ref<XianShiDaZaoTaskBox>> box;
  Engine::Ref<Ui::Sprite> imgProgress;
  bool setTop = true;

  static Prefab::Node Describe();
  // Orders the model's daily tasks: unclaimed first, done before undone, then by row id.
  static void SortTasks(XianShiDaZaoModel& model);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ShowList(const Payload& unused = {});
  void ShowBoxes(const Payload& unused = {});
  void OnSuccess(const Payload& unused);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

class XianShiDaZaoTaskBar : public LimitedTaskBar {
 public:
  static constexpr const char* kPrefabPath = "UI/XianShiDaZaoPanel/XianShiDaZaoTaskPanel/XianShiDaZaoTaskBar";

  std::shared_ptr<XianShiDaZaoTaskVo> taskVo;

  static Prefab::Node Describe();
  void Start() override;
  // Takes the task (a shared XianShiDaZaoTaskVo); anything else is logged and blanks the row.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
};

class XianShiDaZaoTaskBox : public TaskPointsBox {
 public:
  Engine::Ref<Engine::GameObject> groupItems;
  Engine::Ref<Ui::Label> txtTZName;
  std::shared_ptr<XianShiDaZaoTaskVo> everyDayTaskVo;  // none until configured

  void Start() override;
  void Create(std::shared_ptr<XianShiDaZaoTaskVo> vo);
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
