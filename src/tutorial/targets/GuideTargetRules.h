#pragma once
// The guide targets that follow a rule of their own rather than a fixed object path.

#include <cstdint>

#include "tutorial/targets/GuideTargets.h"

namespace Veyrun::GuideTargetRules {

// The main screen's tab `index` (0 main character, 1 home city, 2 exploration, 3 heroes, 4
// formation): a locked tab runs its group's disabled callback and gives none; with a negative
// hint the tab already shown gives none.
Engine::GameObject* MainTabAt(const GuideTargetAsk& ask, int32_t index);
template <int32_t kIndex>
Engine::GameObject* MainTab(const GuideTargetAsk& ask) {
  return MainTabAt(ask, kIndex);
}

// 17: the breakthrough button while shown, else the last guardian-star cell marked current.
Engine::GameObject* GuardianStar(const GuideTargetAsk& ask);
// 44: scrolls the map list to the open map the hint names (-1 when none is), then its built row.
Engine::GameObject* MapListRow(const GuideTargetAsk& ask);
// 73: the claim button of the first reward box that shows one.
Engine::GameObject* ProgressBox(const GuideTargetAsk& ask);
// 83: the first daily dungeon row of type 3.
Engine::GameObject* DailyDungeonRow(const GuideTargetAsk& ask);
// 86: the open confirm dialog's OK button; the guide mask is lifted above the dialog.
Engine::GameObject* ConfirmOk(const GuideTargetAsk& ask);

}  // namespace Veyrun::GuideTargetRules
