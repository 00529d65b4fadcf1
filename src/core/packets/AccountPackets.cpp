/*
 * Binds each role, chat, mail, friend, team and tutorial request to its opcode and to the JSON
 * keys its fields travel under, then gathers the descriptions into one family. Each VEYRUN_PACKET
 * entry names a class from the header, its base, an opcode and a list of key and field pairs, and
 * supplies the constructor, GetData and Describe declared there. Senders fill the public fields
 * first and GetData reads them afterwards, while AccountFamily needs no instances because Describe
 * is static. The full json header is included here because the GetData bodies build real Json
 * values.
 */
#include "core/packets/AccountPackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

// In each pair the quoted text is the wire key and the bare name is the member, so a member can be
// renamed without changing the wire format as long as the quoted text stays. A CreateRolePacket
// left at its initial templateId, for instance, sends 1 under "templateId". A field declared in
// the header but not listed here does not reach the payload, and the compiler gives no hint of it.
// SECRET_KEY marks values that must stay out of logs, and an entry with no pairs, such as
// LaoQuPacket, adds no keys of its own.
VEYRUN_PACKET(CreateRolePacket, BasePacket, Opcodes::REQUEST_SELECT_ROLE, KEY("userName", userName),
              KEY("templateId", templateId))

VEYRUN_PACKET(ChangeHeadPacket, BasePacket, Opcodes::REQUEST_CHANGEHEAD, KEY("templateId", templateId))

VEYRUN_PACKET(ChangeRoleNamePacket, BasePacket, Opcodes::REQUEST_CHANGE_ROLENAME, KEY("roleName", roleName))

// A gift code is redeemed by whoever holds it.
VEYRUN_PACKET(JiHuoMaPacket, BasePacket, Opcodes::REQUEST_JIHUOMA, SECRET_KEY("code", code))

VEYRUN_PACKET(FcmPacket, BasePacket, Opcodes::REQUEST_FCM, SECRET_KEY("sfzName", sfzName), SECRET_KEY("sfz", sfz))

VEYRUN_PACKET(CheckRunTimePacket, BasePacket, Opcodes::REQUEST_CHECK_RUNTIME, KEY("nowTime", nowTime))

VEYRUN_PACKET(ChatPacket, BasePacket, Opcodes::REQUEST_CHAT, KEY("chanel", chanel), KEY("msg", msg),
              KEY("targetRoleName", targetRoleName))

VEYRUN_PACKET(GetChatInfoPacket, BasePacket, Opcodes::REQUEST_GET_CHAT_INFO, KEY("msgId", msgId),
              KEY("msgType", msgType))

VEYRUN_PACKET(ChatDaTiPacket, BasePacket, Opcodes::REQUEST_CHAT_DATI, KEY("answer1", answer1), KEY("answer2", answer2),
              KEY("answer3", answer3))

VEYRUN_PACKET(JingYanPacket, BasePacket, Opcodes::REQUEST_JINGYAN, KEY("roleId", roleId), KEY("operate", operate))

VEYRUN_PACKET(EmailPacket, BasePacket, Opcodes::REQUEST_EMAIL, KEY("operate", operate), KEY("id", id),
              KEY("targetName", targetName), KEY("title", title), KEY("content", content))

VEYRUN_PACKET(FriendPacket, BasePacket, Opcodes::REQUEST_FRIEND_DATA, KEY("operate", operate), KEY("roleId", roleId))

VEYRUN_PACKET(OtherRoleInfoPacket, BasePacket, Opcodes::REQUEST_OTHER_ROLE_INFO, KEY("roleName", roleName))

VEYRUN_PACKET(ZuDuiPacket, BasePacket, Opcodes::REQUEST_GROUP, KEY("operate", operate), KEY("param", param),
              KEY("paramString", paramString))

VEYRUN_PACKET(ZuDuiMapPacket, BasePacket, Opcodes::REQUEST_GROUP_HERO, KEY("operate", operate), KEY("mapId", mapId),
              KEY("heroId", heroId))

VEYRUN_PACKET(ZuDuiTaskPacket, BasePacket, Opcodes::REQUEST_GROUP_EVERYDAYTASK, KEY("operate", operate),
              KEY("taskId", taskId), KEY("heros", heros))

VEYRUN_PACKET(ZuZhanHeroPacket, BasePacket, Opcodes::REQUEST_ZUZHAN_HERO, KEY("operate", operate),
              KEY("zuzhanId", zuzhanId), KEY("pos", pos), KEY("heroIndex", heroIndex))

VEYRUN_PACKET(ZuZhanTaskPacket, BasePacket, Opcodes::REQUEST_ZUZHAN_TASK, KEY("operate", operate),
              KEY("heroTemplateId", heroTemplateId))

VEYRUN_PACKET(JieQuPacket, BasePacket, Opcodes::REQUEST_JIEQU, KEY("operate", operate), KEY("jieIndex", jieIndex),
              KEY("quIndex", quIndex), KEY("quName", quName), KEY("pos", pos), KEY("buyType", buyType))

VEYRUN_PACKET(JiaYuanPacket, BasePacket, Opcodes::REQUEST_JIAYUAN, KEY("operate", operate), KEY("buildType", buildType),
              KEY("param", param), KEY("pos", pos), KEY("cwName", cwName), KEY("index", index), KEY("x", x),
              KEY("y", y), KEY("r", r))

VEYRUN_PACKET(CitySetPacket, BasePacket, Opcodes::REQUEST_CITYSET, KEY("name1", name1), KEY("name2", name2))

VEYRUN_PACKET(GuidePacket, BasePacket, Opcodes::REQUEST_GUIDE, KEY("guideId", guideId))

VEYRUN_PACKET(OpenSystemPacket, BasePacket, Opcodes::REQUEST_OPENSYSTEM, KEY("id", id))

VEYRUN_PACKET(BtnTipsPacket, BasePacket, Opcodes::REQUEST_BTNTIPS, KEY("id", id))

VEYRUN_PACKET(MuBiaoTaskPacket, BasePacket, Opcodes::REQUEST_MUBIAOTASK, KEY("id", id))

VEYRUN_PACKET(LaoQuPacket, BasePacket, Opcodes::REQUEST_LAOQU_REWARD)

VEYRUN_PACKET(DaTiPacket, BasePacket, Opcodes::REQUEST_DATI, KEY("operate", operate), KEY("id", id),
              KEY("itemId", itemId))

VEYRUN_PACKET(BestDataPacket, BasePacket, Opcodes::REQUEST_BESTDATA, KEY("operate", operate), KEY("id", id))

Packets::Family Packets::AccountFamily() {
  // Takes the address of what each Describe() returns by reference, so those descriptions must
  // outlive the family. The list is kept by hand and holds the 28 classes bound above, in the same
  // order. A class bound above but left out here still compiles, yet its description is absent
  // from the family.
  return {&CreateRolePacket::Describe(),    &ChangeHeadPacket::Describe(),  &ChangeRoleNamePacket::Describe(),
          &JiHuoMaPacket::Describe(),       &FcmPacket::Describe(),         &CheckRunTimePacket::Describe(),
          &ChatPacket::Describe(),          &GetChatInfoPacket::Describe(), &ChatDaTiPacket::Describe(),
          &JingYanPacket::Describe(),       &EmailPacket::Describe(),       &FriendPacket::Describe(),
          &OtherRoleInfoPacket::Describe(), &ZuDuiPacket::Describe(),       &ZuDuiMapPacket::Describe(),
          &ZuDuiTaskPacket::Describe(),     &ZuZhanHeroPacket::Describe(),  &ZuZhanTaskPacket::Describe(),
          &JieQuPacket::Describe(),         &JiaYuanPacket::Describe(),     &CitySetPacket::Describe(),
          &GuidePacket::Describe(),         &OpenSystemPacket::Describe(),  &BtnTipsPacket::Describe(),
          &MuBiaoTaskPacket::Describe(),    &LaoQuPacket::Describe(),       &DaTiPacket::Describe(),
          &BestDataPacket::Describe()};
}

}  // namespace Veyrun
