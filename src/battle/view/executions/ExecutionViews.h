#pragma once
// The shown battle's execution classes: each view runs its logic class unchanged and adds the
// effects and sounds the player sees.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::BattleView {

// Registers the view class of every execution code with the execution factory; the classes
// registered before come back when `scope` ends.
void InstallExecutionViews(InstallScope& scope);

}  // namespace Veyrun::BattleView
