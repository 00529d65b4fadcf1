/*
 * Registers four prefab descriptions, two under their catalogue panel names and two under their
 * own paths, and installs the object that fills a biography opened by a jump. That object finds
 * the screen inside the opened panel, turns the hero id into a table row and hands the row to the
 * screen.
 */
#include "ui/hero/info/HeroInfoScreens.h"

#include <string>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/info/HeroQingYiPanel.h"
#include "ui/hero/info/HeroZhuanJiPanel.h"
#include "ui/hero/info/PartnerIntroductionPanel.h"

namespace Veyrun {

void HeroZhuanJiJump::Create(Engine::GameObject* panel, int32_t heroId) {
  VEYRUN_HOTFIX(&HeroZhuanJiJump::Create, this, panel, heroId);
  // A null panel ends in the same error as a panel without the biography component.
  HeroZhuanJiPanel* screen = panel ? panel->GetComponentInChildren<HeroZhuanJiPanel>(true) : nullptr;
  if (!screen) {
    Engine::Debug::LogError("HeroZhuanJiJump: hero " + std::to_string(heroId) + ": the screen opened is no biography");
    return;
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  // Tables that are not loaded count as a missing row, so the screen is never given null.
  const StaticHeroVo* row =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(heroId) : nullptr;
  if (!row) {
    Engine::Debug::LogError("HeroZhuanJiJump: hero " + std::to_string(heroId) + " has no hero row; the biography stays empty");
    return;
  }
  screen->Create(row);
}

void HeroInfoScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&HeroInfoScreens::Install, scope);
  // Static because the scope receives its address, which must stay valid after Install returns.
  static HeroZhuanJiJump jump;
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroZhuanJiPanel), HeroZhuanJiPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroQingYiPanel), HeroQingYiPanel::Describe);
  Prefab::Register(scope, PartnerIntroductionPanel::kPrefabPath, PartnerIntroductionPanel::Describe);
  Prefab::Register(scope, PartnerRecommendationCell::kPrefabPath, PartnerRecommendationCell::Describe);
  scope.Set<HeroBiographySetUpSeam>(&jump);
}

}  // namespace Veyrun
