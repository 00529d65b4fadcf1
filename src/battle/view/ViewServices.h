#pragma once
// The shown battle's part of start-up: registers its prefabs and components.

namespace Veyrun::BattleView {

void Install();

}  // namespace Veyrun::BattleView
