/*
 * Ties the prefab paths of the hero screens to the Describe functions that build them, all under
 * one InstallScope. Panels take their path from PanelCatalogue by PANEL_ID, list rows from their
 * own kPrefabPath, and the pages of HeroPanel from its kPagePaths. Larger groups such as equipment
 * or guardians have an Install of their own and receive the same scope, so their registrations
 * share its lifetime. The file also instantiates the Seam template for IHeroScreenFacts.
 */
#include "ui/hero/HeroScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/SeamStandIn.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/HeroListPanel.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/HeroScene.h"
#include "ui/hero/IHeroScreenFacts.h"
#include "ui/hero/artifact/ArtifactScreens.h"
#include "ui/hero/deify/HeroShenHuaScreens.h"
#include "ui/hero/equip/EquipScreens.h"
#include "ui/hero/gem/HeroBaoShiComponent.h"
#include "ui/hero/gem/HeroBaoShiHeChengPanel.h"
#include "ui/hero/gem/HeroBaoShiInfoPanel.h"
#include "ui/hero/guardian/GuardianScreens.h"
#include "ui/hero/info/HeroInfoScreens.h"
#include "ui/hero/maincharacter/MainCharactorScreens.h"
#include "ui/hero/mainskill/MainSkillScreens.h"
#include "ui/hero/mainskill/MainSkillUpScreens.h"
#include "ui/hero/rank/HeroJinJieConfirmPanel.h"
#include "ui/hero/rank/HeroJinJieResultPanel.h"
#include "ui/hero/rank/HeroJinJieResultShuXingBar.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"
#include "ui/hero/rank/HeroShuXingComponent.h"
#include "ui/hero/rank/HeroShuXingPanel.h"
#include "ui/hero/rank/HeroShuXingUpPanel.h"
#include "ui/hero/rank/HeroZhanLiUpPanel.h"
#include "ui/hero/reset/HeroResetPanel.h"
#include "ui/hero/skills/HeroSkillScreens.h"
#include "ui/hero/star/HeroShengXingConfirmPanel.h"
#include "ui/hero/star/HeroShengXingResultPanel.h"
#include "ui/hero/star/HeroXingJieComponent.h"
#include "ui/hero/unlock/HeroSystemOpenPanel.h"

namespace Veyrun {

// Describe functions are passed, not called: registering hands over the builder for a path and
// creates no screen. A panel added to one of these features needs its own entry, here or in the
// group's Install.
void HeroScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&HeroScreens::Install, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroListPanel), HeroListPanel::Describe);
  // The row is a prefab apart from its panel, with a path of its own, so registering HeroListPanel
  // alone would not cover it.
  Prefab::Register(scope, HeroListBar::kPrefabPath, HeroListBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroPanel), HeroPanel::Describe);
  // The index is the page's place in kPagePaths and has to fit the component: 0 is the attribute
  // page here, 2 the HeroXingJieComponent page further down. Reordering that array means changing
  // these entries as well.
  Prefab::Register(scope, HeroPanel::kPagePaths[0], HeroShuXingComponent::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroJinJieConfirmPanel),
                   HeroJinJieConfirmPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroJinJieResultPanel),
                   HeroJinJieResultPanel::Describe);
  Prefab::Register(scope, HeroShengXingConfirmShuXingBar::kPrefabPath, HeroShengXingConfirmShuXingBar::Describe);
  Prefab::Register(scope, HeroJinJieResultShuXingBar::kPrefabPath, HeroJinJieResultShuXingBar::Describe);
  // This Describe takes a panel id, so a lambda without parameters wraps it. The id appears twice,
  // once for the path and once for the description, and both must name the same panel.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShuXingPanel),
                   [] { return HeroShuXingPanel::Describe(PANEL_ID::HeroShuXingPanel); });
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShuXingDescPanel),
                   HeroShuXingDescPanel::Describe);
  // The show scene registers itself, because its path comes from SceneIds and not from
  // PanelCatalogue.
  HeroScene::Install(scope);
  // The two-attribute row of the pages' and panels' lists.
  Prefab::Register(scope, CommonShuXingBar::kPrefabPath, CommonShuXingBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShuXingUpPanel), HeroShuXingUpPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroZhanLiUpPanel), HeroZhanLiUpPanel::Describe);
  // The group registers its own prefabs; passing on the same scope ends them together with the
  // entries made directly here.
  HeroShenHuaScreens::Install(scope);
  Prefab::Register(scope, HeroPanel::kPagePaths[2], HeroXingJieComponent::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShengXingConfirmPanel),
                   HeroShengXingConfirmPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShengXingResultPanel),
                   HeroShengXingResultPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroSystemOpenPanel), HeroSystemOpenPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroResetPanel), HeroResetPanel::Describe);
  // The reset's success notice opens its result as the reward window under the reset's id.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroResetResultPanel),
                   GetRewardPanel::DescribeHeroReset);
  EquipScreens::Install(scope);
  // Gems: page 6, its grid row, synthesis with its row, the card, the simple card and reforging.
  Prefab::Register(scope, HeroPanel::kPagePaths[HeroPanel::kBaoShiPage], HeroBaoShiComponent::Describe);
  Prefab::Register(scope, HeroBaoShiItemBar::kPrefabPath, HeroBaoShiItemBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroBaoShiHeChengPanel),
                   HeroBaoShiHeChengPanel::Describe);
  Prefab::Register(scope, HeroBaoShiHeChengBar::kPrefabPath, HeroBaoShiHeChengBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroBaoShiInfoPanel), HeroBaoShiInfoPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroBaoShiSimpleInfoPanel),
                   HeroBaoShiSimpleInfoPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroBaoShiXiLianPanel),
                   HeroBaoShiXiLianPanel::Describe);
  GuardianScreens::Install(scope);
  ArtifactScreens::Install(scope);
  MainSkillScreens::Install(scope);
  MainSkillUpScreens::Install(scope);
  MainCharactorScreens::Install(scope);
  HeroSkillScreens::Install(scope);
  HeroInfoScreens::Install(scope);
}

// Explicit instantiation: the compiler generates the members of this Seam here, so other source
// files can link against them. It needs both type arguments fully declared by the includes above,
// and the program may contain this definition just once.
template class Seam<IHeroScreenFacts, StandIns::HeroScreenFacts>;

}  // namespace Veyrun
