#pragma once
// The in-battle guide screen (4004): the preload of a guide's cut-scenes before the battle
// starts, and the script of guide rows beside the running battle: triggers read the battle on
// every fixed step and fire the rows' events (a cut-scene, a guide step with or without a pause,
// the script's end). The script never changes the battle's state; it only pauses, resumes and
// holds the battle's result through its BattleControl.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Payload.h"

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BattleControl;
class BattleGuideDeadTrigger;
class BattleGuideMainSkillTrigger;
class BattleGuideNuQiTrigger;
class BattleGuideSkillTrigger;
class BattleGuideTimeTrigger;
class TalkBubbleComponent;
struct StaticBattleGuideVo;

class BattleGuidePanel : public BasePanel {
 public:
  // Cut-scenes are manifest names under this folder, never file paths.
  static constexpr const char* kTimelineFolder = "PlayableAssets/BattleGuide/";
  // Guide rows of this trigger type hold the battle's result until their cut-scene is over.
  static constexpr int32_t kTriggerHoldsResult = 4;

  static constexpr const char* kPrefabPath = "UI/GuidePanel/BattleGuidePanel";
  static constexpr int32_t kEventTimeline = 1;
  static constexpr int32_t kEventPause = 2;
  static constexpr int32_t kEventEnd = 3;
  static constexpr int32_t kEventNext = 4;

  static Prefab::Node Describe();

  BattleGuidePanel();
  ~BattleGuidePanel() override;

  // The script's rows, in table order.
  std::vector<StaticBattleGuideVo> voList;
  // The live triggers by kind; a trigger leaves its list when it fires.
  std::vector<std::unique_ptr<BattleGuideNuQiTrigger>> battleGuideNuQiTriggers;
  std::vector<std::unique_ptr<BattleGuideDeadTrigger>> battleGuideDeadTriggers;
  std::vector<std::unique_ptr<BattleGuideMainSkillTrigger>> battleGuideMainSkillTriggers;
  std::vector<std::unique_ptr<BattleGuideSkillTrigger>> battleGuideSkillTriggers;
  std::vector<std::unique_ptr<BattleGuideTimeTrigger>> battleGuideTimeTriggers;
  // The triggers are built (on the first fixed step with a battle).
  bool init = false;
  // The guide and step a type-2 event paused the battle at; the battle resumes once the guide
  // is past them.
  int32_t nowPauseGuide = 0;
  int32_t nowPauseIndex = 0;

  // The running battle; the view centre's when not set.
  Engine::Ref<BattleControl> battleControl;
  // Answers the battle's bubble requests (type 2) through the battle scene's overlay camera.
  Engine::Ref<TalkBubbleComponent> talkBubbleComponent;

  // Binds the bubble component to the battle scene, waiting for that scene to open; hooks the
  // fixed step and listens to the battle's end and the guide's moves.
  void Start() override;
  // Drops the hook and the listeners; a battle paused by the script stays as it is.
  void OnDestroy() override;

  // The rows of script `id`, without loading their cut-scenes.
  void Create(int32_t id);
  // The fixed step: the triggers built once a battle is set, then every live trigger updated,
  // list by list (rage, death, main skill, skill, time).
  void OnFixUpdate();
  // Fires the type-1 rows and builds a trigger for each row of types 2, 3, 5, 6 and 7. A row with
  // too few parameters for its type, or of an unknown trigger or event type, is logged and left
  // out.
  void CheckStartEvent();
  // The row's event: its cut-scene, a guide step with a pause, the script's end, a guide step.
  void CheckEvent(const StaticBattleGuideVo& row);
  // 100106: a won battle fires the rows of trigger type 4.
  void OnBattleEnd(const Payload& obj);
  // 100124: the guide moved past the pause point; the battle resumes.
  void OnGuideEvent(const Payload& obj);

  // Places the preloaded cut-scene of the row under the battle control (position zero, scale
  // one) and plays it; a missing asset, battle or player is logged and nothing is placed.
  void PlayTimeLine(const StaticBattleGuideVo& staticBattleGuideVo);

  // Loads the cut-scene of every guide row of `id` (their handles stay with the panel, so the
  // later PlayTimeLine finds them loaded), then runs `onFinish` once. A name the manifest lacks
  // is logged and skipped; without rows or an asset manager `onFinish` runs at once.
  void PreLoad(int32_t id, std::function<void()> onFinish);

  // Why the row cannot run (its fault, for the log), or null when it can.
  static const char* RowFault(const StaticBattleGuideVo& row);

 private:
  void Subscribe(bool on);
  bool subscribed_ = false;
};

}  // namespace Veyrun
