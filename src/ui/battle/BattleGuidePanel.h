#pragma once
// The in-battle guide screen; here only its start of a guide cut-scene over the running battle.

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class BattleControl;
struct StaticBattleGuideVo;

class BattleGuidePanel : public BasePanel {
 public:
  // Cut-scenes are manifest names under this folder, never file paths.
  static constexpr const char* kTimelineFolder = "PlayableAssets/BattleGuide/";
  // Guide rows of this trigger type hold the battle's result until their cut-scene is over.
  static constexpr int32_t kTriggerHoldsResult = 4;

  // The running battle; the view centre's when not set.
  Engine::Ref<BattleControl> battleControl;

  // Places the preloaded cut-scene of the row under the battle control (position zero, scale
  // one) and plays it; a missing asset, battle or player is logged and nothing is placed.
  void PlayTimeLine(const StaticBattleGuideVo& staticBattleGuideVo);
};

}  // namespace Veyrun
