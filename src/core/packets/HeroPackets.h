/*
 * Declares plain request structs that a sender creates, fills through the public fields and turns
 * into JSON with GetData. The constructor sets the request code, and the key list in the .cpp
 * decides which fields are sent, under which name and in which order. A field added here is
 * therefore not sent until it is listed there. No key is skipped for holding its default, so a
 * field the sender leaves alone still goes out with the initial value given here. GetData checks
 * no ranges; valid values are up to the sender.
 */
#pragma once
// Requests of the heroes, their equipment and the main character.

#include <cstdint>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

// Hero growth. A hero goes on the wire by its record index, a hero kind by its template id.

class HeroWeiJiePacket : public BasePacket {
 public:
  // Sets pktId to this class's request code; the field defaults come from the member initialisers
  // below.
  HeroWeiJiePacket();
  // Builds a new JSON object on each call, so a field changed after the call does not affect a
  // result already taken.
  Json GetData() override;
  // Static, so the entry can be read without creating a packet.
  static const Packets::Description& Describe();

  // Sent as "targetIndex", not as "index"; the same holds for the other growth requests here that
  // have an index field.
  int32_t index = 0;
  // Steps taken at once; the one-tap maximum sends the affordable count.
  int32_t upTime = 1;
};

// Has no upTime, unlike the neighbouring requests, so the message cannot carry a step count.
class HeroShengXingPacket : public BasePacket {
 public:
  HeroShengXingPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t index = 0;
};

class HeroShouHuXingPacket : public BasePacket {
 public:
  HeroShouHuXingPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t index = 0;
  // Starts at 1, so a sender that sets just the index asks with a count of 1.
  int32_t upTime = 1;
};

class HeroShenQiPacket : public BasePacket {
 public:
  HeroShenQiPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t index = 0;
  int32_t upTime = 1;
};

class HeroEquipPacket : public BasePacket {
 public:
  HeroEquipPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t index = 0;
  // 1 the template's weapon, 2 its armour, 3 its accessory.
  int32_t equipType = 0;
  int32_t upTime = 1;
};

class HeroShenQiTaskPacket : public BasePacket {
 public:
  HeroShenQiTaskPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t heroTemplateId = 0;
  // 1 starts the artifact task, 2 completes it, 3 gives it up.
  int32_t operate = 0;
};

// One key set serves all four operations. GetData does not look at operate, so id, pos,
// heroTemplateId and heros are written even when the chosen operation has no use for them.
class HeroHeChengPacket : public BasePacket {
 public:
  // These constants are the values for operate and go on the wire as they are, so renumbering them
  // changes the protocol.
  static constexpr int32_t HECHENG = 1;
  static constexpr int32_t LINGQU = 2;
  static constexpr int32_t CHONGZHI = 3;
  static constexpr int32_t CHANGE = 4;

  HeroHeChengPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
  // The initial 0 matches none of the four constants, so a sender has to choose one.
  int32_t operate = 0;
  int32_t pos = 0;
  int32_t heroTemplateId = 0;
  std::vector<int32_t> heros;
};

class HeroDanYaoPacket : public BasePacket {
 public:
  HeroDanYaoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t heroIndex = 0;
  int32_t itemId = 0;
  int32_t num = 0;
};

class HeroJiangJiePacket : public BasePacket {
 public:
  HeroJiangJiePacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t heroIndex = 0;
};

class HeroShenHuaPacket : public BasePacket {
 public:
  HeroShenHuaPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The hero's record index, under this name.
  int32_t id = 0;
  // Goes out next to "id", not "targetIndex" as in the other requests with an upTime.
  int32_t upTime = 1;
};

class HeroSuoPacket : public BasePacket {
 public:
  HeroSuoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t heroIndex = 0;
};

class HeroPiFuPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_BUY = 1;
  static constexpr int32_t OPERATE_CHANGE = 2;

  HeroPiFuPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t pifuId = 0;
  int32_t heroIndex = 0;
  // Neither OPERATE_BUY nor OPERATE_CHANGE is 0, so the default selects no operation.
  int32_t operate = 0;
};

class HeroResetPacket : public BasePacket {
 public:
  HeroResetPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Here the field itself has the wire name, while the requests above write an index field under
  // that key.
  int32_t targetIndex = 0;
};

// Shares its code with the one-tap formation request.
class HeroTiQuJiBanPacket : public BasePacket {
 public:
  HeroTiQuJiBanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  std::vector<int32_t> lianhuaHeros;
};

class QingYiPacket : public BasePacket {
 public:
  QingYiPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The hero template id.
  int32_t id = 0;
  // The affection row.
  int32_t index = 0;
};

class JueXingPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_START_TASK = 1;
  static constexpr int32_t OPERATE_JIHUO = 2;
  static constexpr int32_t OPERATE_FANGQI = 3;

  JueXingPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  // Sent as it stands when the sender sets no other id, so forgetting this field yields a request
  // for 80000001, not for 0.
  int32_t heroTemplateId = 80000001;
};

// Has the same fields, defaults and operate values as JueXingPacket but is a separate class with
// its own code. A change to one does not reach the other.
class SkillZhuanJingPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_START_TASK = 1;
  static constexpr int32_t OPERATE_JIHUO = 2;
  static constexpr int32_t OPERATE_FANGQI = 3;

  SkillZhuanJingPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t heroTemplateId = 80000001;
};

class SkillCostPacket : public BasePacket {
 public:
  // The numbers do not follow a level order: UP and DOWN sit between LevelUp and LevelMax, so
  // compare for equality, not by range.
  static constexpr int32_t LevelUp = 1;
  static constexpr int32_t UP = 2;
  static constexpr int32_t DOWN = 3;
  static constexpr int32_t LevelMax = 4;
  static constexpr int32_t LevelMax_All = 5;

  SkillCostPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t heroIndex = 0;
  int32_t skillId = 0;
  int32_t operate = 0;
  int32_t pos = 0;
};

class TianFuPacket : public BasePacket {
 public:
  TianFuPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
  // No named values exist for this field in the class; senders supply the number themselves.
  int32_t operate = 0;
};

class XingShouJingYanPacket : public BasePacket {
 public:
  XingShouJingYanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
};

class UseExpItemPacket : public BasePacket {
 public:
  UseExpItemPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t targetIndex = 0;
  // itemIds and itemNums go out as two separate arrays in the order they were filled. GetData
  // neither pairs them nor compares their lengths, so keeping them in step is the sender's job.
  std::vector<int32_t> itemIds;
  std::vector<int32_t> itemNums;
};

class LevelUpPacket : public BasePacket {
 public:
  LevelUpPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t recordId = 0;
  // Starts at 1 while both ids start at 0, so the ids are what a sender must fill in.
  int32_t num = 1;
  int32_t templateId = 0;
};

// Equipment and gems.

// Gems; the senders use plain operate values: 1 set, 2 take off, 3 combine, 4 refine,
// 5 refine with the option ticked, 6 lock, 7 unlock, 8 replace by equipIndex2.
class BaoShiPacket : public BasePacket {
 public:
  BaoShiPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t heroIndex = 0;
  // A gem's record index.
  int32_t equipIndex = 0;
  // Written for every operate value, as 0 unless the sender sets it.
  int32_t equipIndex2 = 0;
  // Gems to combine.
  std::vector<int32_t> baoshis;
};

class EquipPacket : public BasePacket {
 public:
  EquipPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t templateId = 0;
  int32_t equipIndex = 0;
  int32_t level = 1;
};

class EquipSuoPacket : public BasePacket {
 public:
  EquipSuoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t equipIndex = 0;
  int32_t heroIndex = 0;
};

// Sends the same two keys as EquipSuoPacket; the request code alone tells the two messages apart.
class EquipStrengSuoPacket : public BasePacket {
 public:
  EquipStrengSuoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t equipIndex = 0;
  int32_t heroIndex = 0;
};

class SendEquipInfoPacket : public BasePacket {
 public:
  SendEquipInfoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t heroIndex = 0;
  int32_t equipIndex = 0;
};

// Both operations share one message: a ChangeName request also carries equipIndexs, and a
// ChangeEquips request also carries name.
class EquipSavePacket : public BasePacket {
 public:
  static constexpr int32_t ChangeName = 1;
  static constexpr int32_t ChangeEquips = 2;

  EquipSavePacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  // The saved page.
  int32_t index = 0;
  // A plain string, so an unset name is sent as "" and not as null, unlike the optional bzName of
  // the formation requests.
  std::string name;
  std::vector<int32_t> equipIndexs;
};

class EquipSaveHeroPacket : public BasePacket {
 public:
  static constexpr int32_t ADD = 1;
  static constexpr int32_t UPDATE = 2;

  EquipSaveHeroPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t index = 0;
  int32_t heroIndex = 0;
  // The key is "pageName" here but "name" in EquipSavePacket, so the two are not interchangeable.
  std::string pageName;
};

class EquipSaveUsePacket : public BasePacket {
 public:
  EquipSaveUsePacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t heroIndex = 0;
  // Sent as "pageIndex", whereas the two save requests above use "index".
  int32_t pageIndex = 0;
};

class EquipXiLianPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_SET_INDEX = 1;
  static constexpr int32_t OPERATE_RESET_INDEX = 2;
  static constexpr int32_t OPERATE_XILIAN = 3;

  EquipXiLianPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t equipIndex = 0;
  int32_t heroIndex = 0;
  // Starts at OPERATE_SET_INDEX, so a new object already names an operation. For OPERATE_XILIAN
  // the sender must set 3 explicitly.
  int32_t operate = 1;
  int32_t xilianIndex = 0;
};

class HeroYiJianEquipPacket : public BasePacket {
 public:
  static constexpr int32_t UP_EQUIP = 1;
  static constexpr int32_t DOWN_EQUIP = 2;

  HeroYiJianEquipPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t heroIndex = 0;
  // The initial 0 is neither UP_EQUIP nor DOWN_EQUIP; the direction has to be set before sending.
  int32_t operate = 0;
  std::vector<int32_t> equipIndexs;
};

// Main character.

class SkillMainPacket : public BasePacket {
 public:
  SkillMainPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t skillId = 0;
};

class ZhuJueWeiJiePacket : public BasePacket {
 public:
  static constexpr int32_t ShengJie = 1;
  static constexpr int32_t BOSS = 2;

  ZhuJueWeiJiePacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The only key this class adds to the envelope. It defaults to ShengJie, so an untouched object
  // is a complete request for that operation.
  int32_t operate = 1;
};

}  // namespace Veyrun
