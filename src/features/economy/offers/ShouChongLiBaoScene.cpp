/*
 * Puts a hero, given as a table row or as a HeroVo, on the stage through the inherited show-up
 * code, and records whether the latest drag has ended.
 */
#include "features/economy/offers/ShouChongLiBaoScene.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "models/hero/HeroVo.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using S = ShouChongLiBaoScene;

}  // namespace

Prefab::Node ShouChongLiBaoScene::Describe() {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::Describe);
  using namespace Prefab;
  return DescribeScene(Node(kSceneName).Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; })));
}

void ShouChongLiBaoScene::Create(const StaticHeroVo& hero) {
  // Create is overloaded, so the cast picks one overload and each registers under its own name.
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(const StaticHeroVo&)>(&S::Create), "ShouChongLiBaoScene.Create", this, hero);
  // Clears the HeroVo of an earlier call, as a bare row has none.
  heroVo = nullptr;
  ShowRow(hero);
}

void ShouChongLiBaoScene::Create(HeroVo* hero) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(HeroVo*)>(&S::Create), "ShouChongLiBaoScene.CreateHero", this, hero);
  heroVo = hero;
  // A null hero passes on a null row and an empty label.
  ShowHeld(hero ? hero->HoldStaticHeroVo() : nullptr, hero ? "hero " + std::to_string(hero->index) : "");
}

void ShouChongLiBaoScene::OnDragStart(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::OnDragStart, this, at);
  ifDragEnd = false;
}

void ShouChongLiBaoScene::OnDragEnd(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::OnDragEnd, this, at);
  ifDragEnd = true;
}

}  // namespace Veyrun
