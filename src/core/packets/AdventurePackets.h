#pragma once
// Requests of the dungeons, towers, bosses, trials and exploration.

#include <cstdint>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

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
  std::vector<int32_t> indexList;
  int32_t bzId = 0;
};

}  // namespace Veyrun
