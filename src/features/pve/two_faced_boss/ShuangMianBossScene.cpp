/*
 * Feeds the inherited hero show-up from either a table row or a hero object. Both Create overloads
 * settle heroVo before they call into the base, and the drag handlers only keep ifDragEnd in step
 * with the touch.
 */
#include "features/pve/two_faced_boss/ShuangMianBossScene.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "models/hero/HeroVo.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using S = ShuangMianBossScene;

}  // namespace

Prefab::Node ShuangMianBossScene::Describe() {
  VEYRUN_HOTFIX(&ShuangMianBossScene::Describe);
  using namespace Prefab;
  return DescribeScene(Node(kSceneName).Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; })));
}

void ShuangMianBossScene::Create(const StaticHeroVo& row) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(const StaticHeroVo&)>(&S::Create), "ShuangMianBossScene.Create", this, row);
  // Drops a hero left from an earlier call, so heroVo never stays set beside a template that came
  // from a plain row.
  heroVo.reset();
  ShowRow(row);
}

void ShuangMianBossScene::Create(std::shared_ptr<const HeroVo> hero) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(std::shared_ptr<const HeroVo>)>(&S::Create), "ShuangMianBossScene.CreateHero",
                   this, hero);
  heroVo = std::move(hero);
  // The parameter is empty after the move, so the null test has to read the member.
  ShowHeld(heroVo ? heroVo->HoldStaticHeroVo() : nullptr, "a hero");
}

void ShuangMianBossScene::OnDragStart(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&ShuangMianBossScene::OnDragStart, this, at);
  ifDragEnd = false;
}

void ShuangMianBossScene::OnDragEnd(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&ShuangMianBossScene::OnDragEnd, this, at);
  ifDragEnd = true;
}

}  // namespace Veyrun
