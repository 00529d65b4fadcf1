/*
 * Picks the pack bar that covers a crystal shortage and opens a guide pointing at it. ShowBars
 * sets which bars are visible and returns the suggestion; PointAt takes the bar from it. Nothing
 * is kept between the two calls, so the caller holds the Suggestion. An empty one can be passed
 * on, as PointAt returns when the bar is null.
 */
#include "features/economy/pay/CrystalPackPointer.h"

#include "base/HotFix.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::CrystalPackPointer {

Suggestion ShowBars(const std::vector<Engine::Ref<Engine::GameObject>>& bars, int64_t price, int64_t balance,
                    const std::string& who) {
  VEYRUN_HOTFIX(&CrystalPackPointer::ShowBars, bars, price, balance, who);
  Suggestion none;
  for (const Engine::Ref<Engine::GameObject>& bar : bars) ShowObject(bar, false);
  // A balance equal to the price is enough; the first bar then shows without being suggested.
  if (balance >= price) {
    if (!bars.empty()) ShowObject(bars.front(), true);
    return none;
  }
  const int64_t shortage = price - balance;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiJieJingPool* packs = tables ? tables->staticChongZhiJieJingPool.get() : nullptr;
  for (size_t i = 0; i < bars.size(); ++i) {
    const int32_t packId = static_cast<int32_t>(i) + 1;
    const StaticChongZhiJieJingVo* pack = packs ? packs->GetStaticDataVo(packId) : nullptr;
    if (!pack) {
      Engine::Debug::LogError(who + ": crystal pack " + std::to_string(packId) +
                              " has no row in Config/JieJingChongZhi; its bar is skipped");
      continue;
    }
    // With a price of 100 and a balance of 40 the shortage is 60: a pack of 50 with a bonus of 10
    // is passed over, one of 50 with 11 is taken. The first match wins, so it is the smallest
    // sufficient pack only if packs grow with their id.
    if (static_cast<int64_t>(pack->jiejing) + pack->zensong <= shortage) continue;
    Engine::GameObject* bar = bars[i].Get();
    if (!bar) continue;
    bar->SetActive(true);
    return {packs->Hold(pack), Engine::Ref<Engine::Transform>(bar->transform())};
  }
  // No pack was large enough, and every bar stays hidden.
  return none;
}

void PointAt(const Engine::Ref<Engine::Transform>& anchor, const std::string& who) {
  VEYRUN_HOTFIX(&CrystalPackPointer::PointAt, anchor, who);
  Engine::Transform* bar = anchor.Get();
  UIManager* ui = UIManager::Instance();
  if (!bar || !ui) return;
  Engine::Vector3 point = bar->localPosition();
  Engine::Transform* parent = bar->parent();
  if (Engine::Transform* grandparent = parent ? parent->parent() : nullptr) point = grandparent->TransformPoint(point);
  if (Engine::Camera* camera = ui->Camera.Get()) point = camera->WorldToScreenPoint(point);
  // The point is fixed now, while the anchor is looked up again once the guide opens and may be
  // null by then.
  ui->CreateAsync(PANEL_ID::MuBiaoGuidePanel, [anchor, point, who](Engine::GameObject* go) {
    MuBiaoGuidePanelBase* guide = go ? go->GetComponent<MuBiaoGuidePanelBase>() : nullptr;
    if (!guide) {
      Engine::Debug::LogError(who + ": the goal guide did not open; the crystal pack is not pointed at");
      return;
    }
    guide->Create(anchor.Get(), point, kPointerText);
  });
}

}  // namespace Veyrun::CrystalPackPointer
