#pragma once
// Requests of the forging hall, exhibits, titles, achievements, codex and hymns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

// Wears a title; "id" 0 takes the worn one off.
class ChengHaoPacket : public BasePacket {
 public:
  ChengHaoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
};

// Claims an achievement.
class ChengJiuPacket : public BasePacket {
 public:
  ChengJiuPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
};

class AchievementPacket : public BasePacket {
 public:
  AchievementPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t taskId = 0;
};

// Exhibit star-up; "max" raises the whole set from its first exhibit.
class ChenLiePinShengXingPacket : public BasePacket {
 public:
  ChenLiePinShengXingPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
  bool max = false;
};

class ChenLiePinJueXingPacket : public BasePacket {
 public:
  ChenLiePinJueXingPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
};

class ChenLiePinTaskPacket : public BasePacket {
 public:
  ChenLiePinTaskPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
  int32_t operate = 0;
};

// The forging hall.
class DaZaoPacket : public BasePacket {
 public:
  DaZaoPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
  int32_t operate = 0;
};

// A forging draw: "id" is the draw row (single or ten).
class ChouJiangChenLiePinPacket : public BasePacket {
 public:
  ChouJiangChenLiePinPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t id = 0;
};

// The hero codex hall: "param" is the claimed row's level.
class TuJianGuanHeroPacket : public BasePacket {
 public:
  static constexpr int32_t Active = 1;
  static constexpr int32_t WeiJie = 2;
  static constexpr int32_t Star = 3;
  static constexpr int32_t Equip = 4;
  static constexpr int32_t ShenHua = 5;
  static constexpr int32_t ShouHuXing = 6;

  TuJianGuanHeroPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t param = 0;
  int32_t id = 0;
};

class TuJianGuanChenLiePinPacket : public BasePacket {
 public:
  static constexpr int32_t Active = 1;
  static constexpr int32_t Star = 2;
  static constexpr int32_t JueXing = 3;

  TuJianGuanChenLiePinPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t param = 0;
  int32_t id = 0;
};

// The hero hymns.
class QunXingZanGeHeroPacket : public BasePacket {
 public:
  QunXingZanGeHeroPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t heroId = 0;
  int32_t operate = 0;
};

class QunXingZanGeSkillPacket : public BasePacket {
 public:
  QunXingZanGeSkillPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t skillId = 0;
};

}  // namespace Veyrun
