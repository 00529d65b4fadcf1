#pragma once
// The abyss entry screen (87): the player's level row, the end-of-week forecast, the rewards of
// first place and of the current rank, the countdown, the compact group ranking; opening it
// stores the day's visit that the mode's daily red dot reads.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class ShenYuanRankingComponent;

class ShenYuanEnterPanel : public BasePanel {
 public:
  static constexpr int kRewardCells = 4;
  static constexpr const char* kVisitSuffix = "_ShenYuanEnterTip";

  // Authored.
  Engine::Ref<Engine::GameObject> btnEnter, btnReward, ptEnter;
  Engine::Ref<Ui::Sprite> imgLevel, imgNanDu;
  Engine::Ref<Ui::Label> txtUp, txtUpLevel, txtOpenTime, txtCloseTime;
  Engine::Ref<Engine::GameObject> groupOpen, groupClose;
  Engine::Ref<Ui::Widget> widgetFirstItem, widgetItem;
  std::vector<Engine::Ref<DropItem>> firstDropItem, dropItem;
  Engine::Ref<ShenYuanRankingComponent> rankingComponent;

  bool blOpen = true;
  int64_t targetTime = 0;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* button);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
