#pragma once
// The effect components' part of the shown battle's start-up, undone when `scope` ends.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::BattleView {

void InstallEffects(InstallScope& scope);

}  // namespace Veyrun::BattleView
