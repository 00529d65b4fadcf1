#include "core/packets/CollectionPackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

Packets::Family Packets::CollectionFamily() { return {}; }

}  // namespace Veyrun
