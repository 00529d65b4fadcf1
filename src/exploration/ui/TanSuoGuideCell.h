#pragma once
// A guide marker over a cell of the exploration world: a text that follows an anchor. Its look
// comes with the guide markers; until then it keeps what it shows and where.

#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class TanSuoGuideCell : public Engine::Behaviour {
 public:
  std::string text;
  Engine::Ref<Engine::Transform> target;
};

}  // namespace Veyrun
