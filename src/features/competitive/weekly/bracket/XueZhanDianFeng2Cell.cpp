#include "features/competitive/weekly/bracket/XueZhanDianFeng2Cell.h"

#include <utility>

#include "base/HotFix.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengCell.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node XueZhanDianFeng2Cell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&XueZhanDianFeng2Cell::Describe, name);
  using namespace Prefab;
  using F = XueZhanDianFeng2Cell;
  return std::move(Node(name)
                       .Add(Widget().Size(680, 640))
                       .Children({
                           std::move(XueZhanDianFengCell::Describe("cell0", false)
                                         .At(-120, 0)
                                         .Add(Script<XueZhanDianFengCell>(), &F::cell0)),
                           Node("group0")
                               .At(200, 0)
                               .Bind(&F::group0)
                               .Inactive()
                               .Children({
                                   Node("icon1").Add(Texture().Size(120, 120), &F::icon1),
                                   Node("txtName1").At(0, -80).Add(Label().Size(200, 32), &F::txtName1),
                               }),
                           Node("groupUnknow").At(200, 0).Add(Sprite().Size(120, 120)).Bind(&F::groupUnknow),
                       }));
}

void XueZhanDianFeng2Cell::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanDianFeng2Cell::OnDestroy, this);
  assetHandles.NewShow();
}

void XueZhanDianFeng2Cell::ShowView() {
  VEYRUN_HOTFIX(&XueZhanDianFeng2Cell::ShowView, this);
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  xuezhanVo = model ? model->biwu2 : nullptr;
  if (XueZhanDianFengCell* c = cell0.Get()) c->Create(xuezhanVo, 2);
  const auto hide = [this] {
    ShowObject(group0, false);
    ShowObject(groupUnknow, true);
  };
  if (!xuezhanVo) return hide();
  const XueZhanBiWuVo& final = *xuezhanVo;
  const XueZhanBiWuRoleVo* champion = nullptr;
  if (!final.winId.empty()) {
    if (final.winId == final.roleId1)
      champion = final.roleVo1.get();
    else if (final.winId == final.roleId2)
      champion = final.roleVo2.get();
    else
      Engine::Debug::LogWarning("XueZhanDianFeng2Cell: the final's winner " + final.winId +
                                " is neither side; no champion is shown");
  }
  const Bracket::Calendar calendar = XueZhanDianFengCell::Calendar();
  const int64_t now = XueZhanDianFengCell::Now();
  const bool secret = calendar(32, 1) <= now && now <= calendar(2, 3) + kChampionDelayMs;
  if (!champion || secret) return hide();
  if (Ui::Label* name = txtName1.Get()) name->text = UITool::EscapeMarkup(champion->roleName);
  assetHandles.NewShow();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(champion->templateId) : nullptr;
  if (hero)
    assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), icon1);
  else
    Engine::Debug::LogWarning("XueZhanDianFeng2Cell: portrait hero " + std::to_string(champion->templateId) +
                              " has no Config/Hero row; only the name is shown");
  ShowObject(group0, true);
  ShowObject(groupUnknow, false);
}

}  // namespace Veyrun
