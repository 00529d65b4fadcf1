#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "framework/audio/IMusicTables.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/TanSuoModel.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

class MusicTablesTest : public Testing::EntryTest {};

TEST_F(MusicTablesTest, TheAudioManagerReadsTheExplorationModelOfTheLogin) {
  Models::Install();
  Boot();
  IMusicTables& tables = MusicTablesSeam::Get();
  ASSERT_TRUE(MusicTablesSeam::Installed());
  main->dataPool->models->tanSuoModel->nowMapId = 12;
  EXPECT_EQ(tables.NowMapId(), 12);
  // The map rows and the music rows are not kept yet.
  EXPECT_EQ(tables.MapBgmId(12), std::nullopt);
  EXPECT_TRUE(tables.GetPlayList().empty());
}

}  // namespace
}  // namespace Veyrun
