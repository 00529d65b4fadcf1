/*
 * Ties each request class of CollectionPackets.h to its request code and to the JSON keys its
 * fields are sent under. Each macro line names the class, its base, the code and one KEY per sent
 * field. A caller fills the members first; GetData then adds them to the envelope from
 * BasePacket::GetData. The family function at the end hands out the descriptions of these classes
 * together.
 */
#include "core/packets/CollectionPackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

// The quoted text is the key on the wire and the second argument is the C++ member, so a member
// can be renamed without changing the message as long as the quoted text stays.
VEYRUN_PACKET(ChengHaoPacket, BasePacket, Opcodes::REQUEST_CHENGHAO, KEY("id", id))

VEYRUN_PACKET(ChengJiuPacket, BasePacket, Opcodes::REQUEST_CHENGJIU, KEY("id", id))

VEYRUN_PACKET(AchievementPacket, BasePacket, Opcodes::REQUEST_ACHIEVEMENT, KEY("taskId", taskId))

VEYRUN_PACKET(ChenLiePinShengXingPacket, BasePacket, Opcodes::REQUEST_CHENLIEPIN_STAR, KEY("max", max), KEY("id", id))

VEYRUN_PACKET(ChenLiePinJueXingPacket, BasePacket, Opcodes::REQUEST_CHENLIEPIN_JUEXING, KEY("id", id))

VEYRUN_PACKET(ChenLiePinTaskPacket, BasePacket, Opcodes::REQUEST_CHENLIEPIN_TASK, KEY("id", id),
              KEY("operate", operate))

VEYRUN_PACKET(DaZaoPacket, BasePacket, Opcodes::REQUEST_DAZAOGUAN, KEY("id", id), KEY("operate", operate))

VEYRUN_PACKET(ChouJiangChenLiePinPacket, BasePacket, Opcodes::REQUEST_DAZAOCHOUJIANG, KEY("id", id))

VEYRUN_PACKET(TuJianGuanHeroPacket, BasePacket, Opcodes::REQUEST_HERO_TUJIAN, KEY("operate", operate),
              KEY("param", param), KEY("id", id))

VEYRUN_PACKET(TuJianGuanChenLiePinPacket, BasePacket, Opcodes::REQUEST_EQUIP_TUJIAN, KEY("operate", operate),
              KEY("param", param), KEY("id", id))

VEYRUN_PACKET(QunXingZanGeHeroPacket, BasePacket, Opcodes::REQUEST_QunXingZanGeHero, KEY("heroId", heroId),
              KEY("operate", operate))

VEYRUN_PACKET(QunXingZanGeSkillPacket, BasePacket, Opcodes::REQUEST_QunXingZanGeSkill, KEY("skillId", skillId))

Packets::Family Packets::CollectionFamily() {
  // The list holds addresses, not copies, so each Describe must return an object that outlives
  // this call. A new class needs its own entry here; nothing in this function finds it otherwise.
  return {&ChengHaoPacket::Describe(),
          &ChengJiuPacket::Describe(),
          &AchievementPacket::Describe(),
          &ChenLiePinShengXingPacket::Describe(),
          &ChenLiePinJueXingPacket::Describe(),
          &ChenLiePinTaskPacket::Describe(),
          &DaZaoPacket::Describe(),
          &ChouJiangChenLiePinPacket::Describe(),
          &TuJianGuanHeroPacket::Describe(),
          &TuJianGuanChenLiePinPacket::Describe(),
          &QunXingZanGeHeroPacket::Describe(),
          &QunXingZanGeSkillPacket::Describe()};
}

}  // namespace Veyrun
