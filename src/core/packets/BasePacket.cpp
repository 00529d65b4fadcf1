#include "core/packets/BasePacket.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"

namespace Veyrun {
namespace {

// Visitor accounts have names of one shape: 12 characters, "qui" first, "lo" at 10 and 11.
bool IsVisitorName(const std::string& name) {
  return name.size() == 12 && name.compare(0, 3, "qui") == 0 && name.compare(10, 2, "lo") == 0;
}

}  // namespace

Json BasePacket::GetData() {
  VEYRUN_HOTFIX(&BasePacket::GetData, this);
  DataPool* pool = DataPool::instance;
  keyTime = pool ? static_cast<int32_t>(pool->GetServerTime() / 1000) : 0;
  Json data = Json::object();
  if (showWaitingPanel) {
    pIndex = pool ? pool->GetPacketIndex(pktId) : 0;
    data["pIn"] = pIndex;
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

Json LoginPacket::GetData() {
  VEYRUN_HOTFIX(&LoginPacket::GetData, this);
  Json data = BasePacket::GetData();
  GameMain* main = GameMain::instance.Get();
  data["userName"] = userName;
  data["passWord"] = passWord;
  data["plat"] = plat;
  data["noteName"] = main && main->serverVo ? main->serverVo->noteName : std::string();
  data["youke"] = main && IsVisitorName(main->userName) && IsVisitorName(main->loginName);
  data["idfa"] = idfa;
  data["chanelId"] = chanelId;
  data["year"] = year;
  return data;
}

}  // namespace Veyrun
