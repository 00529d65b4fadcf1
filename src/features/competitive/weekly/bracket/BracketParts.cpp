#include "features/competitive/weekly/bracket/BracketParts.h"

#include "base/HotFix.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/competitive/XueZhanEmailModel.h"
#include "models/role/RoleVo.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::BracketParts {

XueZhanBiWuModel* Bracket() { return ModelOf(&ModelSet::xueZhanBiWuModel); }
XueZhanEmailModel* Mailbox() { return ModelOf(&ModelSet::xueZhanEmailModel); }

std::string OwnRoleId() {
  const RoleVo* role = WeeklyParts::Role();
  return role ? role->roleId : std::string();
}

void Portrait(CellAssets& handles, int32_t templateId, const Engine::Ref<Ui::Texture>& target) {
  VEYRUN_HOTFIX(&Portrait, handles, templateId, target);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
  if (!hero) {
    WeeklyParts::LogOnce("portrait" + std::to_string(templateId),
                         "XueZhan: no hero row " + std::to_string(templateId) + " for a portrait; none is shown");
    return;
  }
  handles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), target);
}

}  // namespace Veyrun::BracketParts
