#pragma once
// Request packets are described, not hand-written: a class is a struct of public fields plus
// one description line in its .cpp naming the request code and the own keys in wire order.
//
//   VEYRUN_PACKET(EmailPacket, BasePacket, Opcodes::REQUEST_EMAIL,
//                 KEY("operate", operate), KEY("id", id), KEY("targetName", targetName))
//
// defines the constructor (sets pktId), GetData (envelope of the base, then the keys, each
// written on every send) and Describe, the class's catalogue entry. The class declares the three. A key's kind follows
// its field's type: int32_t, int64_t, bool, std::string (default ""), std::optional<std::string> (unset → null),
// std::vector<int32_t>, std::vector<HeroBattleDataVo>.

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/HotFix.h"
#include "base/Json.h"
#include "core/HeroBattleDataVo.h"
#include "core/packets/BasePacket.h"

namespace Veyrun::Packets {

template <class P>
using Field = std::variant<int32_t P::*, int64_t P::*, bool P::*, std::string P::*, std::optional<std::string> P::*,
                           std::vector<int32_t> P::*, std::vector<HeroBattleDataVo> P::*>;

template <class P>
struct Key {
  std::string_view name;
  Field<P> field;
  // Personal data: never shown in a log.
  bool secret = false;
};

// One JSON value per field kind; setting an existing key replaces it in place.
void Put(Json& data, std::string_view name, int32_t value);
void Put(Json& data, std::string_view name, int64_t value);
void Put(Json& data, std::string_view name, bool value);
void Put(Json& data, std::string_view name, const std::string& value);
void Put(Json& data, std::string_view name, const std::optional<std::string>& value);
void Put(Json& data, std::string_view name, const std::vector<int32_t>& value);
void Put(Json& data, std::string_view name, const std::vector<HeroBattleDataVo>& value);

template <class P>
void Write(const P& packet, std::span<const Key<P>> keys, Json& data) {
  for (const Key<P>& key : keys) std::visit([&](auto member) { Put(data, key.name, packet.*member); }, key.field);
}

struct Description {
  std::string_view className;
  int32_t pktId;
  std::unique_ptr<BasePacket> (*create)();
  // Keys whose values no log may show (the log path hides them in every text).
  std::vector<std::string_view> secretKeys;
};

// The envelope's secret, which every request carries: its signature.
inline constexpr std::string_view kEnvelopeSecretKeys[] = {"key"};

template <class P>
std::unique_ptr<BasePacket> CreateDefault() {
  return std::unique_ptr<BasePacket>(new P());
}

// Several key lists when a class writes computed values between them; `create` for a class
// without a default constructor.
template <class P>
Description DescribeParts(std::string_view className, int32_t pktId,
                          std::initializer_list<std::span<const Key<P>>> lists,
                          std::unique_ptr<BasePacket> (*create)() = &CreateDefault<P>) {
  Description d{className, pktId, create, {}};
  d.secretKeys.assign(std::begin(kEnvelopeSecretKeys), std::end(kEnvelopeSecretKeys));
  for (std::span<const Key<P>> keys : lists)
    for (const Key<P>& key : keys)
      if (key.secret) d.secretKeys.push_back(key.name);
  return d;
}

template <class P>
Description Describe(std::string_view className, int32_t pktId, std::span<const Key<P>> keys) {
  return DescribeParts<P>(className, pktId, {keys});
}

// Every request class of the program, listed in one place so none is left out of a build.
class Catalogue {
 public:
  static std::span<const Description* const> All();
  static const Description* Find(std::string_view className);
};

}  // namespace Veyrun::Packets

// Inside a description: a key and the field it is written from.
#define KEY(name, field) \
  ::Veyrun::Packets::Key<Self> { name, &Self::field, false }
#define SECRET_KEY(name, field) \
  ::Veyrun::Packets::Key<Self> { name, &Self::field, true }

// A class with a GetData of its own: the base's keys, then these in order (maybe none).
#define VEYRUN_PACKET(Class, Base, code, ...)                                                         \
  namespace Class##Description {                                                                      \
    using Self = Class;                                                                               \
    const std::vector<::Veyrun::Packets::Key<Self>> keys = {__VA_ARGS__};                             \
  }                                                                                                   \
  Class::Class() { pktId = code; }                                                                    \
  const ::Veyrun::Packets::Description& Class::Describe() {                                           \
    static const auto d = ::Veyrun::Packets::Describe<Class>(#Class, code, Class##Description::keys); \
    return d;                                                                                         \
  }                                                                                                   \
  ::Veyrun::Json Class::GetData() {                                                                   \
    VEYRUN_HOTFIX(&Class::GetData, this);                                                             \
    ::Veyrun::Json data = Base::GetData();                                                            \
    ::Veyrun::Packets::Write<Class>(*this, Class##Description::keys, data);                           \
    return data;                                                                                      \
  }

// A class without a GetData of its own: its base's keys (or the envelope alone) under its code.
#define VEYRUN_PACKET_INHERITED(Class, code)                                    \
  Class::Class() { pktId = code; }                                              \
  const ::Veyrun::Packets::Description& Class::Describe() {                     \
    static const auto d = ::Veyrun::Packets::Describe<Class>(#Class, code, {}); \
    return d;                                                                   \
  }
