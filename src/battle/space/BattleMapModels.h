#pragma once
// Gives every new set of models the formation screens' battle map model (the set's
// battleBZMapModel), which the battle layer owns: installs the battle layer's creator for the
// model layer's sets, until `scope` ends. Any order with the model layer's Install.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Battle {

void InstallBattleMapModels(InstallScope& scope);

}  // namespace Veyrun::Battle
