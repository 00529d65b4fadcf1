#pragma once
// Installs the battle layer's copier of finished battle models for the model layer (the contest
// keeps the three fights of a challenge) until `scope` ends; part of Install().

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Battle {

void InstallBattleModelCopies(InstallScope& scope);

}  // namespace Veyrun::Battle
