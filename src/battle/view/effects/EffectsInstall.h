#pragma once
// The effect components' part of the shown battle's start-up.

namespace Veyrun::BattleView {

void InstallEffects();

}  // namespace Veyrun::BattleView
