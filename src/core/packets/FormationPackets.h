#pragma once
// Requests of the formations.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

class BuZhenPacket : public BasePacket {
 public:
  static constexpr int32_t ShangZhen = 1;
  static constexpr int32_t XiaZhen = 2;
  static constexpr int32_t Skill_Name = 3;

  BuZhenPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  // The cell: x + y * grid width.
  int32_t pos = 0;
  // The formation id.
  int32_t sysId = 0;
  // The hero's record index.
  int32_t heroIndex = 0;
  // Main-skill ids in slot order.
  std::vector<int32_t> skills;
  std::optional<std::string> bzName;
};

class BuZhenYiJianPacket : public BasePacket {
 public:
  BuZhenYiJianPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Per cell the hero's record index, 0 for an empty cell.
  std::vector<int32_t> heros = std::vector<int32_t>(20, 0);
  // Main-skill ids by slot, 0 for an empty slot.
  std::vector<int32_t> skills = std::vector<int32_t>(3, 0);
  int32_t sysId = 0;
  std::optional<std::string> bzName;
};

// The weekly arena's codes for the same keys.
class XueZhanBuZhenPacket : public BuZhenPacket {
 public:
  XueZhanBuZhenPacket();
  static const Packets::Description& Describe();
};

class XueZhanBuZhenYiJianPacket : public BuZhenYiJianPacket {
 public:
  XueZhanBuZhenYiJianPacket();
  static const Packets::Description& Describe();
};

// Signs up the three teams of the cross-server contest.
class WeiMianZhanBaoMingPacket : public BasePacket {
 public:
  WeiMianZhanBaoMingPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t bzId1 = 620;
  int32_t bzId2 = 621;
  int32_t bzId3 = 622;
};

// Changes the signed-up teams; the keys of the sign-up.
class WeiMianZhanBuZhenPacket : public WeiMianZhanBaoMingPacket {
 public:
  WeiMianZhanBuZhenPacket();
  static const Packets::Description& Describe();
};

class ZhenYingBuZhenPacket : public BasePacket {
 public:
  ZhenYingBuZhenPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  std::vector<int32_t> duiwu1;
  std::vector<int32_t> duiwu2;
  std::vector<int32_t> duiwu3;
};

class YuanZhengBuZhenPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_HEROS = 1;
  static constexpr int32_t OPERATE_ZHENRONG = 2;

  YuanZhengBuZhenPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  std::vector<int32_t> heroIndexs;
  std::vector<int32_t> zhenrong;
  int32_t operate = 1;
};

}  // namespace Veyrun
