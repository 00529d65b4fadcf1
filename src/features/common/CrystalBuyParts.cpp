/*
 * Holds the shared steps of the crystal purchase screens: reading balances, turning typed text
 * into a count, choosing the recharge to suggest and pointing the guide at it. ReadCount feeds
 * Settle, and Write puts a number back into the input field. PickRecharge switches the bars on and
 * off and returns an Offer with the table row and the bar's transform; a transform of that kind is
 * what ShowGuide takes, and a null one makes it return without effect. Missing roles, tables or
 * screens lead to zeros, log lines or an early return.
 */
#include "features/common/CrystalBuyParts.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::CrystalBuyParts {
namespace {

using Engine::Debug;

// Subtracted from the bar's local y before the point is transformed, so it is measured in local
// units, not in screen pixels.
constexpr float kGuideDrop = 60;
// The recharge suggested when no row covers the shortfall.
constexpr int32_t kLastRecharge = 6;

}  // namespace

int64_t Diamonds() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->zuanshi : 0;
}

int64_t Crystals() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->weimianjiejing : 0;
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// The whole text must be a number: "12" gives 12, while "", "12a" and " 12" give 0. A number too
// large for 64 bits becomes the limit on its own side, so a long row of digits still counts as
// very large and not as unreadable.
int64_t ReadCount(const std::string& text) {
  int64_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range)
    return !text.empty() && text.front() == '-' ? std::numeric_limits<int64_t>::min()
                                                : std::numeric_limits<int64_t>::max();
  if (error != std::errc() || end != last) return 0;
  return value;
}

// With most at 10, "7" gives {0, 7}, and "0" or "abc" gives {1, 1}. With most at 0, "7" gives {0,
// 1}.
Typed Settle(const std::string& text, int32_t most) {
  const int64_t value = ReadCount(text);
  if (value < 1) return {1, 1};
  // With nothing left to buy the count rests at 1 and a purchase is refused.
  if (value > most && most >= 1) return {most, 1};
  // The cast loses nothing: a value that gets this far is at least 1 and no larger than most,
  // which is itself 32 bits wide.
  return {0, value > most ? 1 : static_cast<int32_t>(value)};
}

// True only when the field was changed; a null field or one that already reads the same gives
// false. The texts are compared, so "007" is rewritten as "7".
bool Write(Ui::Input* input, int64_t value) {
  const std::string text = std::to_string(value);
  if (!input || input->value() == text) return false;
  input->Set(text);
  return true;
}

Offer PickRecharge(const std::string& owner, int64_t price, int64_t held,
                   const std::vector<Engine::Ref<Engine::GameObject>>& bars, bool pointWithoutRow) {
  Offer offer;
  // All bars are hidden first, so whichever branch follows shows one bar at most.
  for (const Engine::Ref<Engine::GameObject>& bar : bars) ShowObject(bar, false);
  // With enough crystals held, the first bar is shown but the offer stays as created, with no
  // recharge suggested.
  if (held >= price) {
    if (!bars.empty()) ShowObject(bars.front(), true);
    return offer;
  }
  const int64_t shortfall = price - held;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiJieJingPool* recharges = tables ? tables->staticChongZhiJieJingPool.get() : nullptr;
  for (size_t i = 0; i < bars.size() && !offer.row; ++i) {
    // Bar 0 belongs to row 1, bar 1 to row 2 and so on, so the bars must be listed in table order.
    // With price 100 and 40 held the shortfall is 60; rows worth 30, 50 and 80 make the third bar
    // the choice.
    const int32_t id = static_cast<int32_t>(i) + 1;
    const StaticChongZhiJieJingVo* row = recharges ? recharges->GetStaticDataVo(id) : nullptr;
    if (!row) {
      Debug::LogError(owner + ": crystal recharge " + std::to_string(id) +
                      " has no row in Config/JieJingChongZhi; its bar is passed over");
      continue;
    }
    if (static_cast<int64_t>(row->jiejing) + row->zensong <= shortfall) continue;
    // Held through the pool, so the offer keeps its row after this call. The row is offered even
    // if the bar object is gone; only the transform is then left unset.
    offer.row = recharges->Hold(row);
    if (Engine::GameObject* shown = bars[i].Get()) {
      offer.bar = shown->transform();
      shown->SetActive(true);
    }
  }
  if (offer.row || bars.empty()) return offer;
  const StaticChongZhiJieJingVo* fallback = recharges ? recharges->GetStaticDataVo(kLastRecharge) : nullptr;
  Engine::GameObject* last = bars.back().Get();
  if (last) last->SetActive(true);
  if (fallback)
    offer.row = recharges->Hold(fallback);
  else
    Debug::LogError(owner + ": crystal recharge 6 has no row in Config/JieJingChongZhi; nothing is pointed at");
  // pointWithoutRow lets a caller have the last bar pointed at even when the fallback row is
  // missing.
  if (last && (fallback || pointWithoutRow)) offer.bar = last->transform();
  return offer;
}

void ShowGuide(const std::string& owner, Engine::Transform* bar) {
  UIManager* ui = UIManager::Instance();
  if (!bar || !ui) return;
  Engine::Vector3 point = bar->localPosition();
  point.y -= kGuideDrop;
  // The bar's place is worked out in its grandparent: the screens keep the grid in "bars".
  Engine::Transform* parent = bar->parent();
  if (Engine::Transform* grandparent = parent ? parent->parent() : nullptr) point = grandparent->TransformPoint(point);
  if (Engine::Camera* camera = ui->Camera.Get()) point = camera->WorldToScreenPoint(point);
  // The guide opens later, when the bar may be gone, so a tracked reference is captured instead of
  // the pointer. The point is fixed now and does not follow a bar that moves in the meantime.
  Engine::Ref<Engine::Transform> anchor(bar);
  ui->CreateAsync(PANEL_ID::MuBiaoGuidePanel, [owner, anchor, point](Engine::GameObject* go) {
    MuBiaoGuidePanelBase* guide = go ? go->GetComponent<MuBiaoGuidePanelBase>() : nullptr;
    if (!guide) {
      Debug::LogError(owner + ": the goal guide did not open; the crystal recharge is not pointed at");
      return;
    }
    guide->Create(anchor.Get(), point, "点击充值");
  });
}

}  // namespace Veyrun::CrystalBuyParts
