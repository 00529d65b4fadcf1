/*
 * Keeps one chat strip description in a function-local static, which Set replaces for the length
 * of a scope and Build turns into objects under a parent.
 */
#include "ui/battle/BattleChatStrip.h"

#include <utility>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun {
namespace {

BattleChatStrip::Describe& Handed() {
  static BattleChatStrip::Describe describe;
  return describe;
}

}  // namespace

void BattleChatStrip::Set(InstallScope& scope, Describe describe) {
  VEYRUN_HOTFIX(&BattleChatStrip::Set, scope, describe);
  Describe before = std::exchange(Handed(), std::move(describe));
  // The earlier description comes back when the scope ends, so nested scopes must end in reverse
  // order of their Set calls.
  scope.OnEnd([before = std::move(before)]() mutable { Handed() = std::move(before); });
}

Engine::GameObject* BattleChatStrip::Build(Engine::Transform* parent) {
  VEYRUN_HOTFIX(&BattleChatStrip::Build, parent);
  if (!Handed() || !parent) return nullptr;
  return Prefab::Build::Tree("BattlePanel/ChatSimpleComponent", Handed()(), parent);
}

}  // namespace Veyrun
