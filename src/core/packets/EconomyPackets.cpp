/*
 * Connects the shop, recharge, recruitment and event requests to their codes and JSON keys. A
 * macro line is enough for a class with a default constructor, and a line without any KEY gives a
 * request that adds nothing to the envelope. XianDingZhaoMuPacket is spelled out: its constructor
 * stores the chosen code, BasePacket::GetData writes that as "pktId", and the key list adds the
 * rest. XianDingZhaoMu2Packet derives from it and reuses the same GetData under the second code.
 * EconomyFamily collects the descriptions of both styles.
 */
#include "core/packets/EconomyPackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

VEYRUN_PACKET(ChongZhiPacket, BasePacket, Opcodes::REQUEST_CHONGZHI, KEY("id", id))

VEYRUN_PACKET(ShouChongPacket, BasePacket, Opcodes::REQUEST_SHOUCHONG, KEY("oprate", oprate), KEY("id", id))

VEYRUN_PACKET(MeiRiQianDaoPacket, BasePacket, Opcodes::REQUEST_QIANDAO)

VEYRUN_PACKET(ZhouQianDaoPacket, BasePacket, Opcodes::REQUEST_ZHOUQIANDAO)

VEYRUN_PACKET(ZhanLingPacket, BasePacket, Opcodes::REQUEST_ZHANLING, KEY("operate", operate), KEY("id", id))

VEYRUN_PACKET(ShopPacket, BasePacket, Opcodes::REQUEST_SHOP, KEY("operate", operate), KEY("id", id), KEY("num", num))

VEYRUN_PACKET(BuyInfoPacket, BasePacket, Opcodes::REQUEST_BUY, KEY("operate", operate))

VEYRUN_PACKET(PackagePacket, BasePacket, Opcodes::REQUEST_PACKAGE, KEY("operate", operate), KEY("recordId", recordId),
              KEY("num", num))

VEYRUN_PACKET(JiTanPacket, BasePacket, Opcodes::REQUEST_YINGLING, KEY("operate", operate), KEY("num", num))

VEYRUN_PACKET(MuShenPacket, BasePacket, Opcodes::REQUEST_MUSHENJITAN, KEY("itemIds", itemIds), KEY("nums", nums))

VEYRUN_PACKET(LianZhiPacket, BasePacket, Opcodes::REQUEST_LIANZHI, KEY("operate", operate), KEY("id", id),
              KEY("itemTemlateId", itemTemlateId), KEY("num", num))

VEYRUN_PACKET(LaXiangPacket, BasePacket, Opcodes::REQUEST_LAXIANG, KEY("id", id), KEY("operate", operate))

VEYRUN_PACKET(LaXiangDuiHuanPacket, BasePacket, Opcodes::REQUEST_LAXIANGDUIHUAN, KEY("targetItemId", targetItemId),
              KEY("useItemId", useItemId), KEY("num", num))

VEYRUN_PACKET(ChouJiangHeroPacket, BasePacket, Opcodes::REQUEST_CHOUJIANG, KEY("id", id), KEY("operate", operate),
              KEY("heroId", heroId), KEY("targetId", targetId), KEY("num", num))

// Written by hand: the constructor takes the model id, which the description macro cannot.
namespace XianDingZhaoMuPacketDescription {
using Self = XianDingZhaoMuPacket;
// Used by GetData to write the keys and by Describe to publish them, so the two cannot drift
// apart. The vector is filled during static initialization; neither function should be called from
// a static initializer in another file.
const std::vector<::Veyrun::Packets::Key<Self>> keys = {KEY("operate", operate), KEY("id", id)};
}  // namespace XianDingZhaoMuPacketDescription

// Only 1 picks the first code; any other value, 0 and negatives included, gives
// REQUEST_XIANDINGZHAOMU2. The model id itself is not kept, so the choice lives on only in pktId.
XianDingZhaoMuPacket::XianDingZhaoMuPacket(int32_t modelId) {
  // The second event runs under the other event's code.
  pktId = modelId == 1 ? Opcodes::REQUEST_XIANDINGZHAOMU : Opcodes::REQUEST_XIANDINGZHAOMU2;
}

Json XianDingZhaoMuPacket::GetData() {
  VEYRUN_HOTFIX(&XianDingZhaoMuPacket::GetData, this);
  // Must come before the write, because it creates the object the keys go into. For a numbered
  // request it also asks the data pool for a packet index, so a second GetData call on the same
  // packet asks for another one.
  Json data = BasePacket::GetData();
  Packets::Write<XianDingZhaoMuPacket>(*this, XianDingZhaoMuPacketDescription::keys, data);
  return data;
}

// The description is built on the first call and reused, so the address taken in EconomyFamily
// stays valid. A factory is passed because the class has no default constructor; the packet it
// returns can be deleted through BasePacket, whose destructor is virtual.
const Packets::Description& XianDingZhaoMuPacket::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuPacket::Describe);
  // The catalogue builds the first event's packet.
  static const auto d = Packets::DescribeParts<XianDingZhaoMuPacket>(
      "XianDingZhaoMuPacket", Opcodes::REQUEST_XIANDINGZHAOMU, {XianDingZhaoMuPacketDescription::keys},
      [] { return std::unique_ptr<BasePacket>(new XianDingZhaoMuPacket(1)); });
  return d;
}

// The 2 counts only as a value other than 1: it leads the base constructor to the second request
// code.
XianDingZhaoMu2Packet::XianDingZhaoMu2Packet() : XianDingZhaoMuPacket(2) {}

const Packets::Description& XianDingZhaoMu2Packet::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMu2Packet::Describe);
  // The empty list means that this class adds no keys of its own; "operate" and "id" are written
  // by the inherited GetData. No factory is needed, since this class can be built without
  // arguments.
  static const auto d =
      Packets::Describe<XianDingZhaoMu2Packet>("XianDingZhaoMu2Packet", Opcodes::REQUEST_XIANDINGZHAOMU2, {});
  return d;
}

VEYRUN_PACKET(XianShiDaZaoPacket, BasePacket, Opcodes::REQUEST_XIANDINGCLP, KEY("operate", operate), KEY("id", id))

VEYRUN_PACKET(DaTiePacket, BasePacket, Opcodes::REQUEST_DATIE, KEY("operate", operate), KEY("score", score),
              KEY("tie", tie), KEY("beishu", beishu))

VEYRUN_PACKET(Active7Packet, BasePacket, Opcodes::REQUEST_ACTIVE7, KEY("id", id), KEY("operate", operate))

VEYRUN_PACKET(Active15Packet, BasePacket, Opcodes::REQUEST_ACTIVE15, KEY("id", id), KEY("operate", operate))

VEYRUN_PACKET(Active30Packet, BasePacket, Opcodes::REQUEST_ACTIVE30, KEY("id", id), KEY("operate", operate))

Packets::Family Packets::EconomyFamily() {
  // The two XianDingZhaoMu entries share one GetData but need separate descriptions, one for each
  // request code.
  return {&ChongZhiPacket::Describe(),        &ShouChongPacket::Describe(),     &MeiRiQianDaoPacket::Describe(),
          &ZhouQianDaoPacket::Describe(),     &ZhanLingPacket::Describe(),      &ShopPacket::Describe(),
          &BuyInfoPacket::Describe(),         &PackagePacket::Describe(),       &JiTanPacket::Describe(),
          &MuShenPacket::Describe(),          &LianZhiPacket::Describe(),       &LaXiangPacket::Describe(),
          &LaXiangDuiHuanPacket::Describe(),  &ChouJiangHeroPacket::Describe(), &XianDingZhaoMuPacket::Describe(),
          &XianDingZhaoMu2Packet::Describe(), &XianShiDaZaoPacket::Describe(),  &DaTiePacket::Describe(),
          &Active7Packet::Describe(),         &Active15Packet::Describe(),      &Active30Packet::Describe()};
}

}  // namespace Veyrun
