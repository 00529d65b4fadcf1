/*
 * Fetches the bracket and mailbox models and the player's role id, and loads portraits with one
 * log entry per hero template that fails.
 */
#include "features/competitive/weekly/bracket/BracketParts.h"

#include "base/HotFix.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/competitive/XueZhanEmailModel.h"
#include "models/role/RoleVo.h"
#include "platform/ui/Widget.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::BracketParts {

XueZhanBiWuModel* Bracket() { return ModelOf(&ModelSet::xueZhanBiWuModel); }
XueZhanEmailModel* Mailbox() { return ModelOf(&ModelSet::xueZhanEmailModel); }

std::string OwnRoleId() {
  // Without a role the id is an empty string, so callers need no null test.
  const RoleVo* role = WeeklyParts::Role();
  return role ? role->roleId : std::string();
}

void Portrait(CellAssets& handles, int32_t templateId, const Engine::Ref<Ui::Texture>& target) {
  VEYRUN_HOTFIX(&Portrait, handles, templateId, target);
  if (handles.LoadHeroPortrait(templateId, target)) return;
  // The key carries the template id: failures for 101 and 102 use portrait101 and portrait102 and
  // are logged separately.
  WeeklyParts::LogOnce("portrait" + std::to_string(templateId),
                       "XueZhan: no hero row " + std::to_string(templateId) + " for a portrait; none is shown");
}

}  // namespace Veyrun::BracketParts
