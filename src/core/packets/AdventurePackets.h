/*
 * Declares the payload classes of the adventure requests: public fields with initial values, a
 * static Describe, and a GetData that turns the fields into JSON. An operate field usually selects
 * the action, and its numbers are local to the class, so constants must be taken from the class
 * being filled. ShouLingZhanEmailPacket differs in structure: it derives from XueZhanEmailPacket,
 * which is why CompetitivePackets.h is included, and adds no fields. Assign what an action needs
 * before GetData runs, because untouched fields keep their initial values.
 */
#pragma once
// Requests of the exploration world, the towers, the bosses, the abyss season, the trials and
// the dungeons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/HeroBattleDataVo.h"
#include "core/packets/BasePacket.h"
#include "core/packets/CompetitivePackets.h"

namespace Veyrun {

class TanSuoPacket : public BasePacket {
 public:
  // The ten actions share one payload, and operate starts at 0, which names none of them, so it
  // must be assigned along with the fields the action uses.
  static constexpr int32_t Move = 1;
  static constexpr int32_t OpenFogIndex = 2;
  static constexpr int32_t OpenFogId = 3;
  static constexpr int32_t Task = 4;
  static constexpr int32_t Resource = 5;
  static constexpr int32_t Battle = 6;
  static constexpr int32_t ChangeMap = 7;
  static constexpr int32_t OpenChuanSong = 8;
  static constexpr int32_t ChuanSong = 9;
  static constexpr int32_t ActiveTask = 10;

  TanSuoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t bzId = 0;
};

class TanSuoProgressPacket : public BasePacket {
 public:
  TanSuoProgressPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The progress-reward row.
  int32_t id = 0;
};

class WuJinPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_CHALLENGE = 1;
  static constexpr int32_t OPERATE_GET_REWARD = 2;
  static constexpr int32_t OPERATE_SAODANG = 3;
  static constexpr int32_t OPERATE_WUJINGUAJI = 4;
  static constexpr int32_t OPERATE_SAODANG_ITEM = 5;

  WuJinPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  // The battle length in logic frames.
  int32_t time = 0;
  int32_t bzId = 0;
  // Starts false, so a victory has to be reported explicitly.
  bool win = false;
  int32_t buff = 0;
};

// The tower's advanced stage: two battles in one request.
class WuJinPacket2 : public BasePacket {
 public:
  // The numbers belong to this class's own opcode: 4 is OPERATE_WUJINJINJIE here but
  // OPERATE_WUJINGUAJI in WuJinPacket, and 3 is not defined.
  static constexpr int32_t OPERATE_CHALLENGE = 1;
  static constexpr int32_t OPERATE_GET_REWARD = 2;
  static constexpr int32_t OPERATE_WUJINJINJIE = 4;

  WuJinPacket2();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  // The suffix ties the fields together: time1, bzId1 and buff1 describe one battle, time2, bzId2
  // and buff2 the other. Filling them crosswise would still compile and serialize.
  int32_t time1 = 0;
  int32_t time2 = 0;
  int32_t bzId1 = 0;
  int32_t bzId2 = 0;
  int32_t buff1 = 0;
  int32_t buff2 = 0;
  // One result covers both battles. It starts true, unlike WuJinPacket's win, so a sender
  // reporting a defeat must assign false.
  bool win = true;
};

class WuJinTaskPacket : public BasePacket {
 public:
  WuJinTaskPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
};

// Shares its code with WuJinPacket.
class WuJingPacket : public BasePacket {
 public:
  // Although the opcode is the same as WuJinPacket's, the codes are not: 1 is Operate_Buy here and
  // OPERATE_CHALLENGE there.
  static constexpr int32_t Operate_Buy = 1;
  static constexpr int32_t Operate_Attack = 2;
  static constexpr int32_t Operate_SaoDang = 3;

  WuJingPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
};

class WuXianBossPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_CHALLENGE = 1;
  static constexpr int32_t OPERATE_GET_REWARD = 2;

  WuXianBossPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t time = 0;
  int32_t bzId = 0;
  bool win = false;
};

class ZJWXBossPacket : public BasePacket {
 public:
  // The reward code is 3 here but 2 in WuXianBossPacket, so the constants of the two classes are
  // not interchangeable even though both challenge with 1.
  static constexpr int32_t OPERATE_CHALLENGE = 1;
  static constexpr int32_t OPERATE_JUMPDIJI = 2;
  static constexpr int32_t OPERATE_GETREWARD = 3;

  ZJWXBossPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t bzId = 0;
};

class BossPacket : public BasePacket {
 public:
  // BossHuoDongPacket and ShuangMianBossPacket repeat these four numbers under opcodes of their
  // own, so the class chosen, not the value, decides which feature is addressed.
  static constexpr int32_t GET_DATA = 1;
  static constexpr int32_t GET_BOSS_DATA = 2;
  static constexpr int32_t BATTLE = 3;
  static constexpr int32_t GET_DAYLYREWARD = 4;

  BossPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
};

class BossHuoDongPacket : public BasePacket {
 public:
  static constexpr int32_t GET_DATA = 1;
  static constexpr int32_t GET_BOSS_DATA = 2;
  static constexpr int32_t BATTLE = 3;
  static constexpr int32_t GET_DAYLYREWARD = 4;

  BossHuoDongPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
};

class ShuangMianBossPacket : public BasePacket {
 public:
  static constexpr int32_t GET_DATA = 1;
  static constexpr int32_t GET_BOSS_DATA = 2;
  static constexpr int32_t BATTLE = 3;
  static constexpr int32_t GET_DAYLYREWARD = 4;
  static constexpr int32_t DAMAGE_REWARD = 5;

  ShuangMianBossPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t id = 0;
  int32_t bzId = 0;
};

// The boss raid; its senders use plain operate values.
class ShouLingZhanPacket : public BasePacket {
 public:
  ShouLingZhanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t num = 0;
  // A boss's index; 64 bits on the wire even when small.
  int64_t index = 0;
  // Elements are 32 bits wide while index has 64, so copying an index above 2,147,483,647 into
  // this list would not preserve it.
  std::vector<int32_t> indexList;
  int32_t bzId = 0;
};

// The raid's mail: the weekly arena's mail keys under the raid's code.
class ShouLingZhanEmailPacket : public XueZhanEmailPacket {
 public:
  // No GetData is declared, so calls reach the one inherited from XueZhanEmailPacket; a key added
  // there also appears in this packet.
  ShouLingZhanEmailPacket();
  static const Packets::Description& Describe();
};

class ShenYuanPacket : public BasePacket {
 public:
  static constexpr int32_t Get_Data = 1;
  static constexpr int32_t Battle = 2;
  static constexpr int32_t Get_Reward = 3;
  static constexpr int32_t Get_Member_Full = 4;
  static constexpr int32_t JieSuan = 5;
  static constexpr int32_t KaiSai = 6;
  static constexpr int32_t Reset = 7;

  ShenYuanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t bzId = 0;
  // Rage.
  int32_t nuqi = 0;
  // 64 bits because damage can be large: a total of 3,000,000,000 would not fit in int32_t, whose
  // maximum is 2,147,483,647.
  int64_t damage = 0;
  // Being optional, it can be left without a value, which an empty string could not express.
  std::optional<std::string> roleId;
  int32_t groupId = 0;
  // Elements are stored by value, so the header includes the full HeroBattleDataVo definition, and
  // later changes to the sender's own objects do not show up here.
  std::vector<HeroBattleDataVo> heros;
};

// The trial; its senders use plain operate values (1 won, 5 lost, 2 cell, 3 big box, 4 daily box).
class ShenGeShiLianPacket : public BasePacket {
 public:
  ShenGeShiLianPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t id = 0;
  // time and bzId start at -1 rather than 0, so an action that sets neither stays distinct from
  // one that reports a real 0.
  int32_t time = -1;
  int32_t bzId = -1;
};

class ShenHuaShiLianPacket : public BasePacket {
 public:
  ShenHuaShiLianPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t bossType = 0;
  // The boss stage reached.
  int32_t progress = 0;
  int64_t damage = 0;
  int32_t bzId = 0;
};

class EverydayFuBenPacket : public BasePacket {
 public:
  // FuBenPacket uses the same opcode without an operate key, so these codes apply only to packets
  // of this class.
  static constexpr int32_t Enter = 1;
  static constexpr int32_t Battle = 2;
  static constexpr int32_t Box = 3;
  static constexpr int32_t GetReward = 4;
  static constexpr int32_t Quit = 5;
  static constexpr int32_t SaoDang = 6;
  static constexpr int32_t YiJianSaoDang = 7;

  EverydayFuBenPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t id = 0;
};

// Shares its code with EverydayFuBenPacket.
class FuBenPacket : public BasePacket {
 public:
  FuBenPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The dungeon row.
  int32_t id = 0;
};

class EveryDayTaskPacket : public BasePacket {
 public:
  EveryDayTaskPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
};

class SaoDangPacket : public BasePacket {
 public:
  SaoDangPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t levelType = 0;
  int32_t levelId = 0;
  // Starts at 1, so setting only levelType and levelId asks for a count of one rather than zero.
  int32_t num = 1;
};

class LaXiangFuBenPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_BUYTIME = 1;
  static constexpr int32_t OPERATE_ATTACK = 2;
  static constexpr int32_t OPERATE_TASK = 3;
  static constexpr int32_t OPERATE_SAODANG = 4;

  LaXiangFuBenPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t difficulty = 0;
  int32_t operate = 0;
  int32_t level = 0;
  int32_t taskId = 0;
};

class YuanZhengPacket : public BasePacket {
 public:
  // The one negative code; the others run from 1 to 9. operate therefore has to stay signed, and a
  // check such as operate > 0 would reject a start.
  static constexpr int32_t OPERATE_START = -1;
  static constexpr int32_t OPERATE_SELECT_POS = 1;
  static constexpr int32_t OPERATE_BATTLE = 2;
  static constexpr int32_t OPERATE_RESTART_BATTLE = 3;
  static constexpr int32_t OPERATE_JIEMI = 4;
  static constexpr int32_t OPERATE_SLECT_BUFF = 5;
  static constexpr int32_t OPERATE_BATTLE_GETREWARD = 6;
  static constexpr int32_t OPERATE_FUHUO = 7;
  static constexpr int32_t OPERATE_SLECT_HP = 8;
  static constexpr int32_t OPERATE_BOX = 9;

  YuanZhengPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The initial values already form a request: operate 1 is OPERATE_SELECT_POS and pos is 2. A
  // sender of another action must replace operate, and pos stays 2 unless it is assigned as well.
  int32_t operate = 1;
  int32_t pos = 2;
  int32_t param = 0;
};

}  // namespace Veyrun
