/*
 * Binds the arena, ranking, contest and betting requests to their request codes and names the
 * members each one sends. VEYRUN_PACKET serves classes that declare their own GetData.
 * VEYRUN_PACKET_INHERITED serves classes that declare only a constructor and Describe and take
 * GetData from their base: the plain envelope for WeiMianZhanDataPacket, the envelope plus
 * "operate" and "id" for the two mail classes derived from XueZhanEmailPacket. The macro used here
 * has to match the declarations in the header. CompetitiveFamily returns the descriptions of both
 * kinds in one list.
 */
#include "core/packets/CompetitivePackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

// The keys are listed without a condition on operate, so fields an operation does not need are not
// left out here. A packet with only operate set to JJC_DATA has operate 4, bzId 0, win false and
// an empty roleId to write.
VEYRUN_PACKET(PVPPacket, BasePacket, Opcodes::REQUEST_JJCDATA, KEY("roleId", roleId), KEY("operate", operate),
              KEY("bzId", bzId), KEY("win", win))

VEYRUN_PACKET(RankPacket, BasePacket, Opcodes::REQUEST_RANK, KEY("rankId", rankId), KEY("rankType", rankType))

VEYRUN_PACKET(XueZhanPacket, BasePacket, Opcodes::REQUEST_XUEZHAN, KEY("operate", operate))

VEYRUN_PACKET(XueZhanBiWuPacket, BasePacket, Opcodes::REQUEST_XUEZHAN_BIWU, KEY("operate", operate),
              KEY("index", index), KEY("rank", rank), KEY("rmb", rmb), KEY("roleId", roleId))

VEYRUN_PACKET(XueZhanEmailPacket, BasePacket, Opcodes::REQUEST_XUEZHAN_EMAIL, KEY("operate", operate), KEY("id", id))

VEYRUN_PACKET(XueZhanZhanJiPacket, BasePacket, Opcodes::REQUEST_XUEZHAN_ZHANJI, KEY("operate", operate),
              KEY("index", index))

VEYRUN_PACKET(XueZhanZhuZhanPacket, BasePacket, Opcodes::REQUEST_XUEZHAN_ZHUZHAN, KEY("operate", operate),
              KEY("pos", pos), KEY("heroIndex", heroIndex))

VEYRUN_PACKET(XueZhanQuanMingPacket, BasePacket, Opcodes::REQUEST_XUEZHAN_QUANMING, KEY("operate", operate),
              KEY("index", index), KEY("rank", rank))

VEYRUN_PACKET_INHERITED(WeiMianZhanDataPacket, Opcodes::REQUEST_WEIMIANZHAN_GETDATA)

VEYRUN_PACKET(WeiMianZhanChallengePacket, BasePacket, Opcodes::REQUEST_WEIMIANZHAN_EVERYDAY, KEY("operate", operate),
              KEY("id", id), KEY("enemyId", enemyId))

VEYRUN_PACKET(WeiMianZhanBiWuPacket, BasePacket, Opcodes::REQUEST_WEIMIANZHAN_BIWU, KEY("operate", operate),
              KEY("rank", rank), KEY("rmb", rmb), KEY("roleId", roleId), KEY("index", index), KEY("ya64", ya64))

VEYRUN_PACKET_INHERITED(WeiMianZhanEmailPacket, Opcodes::REQUEST_WEIMIANZHAN_EMAIL)

VEYRUN_PACKET(WeiMianZhanMingRenTangPacket, BasePacket, Opcodes::REQUEST_WEIMIANZHAN_LOG, KEY("operate", operate),
              KEY("index", index), KEY("wmzId", wmzId))

VEYRUN_PACKET(WeiMianZhanOtherDataPacket, BasePacket, Opcodes::REQUEST_WEIMIANZHAN_OTHER_DATA, KEY("roleId", roleId))

VEYRUN_PACKET(WeiMianZhanZhanJiPacket, BasePacket, Opcodes::REQUEST_WEIMIANZHAN_ZHANJI)

VEYRUN_PACKET(ZhenYingBiWuPacket, BasePacket, Opcodes::REQUEST_ZHENYINGZHAN_BIWU, KEY("operate", operate),
              KEY("rank", rank), KEY("rmb", rmb), KEY("roleId", roleId))

VEYRUN_PACKET_INHERITED(ZhenYingEmailPacket, Opcodes::REQUEST_ZHENYINGZHAN_EMAIL)

VEYRUN_PACKET(ZhenYingTaskPacket, BasePacket, Opcodes::REQUEST_ZHENYINGZHEN_TASK, KEY("operate", operate),
              KEY("id", id))

VEYRUN_PACKET(MoNiZhanPacket, BasePacket, Opcodes::REQUEST_MONIZHAN, KEY("operate", operate), KEY("camp", camp),
              KEY("num", num))

VEYRUN_PACKET(DravikCCCPacket, BasePacket, Opcodes::REQUEST_CAICAI, KEY("operate", operate), KEY("camp", camp),
              KEY("num", num))

Packets::Family Packets::CompetitiveFamily() {
  // Packets defined through VEYRUN_PACKET_INHERITED are listed too, because each has its own
  // Describe and request code even where its keys come from a base. The pointers are taken from
  // returned references and stay valid only as long as the described objects do; a function-local
  // static, as in HeatPacket::Describe, meets that.
  return {&PVPPacket::Describe(),
          &RankPacket::Describe(),
          &XueZhanPacket::Describe(),
          &XueZhanBiWuPacket::Describe(),
          &XueZhanEmailPacket::Describe(),
          &XueZhanZhanJiPacket::Describe(),
          &XueZhanZhuZhanPacket::Describe(),
          &XueZhanQuanMingPacket::Describe(),
          &WeiMianZhanDataPacket::Describe(),
          &WeiMianZhanChallengePacket::Describe(),
          &WeiMianZhanBiWuPacket::Describe(),
          &WeiMianZhanEmailPacket::Describe(),
          &WeiMianZhanMingRenTangPacket::Describe(),
          &WeiMianZhanOtherDataPacket::Describe(),
          &WeiMianZhanZhanJiPacket::Describe(),
          &ZhenYingBiWuPacket::Describe(),
          &ZhenYingEmailPacket::Describe(),
          &ZhenYingTaskPacket::Describe(),
          &MoNiZhanPacket::Describe(),
          &DravikCCCPacket::Describe()};
}

}  // namespace Veyrun
