#pragma once
// Requests of the forging hall, exhibits, titles, achievements, codex and hymns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

}  // namespace Veyrun
