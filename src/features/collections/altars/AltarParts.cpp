/*
 * Helpers for the altar screens: some turn level rows and totals into text and fill values, the
 * others drive a list, the event centre and the panel manager. TrackPower goes through
 * OpenPowerRise and that through Open, so a rise is reported to the caller only after the popup's
 * object has arrived.
 */
#include "features/collections/altars/AltarParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "base/EventCenter.h"
#include "base/NumberFormat.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/IHeroPage.h"
#include "ui/hero/rank/HeroZhanLiUpPanel.h"

namespace Veyrun::AltarParts {

std::string RankText(int32_t lLevel, int32_t sLevel) {
  return AITool::GetWeiJie(lLevel) + std::to_string(sLevel) + "阶";
}

// 30 of 120 gives 0.25, 150 of 120 is held at 1 and -5 of 120 at 0.
float Fill(int64_t part, int64_t whole) {
  if (whole <= 0) return 1.0f;
  const float fill = static_cast<float>(part) / static_cast<float>(whole);
  if (std::isnan(fill)) return 1.0f;
  return std::clamp(fill, 0.0f, 1.0f);
}

// The first entry with the code wins, as in PlusText; later duplicates are ignored.
double AttValue(const std::vector<AttributeVo>& atts, int32_t code) {
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return att.attValue;
  return 0;
}

std::string PlusText(const std::vector<AttributeVo>& atts, int32_t code) {
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return "+" + NumberFormat::General(att.attValue);
  return "+0";
}

void HideHomeCity(bool hidden) {
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(hidden));
}

void Refill(EndlessScrollView* list, const char* path, const std::vector<Payload>& rows) {
  if (!list) return;
  // Read before Remove empties the list, and set again once the new rows exist. Without a clip
  // panel the offset is zero.
  const Ui::Panel* clip = list->panel.Get();
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const Payload& row : rows) list->AddChild(path, row);
  list->MoveToOffset(offset);
}

void Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogWarning("Altar: no panel manager; screen " + std::to_string(panelId) + " is not opened");
    return;
  }
  ui->CreateAsync(panelId, [setUp = std::move(setUp)](Engine::GameObject* panel) {
    if (panel && setUp) setUp(*panel);
  });
}

void OpenPowerRise(int64_t previous, int64_t now, std::function<void()> shown) {
  Open(PANEL_ID::HeroZhanLiUpPanel, [previous, now, shown = std::move(shown)](Engine::GameObject& panel) {
    if (auto* popup = panel.GetComponentInChildren<HeroZhanLiUpPanel>(true)) {
      popup->Create(previous, now);
    } else if (auto* target = panel.GetComponentInChildren<IHeroZhanLiUpTarget>(true)) {
      // This target is given 32-bit values, so totals are clamped and do not wrap: 3000000000
      // arrives as 2147483647.
      const auto narrow = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
      target->Create(narrow(previous), narrow(now));
    }
    // Runs even if the object holds neither component, so the caller still gets its callback.
    if (shown) shown();
  });
}

void TrackPower(int64_t& last, std::function<void(int64_t now)> onShown) {
  const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  const int64_t now = heroes ? heroes->totalZhanLi : 0;
  // -1 means no earlier look, so the first total is stored without a popup. From 500 to 620 the
  // popup opens and `last` stays 500 until the caller stores 620; a drop to 480 is stored
  // silently.
  if (last != -1 && last < now) {
    OpenPowerRise(last, now, [now, onShown = std::move(onShown)] {
      if (onShown) onShown(now);
    });
    return;
  }
  last = now;
}

}  // namespace Veyrun::AltarParts
