/*
 * Checks that music rows load from text and that a play list is built by going from a player's
 * maps to their music ids and on to the music rows.
 */
#include <gtest/gtest.h>

#include "tables/MapTables.h"
#include "tables/PresentationTables.h"
#include "tables/TableTestSupport.h"

namespace Veyrun::Tables::Testing {
namespace {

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

  StaticTanSuoMapPool maps;
  // Each pair is a map id and its music id. Maps 1 and 3 share music 2, and music 9 has no row.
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
  // The list follows the order of the player's maps, not of the table: maps 2, 4, 1 give music 5,
  // nothing, then 2.
  for (const Case& c : cases) EXPECT_EQ(Ids(music->GetPlayList(c.playerMaps, &maps)), c.playList);
  // Without a map pool no music can be resolved, so even a valid map id gives an empty list.
  EXPECT_TRUE(music->GetPlayList(std::vector<int32_t>{1}, nullptr).empty());
}

}  // namespace
}  // namespace Veyrun::Tables::Testing
