#include "core/packets/BasePacket.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/PacketDescription.h"
#include "core/packets/PacketFamilies.h"

namespace Veyrun {
namespace {

// Whole server seconds; 32 bits on the wire, as the server reads them.
int32_t ServerSeconds(DataPool* pool) { return pool ? static_cast<int32_t>(pool->GetServerTime() / 1000) : 0; }

}  // namespace

// Counted in UTF-16 units, as the account service counts them.
bool BasePacket::IsVisitorName(std::string_view name) {
  std::u16string units;
  for (size_t i = 0; i < name.size();) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    units.push_back(static_cast<char16_t>(c < 0x80 ? c : u'?'));
    if (length == 4) units.push_back(u'?');  // outside the basic plane: a surrogate pair
    i += length;
  }
  return units.size() == 12 && units.compare(0, 3, u"qui") == 0 && units.compare(10, 2, u"lo") == 0;
}

Json BasePacket::GetData() {
  VEYRUN_HOTFIX(&BasePacket::GetData, this);
  DataPool* pool = DataPool::instance;
  keyTime = ServerSeconds(pool);
  key = pool ? pool->GetKey(static_cast<int64_t>(keyTime)).substr(0, 6) : std::string();
  Json data = Json::object();
  // A request kept for resending needs a number for the server's acknowledgement to name it,
  // also when it shows no waiting indicator; the indicator still waits only for those that do.
  if (showWaitingPanel || offlineSave) {
    pIndex = pool ? pool->GetPacketIndex(pktId) : 0;
    data["pIn"] = pIndex;
    if (showWaitingPanel && pool) pool->waitPktIndex = pIndex;
  }
  data["pktId"] = pktId;
  data["keyTime"] = keyTime;
  data["key"] = key;
  data["gId"] = gId;
  data["gBtn"] = gBtn;
  data["fList"] = remUseSkiFrames;
  data["sList"] = remUseSkis;
  data["seed"] = pveSeed;
  return data;
}

LoginPacket::LoginPacket() {
  pktId = Opcodes::REQUEST_LOGIN_MSG;
  passWord = Settings::Current().Get("login.password");
  if (GameMain* main = GameMain::instance.Get()) {
    if (!main->oaid.empty()) idfa = main->oaid;
    if (!main->imei.empty()) idfa = main->imei;
  }
}

// The login's own keys around the two it computes ("noteName", "youke").
namespace LoginPacketDescription {
using Self = LoginPacket;
const std::vector<Packets::Key<Self>> head = {KEY("userName", userName), SECRET_KEY("passWord", passWord),
                                              KEY("plat", plat)};
const std::vector<Packets::Key<Self>> tail = {KEY("idfa", idfa), KEY("chanelId", chanelId), KEY("year", year)};
}  // namespace LoginPacketDescription

const Packets::Description& LoginPacket::Describe() {
  static const auto d = Packets::DescribeParts<LoginPacket>(
      "LoginPacket", Opcodes::REQUEST_LOGIN_MSG, {LoginPacketDescription::head, LoginPacketDescription::tail});
  return d;
}

Json LoginPacket::GetData() {
  VEYRUN_HOTFIX(&LoginPacket::GetData, this);
  Json data = BasePacket::GetData();
  DataPool* pool = DataPool::instance;
  keyTime = ServerSeconds(pool);
  key = pool ? pool->GetLoginKey(pool->defaultKey, keyTime, "", "").substr(0, 6) : std::string();
  data["keyTime"] = keyTime;
  data["key"] = key;
  GameMain* main = GameMain::instance.Get();
  Packets::Write<LoginPacket>(*this, LoginPacketDescription::head, data);
  data["noteName"] = main && main->serverVo ? main->serverVo->noteName : std::string();
  data["youke"] = main && IsVisitorName(main->userName) && IsVisitorName(main->loginName);
  Packets::Write<LoginPacket>(*this, LoginPacketDescription::tail, data);
  return data;
}

VEYRUN_PACKET_INHERITED(LoginWorldPacket, Opcodes::REQUEST_LOGIN_WORLD)

HeatPacket::HeatPacket() {
  pktId = Opcodes::REQUEST_HEAT;
  showWaitingPanel = false;
}

const Packets::Description& HeatPacket::Describe() {
  static const auto d =
      Packets::Describe<HeatPacket>("HeatPacket", Opcodes::REQUEST_HEAT, std::span<const Packets::Key<HeatPacket>>());
  return d;
}

Packets::Family Packets::ConnectionFamily() {
  return {&LoginPacket::Describe(), &LoginWorldPacket::Describe(), &HeatPacket::Describe()};
}

}  // namespace Veyrun
