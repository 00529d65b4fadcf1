#include "core/packets/AdventurePackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

VEYRUN_PACKET(ShuangMianBossPacket, BasePacket, Opcodes::REQUEST_BOSSHUODONG2,
              KEY("operate", operate), KEY("id", id), KEY("bzId", bzId))

VEYRUN_PACKET(ShouLingZhanPacket, BasePacket, Opcodes::REQUEST_BOSSRAID,
              KEY("operate", operate), KEY("num", num), KEY("index", index), KEY("indexList", indexList),
              KEY("bzId", bzId))

Packets::Family Packets::AdventureFamily() {
  return {&ShuangMianBossPacket::Describe(), &ShouLingZhanPacket::Describe()};
}

}  // namespace Veyrun
