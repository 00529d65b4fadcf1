/*
 * Loads small CSV texts into the music, region, emote, recruitment-odds and random-name pools and
 * checks the resulting rows, lookups and reports. Each test creates a TableReport, passes it to
 * LoadPool with the text, then queries the returned pool. A rejected row becomes an issue in the
 * report and is missing from datapool, while its neighbours still load. The tests share no state,
 * so each can run alone.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tables/TableTestSupport.h"
#include "tables/exploration/MapTables.h"
#include "tables/systems/PresentationTables.h"

namespace Veyrun::Tables::Testing {
namespace {

// Reduces rows to their ids, so one comparison checks the content, order and length of a play
// list. Entries are dereferenced, so the list must hold no null.
std::vector<int32_t> Ids(const std::vector<std::shared_ptr<const StaticMusicVo>>& list) {
  std::vector<int32_t> ids;
  for (const auto& row : list) ids.push_back(row->id);
  return ids;
}

TEST(PresentationTables, MusicRowsAndThePlayListOfThePlayersMaps) {
  TableReport report("Config/Music");
  auto music =
      LoadPool<StaticMusicPool>("2,晨曦,bgm_morning,1|3\r\n5,远征,bgm_march,2\r\n7,夜,bgm_night,4\r\n", report);
  ASSERT_EQ(music->datapool.size(), 3u) << Describe(report);
  const StaticMusicVo* morning = music->GetStaticDataVo(2);
  ASSERT_NE(morning, nullptr);
  EXPECT_EQ(morning->name, "晨曦");
  EXPECT_EQ(morning->path, "bgm_morning");
  EXPECT_EQ(morning->mapIds, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(music->GetStaticDataVo(4), nullptr);

  // The map pool is filled by hand with pairs of map id and music id. Maps 1 and 3 share music 2,
  // which exercises the duplicate case, and map 4 names music 9, which has no row above.
  StaticTanSuoMapPool maps;
  for (auto [id, bgm] : std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 5}, {3, 2}, {4, 9}}) {
    StaticTanSuoMapVo row;
    row.id = id;
    row.bgmId = bgm;
    maps.datapool.push_back(row);
  }
  struct Case {
    std::vector<int32_t> playerMaps;
    std::vector<int32_t> playList;
  } cases[] = {
      {{1, 2, 3}, {2, 5}},  // music 2, 5 and 2 again
      {{2, 4, 1}, {5, 2}},  // map 4's music has no row
      {{8, 3}, {2}},        // map 8 has no map row
      {{}, {}},
  };
  // The play list follows the order of the player's maps, not that of the music file: maps 2, 4, 1
  // give music 5, nothing, then 2.
  for (const Case& c : cases) EXPECT_EQ(Ids(music->GetPlayList(c.playerMaps, &maps)), c.playList);
  // Without a map pool no map leads to its music, so the list is empty even for a known map.
  EXPECT_TRUE(music->GetPlayList(std::vector<int32_t>{1}, nullptr).empty());
}

TEST(PresentationTables, AMusicRowWhoseMapsAreNotIntegersIsReportedAndSkipped) {
  TableReport report("Config/Music");
  auto music = LoadPool<StaticMusicPool>("2,晨曦,bgm_morning,1|x\r\n5,远征,bgm_march,2\r\n", report);
  ASSERT_EQ(music->datapool.size(), 1u);
  EXPECT_EQ(music->datapool[0].id, 5);
  ASSERT_EQ(report.total(), 1u);
  // Issue lines run one ahead of the row's place in the text: the first row reports 2. Columns
  // count from 0, so 3 is the fourth cell, "1|x".
  EXPECT_EQ(report.issues()[0].line, 2);
  EXPECT_EQ(report.issues()[0].column, 3);
}

TEST(PresentationTables, RegionsKeepTheirFirstLevelNamesOncePerRow) {
  TableReport report("Config/City");
  auto cities = LoadPool<StaticCitySetPool>("A,x##y#z\r\nB,w\r\nA,v\r\n", report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  // The name list has one entry per row, so the repeated A stays in it twice; the lookup below
  // still resolves A to a single row.
  EXPECT_EQ(cities->cityname1, (std::vector<std::string>{"A", "B", "A"}));
  const StaticCitySetVo* a = cities->GetStaticDataVo("A");
  ASSERT_NE(a, nullptr);
  // Both "##" and "#" separate names, and the gap between two marks yields no empty name: "x##y#z"
  // gives three entries.
  EXPECT_EQ(a->name2, (std::vector<std::string>{"x", "y", "z"}));  // the first row named A
  EXPECT_EQ(cities->GetStaticDataVo("a"), nullptr);
}

TEST(PresentationTables, EmotesMatchTheirCodeExactlyAndTakeTheirSizeTogether) {
  TableReport report("Config/BiaoQing");
  auto emotes = LoadPool<StaticBiaoQingPool>(
      "1,/smile,1,1,smile\r\n"          // five cells: no size
      "2,/Smile,1,0,smile2,48,40\r\n"   // seven: both
      "3,/cry,2,1,cry,48\r\n"           // six: a width without its height
      "4,/wave,1,TRUE,wave,32,32\r\n",  // a flag other than "1" is off
      report);
  ASSERT_EQ(report.total(), 1u);
  EXPECT_EQ(report.issues()[0].line, 4);
  EXPECT_EQ(report.issues()[0].column, 6);
  ASSERT_EQ(emotes->datapool.size(), 3u);
  const StaticBiaoQingVo* smile = emotes->GetStaticDataVoByChatString("/smile");
  ASSERT_NE(smile, nullptr);
  EXPECT_EQ(smile->id, 1);
  EXPECT_TRUE(smile->free);
  EXPECT_EQ(smile->width, 0);
  EXPECT_EQ(smile->height, 0);
  const StaticBiaoQingVo* upper = emotes->GetStaticDataVoByChatString("/Smile");
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(upper->id, 2);
  EXPECT_EQ(upper->width, 48);
  EXPECT_EQ(upper->height, 40);
  EXPECT_EQ(emotes->GetStaticDataVoByChatString("/SMILE"), nullptr);
  // The row with six cells is dropped whole, so neither its code nor its page 2, checked at the
  // end, can be found.
  EXPECT_EQ(emotes->GetStaticDataVoByChatString("/cry"), nullptr);
  EXPECT_FALSE(emotes->GetStaticDataVoById(4)->free);
  std::vector<int32_t> page1;
  for (const StaticBiaoQingVo* vo : emotes->GetStaticDataVoByType(1)) page1.push_back(vo->id);
  EXPECT_EQ(page1, (std::vector<int32_t>{1, 2, 4}));
  EXPECT_TRUE(emotes->GetStaticDataVoByType(2).empty());
}

TEST(PresentationTables, RecruitmentOddsAreListedByPoolInFileOrder) {
  TableReport report("Config/Boxshow");
  auto odds = LoadPool<StaticBoxShowPool>("7,1001,5,1.5%\r\n8,1002,4,20\r\n7,1003,3,0.25\r\n", report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  std::vector<std::pair<int32_t, std::string>> pool7;
  // The rate is kept as the text in the cell, so "1.5%" and "0.25" come back unconverted.
  for (const StaticBoxShowVo* vo : odds->GetStaticDataVo(7)) pool7.emplace_back(vo->heroId, vo->rate);
  EXPECT_EQ(pool7, (std::vector<std::pair<int32_t, std::string>>{{1001, "1.5%"}, {1003, "0.25"}}));
  EXPECT_TRUE(odds->GetStaticDataVo(9).empty());
}

TEST(PresentationTables, RandomNamesJoinOneDrawFromEachList) {
  TableReport report("Config/RandomName");
  // The two columns fill separate lists and empty or absent cells add nothing. Entries of one row
  // therefore need not share an index: 安静的 from row 3 sits at index 1, beside 法师 from row 2.
  auto words = LoadPool<StaticRandomNamePool>("勇敢的,骑士\r\n,法师\r\n安静的\r\n", report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  EXPECT_EQ(words->xingrongci, (std::vector<std::string>{"勇敢的", "安静的"}));
  EXPECT_EQ(words->names, (std::vector<std::string>{"骑士", "法师"}));
  std::vector<int32_t> ranges;
  std::vector<int32_t> answers{1, 0};
  // A scripted source replaces the random one. It notes the exclusive upper bound of each draw and
  // uses up one prepared answer, so `answers` needs one entry per draw.
  words->SetUniformSource([&](int32_t maxExclusive) {
    ranges.push_back(maxExclusive);
    int32_t answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  });
  // The first draw, 1, picks 安静的 and the second, 0, picks 骑士, which shows that the first part is
  // drawn before the second.
  EXPECT_EQ(words->GetName(), "安静的骑士");
  EXPECT_EQ(ranges, (std::vector<int32_t>{2, 2}));

  struct Case {
    const char* rows;
    const char* name;
  } cases[] = {
      {"甲,乙\r\n", "甲乙"},               // one entry each: nothing between them
      {"勇敢的\r\n安静的\r\n", "勇敢的"},  // only first parts: the first part alone
      {",骑士\r\n", "骑士"},               // only second parts
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    TableReport r("Config/RandomName");
    auto pool = LoadPool<StaticRandomNamePool>(c.rows, r);
    // Answering 0 picks the first entry of whichever list is filled, so two first parts without
    // second parts give 勇敢的.
    pool->SetUniformSource([](int32_t) { return 0; });
    EXPECT_EQ(pool->GetName(), c.name);
  }
}

}  // namespace
}  // namespace Veyrun::Tables::Testing
