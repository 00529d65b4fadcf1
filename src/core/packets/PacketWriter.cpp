#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "core/packets/AccountPackets.h"
#include "core/packets/AdventurePackets.h"
#include "core/packets/CompetitivePackets.h"
#include "core/packets/PacketDescription.h"

namespace Veyrun::Packets {
namespace {

Json& At(Json& data, std::string_view name) { return data[std::string(name)]; }

}  // namespace

void Put(Json& data, std::string_view name, int32_t value) { At(data, name) = value; }
void Put(Json& data, std::string_view name, int64_t value) { At(data, name) = value; }
void Put(Json& data, std::string_view name, bool value) { At(data, name) = value; }
void Put(Json& data, std::string_view name, const std::string& value) { At(data, name) = value; }
void Put(Json& data, std::string_view name, const std::optional<std::string>& value) {
  if (value) {
    At(data, name) = *value;
  } else {
    At(data, name) = nullptr;
  }
}
void Put(Json& data, std::string_view name, const std::vector<int32_t>& value) { At(data, name) = value; }
void Put(Json& data, std::string_view name, const std::vector<HeroBattleDataVo>& value) {
  Json list = Json::array();
  for (const HeroBattleDataVo& hero : value) {
    Json item = Json::object();
    item["a"] = hero.templateId;
    item["b"] = hero.hp;
    item["c"] = hero.nuqi;
    list.push_back(std::move(item));
  }
  At(data, name) = std::move(list);
}

std::span<const Description* const> Catalogue::All() {
  static const std::array<const Description*, 12> all = {
      &LoginPacket::Describe(),
      &LoginWorldPacket::Describe(),
      &HeatPacket::Describe(),
      &EmailPacket::Describe(),
      &FriendPacket::Describe(),
      &ShuangMianBossPacket::Describe(),
      &ShouLingZhanPacket::Describe(),
      &XueZhanBiWuPacket::Describe(),
      &XueZhanEmailPacket::Describe(),
      &WeiMianZhanBiWuPacket::Describe(),
      &WeiMianZhanDataPacket::Describe(),
      &WeiMianZhanEmailPacket::Describe(),
  };
  return all;
}

const Description* Catalogue::Find(std::string_view className) {
  for (const Description* d : All())
    if (d->className == className) return d;
  return nullptr;
}

}  // namespace Veyrun::Packets
