/*
 * Registers the battle screens' prefab descriptions, each under the path its panel is looked up
 * by, and makes the sprite atlas they draw on known first. Install is the single entry point: it
 * registers some panels directly and hands the formation scene, result and skill list screens to
 * their own installers. The same InstallScope goes through every step, so the caller's scope is
 * what ties these registrations together.
 */
#include "ui/battle/BattleScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/lua/XluaCallCsTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Atlases.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/BattleSuspendPanel.h"
#include "ui/battle/guide/EnemyPosTipPanel.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/battle/dev/BenchScreens.h"
#include "ui/battle/formation/BuZhenHeroList.h"
#include "ui/battle/formation/BuZhenModeCells.h"
#include "ui/battle/formation/BuZhenNameEditPanel.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/formation/BuZhenSkillList.h"
#include "ui/battle/formation/BuZhenSaveList.h"
#include "ui/battle/formation/BuZhenTeamChangePanel.h"
#include "ui/battle/formation/ShenYuanBuZhenHPComponent.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/battle/result/ResultScreens.h"

namespace Veyrun {

void BattleScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&BattleScreens::Install, scope);
  // Declared before any description that cuts sprites from it.
  const bool known = Ui::Atlases::Known(BattlePanel::kAtlas);
  // An atlas that is already known is left alone, and no cleanup is queued for it. Only the
  // install that declared the name forgets it, so ending this scope can't remove an atlas another
  // owner declared.
  if (!known) {
    Ui::Atlases::Declare(BattlePanel::kAtlas);
    // The lambda captures nothing and reads only a static constant, so it can still run after
    // Install has returned.
    scope.OnEnd([] { Ui::Atlases::Forget(BattlePanel::kAtlas); });
  }
  Prefab::Register(scope, BattlePanel::kPrefabPath, BattlePanel::Describe);
  Prefab::Register(scope, BattleSuspendPanel::kPrefabPath, BattleSuspendPanel::Describe);
  Prefab::Register(scope, HeroSingleSkillInfoPanel::kPrefabPath, HeroSingleSkillInfoPanel::Describe);
  Prefab::Register(scope, BattleGuidePanel::kPrefabPath, BattleGuidePanel::Describe);
  Prefab::Register(scope, EnemyPosTipPanel::kPrefabPath, EnemyPosTipPanel::Describe);
  AddScriptClasses(scope, &EnemyPosTipPanel::RegisterScripts);
  BuZhenScene::Install(scope);
  BattleResultScene::Install(scope);
  ResultScreens::InstallWin(scope);
  ResultScreens::InstallFail(scope);
  ResultScreens::InstallSimple(scope);
  ResultScreens::InstallStatistics(scope);
#if VEYRUN_DEV_TOOLS
  // Compiled in only when VEYRUN_DEV_TOOLS is nonzero; code outside such a guard must not count on
  // these screens being registered.
  BenchScreens::InstallBench(scope);
  BenchScreens::InstallHero(scope);
  BenchScreens::InstallList(scope);
  BenchScreens::InstallGM(scope);
  BenchScreens::InstallRuns(scope);
  BenchScreens::InstallResults(scope);
#endif
  Prefab::Register(scope, BuZhenSaveListBar::kPrefabPath, BuZhenSaveListBar::Describe);
  Prefab::Register(scope, BuZhenPanel::kPrefabPath, BuZhenPanel::Describe);
  BuZhenSkillList::Install(scope);
  Prefab::Register(scope, ShenYuanBuZhenHPCell::kPrefabPath, ShenYuanBuZhenHPCell::Describe);
  Prefab::Register(scope, BuZhenHeroListBar::kPrefabPath, BuZhenHeroListBar::Describe);
  BuZhenModeRows::Install(scope);
  // The path comes from the panel catalogue by id here, not from a kPrefabPath constant, so a
  // change to the catalogue entry moves this registration with it.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::BuZhenNameEditPanel), BuZhenNameEditPanel::Describe);
  Prefab::Register(scope, BuZhenTeamChangePanel::kPrefabPath, BuZhenTeamChangePanel::Describe);
}

}  // namespace Veyrun
