#pragma once
// One task row of the artifact quest list: a running task with its progress, or, before the
// quest starts, the task text with zero progress. Task 1 shows no numbers; a task of kind 45
// offers no go button. A task id without a task row keeps the row's layout texts (logged).

#include <cstdint>
#include <memory>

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

class TaskVo;
struct StaticShenQiTaskVo;

class ShenQiTaskBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/HeroShenQiPanel/ShenQiTaskBar";
  static constexpr int32_t kNoNumbersTask = 1;
  static constexpr int32_t kNoGoType = 45;

  std::shared_ptr<TaskVo> taskVo;
  const StaticShenQiTaskVo* staticVo = nullptr;
  Engine::Ref<Ui::Label> txtDesc, txtProgress;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Engine::GameObject> imgFinish, btnGo;

  static Prefab::Node Describe();
  // A task's fill: progress over target; a target of 0 is full once progress is not negative.
  static float Fill(int32_t num, int32_t target);

  void Start() override;
  // A shared TaskVo (the quest runs) or an integer task id (it has not started).
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void Show();
  void ShowStatic(int32_t taskId);

 private:
  const StaticShenQiTaskVo* Lookup(int32_t taskId);
};

}  // namespace Veyrun
