// The stand-in game server's daily dungeons: a level is entered only at its main-character level
// and with no other level in progress, and left only by the level in progress; each answer is the
// role's whole dungeon record.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#if VEYRUN_DEV_TOOLS

#include "base/Json.h"
#include "logicserver/core/SampleServer.h"
#include "SampleServerFixture.h"

namespace Veyrun::StandIn {
namespace {

constexpr int kDungeon = 243, kEnter = 1, kQuit = 5;

class DungeonServerTest : public SampleServerFixture {
 protected:
  void SetUp() override { Send(Json{{"pktId", 0}, {"keyTime", 1}, {"key", "ABCDEF"}, {"userName", "walker"}}); }
  std::vector<Json> Dungeon(int operate, int id) {
    return Send(Json{{"pktId", kDungeon}, {"operate", operate}, {"id", id}});
  }
  // The level in progress of each type, as the answer's record says.
  static std::vector<int> InProgress(const std::vector<Json>& answers) {
    std::vector<int> levels;
    if (answers.size() != 1 || answers[0].value("pd", 0) != 1216) return levels;
    for (const Json& type : answers[0]["a"]) levels.push_back(type.value("b", -1));
    return levels;
  }
  Json& Record() { return *server.SessionOf("walker")->Record(1216); }

};

TEST_F(DungeonServerTest, ALevelIsEnteredOnceItsConditionsHoldAndLeftByItsId) {
  // The sample world: level 1 of type 1 at main-character level 1, level 2 of type 2 at level 3.
  ASSERT_EQ(server.SessionOf("walker")->Role()["h"], 1);
  EXPECT_EQ(Refusal(Dungeon(kEnter, 9)), "副本9不存在");
  EXPECT_EQ(Refusal(Dungeon(kEnter, 2)), "主角位阶不足");
  server.SessionOf("walker")->Role()["h"] = 3;  // exactly the level it needs
  EXPECT_EQ(InProgress(Dungeon(kEnter, 2)), (std::vector<int>{0, 2}));
  EXPECT_EQ(Refusal(Dungeon(kEnter, 1)), "当前有正在进行中的副本挑战");
  EXPECT_EQ(Refusal(Dungeon(kQuit, 1)), "副本1不在进行中");
  EXPECT_EQ(InProgress(Dungeon(kQuit, 2)), (std::vector<int>{0, 0}));
  EXPECT_EQ(InProgress(Dungeon(kEnter, 1)), (std::vector<int>{1, 0}));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(DungeonServerTest, ANewRoleHasEveryTypeUnplayedAndALevelEnteredStartsAfresh) {
  EXPECT_EQ(Record(), Json::parse(R"({"pd":1216,"a":[{"a":1,"b":0,"c":[],"d":[],"e":0,"f":0},)"
                                  R"({"a":2,"b":0,"c":[],"d":[],"e":0,"f":0}]})"));
  Record()["a"][0]["c"] = Json::array({1});  // left over from an earlier walk
  Record()["a"][0]["d"] = Json::array({1});
  const Json gold = Dungeon(kEnter, 1)[0]["a"][0];
  EXPECT_EQ(gold["b"], 1);
  EXPECT_EQ(gold["c"], Json::array()) << "a level entered starts with nothing beaten";
  EXPECT_EQ(gold["d"], Json::array());
}

}  // namespace
}  // namespace Veyrun::StandIn

#endif
