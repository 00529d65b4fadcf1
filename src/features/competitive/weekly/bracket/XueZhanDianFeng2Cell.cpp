/*
 * Draws the final in an inner match cell and the champion beside it. ShowView reads the final from
 * the model, passes it to the inner cell and then decides whether the winner may be shown yet. The
 * paths that show no champion hide the winner group.
 */
#include "features/competitive/weekly/bracket/XueZhanDianFeng2Cell.h"

#include <utility>

#include "base/HotFix.h"
#include "features/competitive/bracket/MatchCell.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengCell.h"
#include "framework/tools/UITool.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node XueZhanDianFeng2Cell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&XueZhanDianFeng2Cell::Describe, name);
  return Bracket::WinnerCellLayout<XueZhanDianFeng2Cell, XueZhanDianFengCell>(name);
}

void XueZhanDianFeng2Cell::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanDianFeng2Cell::OnDestroy, this);
  assetHandles.NewShow();
}

void XueZhanDianFeng2Cell::ShowView() {
  VEYRUN_HOTFIX(&XueZhanDianFeng2Cell::ShowView, this);
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  xuezhanVo = model ? model->biwu2 : nullptr;
  // The inner cell is fed before the null test, because it clears its own players and buttons when
  // there is no match.
  if (XueZhanDianFengCell* c = cell0.Get()) c->Create(xuezhanVo, 2);
  const auto hide = [this] { Bracket::ShowWinnerGroup(*this, false); };
  if (!xuezhanVo) return hide();
  const XueZhanBiWuVo& final = *xuezhanVo;
  const XueZhanBiWuRoleVo* champion = Bracket::WinnerOf(final);
  // An empty winId only means undecided, so just a filled id that matches neither side is logged.
  if (!final.winId.empty() && final.winId != final.roleId1 && final.winId != final.roleId2)
    Engine::Debug::LogWarning("XueZhanDianFeng2Cell: the final's winner " + final.winId +
                              " is neither side; no champion is shown");
  const Bracket::Calendar calendar = XueZhanDianFengCell::Calendar();
  const int64_t now = XueZhanDianFengCell::Now();
  // Both ends are inclusive. With a start of 1000, a final at 5000 and a delay of 200, the
  // champion is hidden from 1000 to 5200 and can appear at 5201.
  const bool secret = calendar(32, 1) <= now && now <= calendar(2, 3) + kChampionDelayMs;
  if (!champion || secret) return hide();
  UITool::SetPlayerText(txtName1.Get(), champion->roleName);
  // The new show has to begin before the portrait is loaded, so that the load belongs to it.
  assetHandles.NewShow();
  if (!assetHandles.LoadHeroPortrait(champion->templateId, icon1))
    Engine::Debug::LogWarning("XueZhanDianFeng2Cell: portrait hero " + std::to_string(champion->templateId) +
                              " has no Config/Hero row; only the name is shown");
  Bracket::ShowWinnerGroup(*this, true);
}

}  // namespace Veyrun
