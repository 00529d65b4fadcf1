#pragma once
// One coach of the post-defeat coaching and the step it answers. A coach keeps no script
// position: asked again after every tap or awaited answer, it reads which panels are open and
// which notices show, and gives the next control to point at, or nothing when it is done.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

// One step as a coach gives it.
struct BattleFailGuideInfo {
  static constexpr float kDelay = 0.1f;
  // A target by its guide-target id (a negative id asks for a special action instead).
  BattleFailGuideInfo(int32_t buttonId, std::string desc);
  // A control the coach found itself.
  BattleFailGuideInfo(Engine::Transform* buttonTransform, std::string desc);

  int32_t buttonId = 0;
  Engine::Ref<Engine::Transform> buttonTransform;
  std::string desc;  // empty: the control is pointed at without a tip
  float delay = kDelay;
  bool checkEventCommon = false;      // ends on FailGuideEventCommon, not on the tap
  bool checkEventHero = false;        // ends on the hero-info answer
  bool checkEventSkill = false;       // ends on the main-skill answer
  bool checkEventChenLiePin = false;  // ends on the exhibit answer
  bool checkEventTuJianGuan = false;  // ends on the codex answer
  bool checkEventRoleInfo = false;    // also ends on the role-info answer
  bool hideBg = true;
};

using CoachStep = std::optional<BattleFailGuideInfo>;

class BattleFailGuide {
 public:
  virtual ~BattleFailGuide() = default;
  // Whether the coach applies now.
  virtual bool CheckGuide();
  // Once, when the coach becomes the panel's first current coach.
  virtual void StartGuide();
  // The next step for the screen as it is now; none when the coach is done.
  virtual CoachStep GetNextStep();

  int32_t nowStep = -1;
};

}  // namespace Veyrun
