/*
 * Fills the prefab registry with the builders of the collections screens, their row templates and
 * a backdrop scene, so that they can later be built from a path string. The eight install
 * functions do not call one another and share nothing but the scope passed in, which ties their
 * registrations to its lifetime. A path is worked out on the spot, from the panel catalogue, the
 * scene ids or a constant of the class, and is paired with a Describe function that is handed over
 * uncalled. Screens opened by id and templates reached by path therefore sit side by side in one
 * registry.
 */
#include "features/collections/CollectionsInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/collections/altars/JiTanHeroInfoPanel.h"
#include "features/collections/altars/JiTanPanel.h"
#include "features/collections/altars/MuShenPanel.h"
#include "features/collections/altars/MuShenResultPanel.h"
#include "features/collections/codex/HuoBanTuJianListPanel.h"
#include "features/collections/codex/HuoBanTuJianPanel.h"
#include "features/collections/codex/HuoBanTuJianPanelOld.h"
#include "features/collections/codex/HuoBanTuJianProgress.h"
#include "features/collections/codex/HuoBanTuJianProgressPanel.h"
#include "features/collections/codex/HuoBanTuJianSkillBar.h"
#include "features/collections/codex/TuJianGuanPanel.h"
#include "features/collections/codex/WeiJieTargetPanel.h"
#include "features/collections/exhibits/ChenLiePinCell.h"
#include "features/collections/exhibits/ChenLiePinListPanel.h"
#include "features/collections/exhibits/ChenLiePinPanel.h"
#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/exhibits/ChenLiePinStarAttPanel.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangPanel.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangShuXingPanel.h"
#include "features/collections/exhibits/ChenLiePinViewComponent.h"
#include "features/collections/exhibits/ChenLiePinYuLanPanel.h"
#include "features/collections/exhibits/DailyRewardPanel.h"
#include "features/collections/forging/DaZaoGuanFirstRewardPanel.h"
#include "features/collections/forging/DaZaoGuanPanel.h"
#include "features/collections/forging/DaZaoGuanRewardPanel.h"
#include "features/collections/forging/limited/XianShiDaZaoChangePanel.h"
#include "features/collections/forging/limited/XianShiDaZaoPanel.h"
#include "features/collections/forging/limited/XianShiDaZaoResultPanels.h"
#include "features/collections/forging/limited/XianShiDaZaoTaskPanel.h"
#include "features/collections/hymns/ZanGeJinJieConfirmPanel.h"
#include "features/collections/hymns/ZanGeMenuPanel.h"
#include "features/collections/hymns/ZanGePanel.h"
#include "features/collections/titles/ChengHaoPanel.h"
#include "features/collections/titles/ChengHaoPopups.h"
#include "features/collections/titles/ChengJiuPanel.h"
#include "features/collections/titles/ChengJiuZongLanPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "ui/common/dialogs/RulePanel.h"
#include "ui/hero/rank/HeroShuXingPanel.h"

namespace Veyrun::Collections {

// Screens go in under the catalogue's string for their id, the two row templates under their
// class's kPrefabPath. Three of the ids, the open result and both rule pages, are built by
// RulePanel instead of a class of their own.
void InstallAltars(InstallScope& scope) {
  // The macro gets this function's address and its parameter and stands ahead of the first
  // registration. A change to the signature has to be carried over to this line.
  VEYRUN_HOTFIX(&InstallAltars, scope);
  // The lookup runs during the install and not when a screen opens, so the catalogue must already
  // know these ids when this function is called.
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::JiTanPanel), JiTanPanel::Describe);
  // A row is registered without a panel id. List code names it by path, the way AltarParts::Refill
  // passes one to AddChild, so template and list have to use the same constant.
  Prefab::Register(scope, JiTanHeroBar::kPrefabPath, JiTanHeroBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::JiTanHeroInfoPanel), JiTanHeroInfoPanel::Describe);
  // RulePanel::Describe has to be told which page to build, while the registry takes a builder
  // without arguments, so the lambda supplies the id. It captures nothing and so stays valid after
  // this function has returned.
  Prefab::Register(scope, path(PANEL_ID::JiTanOpenResultPanel),
                   [] { return RulePanel::Describe(PANEL_ID::JiTanOpenResultPanel); });
  // The id stands here twice, once for the path and once for the content. Both have to name the
  // same page, or opening one id would bring up the page of another.
  Prefab::Register(scope, path(PANEL_ID::JiTanRulePanel), [] { return RulePanel::Describe(PANEL_ID::JiTanRulePanel); });
  Prefab::Register(scope, path(PANEL_ID::MuShenPanel), MuShenPanel::Describe);
  Prefab::Register(scope, MuShenItemBar::kPrefabPath, MuShenItemBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::MuShenResultPanel), MuShenResultPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::MuShenRulePanel),
                   [] { return RulePanel::Describe(PANEL_ID::MuShenRulePanel); });
}

// Five screens by id and three row templates by path. Their Describe functions are passed by name,
// without a lambda, because there is no id to fix for them.
void InstallTitles(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTitles, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ChengJiuZongLanPanel), ChengJiuZongLanPanel::Describe);
  Prefab::Register(scope, ChengJiuZongLanBar::kPrefabPath, ChengJiuZongLanBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ChengJiuPanel), ChengJiuPanel::Describe);
  Prefab::Register(scope, ChengJiuBar::kPrefabPath, ChengJiuBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ChengHaoPanel), ChengHaoPanel::Describe);
  Prefab::Register(scope, ChengHaoBar::kPrefabPath, ChengHaoBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ChengHaoRewardPanel), ChengHaoRewardPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ChengHaoLevelUpPanel), ChengHaoLevelUpPanel::Describe);
}

// Half of the eight entries are found by id and half by path. The registration decides which, not
// the class name, as the awakening task panel near the end shows.
void InstallExhibits(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallExhibits, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinListPanel), ChenLiePinListPanel::Describe);
  Prefab::Register(scope, ChenLiePinListBar::kPrefabPath, ChenLiePinListBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinTaoZhuangPanel), ChenLiePinTaoZhuangPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinPanel), ChenLiePinPanel::Describe);
  Prefab::Register(scope, ChenLiePinBar::kPrefabPath, ChenLiePinBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel), ChenLiePinTaoZhuangJiHuoPanel::Describe);
  // Called a panel, yet registered under its class's own path. No catalogue string is looked up
  // for it here, so code that wants this template goes by kPrefabPath, just as for the row after
  // it.
  Prefab::Register(scope, ChenLiePinJueXingTaskPanel::kPrefabPath, ChenLiePinJueXingTaskPanel::Describe);
  Prefab::Register(scope, ChenLiePinJueXingTaskBar::kPrefabPath, ChenLiePinJueXingTaskBar::Describe);
}

// Mixes four ways of registering: by catalogue id, by class path, through a lambda that fixes an
// argument, and through a helper that takes the scope and adds its own entries.
void InstallCodex(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallCodex, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::HuoBanTuJianListPanel), HuoBanTuJianListPanel::Describe);
  Prefab::Register(scope, HuoBanTuJianListBar::kPrefabPath, HuoBanTuJianListBar::Describe);
  Prefab::Register(scope, HuoBanTuJianAttBar::kPrefabPath, HuoBanTuJianAttBar::Describe);
  // One class serves two ids. This registration and the next pass their own id to Describe, so the
  // page is built for the id it was asked for. A change to HuoBanTuJianPanel has to be checked on
  // both pages.
  Prefab::Register(scope, path(PANEL_ID::HuoBanTuJianPanel),
                   [] { return HuoBanTuJianPanel::Describe(PANEL_ID::HuoBanTuJianPanel); });
  Prefab::Register(scope, path(PANEL_ID::HuoBanTuJianSimplePanel),
                   [] { return HuoBanTuJianPanel::Describe(PANEL_ID::HuoBanTuJianSimplePanel); });
  Prefab::Register(scope, path(PANEL_ID::HuoBanTuJianProgressPanel), HuoBanTuJianProgressPanel::Describe);
  // The lambda makes the call without arguments. A function passed by name loses its default
  // arguments, and an overloaded name does not say which one is meant, so the wrapper fits where
  // the bare name might not.
  Prefab::Register(scope, HuoBanTuJianSkillBar::kPrefabPath, [] { return HuoBanTuJianSkillBar::Describe(); });
  // The row templates come from the class that knows them. Handing on the same scope lets them end
  // together with the progress panel registered above.
  HuoBanTuJianProgress::RegisterRows(scope);
  // The hero page's full attribute list is the hero screens' attribute sheet.
  Prefab::Register(scope, path(PANEL_ID::HeroTuJianShuXingPanel),
                   [] { return HeroShuXingPanel::Describe(PANEL_ID::HeroTuJianShuXingPanel); });
  // Also a RulePanel page: the id passed here is what tells Describe which one to build.
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinTuJianPanel),
                   [] { return RulePanel::Describe(PANEL_ID::ChenLiePinTuJianPanel); });
  // The four-tab page has no id: nothing opens it, its prefab is there for whoever will.
  Prefab::Register(scope, HuoBanTuJianPanelOld::kPrefabPath, HuoBanTuJianPanelOld::Describe);
}

// Registers the tier and set attribute screens with their pieces, the preview, the daily reward
// and the view component. One bar class appears here under three paths.
void InstallExhibitSets(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallExhibitSets, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinStarAttPanel), ChenLiePinStarAttPanel::Describe);
  // One template per tier state; the looks differ only in their backdrop.
  Prefab::Register(scope, ChenLiePinStarAttBar::kNowPath,
                   [] { return ChenLiePinStarAttBar::Describe("ChenLiePinStarNowAttBar", "CHENLIEPIN_tier_now"); });
  // Only the two strings change between the three calls, so the layout is edited once, in
  // ChenLiePinStarAttBar::Describe. Code that shows a tier selects its state by choosing one of
  // the three paths.
  Prefab::Register(scope, ChenLiePinStarAttBar::kActivePath, [] {
    return ChenLiePinStarAttBar::Describe("ChenLiePinStarActiveAttBar", "CHENLIEPIN_tier_active");
  });
  Prefab::Register(scope, ChenLiePinStarAttBar::kInactivePath, [] {
    return ChenLiePinStarAttBar::Describe("ChenLiePinStarInactiveAttBar", "CHENLIEPIN_tier_inactive");
  });
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinTaoZhuangShuXingPanel), ChenLiePinTaoZhuangShuXingPanel::Describe);
  Prefab::Register(scope, ChenLiePinTaoZhuangPart::kPrefabPath, ChenLiePinTaoZhuangPart::Describe);
  Prefab::Register(scope, ChenLiePinTaoZhuangShuXingMenuBar::kPrefabPath, ChenLiePinTaoZhuangShuXingMenuBar::Describe);
  Prefab::Register(scope, ChenLiePinTaoZhuangShuXingBar::kPrefabPath, ChenLiePinTaoZhuangShuXingBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinYuLanPanel), ChenLiePinYuLanPanel::Describe);
  Prefab::Register(scope, ChenLiePinYuLanShuXingBar::kPrefabPath, ChenLiePinYuLanShuXingBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::DailyRewardPanel), DailyRewardPanel::Describe);
  // Wrapped like the codex skill bar, so that the registry gets a call without arguments.
  Prefab::Register(scope, ChenLiePinViewComponent::kPrefabPath, [] { return ChenLiePinViewComponent::Describe(); });
}

// Six entries go by id and four by path. The last two carry Panel in their names but are
// registered under class paths, so no catalogue string is looked up for them.
void InstallLimitedForging(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallLimitedForging, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::XianShiDaZaoPanel), XianShiDaZaoPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XianShiDaZaoChangePanel), XianShiDaZaoChangePanel::Describe);
  Prefab::Register(scope, XianShiDaZaoChangeBar::kPrefabPath, XianShiDaZaoChangeBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::XianShiDaZaoTaskPanel), XianShiDaZaoTaskPanel::Describe);
  Prefab::Register(scope, XianShiDaZaoTaskBar::kPrefabPath, XianShiDaZaoTaskBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::XianShiDaZaoCLPShowSXPanel), XianShiDaZaoCLPShowSXPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::XianShiDaZaoResultPanel), XianShiDaZaoResultPanel::Describe);
  // The same class as the result screen above with a second builder. Both set up the same script,
  // so a change to its fields has to be checked against Describe and DescribeTaskReward alike.
  Prefab::Register(scope, path(PANEL_ID::XianShiDaZaoTaskRewardPanel), XianShiDaZaoResultPanel::DescribeTaskReward);
  Prefab::Register(scope, XianShiDaZaoCLPZJPanel::kPrefabPath, XianShiDaZaoCLPZJPanel::Describe);
  Prefab::Register(scope, XianShiDaZaoFailPanel::kPrefabPath, XianShiDaZaoFailPanel::Describe);
}

// Besides the hymn screens this registers the codex hall and the rank targets, whose headers lie
// in the codex folder. Anyone who drops or splits this install has to find another place for them.
void InstallHymns(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallHymns, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ZanGeMenuPanel), ZanGeMenuPanel::Describe);
  Prefab::Register(scope, ZanGeMenuBar::kPrefabPath, ZanGeMenuBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZanGePanel), ZanGePanel::Describe);
  Prefab::Register(scope, ZanGeSkillBar::kPrefabPath, ZanGeSkillBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZanGeJinJieConfirmPanel), ZanGeJinJieConfirmPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZanGeSkillJinJieConfirmPanel), ZanGeSkillJinJieConfirmPanel::Describe);
  Prefab::Register(scope, ZanGeJinJieConfirmBar::kPrefabPath, ZanGeJinJieConfirmBar::Describe);
  Prefab::Register(scope, TuJianGuanPanel::kPrefabPath, TuJianGuanPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::WeiJieTargetPanel), WeiJieTargetPanel::Describe);
  Prefab::Register(scope, WeiJieTargetBar::kPrefabPath, WeiJieTargetBar::Describe);
  // This is a scene and not a panel: its string comes from SceneIds, so the path helper, which
  // asks the panel catalogue, cannot supply it. It belongs with the two rank target entries before
  // it.
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::WeiJieTargetScene), WeiJieTargetScene::Describe);
}

void InstallForgingHall(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallForgingHall, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  // Both halls are the same class, and the id given to Describe lets it tell them apart. Path and
  // id therefore have to be changed together, here and in the next registration.
  Prefab::Register(scope, path(PANEL_ID::DaZaoGuanPanel),
                   [] { return DaZaoGuanPanel::Describe(PANEL_ID::DaZaoGuanPanel); });
  Prefab::Register(scope, path(PANEL_ID::DaZaoGuanPanel2),
                   [] { return DaZaoGuanPanel::Describe(PANEL_ID::DaZaoGuanPanel2); });
  Prefab::Register(scope, path(PANEL_ID::DaZaoGuanRewardPanel), DaZaoGuanRewardPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::DaZaoGuanTenRewardPanel), DaZaoGuanTenRewardPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::DaZaoInfoPanel), [] { return RulePanel::Describe(PANEL_ID::DaZaoInfoPanel); });
  // This class does its own installing, since it sets up more than a prefab. It is given the scope
  // so that its part can be undone along with the entries above.
  DaZaoGuanFirstRewardPanel::Install(scope);
}

}  // namespace Veyrun::Collections
