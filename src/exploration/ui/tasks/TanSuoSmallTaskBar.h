#pragma once
// A task row of the side task list: the task's title, one progress line per condition, the
// tracked mark and the finished background. A tap tracks the task and walks to it, or opens the
// guide that helps with the first unmet condition.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class TanSuoTaskVo;
struct StaticTanSuoTaskVo;

// A task row's data. The row clears `showStartEft` once it played, so a row rebuilt from the same
// data does not play the accept effect again.
struct TanSuoSmallTaskBarData {
  std::shared_ptr<TanSuoTaskVo> task;
  std::shared_ptr<const StaticTanSuoTaskVo> row;
  bool showStartEft = false;
};

class TanSuoSmallTaskBar : public EndlessScrollBar {
 public:
  static constexpr const char* kStartEffect = "Effects/TanSuo/Task/Fx_JieShouRenWu";
  static constexpr const char* kFinishEffect = "Effects/TanSuo/Task/Fx_WanChengRenWu";
  static constexpr const char* kReached = "(已达成)";
  static constexpr const char* kNotReached = "(未达成)";
  static constexpr const char* kNowProgress = "当前进度";
  static constexpr float kMarkDelay = 0.1f;
  // Condition types.
  static constexpr int32_t kItem = 1;
  static constexpr int32_t kCounter = 2;
  static constexpr int32_t kRoleLevel = 3;
  static constexpr int32_t kTowerLevel = 4;
  static constexpr int32_t kTeleport = 5;
  static constexpr int32_t kChecksOnce = 0;
  static constexpr int32_t kFinishTypeOnce = 8;

  // A row template with `labels` progress labels.
  static Prefab::Node Describe(const char* name, int labels);
  // The template of a task with that many conditions.
  static const char* PathFor(size_t conditions);

  // Authored.
  Engine::Color finishColor{0.4f, 0.9f, 0.4f, 1};
  Engine::Color unfinishColor{0.95f, 0.35f, 0.3f, 1};
  Engine::Ref<Ui::Label> txtTitle;
  std::vector<Engine::Ref<Ui::Label>> txtProgress;
  Engine::Ref<Engine::GameObject> objTracking;
  Engine::Ref<Engine::GameObject> objUnTracking;
  Engine::Ref<Engine::GameObject> bgUnfinish;
  Engine::Ref<Engine::GameObject> bgFinish;
  Engine::Ref<Engine::GameObject> objFinishLeftMode;
  Engine::Ref<Engine::GameObject> objFinishRightMode;
  Engine::Ref<Engine::Transform> tsEft;

  // Run time.
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo;
  bool blShowStartEft = false;
  int32_t progressNum = 0;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void Awake() override;
  void OnDestroy() override;
  // A std::shared_ptr<TanSuoSmallTaskBarData>; anything else is logged and the row keeps what it shows.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* goObj) override;
  void GoToOtherMap();
  void ShowView();
  void OnTanSuoTrackingTask(const Payload& obj = {});
  void OnShowTaskFinishEffect(const Payload& obj);
  void OnChangeLeftHand(const Payload& obj = {});

  // The progress value a condition shows (index: its place in the row).
  static int32_t ProgressOf(const TanSuoTaskVo& task, int32_t type, int32_t id, size_t index);

  // An effect under `tsEft`; its handle is kept until the row goes.
  void LoadEffect(const char* path);

 private:
  void Subscribe(bool on);
  bool subscribed_ = false;
};

}  // namespace Veyrun
