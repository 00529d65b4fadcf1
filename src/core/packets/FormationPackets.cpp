/*
 * Gives the formation requests their codes and JSON keys: a macro line supplies each class's
 * constructor and Describe, and VEYRUN_PACKET also its GetData. The VEYRUN_PACKET_INHERITED
 * classes send their parent's keys instead; their constructor body runs after the parent's, so it
 * overwrites pktId with their own code.
 */
#include "core/packets/FormationPackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

// The quoted name goes on the wire, the second argument is the field it is read from. An unset
// bzName is written as null, not left out.
VEYRUN_PACKET(BuZhenPacket, BasePacket, Opcodes::REQUEST_BUZHEN, KEY("operate", operate), KEY("pos", pos),
              KEY("sysId", sysId), KEY("heroIndex", heroIndex), KEY("skills", skills), KEY("bzName", bzName))

// Shares its code with the hero bond extraction.
VEYRUN_PACKET(BuZhenYiJianPacket, BasePacket, Opcodes::REQUEST_MULTI_BUZHEN, KEY("heros", heros), KEY("skills", skills),
              KEY("sysId", sysId), KEY("bzName", bzName))

VEYRUN_PACKET_INHERITED(XueZhanBuZhenPacket, Opcodes::REQUEST_XUEZHAN_BUZHEN)

VEYRUN_PACKET_INHERITED(XueZhanBuZhenYiJianPacket, Opcodes::REQUEST_XUEZHAN_MULTIBUZHEN)

VEYRUN_PACKET(WeiMianZhanBaoMingPacket, BasePacket, Opcodes::REQUEST_WEIMIANZHAN_BAOMING, KEY("bzId1", bzId1),
              KEY("bzId2", bzId2), KEY("bzId3", bzId3))

VEYRUN_PACKET_INHERITED(WeiMianZhanBuZhenPacket, Opcodes::REQUEST_WEIMIANZHAN_BUZHEN)

VEYRUN_PACKET(ZhenYingBuZhenPacket, BasePacket, Opcodes::REQUEST_ZHENYINGZHAN_BUZHEN, KEY("duiwu1", duiwu1),
              KEY("duiwu2", duiwu2), KEY("duiwu3", duiwu3))

VEYRUN_PACKET(YuanZhengBuZhenPacket, BasePacket, Opcodes::REQUEST_YUANZHENG_BUZHEN, KEY("heroIndexs", heroIndexs),
              KEY("zhenrong", zhenrong), KEY("operate", operate))

Packets::Family Packets::FormationFamily() {
  // The entries are addresses of function-local statics, so they stay valid after the return. A
  // macro line alone does not add a class here.
  return {&BuZhenPacket::Describe(),
          &BuZhenYiJianPacket::Describe(),
          &XueZhanBuZhenPacket::Describe(),
          &XueZhanBuZhenYiJianPacket::Describe(),
          &WeiMianZhanBaoMingPacket::Describe(),
          &WeiMianZhanBuZhenPacket::Describe(),
          &ZhenYingBuZhenPacket::Describe(),
          &YuanZhengBuZhenPacket::Describe()};
}

}  // namespace Veyrun
