#pragma once
// Installs the battle layer's copier of finished battle models for the model layer (the contest
// keeps the three fights of a challenge). A second call changes nothing.

namespace Veyrun::Battle {

void InstallBattleModelCopies();

}  // namespace Veyrun::Battle
