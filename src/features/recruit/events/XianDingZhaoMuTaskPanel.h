#pragma once
// The limited recruitment tasks (112): the event's ordinary tasks in a list sorted unclaimed
// first, done before undone, then by row id; the points bar filled from the event's points (100
// fill it); and one box per points task at its threshold. Claims, of a row or a box, are
// operate 3 with the task id; every 1219 or 1220 redraws from the model.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/common/TaskRows.h"
#include "ui/hero/info/XianDingZhaoMuPanelBase.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class XianDingZhaoMuModel;
class XianDingZhaoMuTaskBox;
class XianDingZhaoMuTaskVo;

class XianDingZhaoMuTaskPanel : public XianDingZhaoMuPanelBase {
 public:
  static constexpr int32_t kBoxes = 4;
  static constexpr int32_t kFullPoints = 100;

  Engine::Ref<EndlessScrollView> scroller;
  std::vector<Engine::Ref<XianDingZhaoMuTaskBox>> box;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Label> txtProgress;
  bool setTop = true;

  static Prefab::Node Describe();
  // Orders the model's own ordinary tasks: unclaimed first, done before undone, then by row id.
  static void SortTasks(XianDingZhaoMuModel& model);

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});

 private:
  void Listen(bool on);
  bool listening_ = false;
  bool warnedNoPoints_ = false;
};

class XianDingZhaoMuTaskBar : public LimitedTaskBar {
 public:
  static constexpr const char* kPrefabPath = "UI/XianDingZhaoMuPanel/XianDingZhaoMuTaskPanel/XianDingZhaoMuTaskBar";

  std::shared_ptr<XianDingZhaoMuTaskVo> task;

  static Prefab::Node Describe();

  void Start() override;
  // Takes the task (a shared XianDingZhaoMuTaskVo); anything else is logged and blanks the row.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
};

class XianDingZhaoMuTaskBox : public TaskPointsBox {
 public:
  std::shared_ptr<XianDingZhaoMuTaskVo> task;  // none until configured

  void Start() override;
  void Create(std::shared_ptr<XianDingZhaoMuTaskVo> vo);
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
