#pragma once
// The goal guide (screen 4005): a tip bubble pointing at one UI object after another. A tap on
// the object pointed at arms the next step; a tap on anything else ends the guide. Steps come
// from the goal-jump table through a walker (MuBiaoGuide.h), or the panel holds a one-step
// pointer at a button of some screen. At most one panel exists, reached through `instance`.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/economy/GoalTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class GuideTipComponent;
class MuBiaoGuide;

class MuBiaoGuidePanel : public MuBiaoGuidePanelBase {
 public:
  // Goal kinds that choose a walker other than the plain one.
  static constexpr int32_t kWeiJieUp = 15;
  static constexpr int32_t kTanSuoCellA = 46;
  static constexpr int32_t kTanSuoCellB = 47;
  static constexpr int32_t kTanSuoCell66 = 66;
  static constexpr int32_t kTanSuoCell67 = 67;
  static constexpr int32_t kTanSuoCell68 = 68;
  static constexpr int32_t kTanSuoProgress = 69;
  // Delay before a step waiting for an event shows, once the event is raised.
  static constexpr float kEventDelay = 0.1f;

  // The panel while it exists (empty once destroyed).
  static Engine::Ref<MuBiaoGuidePanel> instance;
  // `instance` unless its closing was asked.
  static MuBiaoGuidePanel* Current();
  static Prefab::Node Describe();

  // The click hook: `clickTrans` was tapped, after its own handler ran.
  static void CheckClick(Engine::Transform* clickTrans);
  // The guide id of the goal row, -1 without a panel or a row.
  static int32_t GetNowGuideId();
  // The row's param1 for index 1, param2 otherwise, when `guideId` is the row's; else -1.
  static int32_t GetParam(int32_t guideId, int32_t index);
  // Has no effect; kept for its callers.
  static void SeekGuide();
  // Closes the panel through the manager that holds it (or destroys it without one).
  static void DestroyPanel();

  // The guide of goal `taskType` (a goal-task table id), with goal tracking on.
  void Create(int32_t taskType);
  // Guide `guideId` of the step table with these params, goal tracking off.
  void Create(int32_t guideId, int32_t param1, int32_t param2);
  // One pointer at `btn`, its tip at screen point `position` with `desc`.
  void Create(Engine::Transform* btn, Engine::Vector3 position, const std::string& desc) override;

  MuBiaoGuidePanel();
  // Out of line: the walker's type is complete only there.
  ~MuBiaoGuidePanel() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The walker of the goal row, by its kind.
  void InitGuide(bool mubiaoGuide);
  // Arms the next step, or ends the guide.
  void GoNextGuide();
  // Shows the armed step.
  void SetNextGuide(const Payload& obj);
  // The event a type-2 step waits for was raised.
  void SetNextGuideDelay(const Payload& obj);
  // The tip below a target above the middle, above it otherwise; none for an empty text.
  void SetGuidePosition(Engine::Vector3 position, const std::string& desc);

  std::unique_ptr<MuBiaoGuide> nowGuide;
  std::optional<StaticMuBiaoTaskVo> staticMuBiaoTaskVo;
  Engine::Ref<Engine::Transform> nowTransform;
  Engine::Ref<GuideTipComponent> nowGuidwTip;
  std::vector<int32_t> eventCodes;
  bool singleGuide = false;
  Engine::Vector3 singlePosition;
  std::string singleGuideDesc;

  // Authored.
  Engine::Ref<GuideTipComponent> guideTipUp;
  Engine::Ref<GuideTipComponent> guideTipDown;

 private:
  void HideTips();

  // Closing was asked: the panel no longer counts, though it is destroyed at the frame's end.
  bool closing_ = false;
};

}  // namespace Veyrun
