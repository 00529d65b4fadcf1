// The gained-buff notices (1012, 1013) as the panel manager's success notice opens them through
// the exploration layer's buff seam: the real row decides the notice and fills it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CardsFixture.h"

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/BasePacket.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "exploration/ui/cards/TanSuoGetBuffPanel.h"
#include "framework/ui/IExplorationBuffs.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// Each case writes a success record into the shared DataPool, hands it to the panel manager's
// SuccessTip, runs some frames and then checks which of the two notices is open. A row whose
// canUse is true leads to the use notice, any other row to the get notice, and an id without a row
// to neither. The texts expected are the row's own fields, with useDesc split at its "|" into
// description and button text.
constexpr int32_t kGet = PANEL_ID::TanSuoGetBuffPanel;
constexpr int32_t kUse = PANEL_ID::TanSuoUseBuffPanel;

class BuffNoticeTest : public CardsTest {
 public:
  void SetUp() override {
    CardsTest::SetUp();
    StartWorld();
    // Gained writes through this pointer, so the record has to exist before the first call.
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
  }

  // The success notice of a world request (51) that gained map buff `buffId`.
  void Gained(int32_t buffId) {
    ResponseSuccessData& tip = *DataPool::instance->tipData;
    tip.successType = 1;
    tip.param1 = 0;
    // For buff 78 this reads "1|0|5#51|0|78": two entries split by "#", each with three fields
    // split by "|". The second entry starts with the same 51 as requestId and ends with the buff
    // id.
    tip.param2 = "1|0|5#51|0|" + std::to_string(buffId);
    tip.requestId = 51;
    ui->SuccessTip({});
    RunFrames(10);
  }
  // Frames until the notice's picture has arrived.
  bool IconLoaded(int32_t panelId, const char* path) {
    // The callers put the path in quotes, so "heal" cannot match a longer name such as "heal2",
    // the list's form of the icon.
    return RunUntil([&] { return UiObject(ui->GetPanelById(panelId)).Find("imgIcon").Dump().find(path) != std::string::npos; });
  }
};

TEST_F(BuffNoticeTest, TheSeamAnswersFromTheMapBuffTable) {
  ASSERT_TRUE(ExplorationBuffsSeam::Installed());
  // The answer has three states: true or false for a row's canUse, and no value when the table
  // lacks the id. A missing row is therefore not mistaken for a buff that only applies.
  EXPECT_EQ(ExplorationBuffsSeam::Get().CanUse(kUsable), std::optional<bool>(true));
  EXPECT_EQ(ExplorationBuffsSeam::Get().CanUse(kPlain), std::optional<bool>(false));
  EXPECT_EQ(ExplorationBuffsSeam::Get().CanUse(kNoRow), std::nullopt);
}

TEST_F(BuffNoticeTest, AGainedBuffThatOnlyAppliesOpensTheGetNoticeWithItsRow) {
  Gained(kPlain);
  EXPECT_FALSE(ui->HadOpenPanel(kUse));
  UiObject notice(ui->GetPanelById(kGet));
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice.Find("txtName").Text(), "回春");
  EXPECT_EQ(notice.Find("txtDesc").Text(), "每回合回复生命");
  EXPECT_TRUE(IconLoaded(kGet, "\"PicRes/TanSuoBuff/heal\"")) << "the icon without the list suffix";
}

TEST_F(BuffNoticeTest, AUsableBuffOpensTheUseNoticeWithItsDescriptionAndUseText) {
  struct Case {
    int32_t id;
    const char* desc;
    const char* use;
  };
  const Case cases[] = {
      {kUsable, "使用后全队攻击翻倍", "立即使用"},
      {kUsableNoBar, "没有分隔的说明", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Gained(c.id);
    EXPECT_FALSE(ui->HadOpenPanel(kGet));
    UiObject notice(ui->GetPanelById(kUse));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice.Find("txtName").Text(), "神力");
    EXPECT_EQ(notice.Find("txtDesc").Text(), c.desc);
    EXPECT_EQ(notice.Find("btnUse/txtUse").Text(), c.use);
    EXPECT_TRUE(IconLoaded(kUse, "\"PicRes/TanSuoBuff/god\""));
  }
  // Row 79 has no "|" to split at, so its whole useDesc went to the description and the button
  // text stayed empty.
  EXPECT_TRUE(log->Contains("map buff 79 has a use description without \"|\"; the use text is empty"));
}

TEST_F(BuffNoticeTest, UsingABuffClosesTheNoticeWithATipAndSendsNothing) {
  int sent = 0;
  // Both slots are filled before the notice opens, so a packet sent or a tip raised while it opens
  // would be counted too.
  HotFix::MethodSlot<&GameMain::Send>{}.Fill([&](GameMain*, BasePacket&) { ++sent; });
  std::vector<std::string> tips;
  VEYRUN_HOTFIX_FILL(&UIManager::CreateTipsPanel, [&](UIManager*, std::string_view text) { tips.emplace_back(text); });
  Gained(kUsable);
  UiObject notice(ui->GetPanelById(kUse));
  ASSERT_TRUE(notice);
  ASSERT_TRUE(notice.Find("btnUse").Click());
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(kUse); }));
  EXPECT_EQ(tips, (std::vector<std::string>{"获得神力增益"}));
  EXPECT_EQ(sent, 0);
}

TEST_F(BuffNoticeTest, ABuffWithoutARowOpensNoNotice) {
  Gained(kNoRow);
  EXPECT_FALSE(ui->HadOpenPanel(kGet));
  EXPECT_FALSE(ui->HadOpenPanel(kUse));
  EXPECT_TRUE(log->Contains("no map-buff row 999"));
}

}  // namespace
}  // namespace Veyrun::Testing
