/*
 * Builds the hero models and tables for shown battles in code. Hero makes an object tree with its
 * anchors and animator. LoadModelsAtOnce fills the slot of Tools::CreateGameObjectAsync2, so that
 * each load calls Hero and reports back before it returns. UseFlightBattle writes through
 * StaticDataPool::instance, which must be set by then.
 */
#include "support/ShownModels.h"

#include <memory>
#include <string>

#include "base/HotFix.h"
#include "battle/dev/DevBattle.h"
#include "battle/view/effects/ConfigActive.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/tools/Tools.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/BattleFixtures.h"
#include "tables/StaticDataPool.h"

namespace Veyrun::Bench {

Engine::GameObject* Hero(Engine::Transform* parent) {
  Engine::GameObject* root = Engine::GameObject::Create("Hero", parent);
  auto* config = root->AddComponent<ConfigActive>();
  Engine::Transform* centre = Engine::GameObject::Create("Center", root->transform())->transform();
  config->tsBottom = root->transform();
  config->tsBody = Engine::GameObject::Create("Body", centre)->transform();
  config->tsTop = Engine::GameObject::Create("Top", centre)->transform();
  config->outPoint = Engine::GameObject::Create("Out", centre)->transform();
  auto* driver = root->AddComponent<HeroAnimator>();
  driver->animator = root->AddComponent<Engine::Animator>();
  return root;
}

void LoadModelsAtOnce() {
  // A function-local static runs its initialiser once, so later calls leave the slot alone.
  static const bool filled = [] {
    VEYRUN_HOTFIX_SLOT_(&Tools::CreateGameObjectAsync2)
        .Fill([](const std::string& url, Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale,
                 Tools::OnGameObjectHandle onFinish, bool, bool) {
          Engine::GameObject* model = Hero(parent);
          model->transform()->SetLocalPosition(pos);
          model->transform()->SetLocalScale(scale);
          // The callback runs inside the request, before the caller's next statement.
          onFinish(model, std::make_shared<Assets::AssetHandle>(url));
        });
    return true;
  }();
  (void)filled;
}

void UseFlightBattle() {
  UseFixtureToughness();
  // The rows go to the StaticDataPool that is current at the first call.
  static const bool summons = [] {
    StaticDataPool::instance->staticZhaoHuanPool = DevBattle::FlightSummonRows();
    return true;
  }();
  (void)summons;
}

}  // namespace Veyrun::Bench
