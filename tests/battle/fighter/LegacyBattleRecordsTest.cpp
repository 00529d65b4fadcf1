/*
 * Feeds hand-built lists to the Update methods of the battle records and checks the fields they
 * store. The fixture keeps a DataPool whose server time is kNow, and the lists give their times as
 * offsets from it, so the catch-up rates come out as exact quotients. Refused lists are checked
 * twice, by the line they log and by the fields that must stay as they were. The last test passes
 * records to a Lua state and reads their fields back through a script.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighter/LegacyBattleRecords.h"
#include "core/DataPool.h"
#include "platform/engine/Debug.h"
#include "platform/lua/LuaState.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

// Must stay 64-bit: the value does not fit in 32 bits, and an update refuses a time that arrives
// as a 32-bit integer.
constexpr int64_t kNow = 1709784000000;

class LegacyBattleRecordsTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    pool = std::make_unique<DataPool>();
    pool->SetServerTime(kNow);
  }
  void TearDown() override {
    // The pool goes before the engine beneath it, the reverse of the order in SetUp.
    pool.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<DataPool> pool;
};

// A timed record's list: two ints, two coordinates in thousandths, then start and end.
SerialList Timed(int32_t x, int32_t z, int64_t start, int64_t end) {
  // The kind of each element matters as much as its value, so the integers are int32_t and the two
  // times stay int64_t.
  return {int32_t{1}, int32_t{7}, x, z, start, end};
}

TEST_F(LegacyBattleRecordsTest, CoordinatesTravelInThousandthsTruncatedTowardZero) {
  struct Case {
    int32_t sent;
    int32_t read;
  };
  // Truncation and flooring differ only below zero: -1999 must read as -1, where flooring would
  // give -2.
  for (const Case& c : {Case{2500, 2}, Case{-2500, -2}, Case{999, 0}, Case{-1999, -1}, Case{3000, 3}}) {
    BattleGtcj record;
    // z gets the opposite sign of x, so each row tests both directions. Starting at kNow keeps
    // lateness out of the case.
    ASSERT_TRUE(record.Update(Timed(c.sent, -c.sent, kNow, kNow + 1)));
    EXPECT_EQ(record.targetX, c.read) << c.sent;
    EXPECT_EQ(record.targetZ, -c.read) << c.sent;
  }
  BattleChongFeng charge;
  // The coordinates sit at positions 3 and 4 here. -500 thousandths truncate to 0, not to -1.
  ASSERT_TRUE(charge.Update({int32_t{1}, int32_t{2}, int32_t{3}, int32_t{4500}, int32_t{-500}}));
  EXPECT_EQ(charge.tX, 4);
  EXPECT_EQ(charge.tY, 0);
}

TEST_F(LegacyBattleRecordsTest, ALateStartCatchesUpByTheTimeLeft) {
  BattleGtcj gtcj;
  // The whole span is 4000 and 3000 of it are left, so playing at 4000 / 3000 still finishes on
  // time.
  ASSERT_TRUE(gtcj.Update(Timed(0, 0, kNow - 1000, kNow + 3000)));
  // This record keeps its rate as a double, while the ones below compare against a float quotient.
  // The comparison is exact, so the expected value has to be computed in the same type.
  EXPECT_EQ(gtcj.rate, 4000.0 / 3000.0);
  // The stored time is the start that was sent, not the moment of the update.
  EXPECT_EQ(gtcj.lastTime, kNow - 1000);
  BattleZdsx zdsx;
  ASSERT_TRUE(zdsx.Update(Timed(0, 0, kNow - 1000, kNow + 3000)));
  EXPECT_EQ(zdsx.rate, 4000.0f / 3000.0f);
  BattleZzzd zzzd;
  // This list has no coordinates: its times are at positions 2 and 3, and the damage follows them.
  ASSERT_TRUE(zzzd.Update({int32_t{1}, int32_t{2}, kNow - 1000, kNow + 3000, int32_t{900}}));
  EXPECT_EQ(zzzd.rate, 4000.0f / 3000.0f);
  EXPECT_EQ(zzzd.damage, 900);

  BattleHxzd onTime;
  ASSERT_TRUE(onTime.Update(Timed(0, 0, kNow, kNow + 3000)));
  EXPECT_EQ(onTime.rate, 1.0f);
  // An end at the present divides by zero: infinity.
  BattleSyzg ended;
  // The span of 1000 is divided by 0 left, and the update still reports success.
  ASSERT_TRUE(ended.Update({int32_t{1}, int32_t{2}, kNow - 1000, kNow}));
  EXPECT_EQ(ended.rate, std::numeric_limits<float>::infinity());
}

TEST_F(LegacyBattleRecordsTest, AShortListOrAnotherKindLeavesTheRecordAsItWas) {
  BattleCcxj record;
  const SerialList good = {int32_t{1},    int32_t{2}, int32_t{3}, int32_t{4000},
                           int32_t{5000}, kNow,       int32_t{9}, int32_t{10}};
  ASSERT_TRUE(record.Update(good));
  struct Case {
    SerialList al;
    const char* line;
  };
  SerialList wrongKind = good;
  wrongKind[5] = int32_t{5};  // a time sent as a 32-bit integer
  // Seven of the eight values remain, so reading fails only at position 7, the last one.
  SerialList shortList(good.begin(), good.begin() + 7);
  for (const Case& c : {Case{wrongKind, "BattleCcxj.Update: position 5: not a 64-bit time"},
                        Case{shortList, "BattleCcxj.Update: position 7: beyond the end of the list"}}) {
    Engine::LogRecorder log;
    SerialList changed = c.al;
    // The first position holds a valid new value. If fields were stored while reading, oprate
    // would become 99 before the failure further on.
    changed[0] = int32_t{99};
    EXPECT_FALSE(record.Update(changed));
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
    EXPECT_EQ(record.oprate, 1);
    EXPECT_EQ(record.targetIndex, 10);
  }
}

TEST_F(LegacyBattleRecordsTest, CountedListsAppendOrRebuildByTheirRule) {
  BattleYhnh yhnh;
  // The count rules over the list: with a count of 2 the third value, 7, is not taken.
  ASSERT_TRUE(yhnh.Update({int32_t{1}, int32_t{2}, kNow, int32_t{2}, SerialList{int32_t{5}, int32_t{6}, int32_t{7}}}));
  // A count of 0 may come without a list and keeps what was appended before.
  ASSERT_TRUE(yhnh.Update({int32_t{1}, int32_t{2}, kNow, int32_t{0}}));
  Engine::LogRecorder log;
  // Too large a count is logged but not refused: the one value present is appended and the update
  // succeeds.
  ASSERT_TRUE(yhnh.Update({int32_t{1}, int32_t{2}, kNow, int32_t{3}, SerialList{int32_t{8}}}));
  EXPECT_TRUE(log.Contains("count 3 beyond the 1 values of its list"));
  EXPECT_EQ(yhnh.als, (std::vector<int32_t>{5, 6, 8}));

  auto info = [](int32_t index, const char* equip) {
    return SerialList{index, int32_t{3}, int32_t{1}, int32_t{2}, std::string(equip), int32_t{40}};
  };
  BattleHeroKillInfo kills;
  ASSERT_TRUE(kills.Update({int32_t{2}, SerialList{info(4, "sword"), info(5, "")}}));
  ASSERT_EQ(kills.als.size(), 2u);
  EXPECT_EQ(kills.GetInfo(4)->equip, "sword");
  // A count of 0 does not clear the kill entries, although a filled list replaces them.
  ASSERT_TRUE(kills.Update({int32_t{0}}));
  EXPECT_EQ(kills.als.size(), 2u);

  // An unknown index yields a default entry instead of null, and looking it up adds nothing to the
  // list.
  const auto missing = kills.GetInfo(9);
  EXPECT_EQ(missing->index, 0);
  EXPECT_EQ(kills.als.size(), 2u);

  SerialList broken = info(6, "axe");
  // Position 4 is the equipment text; an integer there makes the entry, and with it the whole
  // update, fail.
  broken[4] = int32_t{1};
  // The explicit SerialValue makes the entry one nested element, where a bare list in braces could
  // be taken as a copy of the list itself.
  EXPECT_FALSE(kills.Update({int32_t{1}, SerialList{SerialValue(broken)}}));
  EXPECT_EQ(kills.GetInfo(4)->equip, "sword");
  // The good list replaces entries 4 and 5, leaving only 6.
  ASSERT_TRUE(kills.Update({int32_t{1}, SerialList{SerialValue(info(6, "axe"))}}));
  EXPECT_EQ(kills.als.size(), 1u);
}

TEST_F(LegacyBattleRecordsTest, TextsFlagsAndDefaultsOfTheResultRecords) {
  BattleResultVo result;
  // The empty value stands where the role name is expected and reads as an empty text.
  SerialList al = {int32_t{1}, SerialValue{}, int32_t{2}};
  // Each position from 3 to 11 holds its own number, so a field read from the wrong place shows
  // which one it used.
  for (int32_t i = 3; i <= 11; ++i) al.push_back(int32_t{i});
  al.push_back(std::string("drop"));
  ASSERT_TRUE(result.Update(al));
  EXPECT_EQ(result.roleName, "");
  EXPECT_EQ(result.rank, 11);
  EXPECT_EQ(result.dropData, "drop");

  BattleKillShip kill;
  ASSERT_TRUE(kill.Update({int32_t{1}, int32_t{2}, int32_t{3}, int32_t{4}, int32_t{5}, true}));
  EXPECT_TRUE(kill.firstBlood);
  EXPECT_EQ(BattleHeroVo{}.maxLevel, 1);

  HeroUseSkillVo skill;
  skill.camp = 2;
  skill.py = 8;
  const auto copy = skill.CloneSkill();
  EXPECT_EQ(copy->camp, 2);
  EXPECT_EQ(copy->py, 8);
}

TEST_F(LegacyBattleRecordsTest, ScriptsReadTheRecordsFields) {
  Lua::State lua;
  LegacyBattleRecords::RegisterScripts(lua);
  BattleGtcj gtcj;
  ASSERT_TRUE(gtcj.Update(Timed(2500, 0, kNow - 1000, kNow + 3000)));
  BattleGzdl strike;
  ASSERT_TRUE(strike.Update({int32_t{1}, int32_t{2}, int32_t{3}, int32_t{-4000}, int32_t{0}, kNow}));
  BattleMove move;
  move.target.y = 6;
  lua.Set(lua.Globals(), "gtcj", Lua::Value(Lua::ObjectValue::Of(&gtcj)));
  lua.Set(lua.Globals(), "strike", Lua::Value(Lua::ObjectValue::Of(&strike)));
  lua.Set(lua.Globals(), "move", Lua::Value(Lua::ObjectValue::Of(&move)));
  ASSERT_TRUE(
      lua.DoString("x = gtcj.targetX rate = gtcj.rate start = gtcj.startTime "
                   "sx = strike.targetX cell = move.target.y",
                   "records"));
  // std::get checks the kind along with the value: whole fields must arrive as int64_t and the
  // rate as double.
  auto global = [&lua](const char* name) { return lua.Get(lua.Globals(), name); };
  EXPECT_EQ(std::get<int64_t>(global("x")), 2);
  EXPECT_EQ(std::get<double>(global("rate")), 4000.0 / 3000.0);
  EXPECT_EQ(std::get<int64_t>(global("start")), kNow - 1000);
  EXPECT_EQ(std::get<int64_t>(global("sx")), -4);
  EXPECT_EQ(std::get<int64_t>(global("cell")), 6);
}

}  // namespace
}  // namespace Veyrun
