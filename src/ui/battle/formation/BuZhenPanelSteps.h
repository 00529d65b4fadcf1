#pragma once
// Look-ups the formation screen's source files share (not for other screens).

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/records/BattleVideoModel.h"

namespace Veyrun::BuZhenSteps {

inline BuZhenModel* Formations() { return ModelOf(&ModelSet::buZhenModel); }
inline BattleVideoModel* Video() { return ModelOf(&ModelSet::battleVideoModel); }

inline void Tip(std::string_view text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// Slots holding a main skill.
inline int32_t FilledSkills(const BuZhenVo& vo) {
  return static_cast<int32_t>(std::count_if(vo.skills.begin(), vo.skills.end(), [](int32_t id) { return id > 0; }));
}

// A running tutorial step whose guide row forces the player through it.
bool ForcedGuideRunning();

}  // namespace Veyrun::BuZhenSteps
