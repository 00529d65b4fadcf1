#pragma once
// Gives every new set of models the formation screens' battle map model (the set's
// battleBZMapModel), which the battle layer owns: installs the battle layer's creator for the
// model layer's sets. Any order with the model layer's Install; a second call changes nothing.

namespace Veyrun::Battle {

void InstallBattleMapModels();

}  // namespace Veyrun::Battle
