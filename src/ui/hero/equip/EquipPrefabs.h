#pragma once
// The cost list of the equipment screens' layouts.

#include <string>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun::EquipPrefabs {

// A cost list named `name` at (x, y), bound to `field` of its owner.
template <class S>
Prefab::Node NeedResource(const std::string& name, float x, float y, Engine::Ref<CommonNeedResource> S::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
                       .Add(CommonNeedResource::WithStandardCells(), field));
}

}  // namespace Veyrun::EquipPrefabs
