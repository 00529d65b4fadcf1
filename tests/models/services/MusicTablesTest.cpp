/*
 * Checks what the audio side learns through MusicTablesSeam: the current map and the player's maps
 * come from the exploration model of the login, the music rows from the static tables. The one
 * test adds its sources step by step, and as long as one is absent the answer is empty.
 */
#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "core/DataPool.h"
#include "framework/audio/IMusicTables.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"
#include "tables/systems/PresentationTables.h"

namespace Veyrun {
namespace {

class MusicTablesTest : public Testing::EntryTest {};

TEST_F(MusicTablesTest, TheAudioManagerReadsTheExplorationModelOfTheLogin) {
  InstallScope modelLayer = Models::Install();
  Boot();
  IMusicTables& tables = MusicTablesSeam::Get();
  ASSERT_TRUE(MusicTablesSeam::Installed());
  main->dataPool->models->tanSuoModel->nowMapId = 12;
  EXPECT_EQ(tables.NowMapId(), 12);
  EXPECT_EQ(tables.MapBgmId(12), std::nullopt);  // no exploration-map table yet
  StaticDataPool maps;
  auto pool = std::make_shared<StaticTanSuoMapPool>();
  StaticTanSuoMapVo row;
  row.id = 12;
  row.bgmId = 5;
  pool->datapool.push_back(row);
  maps.staticTanSuoMapPool = pool;
  EXPECT_EQ(tables.MapBgmId(12), std::optional<int32_t>(5));
  EXPECT_EQ(tables.MapBgmId(13), std::nullopt);
  EXPECT_TRUE(tables.GetPlayList().empty()) << "no music rows";
  auto music = std::make_shared<StaticMusicPool>();
  for (int32_t id : {5, 6}) {
    StaticMusicVo piece;
    piece.id = id;
    music->datapool.push_back(piece);
  }
  maps.staticMusicPool = music;
  // push_back copied the row, so it can be reused for map 14 without changing map 12.
  row.id = 14;
  row.bgmId = 6;
  pool->datapool.push_back(row);
  auto& model = *main->dataPool->models->tanSuoModel;
  // A map entry with all its lists present but empty; only its id is filled in below.
  const Json map = {{"b", Json::array()}, {"c", Json::array()}, {"d", Json::array()}, {"e", Json::array()},
                    {"f", Json::array()}, {"g", Json::array()}, {"h", Json::array()}};
  // The player has map 14 before 12, the reverse of the map table. Map 14 leads to music 6 and map
  // 12 to music 5, so the list 6, 5 can only follow the player's order.
  Json maps14and12 = {{"a", {map, map}}, {"b", 14}, {"c", 0}, {"d", 0}, {"e", 1}};
  maps14and12["a"][0]["a"] = 14;
  maps14and12["a"][1]["a"] = 12;
  ASSERT_TRUE(model.UpdateMap(maps14and12));
  const MusicList list = tables.GetPlayList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->id, 6) << "the player's maps in their order";
  EXPECT_EQ(list[1]->id, 5);
}

}  // namespace
}  // namespace Veyrun
