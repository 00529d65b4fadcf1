#include "core/packets/CompetitivePackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

VEYRUN_PACKET(XueZhanBiWuPacket, BasePacket, Opcodes::REQUEST_XUEZHAN_BIWU,
              KEY("operate", operate), KEY("index", index), KEY("rank", rank), KEY("rmb", rmb),
              KEY("roleId", roleId))

VEYRUN_PACKET(XueZhanEmailPacket, BasePacket, Opcodes::REQUEST_XUEZHAN_EMAIL,
              KEY("operate", operate), KEY("id", id))

VEYRUN_PACKET(WeiMianZhanBiWuPacket, BasePacket, Opcodes::REQUEST_WEIMIANZHAN_BIWU,
              KEY("operate", operate), KEY("rank", rank), KEY("rmb", rmb), KEY("roleId", roleId),
              KEY("index", index), KEY("ya64", ya64))

VEYRUN_PACKET_INHERITED(WeiMianZhanDataPacket, Opcodes::REQUEST_WEIMIANZHAN_GETDATA)

VEYRUN_PACKET_INHERITED(WeiMianZhanEmailPacket, Opcodes::REQUEST_WEIMIANZHAN_EMAIL)

Packets::Family Packets::CompetitiveFamily() {
  return {&XueZhanBiWuPacket::Describe(), &XueZhanEmailPacket::Describe(), &WeiMianZhanBiWuPacket::Describe(),
          &WeiMianZhanDataPacket::Describe(), &WeiMianZhanEmailPacket::Describe()};
}

}  // namespace Veyrun
