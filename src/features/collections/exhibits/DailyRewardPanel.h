#pragma once
// The daily exhibit diamonds: the diamonds the exhibits' bonuses grant a day less those already
// claimed, shown in one reward cell and claimed with one button. Openers open it only while the
// difference is positive; the server decides what it pays.

#include <cstdint>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ChenLiePinModel;
class DropItem;

class DailyRewardPanel : public BasePanel {
 public:
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Engine::GameObject> btnLingQu;
  int32_t shown = 0;  // the diamonds the cell was given

  static Prefab::Node Describe();

  // The first attribute-100 entry of the model's bonus list, truncated; 0 without one. Later
  // entries of that code are ignored; `logRepeats` says so in one line.
  static int32_t ClaimableTotal(const ChenLiePinModel& model, bool logRepeats = false);
  // The total less the claimed diamonds; 0 or less means nothing waits.
  static int32_t Waiting(const ChenLiePinModel& model, bool logRepeats = false);
  // Opens the screen by id when diamonds wait; whether it asked for it.
  static bool OpenIfWaiting();

  void Start() override;
  void OnDestroy() override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
