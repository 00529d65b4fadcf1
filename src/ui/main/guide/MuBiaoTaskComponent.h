#pragma once
// The goal-task widget of the main screen: the first goal whose reward is still to be taken, its
// progress and reward, the claim button once it is reached, and the guide button that starts the
// pointer guide (screen 4005) or, once the guide has been shown often enough, jumps straight to the
// feature. The body folds away and back with a tween. It lives in the main panel's layout and goes
// with it.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
class TweenController;
struct StaticMuBiaoTaskVo;

class MuBiaoTaskComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/MainPanel/MuBiaoTaskComponent";
  static constexpr const char* kAtlas = "MainPanelAtlas";
  // The exploration task that unlocks the widget for good.
  static constexpr int32_t kUnlockTask = 11000009;
  // The main screen's exploration tab, the only one on which tracking restarts by itself.
  static constexpr int32_t kTanSuoTab = 2;
  static constexpr int32_t kRewardCells = 1;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  // Shows the first goal of the table whose reward is unclaimed; hides the widget when none is.
  void ShowView(const Payload& obj);
  // Shown once the unlock task is finished (and the tween set up), hidden before.
  void OnMainTask(const Payload& obj);
  // The tracking marker follows the exploration model's goal tracking.
  void OnTanSuoTrackingTask(const Payload& obj);
  // The tap handler of the fold and unfold controls, the guide button and the claim button.
  void BtnClick(Engine::GameObject* btn);
  void InitTween();
  // Shows the model's goal `testGuideId` as the current goal; hides the widget without it.
  void TestTask();

  // Authored.
  Engine::Ref<Engine::GameObject> btnMuBiaoOpen;
  Engine::Ref<Engine::GameObject> btnMuBiaoClose;
  Engine::Ref<Engine::GameObject> objQiDai;
  Engine::Ref<Engine::GameObject> objMuBiao;
  Engine::Ref<TweenController> tc;
  Engine::Ref<Engine::GameObject> btnMuBiaoInfo;
  Engine::Ref<Engine::GameObject> btnGet;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Color colorActive;
  Engine::Color colorInactive;
  std::vector<Engine::Ref<DropItem>> dropItem;
  Engine::Ref<Engine::GameObject> objTracking;
  int32_t testGuideId = 1;

  // State.
  bool open = false;
  // The goal row shown now; kept alive across a reload of the tables.
  std::shared_ptr<const StaticMuBiaoTaskVo> staticMuBiaoTaskVo;

 private:
  // Steps 3 and 4 of a show: texts, reward, claim button and colour, then the widget shown.
  void ShowGoal(int32_t num, const StaticMuBiaoTaskVo& row);
  void OpenGuide(int32_t id);
  void Listen(bool on);

  bool listening_ = false;
  bool mainTaskListening_ = false;
};

}  // namespace Veyrun
