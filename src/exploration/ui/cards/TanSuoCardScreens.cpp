// The buff panels with their row templates, and the box, building, event-choice and gate-tip
// cards; the panel manager's buff seam answered from the map-buff table by the real notices.

#include <optional>
#include <string>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/cards/TanSuoBoxEventPanel.h"
#include "exploration/ui/cards/TanSuoBuffBar.h"
#include "exploration/ui/cards/TanSuoBuffMenuBar.h"
#include "exploration/ui/cards/TanSuoBuffPanel.h"
#include "exploration/ui/cards/TanSuoBuffTotalPanel.h"
#include "exploration/ui/cards/TanSuoBuildingEventPanel.h"
#include "exploration/ui/cards/TanSuoChuanSongWeiJieTipPanel.h"
#include "exploration/ui/cards/TanSuoGetBuffPanel.h"
#include "exploration/ui/cards/TanSuoMapEventChoosePanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/IExplorationBuffs.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"

namespace Veyrun {
namespace {

// Looks the row up afresh at each call, so a table pool that has been swapped is used from the
// next call on. Null stands for three cases alike: no tables, no buff pool, or no row for the id.
// The pointer belongs to the table; the callers here use it at once and do not keep it.
const StaticBattleBuffVo* BuffRow(int32_t buffId) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticBattleBuffPool* pool = tables ? tables->staticBattleBuffPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(buffId) : nullptr;
}

}  // namespace

// The gained-buff notices, 1013 for a usable buff and 1012 for the others.
class TanSuoBuffNotices final : public IExplorationBuffs {
 public:
  // Replaces what answered before: the table and the real notices are the whole answer.
  explicit TanSuoBuffNotices(IExplorationBuffs*) {}

  // The answer has three states. A row whose canUse is false gives an optional that holds false,
  // while an id without a row gives an empty one. A caller must therefore test for a value first
  // and then read it; testing the optional alone would take a held false for a yes.
  std::optional<bool> CanUse(int32_t buffId) override {
    VEYRUN_HOTFIX(&TanSuoBuffNotices::CanUse, this, buffId);
    const StaticBattleBuffVo* row = BuffRow(buffId);
    if (!row) return std::nullopt;
    return row->canUse;
  }

  // Fills a notice that has already been created. Which kind it is follows from the component
  // found on the object and not from canUse, so the caller's choice of panel stands.
  void ConfigureBuffPanel(Engine::GameObject* panel, int32_t buffId) override {
    VEYRUN_HOTFIX(&TanSuoBuffNotices::ConfigureBuffPanel, this, panel, buffId);
    const StaticBattleBuffVo* row = BuffRow(buffId);
    // Past this test both pointers can be used freely. If both are missing, the message names the
    // panel alone, since that is tested first in the text.
    if (!panel || !row) {
      Engine::Debug::LogError("TanSuoBuffNotices: no " + std::string(panel ? "map-buff row" : "panel") +
                              " for map buff " + std::to_string(buffId) + "; the notice stays empty");
      return;
    }
    if (TanSuoUseBuffPanel* use = panel->GetComponent<TanSuoUseBuffPanel>())
      use->Create(*row);
    else if (TanSuoGetBuffPanel* get = panel->GetComponent<TanSuoGetBuffPanel>())
      get->Create(*row);
    else
      Engine::Debug::LogError("TanSuoBuffNotices: \"" + panel->name() + "\" is no buff notice; map buff " +
                              std::to_string(buffId) + " is not shown");
  }
};

// Ties each screen and template name to the function that describes it. Screens are registered
// under the name the catalogue gives for their panel id; the rows and the section use the path
// constants of their own classes. The loads in TanSuoBuffMenuBar and TanSuoBuffTotalPanel ask for
// those same constants, so a path changed in its class stays in step on both sides.
void ExplorationScreens::InstallTanSuoCards(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoCards, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoBuffPanel), TanSuoBuffPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoBuffTotalPanel),
                   TanSuoBuffTotalPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoGetBuffPanel), TanSuoGetBuffPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoUseBuffPanel), TanSuoUseBuffPanel::Describe);
  // Describe takes a flag here, so a small function without parameters fixes it for each path:
  // false for the self bar, true for the enemy bar. Swapping the two would give each side the
  // other's root name.
  Prefab::Register(scope, TanSuoBuffBar::kSelfBarPath, [] { return TanSuoBuffBar::Describe(false); });
  Prefab::Register(scope, TanSuoBuffBar::kEnemyBarPath, [] { return TanSuoBuffBar::Describe(true); });
  Prefab::Register(scope, TanSuoBuffMenuBar::kPrefabPath, TanSuoBuffMenuBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoBoxEventPanel), TanSuoBoxEventPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoBuildingEventPanel),
                   TanSuoBuildingEventPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoMapEventChoosePanel),
                   TanSuoMapEventChoosePanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoChuanSongWeiJieTipPanel),
                   TanSuoChuanSongWeiJieTipPanel::Describe);
  // Puts the class above in place as the one that answers about buffs. Its constructor ignores the
  // implementation it is given, so an id missing from the table gives an empty answer and is not
  // passed on to the earlier one.
  scope.Wrap<ExplorationBuffsSeam, TanSuoBuffNotices>();
}

}  // namespace Veyrun
