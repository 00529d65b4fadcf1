#pragma once
// Sets the render queue of the effect renderers below its object, so an effect sorts against
// the interface widgets it is shown among: every frame, or once with `runOnlyOnce`.

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class ChangeRenderQ : public Engine::Behaviour {
 public:
  int renderQueue = 3000;
  bool runOnlyOnce = false;

  void Update() override;
  // The queue onto every renderer's shared material below the object, inactive ones too.
  void Apply();

 private:
  bool applied_ = false;
};

}  // namespace Veyrun
