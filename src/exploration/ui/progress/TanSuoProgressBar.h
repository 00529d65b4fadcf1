#pragma once
// One goal row of the progress panel: its rewards, points and count, and a button to claim it or
// to walk to its nearest target.

#include <memory>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "models/exploration/TanSuoMapVo.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
struct StaticTanSuoMapVo;

// The row's data: the goal, its map's state and row.
struct TanSuoProgressBarData {
  TanSuoProgressVo tanSuoProgressVo;
  std::shared_ptr<TanSuoMapVo> tanSuoMapVo;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
};

class TanSuoProgressBar : public EndlessScrollBar {
 public:
  static constexpr int32_t kRewardSlots = 3;
  static constexpr float kScoreCap = 999999;
  static constexpr int32_t kClosedFogPenalty = 10000;

  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Engine::GameObject> btnGo;
  Engine::Ref<Engine::GameObject> objWeiKaiFang;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Engine::GameObject> objLingQu;
  Engine::Ref<Engine::GameObject> objYiLingQu;
  Engine::Ref<Engine::GameObject> objRenWuZhong;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtTanSuoLv;
  Engine::Ref<Ui::Label> txtProgress;
  TanSuoProgressVo tanSuoProgressVo;
  std::shared_ptr<TanSuoMapVo> tanSuoMapVo;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Takes a TanSuoProgressBarData; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView();

 private:
  void Go();
};

}  // namespace Veyrun
