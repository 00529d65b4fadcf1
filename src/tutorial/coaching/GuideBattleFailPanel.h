#pragma once
// The coaching after a lost battle (screen 5008): a light overlay that points a tip at one
// control at a time. It blocks nothing: a tap on the pointed control moves on (or the awaited
// answer does), a tap anywhere else ends the coaching. It asks its current coach for the next
// step after every such move, so the screen state is the script; when a coach has nothing
// more, the next waiting one takes over, and the panel closes when none is left.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BattleFailGuide;
class GuideTipComponent;

class GuideBattleFailPanel : public BasePanel {
 public:
  // The fixed coach list, in index order.
  static constexpr int32_t kCoachCount = 9;
  static constexpr int32_t kMainLevelCoach = 8;
  // At most this many coaches are chosen after a defeat.
  static constexpr size_t kChosen = 2;
  static constexpr float kFirstDelay = 0.1f;

  static Prefab::Node Describe();
  // The panel created last; empty once it is gone.
  static Engine::Ref<GuideBattleFailPanel> instance;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The lost battle's type, for the main-level coach.
  void SetBattleType(int32_t type);
  // The coach at that index of the fixed list, when it applies; either way the coaches are
  // the caller's, not chosen by checks. An index outside the list adds nothing.
  void Init(int32_t type);
  // A coach the caller built, when it applies.
  void Init(std::shared_ptr<BattleFailGuide> battleFailGuide);
  // The tap hook: a tap off the pointed control closes the coaching.
  static void CheckClick(Engine::Transform* clickTrans);

  void StartGuide();
  // Schedules an evaluation of the next step after `nextDelay`.
  void CheckGuide();
  void SetGuidePosition(Engine::Transform* ts, const std::string& desc, bool hideBG);
  void GoSpecial(int32_t id);

  void OnCheckEventCommon(const Payload& obj);
  void OnCheckEventHero(const Payload& obj);
  void OnCheckEventSkill(const Payload& obj);
  void OnCheckEventChenLiePin(const Payload& obj);
  void OnCheckEventTuJianGuan(const Payload& obj);
  void OnCheckEventRoleInfo(const Payload& obj);

  // Authored.
  Engine::Ref<GuideTipComponent> guideTipUp;    // for targets in the lower half
  Engine::Ref<GuideTipComponent> guideTipDown;  // for targets in the upper half

  Engine::Ref<Engine::Transform> nowTransform;
  BattleFailGuide* nowGuide = nullptr;
  std::vector<BattleFailGuide*> nowGuideList;
  std::vector<std::unique_ptr<BattleFailGuide>> allGuideList;
  bool checkEventCommon = false;
  bool checkEventHero = false;
  bool checkEventSkill = false;
  bool checkEventChenLiePin = false;
  bool checkEventTuJianGuan = false;
  bool checkEventRoleInfo = false;
  float nextDelay = kFirstDelay;
  int32_t battleType = 0;
  bool inited = false;
  Engine::Ref<GuideTipComponent> nowGuidwTip;

 private:
  void NextStep(const Payload& unused);
  void HideTips();
  void Close();
  void Listen(bool on);

  // Coaches handed in by callers, owned here too.
  std::vector<std::shared_ptr<BattleFailGuide>> handed_;
  bool listening_ = false;
};

}  // namespace Veyrun
