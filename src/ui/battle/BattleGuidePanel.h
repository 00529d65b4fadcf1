#pragma once
// The in-battle guide screen (4004): the preload of a guide's cut-scenes before the battle
// starts, and the start of one of them over the running battle.

#include <functional>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BattleControl;
class TalkBubbleComponent;
struct StaticBattleGuideVo;

class BattleGuidePanel : public BasePanel {
 public:
  // Cut-scenes are manifest names under this folder, never file paths.
  static constexpr const char* kTimelineFolder = "PlayableAssets/BattleGuide/";
  // Guide rows of this trigger type hold the battle's result until their cut-scene is over.
  static constexpr int32_t kTriggerHoldsResult = 4;

  static constexpr const char* kPrefabPath = "UI/GuidePanel/BattleGuidePanel";
  static Prefab::Node Describe();

  // The running battle; the view centre's when not set.
  Engine::Ref<BattleControl> battleControl;
  // Answers the battle's bubble requests (type 2) through the battle scene's overlay camera.
  Engine::Ref<TalkBubbleComponent> talkBubbleComponent;

  // Binds the bubble component to the battle scene, waiting for that scene to open.
  void Start() override;

  // Places the preloaded cut-scene of the row under the battle control (position zero, scale
  // one) and plays it; a missing asset, battle or player is logged and nothing is placed.
  void PlayTimeLine(const StaticBattleGuideVo& staticBattleGuideVo);

  // Loads the cut-scene of every guide row of `id` (their handles stay with the panel, so the
  // later PlayTimeLine finds them loaded), then runs `onFinish` once. A name the manifest lacks
  // is logged and skipped; without rows or an asset manager `onFinish` runs at once.
  void PreLoad(int32_t id, std::function<void()> onFinish);
};

}  // namespace Veyrun
