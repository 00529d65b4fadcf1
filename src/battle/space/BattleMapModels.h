#pragma once
// Makes the model layer's factory also create the formation screens' battle map model
// (DataPool's battleBZMapModel), which the battle layer owns. Call once after the model layer
// has installed its factory; a second call leaves the wrapped factory as it is.

namespace Veyrun::Battle {

void InstallBattleMapModels();

}  // namespace Veyrun::Battle
