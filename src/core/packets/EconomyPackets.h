#pragma once
// Requests of the shops, recharge, recruitment and events.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

}  // namespace Veyrun
