#pragma once

#include "platform/engine/objects/Component.h"

namespace Veyrun {

// The weekly arena's assist slots.
class BuZhenXueZhanZhuZhanComponent : public Engine::Behaviour {};

}  // namespace Veyrun
