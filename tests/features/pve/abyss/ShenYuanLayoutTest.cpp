// Layout dumps of the abyss season, challenge, entry and ranking screens over one fixed season.
// The goldens are recorded from the code's own output and only detect change; the values are
// pinned by hand in the other abyss tests.

#include <gtest/gtest.h>

#include "features/pve/abyss/AbyssFixture.h"

namespace Veyrun::Testing {
namespace {

class ShenYuanLayoutTest : public AbyssScreenTest {
 protected:
  void SetUp() override {
    AbyssScreenTest::SetUp();
    Own(301, 2, 0);
    Data().shenYuanId = 2, Data().progress = 3, Data().maxProgress = 3, Data().jifen = 1200, Data().bossdamage = 0;
    Group().groupId = 7, Group().shenYuanId = 2;
    Member("k1", 50, 6, 0, 10), Member(kAbyssMe, 50, 3, 0, 20), Member("y1", 120, 7), Member("w1", 50, 1);
  }
};

TEST_F(ShenYuanLayoutTest, TheFourScreensKeepTheirLayout) {
  struct Case {
    int32_t id;
    const char* golden;
  };
  for (const Case& c : {Case{PANEL_ID::ShenYuanPanel, "features/pve/abyss/season.txt"},
                        Case{PANEL_ID::ShenYuanChallengePanel, "features/pve/abyss/challenge.txt"},
                        Case{PANEL_ID::ShenYuanEnterPanel, "features/pve/abyss/entry.txt"}}) {
    SCOPED_TRACE(c.golden);
    UiObject screen = Open(c.id);
    RunFrames(5);
    ExpectDump(screen, c.golden);
    ui->Destroy(c.id);
    RunFrames(3);
  }
  UiObject season = Open(PANEL_ID::ShenYuanPanel);
  ASSERT_TRUE(season.Find("btnNowRanking").Click());
  UiObject ranking = Shown(PANEL_ID::ShenYuanRankingPanel);
  RunFrames(10);
  ExpectDump(ranking, "features/pve/abyss/ranking.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
