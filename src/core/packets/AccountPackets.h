/*
 * Declares one class per request, each a set of public fields with a constructor, a GetData
 * override and a static Describe. A sender constructs the packet, assigns the fields and only then
 * lets GetData turn them into JSON; the initial values below stand for whatever it leaves alone.
 * Many requests cover several actions, chosen by an operate field whose numbers have meaning only
 * within their own class. The static constexpr constants are implicitly inline under C++17, which
 * std::optional already requires, so they need no definition in the .cpp file.
 */
#pragma once
// Requests of the role, chat, mail, friend, team and tutorial features.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

class CreateRolePacket : public BasePacket {
 public:
  CreateRolePacket();
  // Overrides the base's method, so code holding only a BasePacket reference still gets this
  // class's fields.
  Json GetData() override;
  static const Packets::Description& Describe();

  std::string userName;
  // Starts at 1, unlike ChangeHeadPacket's 0, so a role created without setting it asks for
  // template 1.
  int32_t templateId = 1;
};

class ChangeHeadPacket : public BasePacket {
 public:
  ChangeHeadPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The hero template whose portrait becomes the head icon.
  int32_t templateId = 0;
};

class ChangeRoleNamePacket : public BasePacket {
 public:
  ChangeRoleNamePacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // A plain string cannot be absent: unlike the optional in OtherRoleInfoPacket, an unassigned
  // name is empty text rather than null.
  std::string roleName;
};

class JiHuoMaPacket : public BasePacket {
 public:
  JiHuoMaPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The gift code as typed.
  std::string code;
};

// Real-name verification; both values are personal data and never reach a log.
class FcmPacket : public BasePacket {
 public:
  FcmPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  std::string sfzName;
  std::string sfz;
};

class CheckRunTimePacket : public BasePacket {
 public:
  CheckRunTimePacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Nothing here reads a clock, so the sender must assign the time; 64 bits leave room for values
  // past 2,147,483,647.
  int64_t nowTime = 0;
};

class ChatPacket : public BasePacket {
 public:
  // The world channels are not contiguous: 1 and 3 to 6 are world chat and 2 is private, so a
  // range test from 1 to 6 would also catch private messages. chanel starts at 0, which matches
  // none of them, and must be assigned.
  static constexpr int32_t WORLD_CHAT = 1;
  static constexpr int32_t PRIVATE_CHAT = 2;
  static constexpr int32_t WORLD_CHAT2 = 3;
  static constexpr int32_t WORLD_CHAT3 = 4;
  static constexpr int32_t WORLD_CHAT4 = 5;
  static constexpr int32_t WORLD_CHAT5 = 6;

  ChatPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // A ChatDefine channel value; the wire spells it "chanel".
  int32_t chanel = 0;
  std::string msg;
  // The receiver of a private message.
  std::string targetRoleName;
};

class GetChatInfoPacket : public BasePacket {
 public:
  GetChatInfoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t msgId = 0;
  // A ChatDefine message kind.
  int32_t msgType = 0;
};

class ChatDaTiPacket : public BasePacket {
 public:
  ChatDaTiPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Three separate keys rather than an array, so a further answer would need its own field and its
  // own KEY entry.
  int32_t answer1 = 0;
  int32_t answer2 = 0;
  int32_t answer3 = 0;
};

// Operate 1 mutes the player, 2 unmutes.
class JingYanPacket : public BasePacket {
 public:
  JingYanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  std::string roleId;
  // An untouched packet mutes, so an unmute must assign 2 explicitly.
  int32_t operate = 1;
};

class EmailPacket : public BasePacket {
 public:
  // These select what the one mail opcode does. The key list does not depend on the action, so a
  // READ carries targetName, title and content too, at whatever values they hold.
  static constexpr int32_t READ = 1;
  static constexpr int32_t GetReward = 2;
  static constexpr int32_t DELETE = 3;
  static constexpr int32_t SENDEMAIL = 4;
  // 5, without a name: the whole mailbox.

  EmailPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t id = 0;
  std::string targetName;
  std::string title;
  std::string content;
};

class FriendPacket : public BasePacket {
 public:
  // All thirteen actions share one opcode and one payload of operate and roleId, so the number
  // alone tells them apart: 2 adds the player, 3 deletes them. The values are part of the wire
  // format, so append new ones rather than renumbering.
  static constexpr int32_t TUIJIAN_DATA = 1;
  static constexpr int32_t ADD_FRIEND = 2;
  static constexpr int32_t DELETE_FRIEND = 3;
  static constexpr int32_t AGREE_APPLY_FRIEND = 4;
  static constexpr int32_t REFUSE_APPLY_FRIEND = 5;
  static constexpr int32_t ZENGSONG_TILI = 6;
  static constexpr int32_t LINGQU_TILI = 7;
  static constexpr int32_t QIECUO_BATTLE = 8;
  static constexpr int32_t ADD_BLACK = 9;
  static constexpr int32_t CLEAR_APPLY_LIST = 10;
  static constexpr int32_t FIND_FRINED = 11;
  static constexpr int32_t GET_ALL_DATA = 12;
  static constexpr int32_t REMOVE_BLACK = 13;

  FriendPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Starts at TUIJIAN_DATA, a valid action, so forgetting to assign it sends that request rather
  // than an unset 0.
  int32_t operate = 1;
  // The other player's role id; for FIND_FRINED the typed name.
  std::string roleId;
};

class OtherRoleInfoPacket : public BasePacket {
 public:
  OtherRoleInfoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Null on the wire until a name is given.
  std::optional<std::string> roleName;
};

class ZuDuiPacket : public BasePacket {
 public:
  // Sixteen actions share two argument fields, one integer and one string. An action needing more
  // would take a new field here and a new key in the .cpp entry. operate starts at 0, outside the
  // range 1 to 16, so it has to be assigned.
  static constexpr int32_t GET_LIST = 1;
  static constexpr int32_t CREATE_GROUP = 2;
  static constexpr int32_t GET_GROUP_INFO = 3;
  static constexpr int32_t REQUEST_IN = 4;
  static constexpr int32_t REQUEST_OUT = 5;
  static constexpr int32_t AGREE_IN = 6;
  static constexpr int32_t REFUSE_IN = 7;
  static constexpr int32_t CHANGE_DESC = 8;
  static constexpr int32_t FORCE_OUT = 9;
  static constexpr int32_t CHANGE_GROUP_NAME = 10;
  static constexpr int32_t FIND_GROUP = 11;
  static constexpr int32_t LEADER_CHANGE = 12;
  static constexpr int32_t CLEAR_REQUEST_LIST = 13;
  static constexpr int32_t CANCEL_REQUEST_IN = 14;
  static constexpr int32_t RenMing = 15;
  static constexpr int32_t CheXiao = 16;

  ZuDuiPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t param = 0;
  std::string paramString;
};

class ZuDuiMapPacket : public BasePacket {
 public:
  static constexpr int32_t IN = 1;
  static constexpr int32_t OUT = 2;

  ZuDuiMapPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t mapId = 0;
  int32_t heroId = 0;
};

class ZuDuiTaskPacket : public BasePacket {
 public:
  static constexpr int32_t START_TASK = 1;
  static constexpr int32_t GET_REWARD = 2;

  ZuDuiTaskPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t taskId = 0;
  // nlohmann json turns a vector into an array, so the ids 4 and 9 travel as [4,9] and an empty
  // list as [], not null.
  std::vector<int32_t> heros;
};

class ZuZhanHeroPacket : public BasePacket {
 public:
  ZuZhanHeroPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t zuzhanId = 0;
  int32_t pos = 0;
  int32_t heroIndex = 0;
};

class ZuZhanTaskPacket : public BasePacket {
 public:
  ZuZhanTaskPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t heroTemplateId = 0;
};

class JieQuPacket : public BasePacket {
 public:
  static constexpr int32_t FIND_BUY_POS = 1;
  static constexpr int32_t BUY = 2;
  static constexpr int32_t FIND_LARGE_POS = 3;
  static constexpr int32_t MOVE = 4;
  static constexpr int32_t SEARCH_TARGET = 5;

  JieQuPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t jieIndex = 0;
  int32_t quIndex = 0;
  std::string quName;
  int32_t pos = 0;
  // Starts at 1 where the other numbers here start at 0, so actions other than BUY also carry
  // buyType 1 unless it is changed.
  int32_t buyType = 1;
};

// The widest payload in this header: nine keys, sent whatever operate says. Reusing one object for
// a second action carries over the old pos, param and cwName unless they are reset.
class JiaYuanPacket : public BasePacket {
 public:
  JiaYuanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t buildType = 0;
  int32_t param = 0;
  int32_t pos = 0;
  std::string cwName;
  int32_t index = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t r = 0;
};

class CitySetPacket : public BasePacket {
 public:
  CitySetPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  std::string name1;
  std::string name2;
};

class GuidePacket : public BasePacket {
 public:
  GuidePacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t guideId = 0;
};

class OpenSystemPacket : public BasePacket {
 public:
  OpenSystemPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // A guide-open row id.
  int32_t id = 0;
};

class BtnTipsPacket : public BasePacket {
 public:
  BtnTipsPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // A guide-open row id.
  int32_t id = 0;
};

class MuBiaoTaskPacket : public BasePacket {
 public:
  MuBiaoTaskPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The goal-task row id.
  int32_t id = 0;
};

// The envelope alone.
class LaoQuPacket : public BasePacket {
 public:
  LaoQuPacket();
  Json GetData() override;
  static const Packets::Description& Describe();
};

class DaTiPacket : public BasePacket {
 public:
  // operate starts at 0, outside these four codes, so the sender has to pick one.
  static constexpr int32_t OPERATE_DUIHUAN = 1;
  static constexpr int32_t OPERATE_START_ANSWER = 2;
  static constexpr int32_t OPERATE_END_ANSWER = 3;
  static constexpr int32_t OPERATE_GET_REWARD = 4;

  DaTiPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t id = 0;
  int32_t itemId = 0;
};

class BestDataPacket : public BasePacket {
 public:
  BestDataPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The system type whose best record is asked for.
  int32_t operate = 0;
  int32_t id = 0;
};

}  // namespace Veyrun
