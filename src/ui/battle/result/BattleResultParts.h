#pragma once
// Parts the defeat panel, the MVP component and the MVP setting cells share: the hero portrait
// cell as these screens lay it out, and opening a screen that is set up once it has arrived.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class BattleModel;

namespace BattleResultParts {

// The portrait's children, bound to HeroIcon's fields.
std::vector<Prefab::Node> HeroIconChildren(float size);

// A hero portrait bound to the owner's `field`.
template <class Owner>
Prefab::Node HeroIconNode(const std::string& name, Engine::Ref<HeroIcon> Owner::*field, float size = 110) {
  return std::move(Prefab::Node(name)
                       .Add(Prefab::Widget().Size(static_cast<int>(size), static_cast<int>(size)), &HeroIcon::widget)
                       .Add(Prefab::Script<HeroIcon>(), field)
                       .Children(HeroIconChildren(size)));
}

// Opens the screen through the current panel manager; `setUp` gets it once it is there.
void Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp = nullptr);

// The log buttons: the statistics of the battle type (the test battle's own for type 20),
// created with the battle model.
void OpenBattleLog(int32_t battleType, std::shared_ptr<BattleModel> battleModel);

}  // namespace BattleResultParts

}  // namespace Veyrun
