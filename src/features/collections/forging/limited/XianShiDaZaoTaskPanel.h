#pragma once
// The limited forging tasks (445): the event's daily tasks in a list (unclaimed first, done before
// undone, then by row id), the points bar (100 points fill it), one box per points task, and the
// time left. Claims, of a row or a box, are operate 3 with the task id; a claimed box whose reward
// is a whole set shows it on screen 449.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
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

class XianShiDaZaoTaskBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/XianShiDaZaoPanel/XianShiDaZaoTaskPanel/XianShiDaZaoTaskBar";
  static constexpr const char* kNotDone = "未完成";
  static constexpr const char* kDone = "已完成";

  Engine::Ref<Engine::GameObject> btnGo, btnLingQu, objYiLingQu, objTip;
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Label> txtDesc, txtJiFen, txtTime;
  std::shared_ptr<XianShiDaZaoTaskVo> taskVo;

  static Prefab::Node Describe();
  void Start() override;
  // Takes the task (a shared XianShiDaZaoTaskVo); anything else is logged and blanks the row.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
};

class XianShiDaZaoTaskBox : public Engine::Behaviour {
 public:
  static constexpr const char* kClaimedTip = "已领取。";

  Engine::Ref<Engine::GameObject> objWeiLingQu, objKeLingQu, objYiLingQu, groupItems;
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Label> txtTZName;
  std::shared_ptr<XianShiDaZaoTaskVo> everyDayTaskVo;  // none until configured

  void Start() override;
  void Create(std::shared_ptr<XianShiDaZaoTaskVo> vo);
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
