/*
 * Turns a list of rewards into flights that start from a short-lived grid. Create stores the list
 * and ShowView merges it, sizes the group and requests the row template. When the template
 * arrives, PlaceRows builds the rows and hands them to ItemFly, which launches the cells, destroys
 * the rows and closes the panel. Failures inside PlaceRows lead to ItemFly too, so the panel does
 * not stay open with nothing to show.
 */
#include "ui/common/rewards/GetRewardLightPanel.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/GetRewardBars.h"

namespace Veyrun {

using Engine::Debug;

void GetRewardLightPanel::Create(const std::vector<DropVo>& list) {
  VEYRUN_HOTFIX(&GetRewardLightPanel::Create, this, list);
  dropVos = list;
  ShowView();
}

void GetRewardLightPanel::ShowView() {
  VEYRUN_HOTFIX(&GetRewardLightPanel::ShowView, this);
  // Merging comes before the row count, since it can shrink the list.
  dropVos = DropVo::CombineDropVos(dropVos);
  // Rounds up: 7 entries give (7 + 4) / 5 = 2 rows and a height of 240, and an empty list gives 0
  // rows.
  const int32_t rows = static_cast<int32_t>((dropVos.size() + kRowSize - 1) / kRowSize);
  if (Ui::Widget* group = rewardGroup.Get()) group->height = kRowHeight * rows;
  const uint64_t layout = ++layout_;
  // The callback holds a tracked ref, so a panel that is gone by the time the template arrives is
  // skipped.
  Engine::Ref<GetRewardLightPanel> self(this);
  LoadForPanel(this, GetRewardLightBar::kPrefabPath, Assets::AssetKind::Prefab,
               [self, layout](const Assets::Asset* asset) {
                 if (GetRewardLightPanel* panel = self.Get()) panel->PlaceRows(asset, layout);
               });
}

void GetRewardLightPanel::PlaceRows(const Assets::Asset* rowTemplate, uint64_t layout) {
  // A later ShowView has bumped the counter; its own callback places the rows from the current
  // list.
  if (layout != layout_) return;
  std::vector<Engine::Ref<GetRewardLightBar>> bars;
  Ui::Widget* group = rewardGroup.Get();
  if (!rowTemplate || !group) {
    Debug::LogError(std::string("GetRewardLightPanel: ") +
                    (group ? std::string("no row template ") + GetRewardLightBar::kPrefabPath : "no reward group") +
                    "; nothing flies");
  } else {
    for (size_t start = 0, i = 0; start < dropVos.size(); start += kRowSize, ++i) {
      // The template puts the group at x -290, so 290 here brings a row back to x 0 of the panel.
      // Each further row sits 105 lower.
      Engine::GameObject* row = Tools::CreateGameObjectByObject(
          rowTemplate, group->transform(), Engine::Vector3{290, -105.0f * static_cast<float>(i), 0},
          Engine::Vector3::one());
      GetRewardLightBar* bar = row ? row->GetComponent<GetRewardLightBar>() : nullptr;
      if (!bar) {
        Debug::LogError(std::string("GetRewardLightPanel: ") + GetRewardLightBar::kPrefabPath +
                        " has no GetRewardLightBar");
        if (row) Engine::Object::Destroy(row);
        // Rows already built stay in the list and still fly.
        break;
      }
      // The last row may be short: 7 entries are cut into [0, 5) and [5, 7).
      const size_t end = std::min(dropVos.size(), start + kRowSize);
      bar->Create(std::vector<DropVo>(dropVos.begin() + static_cast<std::ptrdiff_t>(start),
                                      dropVos.begin() + static_cast<std::ptrdiff_t>(end)));
      bars.emplace_back(bar);
    }
  }
  // Reached with an empty list as well, in which case it only closes the panel.
  ItemFly(bars);
}

void GetRewardLightPanel::ItemFly(const std::vector<Engine::Ref<GetRewardLightBar>>& bars) {
  VEYRUN_HOTFIX(&GetRewardLightPanel::ItemFly, this, bars);
  for (const auto& ref : bars) {
    GetRewardLightBar* bar = ref.Get();
    if (!bar) continue;
    for (DropItem* cell : LiveCells(bar->items)) cell->ShowFlyEft(Engine::Vector3{50, -50, 0}, true);
    // The start points are taken by the calls above.
    Engine::Object::Destroy(bar->gameObject());
  }
  DestroyPanel({});
}

void GetRewardLightPanel::DestroyPanel(const Payload& obj) {
  VEYRUN_HOTFIX(&GetRewardLightPanel::DestroyPanel, this, obj);
  ClosePanel(this);
}

// The group starts with height 0 and a top pivot; ShowView sets the real height from the row
// count.
Prefab::Node GetRewardLightPanel::Describe() {
  VEYRUN_HOTFIX(&GetRewardLightPanel::Describe);
  using namespace Prefab;
  return Node("GetRewardLightPanel")
      .Add(Panel(0))
      .Add(Script<GetRewardLightPanel>([](GetRewardLightPanel& panel) {
        panel.panelIdString = "GetRewardLightPanel";
        panel.intPanelId = PANEL_ID::GetRewardLightPanel;
      }))
      .Children({
          Node("rewardGroup")
              .At(-290, 100)
              .Add(Widget().Size(580, 0).Pivot(Ui::Pivot::Top), &GetRewardLightPanel::rewardGroup),
      });
}

}  // namespace Veyrun
