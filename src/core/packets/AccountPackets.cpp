#include "core/packets/AccountPackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

VEYRUN_PACKET(EmailPacket, BasePacket, Opcodes::REQUEST_EMAIL,
              KEY("operate", operate), KEY("id", id), KEY("targetName", targetName), KEY("title", title),
              KEY("content", content))

VEYRUN_PACKET(FriendPacket, BasePacket, Opcodes::REQUEST_FRIEND_DATA,
              KEY("operate", operate), KEY("roleId", roleId))

Packets::Family Packets::AccountFamily() { return {&EmailPacket::Describe(), &FriendPacket::Describe()}; }

}  // namespace Veyrun
