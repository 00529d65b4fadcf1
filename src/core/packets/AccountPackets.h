#pragma once
// Requests of the role, chat, mail, friend, team and tutorial features.

#include <cstdint>
#include <string>

#include "core/packets/BasePacket.h"

namespace Veyrun {

class EmailPacket : public BasePacket {
 public:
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

  int32_t operate = 1;
  // The other player's role id; for FIND_FRINED the typed name.
  std::string roleId;
};

}  // namespace Veyrun
