#pragma once
// The followed progress goal atop the side task list: its text and count. A tap on a reached goal
// opens the progress rewards; on an open goal it walks to the nearest enemy or box the goal still
// needs, or falls back to task tracking.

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

class TanSuo3DBaseCell;
class TanSuo3DScene;
class TanSuoMapVo;
class TanSuoProgressVo;

struct TanSuoProgressTrackingBarData {
  int32_t progressId = -1;
  std::shared_ptr<TanSuoMapVo> map;
};

class TanSuoProgressTrackingBar : public EndlessScrollBar {
 public:
  static constexpr int32_t kEnemyGoal = 2;
  static constexpr int32_t kBoxGoal = 3;
  static constexpr int32_t kNoScore = 999999;
  static constexpr int32_t kFoggedPenalty = 10000;

  static Prefab::Node Describe();

  // Authored.
  Engine::Color finishColor{0.4f, 0.9f, 0.4f, 1};
  Engine::Color unfinishColor{0.95f, 0.35f, 0.3f, 1};
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Engine::GameObject> objTracking;
  Engine::Ref<Engine::GameObject> objUnTracking;
  Engine::Ref<Engine::GameObject> bgUnfinish;
  Engine::Ref<Engine::GameObject> bgFinish;
  Engine::Ref<Engine::GameObject> objFinishLeftMode;
  Engine::Ref<Engine::GameObject> objFinishRightMode;
  Engine::Ref<Engine::Transform> tsEft;

  // Run time: the goal's live record (a copy of the map's entry), none when the map has no such goal.
  std::shared_ptr<TanSuoProgressVo> tanSuoProgressVo;
  std::shared_ptr<TanSuoMapVo> tanSuoMapVo;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void Awake() override;
  void OnDestroy() override;
  // A std::shared_ptr<TanSuoProgressTrackingBarData>.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* goObj) override;
  void ShowView();
  void OnTanSuoTrackingTask(const Payload& obj = {});
  void OnChangeLeftHand(const Payload& obj = {});

  // The nearest enemy (type 2) or box (type 3) the goal still needs, fog-open ones first; null for none.
  TanSuo3DBaseCell* NearestTarget(TanSuo3DScene& scene) const;

 private:
  void Subscribe(bool on);
  bool subscribed_ = false;
};

}  // namespace Veyrun
