/*
 * Reads the exploration map and its music through the audio manager's table interface. The map id
 * comes from the live model and the music id from the static map rows, and a missing table or row
 * gives no value.
 */
#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "framework/audio/IMusicTables.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/TanSuoModel.h"
#include "support/EntryFixture.h"
#include "tables/MapTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {
namespace {

class MusicTablesTest : public Testing::EntryTest {};

TEST_F(MusicTablesTest, TheAudioManagerReadsTheExplorationModelOfTheLogin) {
  // The model layer has to be in place before the boot that creates the models.
  Models::Install();
  Boot();
  IMusicTables& tables = MusicTablesSeam::Get();
  ASSERT_TRUE(MusicTablesSeam::Installed());
  main->dataPool->models->tanSuoModel->nowMapId = 12;
  EXPECT_EQ(tables.NowMapId(), 12);
  EXPECT_EQ(tables.MapBgmId(12), std::nullopt);  // no exploration-map table yet
  // The pool is never handed to the tables, yet the next lookup finds its row: constructing it is
  // enough, and the earlier miss was not remembered.
  StaticDataPool maps;
  auto pool = std::make_shared<StaticTanSuoMapPool>();
  StaticTanSuoMapVo row;
  row.id = 12;
  row.bgmId = 5;
  pool->datapool.push_back(row);
  maps.staticTanSuoMapPool = pool;
  EXPECT_EQ(tables.MapBgmId(12), std::optional<int32_t>(5));
  EXPECT_EQ(tables.MapBgmId(13), std::nullopt);
  // The music rows and the player's map list are not kept yet.
  EXPECT_TRUE(tables.GetPlayList().empty());
}

}  // namespace
}  // namespace Veyrun
