// The stand-in game server's exploration answers, as a real server would give them: a move is
// saved only onto a walkable cell of the map, the chest opens once for an avatar that stands
// within its reach and pays once, and a progress goal or milestone box pays once when it is met.
// The sample world's first map is 40 by 24 cells with a blocked border; its chest stands on
// (12, 16) and pays 20 diamonds.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#if VEYRUN_DEV_TOOLS

#include "base/Json.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/SampleServer.h"
#include "SampleServerFixture.h"

namespace Veyrun::StandIn {
namespace {

constexpr int kWorld = 51, kProgress = 52;
constexpr int kMove = 1, kTask = 4, kResource = 5;
constexpr int kChest = 21;

class ExplorationServerTest : public SampleServerFixture {
 protected:
  void SetUp() override {
    Send(Json{{"pIn", 1}, {"pktId", 0}, {"keyTime", 1}, {"key", "ABCDEF"}, {"userName", "walker"}});
    role = server.SessionOf("walker");
    ASSERT_NE(role, nullptr);
  }
  // The avatar reported on the middle of cell (x, y), as the client writes its position.
  std::vector<Json> MoveTo(int x, int y) {
    return Send(
        Json{{"pktId", kWorld}, {"operate", kMove}, {"x", x * 32 + 16}, {"y", static_cast<int>(y * 41.7728 + 20)}});
  }
  std::vector<Json> Open(int id) { return Send(Json{{"pktId", kWorld}, {"operate", kResource}, {"id", id}}); }
  std::vector<Json> ClaimProgress(int id) { return Send(Json{{"pktId", kProgress}, {"id", id}}); }
  // The refusal's tip, or "" when the first answer is no refusal.
  static std::string Refusal(const std::vector<Json>& answers) {
    if (answers.empty() || answers[0].value("pd", 0) != 1004 || answers[0].value("a", 0) != kNoticeText) return "";
    return answers[0].value("c", "");
  }
  const Json& FirstMap() { return (*role->Record(1201))["a"][0]; }

  Session* role = nullptr;
};

TEST_F(ExplorationServerTest, AMoveIsSavedOnlyOntoAWalkableCellOfTheMap) {
  const Json start = *role->Record(1201);
  struct Case {
    int x, y;
    const char* refusal;
  };
  const std::vector<Case> cases = {
      {0, 12, "无法到达该位置"},   // the blocked border's left column
      {-1, 12, "无法到达该位置"},  // off the map
      {40, 12, "无法到达该位置"},  // past its last column
      {10, 23, "无法到达该位置"},  // the border's last row
      {10, 0, "无法到达该位置"},   // its first row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(Refusal(MoveTo(c.x, c.y)), c.refusal);
    EXPECT_EQ((*role->Record(1201))["c"], start["c"]) << "the refused move is not saved";
    EXPECT_EQ((*role->Record(1201))["d"], start["d"]);
  }
  // The last walkable row, next to the border: saved without an answer.
  EXPECT_TRUE(MoveTo(10, 22).empty());
  EXPECT_EQ((*role->Record(1201))["c"], 10 * 32 + 16);
  EXPECT_EQ((*role->Record(1201))["d"], static_cast<int>(22 * 41.7728 + 20));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ExplorationServerTest, TheChestOpensOnceForAnAvatarWithinItsReachAndPaysOnce) {
  const int64_t diamonds = role->Amount("f");
  struct Case {
    int x, y;
    const char* refusal;
  };
  // The avatar starts on (3, 12); the chest reaches six cells either way.
  const std::vector<Case> far = {
      {3, 12, "离宝箱太远了"},
      {5, 16, "离宝箱太远了"},   // seven columns off
      {12, 9, "离宝箱太远了"},   // seven rows off
      {19, 22, "离宝箱太远了"},  // seven columns off the other way
  };
  for (const Case& c : far) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    if (c.x != 3) MoveTo(c.x, c.y);
    EXPECT_EQ(Refusal(Open(kChest)), c.refusal);
  }
  EXPECT_EQ(Refusal(Open(99)), "宝箱99不在当前地图");
  EXPECT_EQ(role->Amount("f"), diamonds) << "nothing paid for a refused opening";

  // Exactly on its reach: opened, paid, and the map's record lists it.
  MoveTo(6, 16);
  const std::vector<Json> opened = Open(kChest);
  ASSERT_EQ(Codes(opened), (std::vector<int>{1004, 1001, 1003, 1201}));
  EXPECT_EQ(opened[0]["a"], kNoticeRewards);
  EXPECT_EQ(opened[0]["c"], "3|0|20");
  EXPECT_EQ(opened[3]["a"][0]["e"], Json::array({kChest}));
  EXPECT_EQ(role->Amount("f"), diamonds + 20);

  EXPECT_EQ(Refusal(Open(kChest)), "宝箱已经打开过了");
  EXPECT_EQ(role->Amount("f"), diamonds + 20) << "paid once";
  EXPECT_TRUE(role->ledger.Claimed("box 21"));
  EXPECT_EQ(FirstMap()["e"], Json::array({kChest}));
}

TEST_F(ExplorationServerTest, AProgressGoalPaysOnceWhenMetAndAMilestoneBoxAtItsPoints) {
  constexpr int kChiefGoal = 1, kChestGoal = 4, kFirstBox = 3, kSecondBox = 5;
  EXPECT_EQ(Refusal(ClaimProgress(kChestGoal)), "探索进度未完成") << "the chest is shut";
  EXPECT_EQ(Refusal(ClaimProgress(77)), "探索进度77不存在");
  MoveTo(12, 17);
  Open(kChest);
  const int64_t gold = role->Amount("g");
  const std::vector<Json> claimed = ClaimProgress(kChestGoal);
  ASSERT_EQ(Codes(claimed), (std::vector<int>{1004, 1001, 1003, 1201}));
  EXPECT_EQ(claimed[0]["c"], "1|0|100");
  EXPECT_EQ(claimed[3]["a"][0]["g"], Json::array({kChestGoal}));
  EXPECT_EQ(Refusal(ClaimProgress(kChestGoal)), "已经领取过了");
  EXPECT_EQ(role->Amount("g"), gold + 100) << "paid once";

  // Ten points claimed: the first box needs twenty.
  EXPECT_EQ(Refusal(ClaimProgress(kFirstBox)), "探索进度未完成");
  // The chief's chain, each task reported in turn, is the next goal of ten points.
  for (int task : {11000001, 1, 2, 3}) Send(Json{{"pktId", kWorld}, {"operate", kTask}, {"id", task}});
  ASSERT_EQ(Codes(ClaimProgress(kChiefGoal))[0], 1004);
  // Exactly twenty: the first box opens, the second (forty) does not.
  const std::vector<Json> box = ClaimProgress(kFirstBox);
  ASSERT_EQ(Codes(box), (std::vector<int>{1004, 1001, 1003, 1201}));
  EXPECT_EQ(box[0]["c"], "3|0|50");
  EXPECT_EQ(box[3]["a"][0]["f"], Json::array({kFirstBox}));
  EXPECT_EQ(Refusal(ClaimProgress(kSecondBox)), "探索进度未完成");
  EXPECT_EQ(Refusal(ClaimProgress(kFirstBox)), "已经领取过了");
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace Veyrun::StandIn

#endif  // VEYRUN_DEV_TOOLS
