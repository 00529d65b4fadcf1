/*
 * Checks the client event ids: chosen constants, the lookup from id to name, the exact set of ids
 * in use and the rules for the whole list. One id carries two names, so the lookup and the list
 * differ there: Name() gives the first listed name, while All() holds both.
 */
#include "core/defines/GameEventTypeDefine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TableChecks.h"

namespace Veyrun {
namespace {

using namespace TableChecks;

TEST(GameEventTypeDefine, ConstantsCarryTheirIdsAndNames) {
  struct Case {
    int32_t constant;
    int32_t id;
    std::string_view name;
  };
  const Case cases[] = {
      {GameEventTypeDefine::SCROLL_BAR_CLICK, 100001, "SCROLL_BAR_CLICK"},
      {GameEventTypeDefine::NetConnect, 100008, "NetConnect"},
      {GameEventTypeDefine::NetConnectError, 100011, "NetConnectError"},
      {GameEventTypeDefine::CallSDKLogin, 100036, "CallSDKLogin"},
      {GameEventTypeDefine::TanSuoItemClick, 100036, "TanSuoItemClick"},
      {GameEventTypeDefine::TanSuoMapClick, 100037, "TanSuoMapClick"},
      {GameEventTypeDefine::TanSuoCellAdd, 100040, "TanSuoCellAdd"},
      {GameEventTypeDefine::BianSuQiYong66, 100066, "BianSuQiYong66"},
      {GameEventTypeDefine::TanSuoCheckUnLockFog, 100070, "TanSuoCheckUnLockFog"},
      {GameEventTypeDefine::BattlePanelWhileResult, 100099, "BattlePanelWhileResult"},
      {GameEventTypeDefine::BattleEnd, 100106, "BattleEnd"},
      {GameEventTypeDefine::ChangeScene, 100132, "ChangeScene"},
      {GameEventTypeDefine::OnNotichChange, 100157, "OnNotichChange"},
      {GameEventTypeDefine::StartRelink, 100158, "StartRelink"},
      {GameEventTypeDefine::WuJinJinJieBattle1Reset, 100173, "WuJinJinJieBattle1Reset"},
      {GameEventTypeDefine::ZhanDouCeShiShuaXinJiLu, 110001, "ZhanDouCeShiShuaXinJiLu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(c.constant, c.id);
    // Looks for the pair in the list instead of asking Name(), which would give CallSDKLogin for
    // TanSuoItemClick's 100036.
    EXPECT_TRUE(Lists(GameEventTypeDefine::All(), c.id, c.name));
  }
}

TEST(GameEventTypeDefine, NameGivesTheFirstListedNameOrNothing) {
  struct Case {
    int32_t id;
    std::string_view name;
  };
  const Case cases[] = {
      {100001, "SCROLL_BAR_CLICK"},
      {100036, "CallSDKLogin"},
      {100132, "ChangeScene"},
      {110001, "ZhanDouCeShiShuaXinJiLu"},
      {100000, ""},
      {100039, ""},
      {100071, ""},
      {100098, ""},
      {100174, ""},
      {110000, ""},
      {110002, ""},
      {1041, ""},  // a response code shares the bus but is no client event
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GameEventTypeDefine::Name(c.id), c.name);
  }
}

TEST(GameEventTypeDefine, ExactlyTheIdsInUseHaveNames) {
  // 100001 to 100173 is 173 numbers; the gaps take 1 and 28, and 110001 lies apart, which makes
  // 145 ids.
  auto expected = RangeWithout(100001, 100173, {{100039, 100039}, {100071, 100098}});
  expected.insert(110001);
  EXPECT_EQ(NamedByLookup(GameEventTypeDefine::Name, -100, 200000), expected);
}

// Response codes travel on the same bus, so an event id in their range could be taken for a
// response.
TEST(GameEventTypeDefine, IdsStayClearOfResponseCodes) {
  for (const auto& entry : GameEventTypeDefine::All()) {
    EXPECT_GE(entry.code, 100001) << entry.name;
  }
}

TEST(GameEventTypeDefine, EveryNameIsListedOnce) {
  // 146 names for 145 ids, as 100036 counts twice. Adding an event means raising both numbers.
  EXPECT_EQ(DistinctNames(GameEventTypeDefine::All()).size(), 146u);
  EXPECT_EQ(GameEventTypeDefine::All().size(), 146u);
}

TEST(GameEventTypeDefine, OnlyOneIdCarriesTwoNames) {
  // The set holds the one allowed repeat, so a further shared id fails the test.
  EXPECT_EQ(SharedNumbers(GameEventTypeDefine::All()), std::set<int32_t>{100036});
}

}  // namespace
}  // namespace Veyrun
