/*
 * Builds the scene node and passes both Create overloads to the shared base: a table row goes to
 * ShowRow, an owned hero's row to ShowHeld.
 */
#include "features/recruit/XianDingZhaoMuScene.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "models/hero/HeroVo.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using S = XianDingZhaoMuScene;

}  // namespace

Prefab::Node XianDingZhaoMuScene::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuScene::Describe);
  using namespace Prefab;
  return DescribeScene(Node(kSceneName).Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; })));
}

void XianDingZhaoMuScene::Create(const StaticHeroVo& row) {
  // The cast picks one overload, and the separate name strings keep the two hooks apart.
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(const StaticHeroVo&)>(&S::Create), "XianDingZhaoMuScene.Create", this, row);
  ShowRow(row);
}

void XianDingZhaoMuScene::Create(const HeroVo& hero) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(const HeroVo&)>(&S::Create), "XianDingZhaoMuScene.CreateHero", this, hero);
  // The second argument names the hero by index, such as "hero 7".
  ShowHeld(hero.HoldStaticHeroVo(), "hero " + std::to_string(hero.index));
}

}  // namespace Veyrun
