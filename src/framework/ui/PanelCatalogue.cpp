/*
 * Turns a panel id into the path of its asset by looking it up in the sorted table from
 * PanelIds::All. Two ids are answered before the lookup because their result depends on the
 * running game: the settings screen on platform and review state, the arena screen on its opening
 * hours. An empty string means there is nothing to open, and it can come from a closed arena, an
 * unknown id or a row without a folder.
 */
#include "framework/ui/PanelCatalogue.h"

#include <algorithm>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IUIManager.h"
#include "framework/ui/IPanelGates.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// The review build on iOS and the channel build on Android carry their own settings screen.
std::string SettingPanelString() {
  // GameMain may not exist yet, so each test checks the pointer first, and the ordinary settings
  // screen is the answer without it.
  const GameMain* main = GameMain::instance.Get();
  // Needs both the review flag and the iOS platform id; the flag alone changes nothing on other
  // platforms.
  if (main && main->inReview && main->platId == PlatDefine::Plat_IOS_NONE) {
    return "UI/SettingPanel/SettingPanelIOSInReview";
  }
  if (main && main->platId == PlatDefine::Plat_Android) return "UI/SettingPanel/SettingPanelQuDao";
  return "UI/SettingPanel/SettingPanel";
}

// Asking for the path has a side effect: each call while the arena is closed shows the tip again,
// so do not call it just to test whether a path exists.
std::string PvpPanelString() {
  // The gate alone decides the hours. The tip below tells the player that 0:00 to 5:00 is
  // settlement time, so its text must be changed along with the gate's rule.
  if (PanelGatesSeam::Get().PvpCheckTime()) return "UI/PVPPanel/PVPPanel";
  UIManagerSeam::Get().CreateTipsPanel("0点至5点为结算时间，请在重新开启后进入。");
  return "";
}

}  // namespace

// A row's path is its folder followed by its asset name, or by its member name when the asset is
// empty. Id 3 gives "UI/HeroPanel/HeroPanel", and id 358 gives "UI/WuJinPanel/WuJinPanel2".
std::string PanelCatalogue::GetPanelString(int32_t panelId) {
  VEYRUN_HOTFIX(&PanelCatalogue::GetPanelString, panelId);
  // These two ids return before the table is read, so editing their folder or asset in the list
  // does not change the path given here.
  if (panelId == PANEL_ID::SettingPanel) return SettingPanelString();
  if (panelId == PANEL_ID::PVPPanel) return PvpPanelString();
  const auto all = PanelIds::All();
  // Bisecting needs rows in rising code order, which a static_assert in PanelId.cpp enforces.
  const auto it = std::ranges::lower_bound(all, panelId, {}, &PanelEntry::code);
  // The search stops at the first code not below the id, so a match must still be checked: id 7
  // has no row and lands on 8. The end test comes first because the end cannot be dereferenced.
  if (it == all.end() || it->code != panelId) {
    Engine::Debug::LogError("PANEL_ID has no member " + std::to_string(panelId) + "; no screen to open");
    return "";
  }
  // A known id without a folder is a normal case, such as a layer marker, so it returns quietly
  // without the error line above.
  if (it->folder.empty()) return "";
  std::string path(it->folder);
  path += it->asset.empty() ? it->name : it->asset;
  return path;
}

}  // namespace Veyrun
