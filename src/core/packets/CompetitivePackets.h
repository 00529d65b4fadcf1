#pragma once
// Requests of the arena, rankings, the weekly arena and the cross-server contest.

#include <cstdint>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

class XueZhanBiWuPacket : public BasePacket {
 public:
  static constexpr int32_t XIAZHU = 1;
  static constexpr int32_t LUXIANG = 2;
  static constexpr int32_t GETALLDATA = 3;
  static constexpr int32_t GETONEDATA = 4;

  XueZhanBiWuPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 1;
  int32_t index = 0;
  int32_t rank = 0;
  int32_t rmb = 0;
  std::string roleId;
};

// Mail of the weekly arena; the mail of the other modes derives from it.
class XueZhanEmailPacket : public BasePacket {
 public:
  static constexpr int32_t READ = 1;
  static constexpr int32_t GetReward = 2;
  static constexpr int32_t DELETE = 3;
  static constexpr int32_t GETALLDATA = 4;

  XueZhanEmailPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t id = 0;
};

class WeiMianZhanBiWuPacket : public BasePacket {
 public:
  static constexpr int32_t XIAZHU = 1;
  static constexpr int32_t LUXIANG = 2;
  static constexpr int32_t GETALLDATA = 3;
  static constexpr int32_t GETONEDATA = 4;

  WeiMianZhanBiWuPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 1;
  int32_t rank = 0;
  int32_t rmb = 0;
  std::string roleId;
  int32_t index = 0;
  std::vector<int32_t> ya64;
};

// The contest's data: the envelope alone.
class WeiMianZhanDataPacket : public BasePacket {
 public:
  WeiMianZhanDataPacket();
  static const Packets::Description& Describe();

  // Kept by the class but never sent.
  int32_t operate = 1;
};

class WeiMianZhanEmailPacket : public XueZhanEmailPacket {
 public:
  WeiMianZhanEmailPacket();
  static const Packets::Description& Describe();
};

}  // namespace Veyrun
