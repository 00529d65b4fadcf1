#pragma once
// The daily tasks (107): the tasks sorted claimable, unfinished, claimed (each group by id),
// each row going to its feature, claiming or sharing; the activity points bar from the last
// points record and the boxes of the point thresholds, claimed with the same request; the
// weekly tab (no weekly records arrive, so it stays empty) and the achievement overview.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "features/common/TaskRows.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Prefab {
class Node;
}
// Label comes with the task rows.
namespace Veyrun::Ui {
class Sprite;
}

namespace Veyrun {

class EndlessScrollView;
class EverydayTaskVo;
class SelectGroup;

class EverydayTaskBox : public TaskPointsBox {
 public:
  std::shared_ptr<EverydayTaskVo> everyDayTaskVo;

  static Prefab::Node Describe(const std::string& name, float x);

  void Start() override;
  void Create(std::shared_ptr<EverydayTaskVo> vo);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
};

class EverydayTaskPanel : public BasePanel {
 public:
  static constexpr int32_t kBoxes = 5;
  static constexpr const char* kDailyBar = "UI/EverydayTaskPanel/EverydayTaskBar";
  static constexpr const char* kWeeklyBar = "UI/EverydayTaskPanel/EverydayTaskWeeklyBar";

  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint, btmPoint;  // the free area the list is fitted to
  std::vector<Engine::Ref<EverydayTaskBox>> box;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Engine::GameObject> btnChengJiuZongLan;
  Engine::Ref<Engine::GameObject> ptDaily, ptWeekly, ptChengJiu;
  int32_t nowSelectIndex = 0;
  bool setTop = true;

  static Prefab::Node Describe();
  // Claimable first, then unfinished, then claimed; by table id within a group.
  static bool SortTask(EverydayTaskVo& a, EverydayTaskVo& b);

  void Start() override;
  void OnDestroy() override;
  void OnSelect(int32_t index);
  void ShowView(const Payload& unused = {});
  void ShowBox(const Payload& unused = {});
  void OnChengJiu(const Payload& unused = {});
  void BtnClick(Engine::GameObject* button);
  void UpdateRedpoint();

 private:
  void Listen(bool on);
  bool listening_ = false;
};

class EverydayTaskBar : public TaskRowBar {
 public:
  Engine::Ref<Engine::GameObject> btnShare;
  Engine::Ref<Ui::Sprite> imgProgress;
  std::shared_ptr<EverydayTaskVo> taskVo;

  static Prefab::Node Describe(const char* name);

  void Start() override;
  void Create(const Payload& task) override;
  void Show();
  void BtnClick(Engine::GameObject* button) override;
};

}  // namespace Veyrun
