/*
 * Supplies the defaults of a coach: it applies, does nothing at its start and has no step, so a
 * coach that overrides nothing is chosen and then passed over at its first question.
 */
#include "tutorial/coaching/BattleFailGuide.h"

#include <utility>

#include "base/HotFix.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

BattleFailGuideInfo::BattleFailGuideInfo(int32_t buttonId, std::string desc)
    : buttonId(buttonId), desc(std::move(desc)) {}

// `buttonId` stays 0, which the panel reads as an ordinary step, not a special action.
BattleFailGuideInfo::BattleFailGuideInfo(Engine::Transform* buttonTransform, std::string desc)
    : buttonTransform(buttonTransform), desc(std::move(desc)) {}

bool BattleFailGuide::CheckGuide() {
  VEYRUN_HOTFIX(&BattleFailGuide::CheckGuide, this);
  return true;
}

void BattleFailGuide::StartGuide() { VEYRUN_HOTFIX(&BattleFailGuide::StartGuide, this); }

CoachStep BattleFailGuide::GetNextStep() {
  VEYRUN_HOTFIX(&BattleFailGuide::GetNextStep, this);
  return std::nullopt;
}

}  // namespace Veyrun
