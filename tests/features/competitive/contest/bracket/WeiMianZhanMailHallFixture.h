#pragma once
// The contest tournament's mailbox (281) and the hall of fame (279) with its season picker
// (280) over the contest screen test, as the features layer installs them: the player on server
// 5 at level 60, whose zone row is zone 7 "第七战区" (servers 1–10, levels 1–100, both platform
// kinds); portrait heroes 91 "pa" and 92 "pb" with their pictures; server messages for mails
// (1132), seasons (1137) and season logs (1135).
//
// The season log `EightPlayers()`: quarter-finals A–E, B–F, C–G, D–H (left sides win), semis
// A–C and B–D, third place C–D, final A–B. Its standings: A, B, C, D, then E, F, G, H.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/StaticServerListVo.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/contest/WeiMianZhanFixture.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengRewardPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanMingRenTangPanel.h"
#include "models/contest/WeiMianZhanEmailModel.h"
#include "models/role/RoleVo.h"
#include "platform/assets/AssetTypes.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::Testing {

class WeiMianZhanMailHallTest : public WeiMianZhanScreensTest {
 protected:
  static constexpr int32_t kHeroA = 91;
  static constexpr int32_t kHeroB = 92;
  static constexpr int32_t kZone = 7;

  void SetUp() override {
    standIns = false;
    WeiMianZhanScreensTest::SetUp();
    for (int32_t id : {PANEL_ID::WeiMianZhanDianFengRewardPanel, PANEL_ID::WeiMianZhanMingRenTangPanel,
                       PANEL_ID::WeiMianZhanMingRenTangSelectPanel})
      UsePrefab(PathOf(id));
    for (const char* row : {WeiMianZhanDianFengRewardBar::kPrefabPath, WeiMianZhanMingRenTangBar::kPrefabPath,
                            WeiMianZhanMingRenTangSelectBar::kPrefabPath})
      UsePrefab(row);
    tables->staticHeroPool = std::make_shared<StaticHeroPool>();
    for (auto [id, icon] : {std::pair{kHeroA, "pa"}, std::pair{kHeroB, "pb"}}) {
      StaticHeroVo hero;
      hero.id = id, hero.icon = icon;
      tables->staticHeroPool->datapool.push_back(hero);
    }
    for (const char* file : {"PicRes/heroIcon/pa_tx.tex", "PicRes/heroIcon/pb_tx.tex"})
      AddAsset(file, Assets::AssetKind::Texture, "36 36\nPIXELS");
    tables->staticWeiMianZhanServerPool = std::make_shared<StaticWeiMianZhanServerPool>();
    for (int32_t plat : {StaticWeiMianZhanServerVo::kPlatTypeOther, StaticWeiMianZhanServerVo::kPlatTypeAndroid}) {
      StaticWeiMianZhanServerVo zone;
      zone.zhanquID = kZone, zone.idStart = 1, zone.idEnd = 10, zone.levelStart = 1, zone.levelEnd = 100;
      zone.desc = "第七战区", zone.platType = plat;
      tables->staticWeiMianZhanServerPool->datapool.push_back(zone);
    }
    main->loginName = "player01";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 5;
    main->serverVo = server;
    models->roleVo->level = 60;
    models->roleVo->roleId = "me";
  }

  // ---- Mails

  struct Mail {
    int32_t id;
    const char* reward;  // "" for a mail without items
    bool claimed = false;
    const char* content = "support";
  };
  // A 1132 with those mails and, unless `totals` is false, the counters 7 placed, 3 won, 1200
  // diamonds won.
  static std::string Mails(int32_t operate, const std::vector<Mail>& mails, bool totals = true) {
    Json list = Json::array();
    for (const Mail& m : mails) list.push_back({{"a", m.id}, {"d", m.content}, {"e", m.reward}, {"g", m.claimed}});
    Json answer = {{"pd", Opcodes::RESPONSE_WEIMIANZHAN_EMAIL}, {"operate", operate}, {"emails", list}};
    if (totals) answer.update({{"a", 7}, {"b", 3}, {"c", 700}, {"d", 1200}});
    return answer.dump();
  }
  // The ids of the claims sent, in order.
  std::vector<int32_t> Claims() const {
    std::vector<int32_t> out;
    for (const Json& packet : Sent(Opcodes::REQUEST_WEIMIANZHAN_EMAIL))
      if (packet.value("operate", 0) == WeiMianZhanEmailPacket::GetReward) out.push_back(packet.value("id", 0));
    return out;
  }

  // ---- Seasons

  // One side of a replay: its player, name and hero template.
  static Json Side(const std::string& roleId, const std::string& name, int32_t templateId) {
    return {{"a", templateId},    {"b", name},          {"c", 50}, {"d", roleId}, {"e", 777}, {"f", Json::array()},
            {"g", Json::array()}, {"j", Json::array()}, {"k", 0},  {"l", 0},      {"m", 0}};
  }
  struct Player {
    std::string id;
    std::string name;
    int32_t templateId = kHeroA;
  };
  // A past match of round code `round` (2 final, 3 third place, 4, 8, …), `a` winning.
  static Json Match(int32_t round, int32_t index, const Player& a, const Player& b) {
    const std::string replay = Json{
        {"a", 27},  {"b", 123},
        {"c", 1},   {"d", Side(a.id, a.name, a.templateId)},
        {"e", 0.0}, {"f", Side(b.id, b.name, b.templateId)},
        {"g", 0.0}, {"h", ""},
        {"i", ""},  {"j", 40},
        {"n", ""}}.dump();
    return {{"a", round}, {"b", a.id}, {"f", index}, {"c", replay}, {"d", replay}, {"e", replay}};
  }
  static std::string Log(int32_t jie, std::vector<Json> matches) {
    Json list = Json::array();
    for (Json& m : matches) list.push_back(std::move(m));
    return Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_LOG}, {"index", jie}, {"time", 0}, {"logs", list}}.dump();
  }
  static Player P(const std::string& id, int32_t templateId = kHeroA) { return {id, "名" + id, templateId}; }
  // The eight-player season of the header, matches sent out of order.
  static std::vector<Json> EightPlayers() {
    return {Match(2, 1, P("A"), P("B", kHeroB)),         Match(8, 3, P("C"), P("G")),
            Match(8, 1, P("A"), P("E", kHeroB)),         Match(4, 1, P("A"), P("C")),
            Match(8, 2, P("B", kHeroB), P("F")),         Match(3, 1, P("C"), P("D", kHeroB)),
            Match(8, 4, P("D", kHeroB), P("H", kHeroB)), Match(4, 2, P("B", kHeroB), P("D", kHeroB))};
  }
  // A 1137 of these seasons (number, start).
  static std::string Seasons(const std::vector<std::pair<int32_t, int64_t>>& seasons) {
    Json list = Json::array();
    for (auto [jie, start] : seasons) list.push_back({{"a", jie}, {"b", start}});
    return Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_LOG_TIME}, {"logs", list}}.dump();
  }
  // The season-log requests sent: operate, index, zone.
  struct LogAsk {
    int32_t operate, index, wmzId;
    bool operator==(const LogAsk&) const = default;
  };
  std::vector<LogAsk> LogAsks() const {
    std::vector<LogAsk> out;
    for (const Json& p : Sent(Opcodes::REQUEST_WEIMIANZHAN_LOG))
      out.push_back({p.value("operate", 0), p.value("index", 0), p.value("wmzId", 0)});
    return out;
  }
  void RespondFrames(const std::string& message) {
    Respond(message);
    RunFrames(3);
  }
};

}  // namespace Veyrun::Testing
