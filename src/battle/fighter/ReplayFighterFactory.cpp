/*
 * Turns replay JSON into fighters and back: the factory reads a BattleRoleVo and wraps it in a
 * ReplayFighter, whose GetJsonData writes that same record out again.
 */
#include "battle/fighter/ReplayFighterFactory.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "battle/fighter/BattleRoleVo.h"

namespace Veyrun {

Json ReplayFighter::GetJsonData() const {
  VEYRUN_HOTFIX(&ReplayFighter::GetJsonData, this);
  // A fighter without a record gives an empty object, not a JSON null.
  return roleVo ? roleVo->GetJsonData() : Json::object();
}

std::shared_ptr<BattleRoleVo> ReplayFighter::RecordOf(const std::shared_ptr<IReplayFighter>& fighter) {
  VEYRUN_HOTFIX(&ReplayFighter::RecordOf, fighter);
  // The cast yields null for a null fighter as well as for another class.
  auto own = std::dynamic_pointer_cast<ReplayFighter>(fighter);
  return own ? own->roleVo : nullptr;
}

std::shared_ptr<IReplayFighter> ReplayFighterFactory::CreateByJsonData(const Json& obj, std::string* reason) {
  VEYRUN_HOTFIX(&ReplayFighterFactory::CreateByJsonData, this, obj, reason);
  auto vo = std::make_shared<BattleRoleVo>();
  // Without a caller to tell, the record logs the failure itself.
  if (!vo->CreateByJsonData(obj, reason)) return nullptr;
  return std::make_shared<ReplayFighter>(std::move(vo));
}

void InstallReplayFighters(InstallScope& scope) {
  // Static because the scope receives a bare pointer, which must outlive this call.
  static ReplayFighterFactory factory;
  scope.Set<ModelServices::ReplayFightersSeam>(&factory);
}

}  // namespace Veyrun
