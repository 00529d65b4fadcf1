#pragma once
// The battle's answers to the framework's effect and animation components: state-text sprites
// and the state of an actor handed to a model's animation.

#include <memory>

#include "framework/effects/IBattleFxReads.h"

namespace Veyrun {
class BaseActive;
class InstallScope;
}

namespace Veyrun::Battle {

// The handle a model's BaseAnimation keeps of its actor.
BattleActorHandle AnimationActorOf(const std::shared_ptr<BaseActive>& actor);
// Fills BattleFxReadsSeam until `scope` ends; part of Install().
void InstallFxReads(InstallScope& scope);

}  // namespace Veyrun::Battle
