/*
 * Writes request fields into JSON and gathers the descriptions of the request classes. The Put
 * overloads share At, so each stores its value under a named key. Catalogue::All joins the family
 * lists once, and Find searches the joined list.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun::Packets {
namespace {

// Indexing adds a missing key, turns a null Json into an object and throws on other non-object
// kinds; a repeated name overwrites the earlier value.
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
    // An absent string is still written, as JSON null, so the key is present either way.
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
  // Built on the first call and kept until exit, so the returned span stays valid.
  static const std::vector<const Description*> all = [] {
    std::vector<const Description*> list;
    for (Family (*family)() : {ConnectionFamily, AccountFamily, HeroFamily, FormationFamily, AdventureFamily,
                               CompetitiveFamily, EconomyFamily, CollectionFamily}) {
      Family part = family();
      list.insert(list.end(), part.begin(), part.end());
    }
    return list;
  }();
  return all;
}

// Linear and case-sensitive; with duplicate names the earlier family in All's list wins.
const Description* Catalogue::Find(std::string_view className) {
  for (const Description* d : All())
    if (d->className == className) return d;
  return nullptr;
}

}  // namespace Veyrun::Packets
