#pragma once
// A row of the task list panel: main or side line, the task's state and name, the tracked mark and
// the selected look. A tap hands its task to the panel.

#include <functional>
#include <memory>

#include "base/Payload.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class TanSuoTaskVo;
struct StaticTanSuoTaskVo;

struct TanSuoTaskListBarData {
  std::shared_ptr<TanSuoTaskVo> task;
  std::function<void(const std::shared_ptr<TanSuoTaskVo>&)> callback;
};

class TanSuoTaskListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/TanSuoPanel/TanSuoTaskListPanel/TanSuoTaskListBar";
  static constexpr const char* kMainLine = "主线";
  static constexpr const char* kSideLine = "支线";
  static constexpr const char* kToAccept = "(可接受)";
  static constexpr const char* kUnderWay = "(进行中)";
  static constexpr const char* kToHandIn = "(可完成)";

  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<Ui::Label> txtType;
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Label> txtState;
  Engine::Ref<Engine::GameObject> objTarget;
  Engine::Ref<Engine::GameObject> objSelect;
  Engine::Ref<Engine::GameObject> objUnSelect;

  // Run time.
  std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  std::function<void(const std::shared_ptr<TanSuoTaskVo>&)> callback;

  void Awake() override;
  void OnDestroy() override;
  // A std::shared_ptr<TanSuoTaskListBarData>.
  void Create(const Payload& data) override;
  void ShowView();
  void SetSelect();
  void OnTanSuoTrackingTask(const Payload& obj = {});
  void BtnClick(Engine::GameObject* goObj) override;

 private:
  void Subscribe(bool on);
  bool subscribed_ = false;
};

}  // namespace Veyrun
