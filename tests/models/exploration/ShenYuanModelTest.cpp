/*
 * Checks the season data of response 1209, the member data of response 1211, the sorting and
 * splitting of a group, and the time at which a season ends. The first two go through the
 * fixture's pool as messages, while the group is updated directly and needs only a one-row season
 * table. Group data takes two steps: Update reads the members, and SortList then orders them and
 * fills the derived lists.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"

namespace Veyrun {
namespace {

class ShenYuanModelTest : public Testing::ModelsTest {
 protected:
  void Dispatch(const std::string& text) {
    pool->AddServerData(text);
    Engine::Player::Step(1.0 / 60.0);
  }
  ShenYuanModel& model() { return *pool->models->shenYuanModel; }
};

TEST_F(ShenYuanModelTest, SeasonDataReplacesTheHeroesAndKeepsWhatAMessageCannotGive) {
  Dispatch(R"({"pd":1209,"a":3,"l":4,"b":6,"c":120,"d":50,"e":3000000000,"f":2,"g":80,"h":"1|2|3",)"
           R"("i":[{"a":101,"b":900,"c":20},{"b":1},{"a":102,"b":0,"c":0}],"j":"Dravik","k":"200"})");
  // A reference to the live data and not a copy, so the later messages of this test show through
  // it.
  const ShenYuanData& d = model().shenYuanData;
  EXPECT_EQ(d.shenYuanId, 3);
  EXPECT_EQ(d.progress, 4);
  EXPECT_EQ(d.maxProgress, 6);
  EXPECT_EQ(d.nuqi, 50);
  // This value does not fit in 32 bits, so the check would fail if the damage were narrowed on the
  // way.
  EXPECT_EQ(d.bossdamage, 3000000000);
  EXPECT_EQ(d.reward, "1|2|3");
  EXPECT_EQ(d.bestRoleName, "Dravik");
  ASSERT_EQ(d.heros.size(), 2u) << "the element without its template is skipped";
  ASSERT_NE(d.GetHeroData(101), nullptr);
  EXPECT_EQ(d.GetHeroData(101)->hp, 900);
  EXPECT_EQ(d.GetHeroData(101)->nuqi, 20);
  EXPECT_EQ(d.GetHeroData(103), nullptr);

  // A key that cannot be read keeps its value and the rest applies; a carried state without
  // its template is skipped, one without its hit points keeps the default.
  Engine::LogRecorder log;
  Dispatch(R"({"pd":1209,"a":3,"l":"x","b":6,"c":1,"d":1,"e":1,"f":1,"g":1,"h":"","j":"","k":""})");
  EXPECT_TRUE(log.Contains("ShenYuanData.Update: response 1209: key \"l\": not a 32-bit integer; the rest applied"));
  EXPECT_TRUE(log.Contains("ShenYuanData.Update: response 1209: key \"i\" missing; the rest applied"));
  EXPECT_EQ(d.progress, 4);
  EXPECT_EQ(d.jifen, 1);
  EXPECT_EQ(d.heros.size(), 2u);
  // A list that is present replaces the held heroes as a whole: 101 and 102 go and only 104
  // remains. The number keys missing from this message leave their fields alone, so jifen is still
  // 1.
  Dispatch(R"({"pd":1209,"i":[{"b":1},{"a":104,"c":3}]})");
  EXPECT_TRUE(log.Contains("key \"i\" element 0 skipped: key \"a\" missing; key \"i\" element 1: key \"b\" missing"));
  ASSERT_EQ(d.heros.size(), 1u);
  EXPECT_EQ(d.GetHeroData(104)->hp, 0);
  EXPECT_EQ(d.GetHeroData(104)->nuqi, 3);
  EXPECT_EQ(d.jifen, 1);
  EXPECT_FALSE(model().UpdateData(Json::array()));
  EXPECT_FALSE(model().UpdateGroup(Json(1)));
  EXPECT_FALSE(model().UpdateMemberFullData(Json("m")));
  EXPECT_EQ(log.Count("not a JSON object; nothing changed"), 3u);
  EXPECT_EQ(d.heros.size(), 1u);

  // An empty list clears the heroes, unlike the missing list earlier in this test, which kept
  // them.
  Dispatch(R"({"pd":1209,"a":3,"l":5,"b":6,"c":1,"d":1,"e":1,"f":1,"g":1,"h":"","i":[],"j":"","k":""})");
  EXPECT_EQ(d.progress, 5);
  EXPECT_TRUE(d.heros.empty());
  EXPECT_EQ(d.GetHeroData(101), nullptr);
}

TEST_F(ShenYuanModelTest, MemberDataReadsHeroesAndReusesTheTitle) {
  // Keeps the address of the title record, so the test can tell a refill in place from a
  // replacement by a new object.
  const ChengHaoVo* title = model().shenYuanMemberFullData.chengHao.get();
  Dispatch(R"({"pd":1211,"a":"100","b":"Kel","c":40,"d":7,"e":5000000000,"f":3,)"
           R"("g":[{"a":1,"b":1001,"c":30,"d":5}],"h":1001,"ch1":9,"ch2":2})");
  const ShenYuanMemberFullData& m = model().shenYuanMemberFullData;
  EXPECT_EQ(m.roleName, "Kel");
  EXPECT_EQ(m.damage, 5000000000);
  EXPECT_EQ(m.templateId, 1001);
  EXPECT_EQ(m.chengHao.get(), title);
  EXPECT_EQ(m.chengHao->id, 9);
  EXPECT_EQ(m.chengHao->level, 2);
}

class ShenYuanGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The global instance is saved before this fixture makes its own pool and is put back after
    // that pool is destroyed, so the pointer never outlives the pool into another test.
    previous_ = StaticDataPool::instance;
    store_ = std::make_unique<StaticDataPool>();
    auto rows = std::make_shared<StaticShenYuanPool>();
    rows->AddData(StaticDataPool::LoadData("h\r\n5,1,30,45,1,100,10\r\n"));
    store_->staticShenYuanPool = rows;
  }
  void TearDown() override {
    store_.reset();
    StaticDataPool::instance = previous_;
  }
  std::vector<std::string> Ids(const ShenYuanGroup::Members& list) const {
    std::vector<std::string> ids;
    for (const auto& m : list) ids.push_back(m->roleId);
    return ids;
  }

  std::unique_ptr<StaticDataPool> store_;
  StaticDataPool* previous_ = nullptr;
};

// The message holds eight elements, and the bare string "n8" is dropped, which leaves seven.
// Member n6 has no "c" and appears below with an empty role id.
TEST_F(ShenYuanGroupTest, SortsMembersAndSplitsThemByTheSeasonRow) {
  ShenYuanGroup group;
  ASSERT_TRUE(group.Update(Json::parse(R"({"a":8,"b":5,"c":[)"
                                       R"({"a":"n1","b":40,"c":"100","d":1,"e":6,"f":500,"g":10},)"
                                       R"({"a":"n2","b":40,"c":"200","d":1,"e":6,"f":500,"g":10},)"
                                       R"({"a":"n3","b":99,"c":"300","d":1,"e":1,"f":0,"g":0},)"
                                       R"({"a":"n4","b":46,"c":"400","d":1,"e":6,"f":500,"g":5},)"
                                       R"({"a":"n5","b":45,"c":"500","d":1,"e":6,"f":900,"g":50},)"
                                       R"({"a":"n6","b":45},"n8",)"
                                       R"({"a":"n7","b":45,"c":"700","d":1,"e":8,"f":1,"g":99}]})")));
  // A member without some keys keeps their defaults; one that is no object is skipped.
  EXPECT_EQ(group.members.size(), 7u);
  EXPECT_TRUE(group.baojiList.empty()) << "the derived lists wait for SortList";
  group.SortList();
  // Members 100 and 200 have equal numbers and differ only in name and id; 200 comes first
  // although it was sent second. Member 700 leads with "e" 8 even though its "f" is only 1.
  EXPECT_EQ(Ids(group.members), (std::vector<std::string>{"700", "500", "400", "200", "100", "300", ""}));
  // Each member lands in exactly one list: 1 + 1 + 5 = 7. The boundary is 45 from the season row:
  // "b" 46 goes to yuejiList, and 45 itself stays in baojiList. Member 300 has 99 but goes to
  // weicanzhanList alone.
  EXPECT_EQ(Ids(group.weicanzhanList), (std::vector<std::string>{"300"}));
  EXPECT_EQ(Ids(group.yuejiList), (std::vector<std::string>{"400"}));
  EXPECT_EQ(Ids(group.baojiList), (std::vector<std::string>{"700", "500", "200", "100", ""}));

  Engine::LogRecorder log;
  // Without a season row there is no boundary, so member 400 moves to baojiList and makes it 5 + 1
  // = 6. A count of 6 also shows that the lists are rebuilt, not appended to.
  group.shenYuanId = 6;
  group.SortList();
  EXPECT_TRUE(log.Contains("no season row 6"));
  EXPECT_TRUE(group.yuejiList.empty());
  EXPECT_EQ(group.baojiList.size(), 6u);
}

// The labels are local times at UTC+8: 1710680400 is 13:00 UTC, or 21:00 there. One minute earlier
// the season still ends that evening; at 21:00 sharp the end moves on by 604800 seconds, one week.
TEST_F(ShenYuanModelTest, TheSeasonEndsOnSundayAtNineInTheEvening) {
  struct Case {
    const char* when;
    int64_t seconds;
    int64_t end;
  };
  const Case cases[] = {
      {"Sunday 17 March 2024 20:59", 1710680340, 1710680400000},
      {"Sunday 17 March 2024 21:00", 1710680400, 1711285200000},
      {"Monday 11 March 2024 00:00", 1710086400, 1710680400000},
      {"Monday 18 March 2024 00:00", 1710691200, 1711285200000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    // The table gives the moment in seconds, while the server clock and the expected end are in
    // milliseconds.
    pool->SetServerTime(c.seconds * 1000);
    EXPECT_EQ(model().GetTargetTime(), c.end);
  }
}

}  // namespace
}  // namespace Veyrun
