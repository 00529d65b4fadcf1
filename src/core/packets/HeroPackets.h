#pragma once
// Requests of the heroes, their equipment and the main character.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

}  // namespace Veyrun
