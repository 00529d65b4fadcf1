#pragma once
// Gives the renderer on its object a sorting order whenever the object is enabled: an effect's
// `ChangeRenderQ` turns that order into the renderer's place inside the effect's queue block.

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class ChangeSortingOrder final : public Engine::Behaviour {
 public:
  int sortingOrder = 0;

  void OnEnable() override;
};

}  // namespace Veyrun
