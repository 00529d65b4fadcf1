#pragma once
// Requests of the formations.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

}  // namespace Veyrun
