/*
 * Gives the bracket screens short ways to the models and the server clock, with null, 0 or an
 * empty string as the answer when the source is missing.
 */
#include "features/competitive/contest/bracket/PeakParts.h"

#include "base/LogOnce.h"
#include "core/DataPool.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::PeakParts {

WeiMianZhanBiWuModel* Live() { return ModelOf(&ModelSet::weiMianZhanBiWuModel); }

int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

Bracket::Calendar Calendar() {
  // The lambda captures nothing and looks the model up on each call, so a Calendar that is kept
  // holds no model pointer.
  return [](int32_t round, int32_t phase) -> int64_t {
    const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
    return model ? model->GetTargetTime(round, phase) : 0;
  };
}

std::string OwnRoleId() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->roleId : std::string();
}

void Portrait(CellAssets& handles, int32_t templateId, const Engine::Ref<Ui::Texture>& target) {
  if (handles.LoadHeroPortrait(templateId, target)) return;
  // The template id is part of the key: missing templates 7 and 8 warn once each, and redrawing 7
  // adds nothing.
  if (LogOnce::First("WeiMianZhanPeak.portrait." + std::to_string(templateId)))
    Engine::Debug::LogWarning("WeiMianZhan: no hero row " + std::to_string(templateId) + " for a portrait; none is shown");
}

}  // namespace Veyrun::PeakParts
