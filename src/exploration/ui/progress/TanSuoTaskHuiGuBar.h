#pragma once
// One entry of the task review: its title and, unfolded, its text; locked until the last of its
// tasks is finished; its review button replays the dialogs of its tasks.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
class TweenPosition;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TanSuoTweenAlpha;
class TanSuoTweenHeight;
struct StaticTanSuoTaskHuiGuVo;
struct StaticTanSuoTaskVo;

struct TanSuoTaskHuiGuBarData {
  std::shared_ptr<const StaticTanSuoTaskHuiGuVo> staticTanSuoTaskHuiGuVo;
  // The rows of its task ids, ids without a row left out.
  std::vector<std::shared_ptr<const StaticTanSuoTaskVo>> taskList;
  std::function<void(int32_t index)> callBack;
};

class TanSuoTaskHuiGuBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPath = "UI/TanSuoPanel/TanSuoTaskListPanel/TanSuoTaskHuiGuBar";
  static constexpr const char* kNoDialog = "该任务没有对话。";

  Engine::Ref<Ui::Label> txtTaskName;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnOpen, btnClose, btnHuiGu;
  Engine::Ref<Engine::GameObject> objOpen, objClose;
  Engine::Ref<Engine::GameObject> objLock, objUnLock;
  Engine::Ref<Ui::TweenPosition> tp;
  Engine::Ref<TanSuoTweenAlpha> ta;
  Engine::Ref<TanSuoTweenHeight> th;
  Engine::Ref<Ui::Widget> widgetTween;
  Engine::Ref<Ui::Widget> widgetTween2;
  std::shared_ptr<const StaticTanSuoTaskHuiGuVo> staticTanSuoTaskHuiGuVo;
  std::vector<std::shared_ptr<const StaticTanSuoTaskVo>> taskList;
  std::function<void(int32_t index)> callBack;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Takes a TanSuoTaskHuiGuBarData; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked) override;
  void OnUnFoldStart(int origin, int target, bool open) override;
  void ResetUnfolding() override;

 private:
  void Review();
  // Looks of the folded (false) or unfolded (true) row, the tweens at their start or end.
  void SetLooks(bool open);
  void JumpTweens(bool toEnd);
};

}  // namespace Veyrun
