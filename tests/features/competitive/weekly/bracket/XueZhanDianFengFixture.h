/*
 * Turns short descriptions of matches into server bracket messages and prepares the screens,
 * prices and account that bracket tests need. After SetUp a test calls Start, opens the screen
 * with OpenBracket and passes a Rounds to RespondBiWu, which serialises it with BiWu and delivers
 * it as a server reply. The red-point flags, the chosen camp and the stub's rounds are static and
 * outlive a test, so SetUp or TearDown resets them.
 */
#pragma once
// The weekly peak bracket over the weekly-arena screen test: the bracket and support screens,
// stand-ins for the stage announcements (427–429), the mailbox (430), the rules (433) and the
// replay result (2028), hand-made stake rows, a login and server for the per-account keys, and
// server messages for cards, matches and whole brackets. The week is the fixture's (Friday
// 2027-01-08 18:30 at UTC+8 opens round 32's support).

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
#include "features/competitive/weekly/XueZhanFixture.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengPanel.h"
#include "features/competitive/weekly/bracket/XueZhanYaZhuPanel.h"
#include "models/competitive/XueZhanBiWuModel.h"

namespace Veyrun::Testing {

// The stage announcement stand-in: keeps the round it was given.
class XueZhanDianFengStageStub : public Bracket::StagePanel {
 public:
  // Static, so a test can read the rounds without a pointer to the panel; they stay in the order
  // of the Create calls.
  static inline std::vector<int32_t> rounds;
  void Create(int32_t round) override { rounds.push_back(round); }
};

class XueZhanDianFengTest : public XueZhanTest {
 protected:
  void SetUp() override {
    // The base goes first, because the lines below fill in the pools, main and models without
    // creating them.
    XueZhanTest::SetUp();
    XueZhanDianFengStageStub::rounds.clear();
    // These two load their real prefabs; the ones registered below are bare screens with a close
    // button, enough to see that they open.
    for (int32_t id : {PANEL_ID::XueZhanDianFengPanel, PANEL_ID::XueZhanYaZhuPanel}) UsePrefab(PathOf(id));
    for (int32_t id :
         {PANEL_ID::XueZhanDianFengResultPanel, PANEL_ID::XueZhanDianFengStartPanel, PANEL_ID::XueZhanRewardPanel,
          PANEL_ID::XueZhanDianFengRulePanel, PANEL_ID::XueZhanBiWuResultPanel})
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id, .closeButtons = 1}));
    AddScreen(PANEL_ID::XueZhanDianFengVSPanel,
              ScreenBuilder<XueZhanDianFengStageStub>(
                  {.name = "ScreenVS", .intPanelId = PANEL_ID::XueZhanDianFengVSPanel, .closeButtons = 1}));
    // A row is the round and its three prices, so a stake in round 32 costs 100, 200 or 1000.
    auto stakes = std::make_shared<StaticXueZhanYaZhuPool>();
    for (auto [round, p1, p2, p3] : std::vector<std::array<int32_t, 4>>{
             {32, 100, 200, 1000}, {16, 150, 300, 450}, {8, 200, 400, 600}, {4, 250, 500, 750}}) {
      StaticXueZhanYaZhuVo vo;
      vo.rank = round, vo.price1 = p1, vo.price2 = p2, vo.price3 = p3;
      stakes->datapool.push_back(vo);
    }
    StaticDataPool::instance->staticXueZhanYaZhuPool = stakes;  // no row for the final
    main->loginName = "player01";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 7;
    main->serverVo = server;
    models->roleVo->roleId = "me";
    models->roleVo->zuanshi = 5000;
    RedPointManager::Instance().blXueZhanBiWu = false;
    RedPointManager::Instance().blXueZhanEmail = false;
  }
  void TearDown() override {
    RedPointManager::Instance().blXueZhanBiWu = false;
    RedPointManager::Instance().blXueZhanEmail = false;
    XueZhanYaZhuPanel::chooseCamp = 0;
    XueZhanYaZhuPanel::lastChoose = 0;
    XueZhanTest::TearDown();
  }

  // T(round, phase) of this week.
  int64_t T(int32_t round, int32_t phase) { return Model().GetTargetTime(round, phase); }
  void SetNow(int64_t ms) { DataPool::instance->SetServerTime(ms); }

  // A card without heroes; `assists` assist heroes of the fixture template.
  static Json Card(const std::string& roleId, const std::string& name, int64_t zhanli = 1000) {
    // "a" is the portrait template, "b" the name, "d" the role id and "e" the zhanli. Tests
    // overwrite single keys to build odd cards.
    return {{"a", kHeroTemplate}, {"b", name},          {"c", 60},
            {"d", roleId},        {"e", zhanli},        {"f", Json::array()},
            {"g", Json::array()}, {"h", Json::array()}, {"i", Json::array()},
            {"j", Json::array()}, {"k", 1000}};
  }
  // A match; an empty role id is a bye (no card on that side).
  static Json Match(int32_t index, const std::string& one, const std::string& two, const std::string& winId = "",
                    int32_t ya1 = 0, int32_t ya2 = 0, int32_t zc1 = 0, int32_t zc2 = 0) {
    // "a" and "c" are the left and right role ids, "i" the index, "j" the winner, and "ya1" and
    // "ya2" the stakes on the left and right.
    Json m = {{"a", one}, {"b", 0},     {"c", two},   {"d", 0},     {"e", zc1},
              {"f", zc2}, {"i", index}, {"j", winId}, {"ya1", ya1}, {"ya2", ya2}};
    if (!one.empty()) m["g"] = Card(one, "名" + one);
    if (!two.empty()) m["h"] = Card(two, "名" + two);
    return m;
  }
  // The order in a list sets the drawing position; the index inside a match need not follow it.
  struct Rounds {
    std::vector<Json> r32, r16, r8, r4;
    Json final;  // null: "hd" false
    std::vector<std::string> winIds;
  };
  static std::string BiWu(const Rounds& r, int32_t operate = 3) {
    Json data = {
        {"pd", Opcodes::RESPONSE_XUEZHAN_BIWU}, {"operate", operate}, {"hd", !r.final.is_null()}, {"winIds", r.winIds}};
    const std::pair<const char*, const std::vector<Json>*> lists[] = {
        {"biwu32", &r.r32}, {"biwu16", &r.r16}, {"biwu8", &r.r8}, {"biwu4", &r.r4}};
    for (auto [key, list] : lists) {
      // The key is written even for a round without matches, so the message then carries an empty
      // array.
      data[key] = Json::array();
      for (const Json& m : *list) data[key].push_back(m);
    }
    // The final is a single object, not a list, and its key is left out when "hd" is false.
    if (!r.final.is_null()) data["biwu2"] = r.final;
    return data.dump();
  }
  void RespondBiWu(const Rounds& r, int32_t operate = 3) {
    Respond(BiWu(r, operate));
    // Gives the open screen frames to take in the reply before the test looks at it.
    RunFrames(3);
  }
  // Every round decided: winners p1 (left sides) throughout.
  static Rounds Decided() {
    Rounds r;
    for (int i = 0; i < 16; ++i)
      r.r32.push_back(Match(i + 1, "p" + std::to_string(2 * i + 1), "p" + std::to_string(2 * i + 2),
                            "p" + std::to_string(2 * i + 1)));
    // Pairs the left winners of neighbouring matches: for i = 1, p5 from match 3 meets p7 from
    // match 4. The step between matches doubles each round, which ends in p1 against p17.
    for (int i = 0; i < 8; ++i)
      r.r16.push_back(Match(i + 1, "p" + std::to_string(4 * i + 1), "p" + std::to_string(4 * i + 3),
                            "p" + std::to_string(4 * i + 1)));
    for (int i = 0; i < 4; ++i)
      r.r8.push_back(Match(i + 1, "p" + std::to_string(8 * i + 1), "p" + std::to_string(8 * i + 5),
                           "p" + std::to_string(8 * i + 1)));
    for (int i = 0; i < 2; ++i)
      r.r4.push_back(Match(i + 1, "p" + std::to_string(16 * i + 1), "p" + std::to_string(16 * i + 9),
                           "p" + std::to_string(16 * i + 1)));
    r.final = Match(1, "p1", "p17", "p1");
    r.winIds = {"p1"};
    return r;
  }

  XueZhanDianFengPanel* OpenBracket() {
    UiObject screen = Open(PANEL_ID::XueZhanDianFengPanel);
    RunFrames(2);
    // Null when the screen did not open, so callers assert on the result before using bracket.
    bracket = screen ? screen.get()->GetComponent<XueZhanDianFengPanel>() : nullptr;
    return bracket;
  }
  int BracketRequests() const {
    int n = 0;
    for (const Json& p : Sent(Opcodes::REQUEST_XUEZHAN_BIWU))
      n += p.value("operate", 0) == XueZhanBiWuPacket::GETALLDATA;
    // A packet without "operate" reads as 0 instead of throwing.
    return n;
  }
  bool IsOpen(int32_t id) const { return ui->GetPanelByIntId(id) != nullptr; }
  static bool On(const Engine::Ref<Engine::GameObject>& object) {
    // An object under a hidden parent counts as off, and so does an empty reference.
    return object.Get() && object.Get()->activeInHierarchy();
  }

  XueZhanBiWuModel& BiWuModel() { return *models->xueZhanBiWuModel; }
  // Stays null until OpenBracket, which lets a helper open the screen on first use only.
  XueZhanDianFengPanel* bracket = nullptr;
};

}  // namespace Veyrun::Testing
