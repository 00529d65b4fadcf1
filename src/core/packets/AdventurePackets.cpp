/*
 * Binds the exploration, tower, boss, trial and dungeon requests to opcodes and JSON keys, and
 * lists their descriptions for the family. Most classes are wired through VEYRUN_PACKET with their
 * own keys; ShouLingZhanEmailPacket goes through VEYRUN_PACKET_INHERITED and gives only an opcode,
 * since its GetData comes from XueZhanEmailPacket. WuJinPacket and WuJingPacket share one opcode,
 * as do EverydayFuBenPacket and FuBenPacket, so an opcode does not always identify a single class.
 * GetData reads the fields, so they have to be set before it is called.
 */
#include "core/packets/AdventurePackets.h"

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {

// Where two classes share an opcode, their key sets differ. For REQUEST_FUBEN_EVERYDAY, an
// EverydayFuBenPacket with operate 1 and id 5 carries both keys, while a FuBenPacket with id 5
// adds only "id". Likewise WuJingPacket sends "operate" alone where WuJinPacket adds "time",
// "bzId", "win" and "buff". Changing the keys of one class in such a pair alters how its payload
// compares with the other's, so look at both entries first.
VEYRUN_PACKET(TanSuoPacket, BasePacket, Opcodes::REQUEST_WORLD, KEY("operate", operate), KEY("id", id), KEY("x", x),
              KEY("y", y), KEY("bzId", bzId))

VEYRUN_PACKET(TanSuoProgressPacket, BasePacket, Opcodes::REQUEST_WORLD_PROGRESS, KEY("id", id))

VEYRUN_PACKET(WuJinPacket, BasePacket, Opcodes::REQUEST_WUJING, KEY("operate", operate), KEY("time", time),
              KEY("bzId", bzId), KEY("win", win), KEY("buff", buff))

VEYRUN_PACKET(WuJinPacket2, BasePacket, Opcodes::REQUEST_PATA2, KEY("operate", operate), KEY("time1", time1),
              KEY("time2", time2), KEY("bzId1", bzId1), KEY("bzId2", bzId2), KEY("buff1", buff1), KEY("buff2", buff2),
              KEY("win", win))

VEYRUN_PACKET(WuJinTaskPacket, BasePacket, Opcodes::REQUEST_ACTIVE_MANHUANG, KEY("id", id))

VEYRUN_PACKET(WuJingPacket, BasePacket, Opcodes::REQUEST_WUJING, KEY("operate", operate))

VEYRUN_PACKET(WuXianBossPacket, BasePacket, Opcodes::REQUEST_WUXIANBOSS, KEY("operate", operate), KEY("time", time),
              KEY("bzId", bzId), KEY("win", win))

VEYRUN_PACKET(ZJWXBossPacket, BasePacket, Opcodes::REQUEST_ZHONGJIBOSS, KEY("operate", operate), KEY("bzId", bzId))

VEYRUN_PACKET(BossPacket, BasePacket, Opcodes::REQUEST_BOSS_DATA, KEY("operate", operate))

VEYRUN_PACKET(BossHuoDongPacket, BasePacket, Opcodes::REQUEST_BOSS_HUODONG_DATA, KEY("operate", operate))

VEYRUN_PACKET(ShuangMianBossPacket, BasePacket, Opcodes::REQUEST_BOSSHUODONG2, KEY("operate", operate), KEY("id", id),
              KEY("bzId", bzId))

VEYRUN_PACKET(ShouLingZhanPacket, BasePacket, Opcodes::REQUEST_BOSSRAID, KEY("operate", operate), KEY("num", num),
              KEY("index", index), KEY("indexList", indexList), KEY("bzId", bzId))

VEYRUN_PACKET_INHERITED(ShouLingZhanEmailPacket, Opcodes::REQUEST_BOSSRAID_EMAIL)

VEYRUN_PACKET(ShenYuanPacket, BasePacket, Opcodes::REQUEST_SHENYUAN, KEY("operate", operate), KEY("bzId", bzId),
              KEY("nuqi", nuqi), KEY("damage", damage), KEY("roleId", roleId), KEY("groupId", groupId),
              KEY("heros", heros))

VEYRUN_PACKET(ShenGeShiLianPacket, BasePacket, Opcodes::REQUEST_ShenGeShiLian, KEY("operate", operate), KEY("id", id),
              KEY("time", time), KEY("bzId", bzId))

VEYRUN_PACKET(ShenHuaShiLianPacket, BasePacket, Opcodes::REQUEST_ShenHuaBoss, KEY("operate", operate),
              KEY("bossType", bossType), KEY("progress", progress), KEY("damage", damage), KEY("bzId", bzId))

VEYRUN_PACKET(EverydayFuBenPacket, BasePacket, Opcodes::REQUEST_FUBEN_EVERYDAY, KEY("operate", operate), KEY("id", id))

VEYRUN_PACKET(FuBenPacket, BasePacket, Opcodes::REQUEST_FUBEN_EVERYDAY, KEY("id", id))

VEYRUN_PACKET(EveryDayTaskPacket, BasePacket, Opcodes::REQUEST_EVERYDAYTASK, KEY("id", id))

VEYRUN_PACKET(SaoDangPacket, BasePacket, Opcodes::REQUEST_SAODANG, KEY("levelType", levelType), KEY("levelId", levelId),
              KEY("num", num))

VEYRUN_PACKET(LaXiangFuBenPacket, BasePacket, Opcodes::REQUEST_LAXIANG_FUBEN, KEY("difficulty", difficulty),
              KEY("operate", operate), KEY("level", level), KEY("taskId", taskId))

VEYRUN_PACKET(YuanZhengPacket, BasePacket, Opcodes::REQUEST_YUANZHENG, KEY("operate", operate), KEY("pos", pos),
              KEY("param", param))

Packets::Family Packets::AdventureFamily() {
  // Holds pointers to the objects the Describe() calls refer to, so those must stay alive as long
  // as the family is used. Both classes of each opcode-sharing pair are listed: 22 descriptions
  // cover 20 opcode names, and a search by opcode alone meets two candidates for REQUEST_WUJING. A
  // new class has to be added here by hand as well as bound above.
  return {&TanSuoPacket::Describe(),
          &TanSuoProgressPacket::Describe(),
          &WuJinPacket::Describe(),
          &WuJinPacket2::Describe(),
          &WuJinTaskPacket::Describe(),
          &WuJingPacket::Describe(),
          &WuXianBossPacket::Describe(),
          &ZJWXBossPacket::Describe(),
          &BossPacket::Describe(),
          &BossHuoDongPacket::Describe(),
          &ShuangMianBossPacket::Describe(),
          &ShouLingZhanPacket::Describe(),
          &ShouLingZhanEmailPacket::Describe(),
          &ShenYuanPacket::Describe(),
          &ShenGeShiLianPacket::Describe(),
          &ShenHuaShiLianPacket::Describe(),
          &EverydayFuBenPacket::Describe(),
          &FuBenPacket::Describe(),
          &EveryDayTaskPacket::Describe(),
          &SaoDangPacket::Describe(),
          &LaXiangFuBenPacket::Describe(),
          &YuanZhengPacket::Describe()};
}

}  // namespace Veyrun
