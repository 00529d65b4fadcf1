#pragma once
// The contest's peak bracket of 64 over the contest support test: the real bracket screen and
// support screens, stand-ins for the season standings (276), the start list (277), the stage
// announcement (278, keeping its round) and the mailbox (281); a login and server for the
// per-account keys with the preferences on a temporary file; a zone row; and server messages for
// a 64-player bracket with byes and for a season log. The schedule is January 2025's (UTC+8):
// round 64's support opens on the 22nd at 00:00, closes 20:55, its battles are at 21:00; each
// later round opens at 21:10 of the day before its own, up to the final on the 27th.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/StaticServerListVo.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/BracketSchedule.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengCell.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanSupportFixture.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "tables/competitive/CompetitiveTables.h"

namespace Veyrun::Testing {

// The stage announcement stand-in: keeps the round it was given.
class WeiMianZhanPeakStageStub : public Bracket::StagePanel {
 public:
  static inline std::vector<int32_t> rounds;
  void Create(int32_t round) override { rounds.push_back(round); }
};

class WeiMianZhanPeakTest : public WeiMianZhanSupportTest {
 protected:
  static constexpr int32_t kSeason = 5;
  static constexpr int32_t kZone = 7;

  WeiMianZhanPeakTest() { standIns = false; }

  void SetUp() override {
    WeiMianZhanSupportTest::SetUp();
    WeiMianZhanPeakStageStub::rounds.clear();
    Store::PlayerPrefs::Use(Store::PrefsStore::Open((temp / "prefs.db").string()));
    main->loginName = "player01";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 7;
    main->serverVo = server;
    UsePrefab(PathOf(PANEL_ID::WeiMianZhanDianFengPanel));
    for (int32_t id : {PANEL_ID::WeiMianZhanDianFengSeasonResultPanel, PANEL_ID::WeiMianZhanDianFengStartPanel,
                       PANEL_ID::WeiMianZhanDianFengRewardPanel})
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id, .closeButtons = 1}));
    AddScreen(PANEL_ID::WeiMianZhanDianFengVSPanel,
              ScreenBuilder<WeiMianZhanPeakStageStub>(
                  {.name = "ScreenVS", .intPanelId = PANEL_ID::WeiMianZhanDianFengVSPanel, .closeButtons = 1}));
    tables->staticWeiMianZhanServerPool = std::make_shared<StaticWeiMianZhanServerPool>();
    for (int32_t plat : {StaticWeiMianZhanServerVo::kPlatTypeOther, StaticWeiMianZhanServerVo::kPlatTypeAndroid}) {
      StaticWeiMianZhanServerVo zone;
      zone.zhanquID = kZone, zone.desc = "七区", zone.platType = plat;
      tables->staticWeiMianZhanServerPool->datapool.push_back(zone);
    }
    contest().zhanquID = kZone;
    contest().index = kSeason;
  }
  void TearDown() override {
    WeiMianZhanPeakStageStub::rounds.clear();
    WeiMianZhanSupportTest::TearDown();
  }

  using P = WeiMianZhanDianFengPanel;
  using C = WeiMianZhanDianFengCell;

  // T(round, phase) of January 2025.
  int64_t T(int32_t round, int32_t phase) const { return contest().GetTargetTime(round, phase); }

  // A match; an empty role id is a bye (no card on that side). Match numbers are unique across
  // the bracket: round 64 takes 1–32, 32 takes 33–48, 16 49–56, 8 57–60, 4 61–62, the final 63
  // and third place 64.
  static Json M(int32_t j, int32_t round, const std::string& one, const std::string& two,
                const std::string& winId = "", int32_t ya1 = 0, int32_t ya2 = 0) {
    Json m = {{"a", one}, {"b", 0},        {"c", two},    {"d", 0},      {"e", 0}, {"f", 0},
              {"i", round}, {"j", j}, {"k", winId}, {"ya1", ya1}, {"ya2", ya2}};
    if (!one.empty()) m["g"] = SimpleCard(one, "名" + one);
    if (!two.empty()) m["h"] = SimpleCard(two, "名" + two);
    return m;
  }
  static std::string Id(int32_t player) { return "p" + std::to_string(player); }

  // The 64-player bracket: p1 … p64, match k of round 64 is p(2k-1) against p(2k), except two
  // byes: position 1 (p3 without an opponent) and position 9 (nobody on either side). With
  // `rounds` above 1 the later rounds are added, each won by its first present side, up to the
  // round of `rounds` (2: round 32 … 5: semi-finals p1–p17 and p33–p49; 6: the final p1–p33 and
  // third place p17–p49 too), `decided` deciding the last round added (earlier ones always are).
  static std::vector<Json> Bracket64(int32_t rounds = 1, bool decided = false) {
    std::vector<Json> out;
    std::vector<std::string> players;
    for (int32_t k = 0; k < 32; ++k) {
      std::string one = Id(2 * k + 1), two = Id(2 * k + 2);
      if (k == 1) two = "";
      if (k == 9) one = two = "";
      const bool d = rounds > 1 || decided;
      out.push_back(M(k + 1, 64, one, two, d ? one : ""));
      players.push_back(one);
    }
    int32_t j = 33;
    int32_t round = 32;
    for (int32_t r = 2; r <= std::min(rounds, 5); ++r, round /= 2) {
      std::vector<std::string> winners;
      for (size_t k = 0; k + 1 < players.size(); k += 2) {
        const std::string& one = players[k];
        const std::string& two = players[k + 1];
        const bool d = r < rounds || decided;
        out.push_back(M(j++, round, one, two, d ? (one.empty() ? two : one) : ""));
        winners.push_back(one.empty() ? two : one);
      }
      players = std::move(winners);
    }
    if (rounds >= 6) {
      out.push_back(M(63, 2, Id(1), Id(33), decided ? Id(1) : ""));
      out.push_back(M(64, 3, Id(17), Id(49), decided ? Id(17) : ""));
    }
    return out;
  }

  P* OpenBracket(bool ifLog = false) {
    bracket = OpenWith<P>(PANEL_ID::WeiMianZhanDianFengPanel, [ifLog](P& p) { p.Create(ifLog); });
    return bracket;
  }
  int BracketRequests() const {
    int n = 0;
    for (const Json& p : Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU))
      n += p.value("operate", 0) == WeiMianZhanBiWuPacket::GETALLDATA;
    return n;
  }
  static bool On(const Engine::Ref<Engine::GameObject>& object) {
    return object.Get() && object.Get()->activeInHierarchy();
  }
  template <class W>
  static bool WidgetOn(const Engine::Ref<W>& widget) {
    return widget.Get() && widget.Get()->gameObject()->activeInHierarchy();
  }

  // One side of a replay record.
  static Json ReplaySide(const std::string& roleId) {
    return {{"a", 30002}, {"b", "旧" + roleId}, {"c", 50}, {"d", roleId}, {"e", 777}, {"f", Json::array({0, 1})},
            {"g", Json::array({Json{{"id", 1}}})}, {"j", Json::array()}, {"k", 0}, {"l", 0}, {"m", 0}};
  }
  static std::string ReplayText(const std::string& a, const std::string& b, int32_t winCamp) {
    return Json{{"a", 27}, {"b", 123}, {"c", winCamp}, {"d", ReplaySide(a)}, {"e", 0.0}, {"f", ReplaySide(b)},
                {"g", 0.0}, {"h", ""}, {"i", ""}, {"j", 40}, {"n", ""}}
        .dump();
  }
  // A past match of season log: round, match number, sides and winner, with three replays.
  static Json LogMatch(int32_t round, int32_t index, const std::string& a, const std::string& b,
                       const std::string& winId) {
    return {{"a", round}, {"b", winId}, {"f", index}, {"c", ReplayText(a, b, 1)}, {"d", ReplayText(a, b, 2)},
            {"e", ReplayText(a, b, 1)}};
  }
  // The season log (1135) of season `jie`, its matches sent out of order: the final first, then
  // round 8 and round 64 with their numbers reversed.
  static std::string SeasonLog(int32_t jie) {
    Json logs = Json::array();
    logs.push_back(LogMatch(2, 1, "q1", "q5", "q1"));
    logs.push_back(LogMatch(8, 2, "q5", "q7", "q5"));
    logs.push_back(LogMatch(8, 1, "q1", "q3", "q1"));
    for (int32_t k = 4; k >= 1; --k) logs.push_back(LogMatch(64, k, Id(2 * k - 1), Id(2 * k), Id(2 * k)));
    return Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_LOG}, {"index", jie}, {"time", Utc8(2024, 12, 1)}, {"logs", logs}}
        .dump();
  }
  static std::string Seasons(std::vector<int32_t> jies) {
    Json logs = Json::array();
    for (int32_t jie : jies) logs.push_back({{"a", jie}, {"b", Utc8(2024, 12, 1)}});
    return Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_LOG_TIME}, {"logs", logs}}.dump();
  }
  std::vector<Json> LogRequests(int32_t operate) const {
    std::vector<Json> out;
    for (const Json& p : Sent(Opcodes::REQUEST_WEIMIANZHAN_LOG))
      if (p.value("operate", 0) == operate) out.push_back(p);
    return out;
  }

  P* bracket = nullptr;
};

}  // namespace Veyrun::Testing
