// The server-notice handler: what each notice kind and request shows.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/Seam.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "framework/ui/IExplorationBuffs.h"
#include "framework/ui/IRewardDisplay.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

class RecordingRewards : public IRewardDisplay {
 public:
  // Pairs of the type and layer handed to DropItem, in call order, so {3, 2} in the table below
  // means DropItem(3, 2).
  std::vector<std::pair<int32_t, int32_t>> drops;
  struct Fill {
    int32_t panelId;
    std::vector<std::pair<int32_t, int64_t>> items;  // type, count
    bool combine;
  };
  std::vector<Fill> fills;
  void DropItem(int32_t type, int32_t layer) override { drops.emplace_back(type, layer); }
  // Copies type and count out of each DropVo, so the record does not depend on the caller's vector
  // afterwards. A null panel is recorded as id 0. The combine flag is only noted: nothing is
  // merged here, so merged counts in a test come from the handler.
  void FillRewardPanel(Engine::GameObject* panel, const std::vector<DropVo>& dropVos, bool combine) override {
    Fill fill{panel ? panel->GetComponent<BasePanel>()->intPanelId : 0, {}, combine};
    for (const DropVo& vo : dropVos) fill.items.emplace_back(vo.itemType, vo.itemNum);
    fills.push_back(std::move(fill));
  }
};

class FakeBuffs : public IExplorationBuffs {
 public:
  std::map<int32_t, bool> rows;
  std::vector<std::pair<int32_t, int32_t>> configured;  // panel id, buff id
  // Gives three answers: usable, not usable, or nullopt for an id without a row. The handler's
  // choice of window hangs on keeping the last two apart.
  std::optional<bool> CanUse(int32_t buffId) override {
    auto it = rows.find(buffId);
    return it == rows.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  void ConfigureBuffPanel(Engine::GameObject* panel, int32_t buffId) override {
    configured.emplace_back(panel->GetComponent<BasePanel>()->intPanelId, buffId);
  }
};

constexpr int32_t kScreens[] = {290, 151, 1033, 140, 1012, 1013};

class SuccessTipTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddPublicPanels();
    for (int32_t id : kScreens)
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .panelIdString = "", .intPanelId = id}));
    StartAssets();
    CreateManager();
    // Buff 77 can be used, 78 cannot, and any other id, such as 999, has no row.
    buffs.rows = {{77, true}, {78, false}};
    RewardDisplaySeam::Set(&rewards);
    ExplorationBuffsSeam::Set(&buffs);
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
  }
  void TearDown() override {
    Seams::UseStandIns();
    ScreenTest::TearDown();
  }

  // Delivers one notice the way the handler reads it: from DataPool's tipData, not from the
  // payload, which stays empty. All four fields are written on each call, so nothing is left over
  // from an earlier notice in the same test. tipData must not be null here. The ten frames give
  // screens that load asynchronously time to open before the caller checks.
  void Notice(int32_t successType, int32_t param1, std::string param2, int32_t requestId) {
    ResponseSuccessData& tip = *DataPool::instance->tipData;
    tip.successType = successType;
    tip.param1 = param1;
    tip.param2 = std::move(param2);
    tip.requestId = requestId;
    ui->SuccessTip({});
    RunFrames(10);
  }

  TestConfirmPanel* Confirm() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }

  RecordingRewards rewards;
  FakeBuffs buffs;
};

struct RewardCase {
  const char* name;
  int32_t requestId;
  int32_t param1;
  std::vector<int32_t> open;  // screens open before the notice (1033 on the layer below)
  int32_t rechargeLayer;      // the UI layer 1033 opens in: 1 engine "UI", 2 "UI2", 0 elsewhere
  std::vector<std::pair<int32_t, int32_t>> drops;
};

class SuccessTipRewards : public SuccessTipTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(SuccessTipRewards, ShowsTheRowsDisplay) {
  const RewardCase& c = GetParam();
  for (int32_t id : c.open) {
    Engine::GameObject* go = OpenAsync(id, false, id == 1033 ? c.rechargeLayer : kLayerOfId);
    ASSERT_NE(go, nullptr) << id;
    // Engine layer 0 is neither "UI" nor "UI2". This differs from 1033 not being open at all:
    // request 35 with detail 2 then drops {3, 2}, while here it drops nothing.
    if (id == 1033 && c.rechargeLayer == 0) go->SetLayer(0);
  }
  // Each row sends the same reward text, so the differing drop types come from the request id,
  // param1 and the open screens, not from the text.
  Notice(1, c.param1, "1|0|100", c.requestId);
  EXPECT_EQ(rewards.drops, c.drops);
  EXPECT_TRUE(Tips().empty());
}

// Request 35 shows how far the choice goes: detail 1 gives {3, 1} outright, while detail 2 looks
// at 1033: closed or on "UI2" gives {3, 2}, on "UI" gives {3, 1}. Request 38 turns on whether 151
// is open, and request 3 stays silent under 290.
INSTANTIATE_TEST_SUITE_P(Table, SuccessTipRewards,
                         ::testing::Values(RewardCase{"UnlistedRequestFloatingTips", 9999, 0, {}, 0, {{1, 2}}},
                                           RewardCase{"ChouJiangShowsNothing", 6, 0, {}, 0, {}},
                                           RewardCase{"PackageWindow", 3, 0, {}, 0, {{3, 2}}},
                                           RewardCase{"PackageUnderBoxRewardShowsNothing", 3, 0, {290}, 0, {}},
                                           RewardCase{"WuJingEndlessTower", 5, 3, {}, 0, {{4, 2}}},
                                           RewardCase{"WuJingOtherDetail", 5, 4, {}, 0, {}},
                                           RewardCase{"JjcDetail2Nothing", 7, 2, {}, 0, {}},
                                           RewardCase{"JjcOtherWindow", 7, 9, {}, 0, {{3, 2}}},
                                           RewardCase{"ShopLightWindow", 32, 0, {}, 0, {{2, 2}}},
                                           RewardCase{"ShouChongDetail1", 35, 1, {}, 0, {{3, 1}}},
                                           RewardCase{"ShouChongWithoutRecharge", 35, 2, {}, 0, {{3, 2}}},
                                           RewardCase{"ShouChongRechargeOnUI", 35, 2, {1033}, 1, {{3, 1}}},
                                           RewardCase{"ShouChongRechargeOnUI2", 35, 2, {1033}, 2, {{3, 2}}},
                                           RewardCase{"ShouChongRechargeElsewhere", 35, 2, {1033}, 0, {}},
                                           RewardCase{"ChongZhiUnderLiBao", 38, 0, {151}, 0, {{3, 1}}},
                                           RewardCase{"ChongZhiAlone", 38, 0, {}, 0, {{3, 2}}},
                                           RewardCase{"BossRaidDetail11", 71, 11, {}, 0, {{3, 2}}},
                                           RewardCase{"CaiCaiDetail4", 322, 4, {}, 0, {{3, 1}}},
                                           RewardCase{"XianDingZhaoMuDetail3", 1220, 3, {}, 0, {{2, 1}}},
                                           RewardCase{"XianDingZhaoMuOther", 1219, 1, {}, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  int32_t successType;
  int32_t param1;
  const char* param2;
  std::vector<std::string> tips;
};

class SuccessTipTexts : public SuccessTipTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(SuccessTipTexts, ShowsTheTip) {
  const TextCase& c = GetParam();
  Notice(c.successType, c.param1, c.param2, 0);
  EXPECT_EQ(Tips(), c.tips);
  EXPECT_TRUE(rewards.drops.empty());
  EXPECT_EQ(Confirm(), nullptr);
}

// Kinds 12 and 15 map param1 to fixed texts, and a code without a text (5 for kind 12, 6 for kind
// 15) shows nothing. Kind 27 shows param2 as it came. Kind 99 shows nothing, although its param2
// is filled.
INSTANTIATE_TEST_SUITE_P(Table, SuccessTipTexts,
                         ::testing::Values(TextCase{12, 1, "", {"好友已满"}}, TextCase{12, 4, "", {"邀请已发送"}},
                                           TextCase{12, 5, "", {}}, TextCase{15, 0, "", {"激活码不存在"}},
                                           TextCase{15, 5, "", {"激活码时间未到"}}, TextCase{15, 6, "", {}},
                                           TextCase{27, 0, "自由文本", {"自由文本"}}, TextCase{99, 0, "x", {}}));

TEST_F(SuccessTipTest, KickedElsewhereBothButtonsLogOutAndSetsTheFlag) {
  Notice(25, 0, "", 0);
  TestConfirmPanel* dialog = Confirm();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->request.desc, "你的账号在其他地方登录，你被踢下线!");
  EXPECT_EQ(dialog->request.strTitle, "提示");
  EXPECT_TRUE(dialog->request.exceptGuide);
  // A callback made separately from the same object and method compares equal to the handler's
  // own. Both buttons carry it, so cancelling the dialog logs out as well.
  const auto quit = CallBackFunctionWithObject::Make(main, &GameMain::Quit);
  EXPECT_EQ(dialog->request.OK, quit);
  EXPECT_EQ(dialog->request.Cancel, quit);
  EXPECT_TRUE(DataPool::instance->tixiaxian);
}

TEST_F(SuccessTipTest, CheatingToolDropsTheConnectionAndShowsAPlainConfirm) {
  // Set first, so that the false below can only come from the handler.
  main->firstInit = true;
  Notice(24, 0, "", 0);
  EXPECT_FALSE(main->firstInit);
  EXPECT_TRUE(main->forceOut);
  TestConfirmPanel* dialog = Confirm();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->request.desc, "检测到你使用非法辅助软件，游戏强制断开连接，请关闭非法辅助软件，重新登录游戏");
  EXPECT_TRUE(dialog->request.OK.Empty());
  EXPECT_TRUE(dialog->request.Cancel.Empty());
}

TEST_F(SuccessTipTest, BannedShowsAPlainConfirm) {
  Notice(-1, 0, "", 0);
  TestConfirmPanel* dialog = Confirm();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->request.desc, "该账号已被封禁!");
  EXPECT_TRUE(dialog->request.OK.Empty());
  // Unlike the kick of kind 25, a ban leaves the flag alone.
  EXPECT_FALSE(DataPool::instance->tixiaxian);
}

TEST_F(SuccessTipTest, WorldBuffOpensTheWindowByCanUse) {
  // A row counts when its first field is 51, and its third field is then the buff id. Here 1|0|5
  // is passed over and 51|0|77 is taken; 77 is usable, which selects 1013. The later 51|0|78 is
  // not configured as well, as the list at the end shows.
  Notice(1, 0, "1|0|5#51|0|77#51|0|78", 51);
  EXPECT_TRUE(ui->HadOpenPanel(1013));
  EXPECT_FALSE(ui->HadOpenPanel(1012));
  ui->DestroyInt(1013);
  Notice(1, 0, "51|0|78", 51);
  EXPECT_TRUE(ui->HadOpenPanel(1012));
  EXPECT_EQ(buffs.configured, (std::vector<std::pair<int32_t, int32_t>>{{1013, 77}, {1012, 78}}));
  EXPECT_TRUE(rewards.drops.empty());
}

TEST_F(SuccessTipTest, WorldWithoutBuffOrRowShowsNothing) {
  // Two ways to have nothing to show: no row begins with 51, or the row names buff 999, for which
  // CanUse answers nullopt rather than false.
  Notice(1, 0, "1|0|5", 51);
  Notice(1, 0, "51|0|999", 51);
  EXPECT_FALSE(ui->HadOpenPanel(1012));
  EXPECT_FALSE(ui->HadOpenPanel(1013));
  EXPECT_TRUE(buffs.configured.empty());
}

TEST_F(SuccessTipTest, HeroResetFillsItsWindowWithCombinedRewards) {
  // The two rows of type 1 arrive as a single entry, 5 + 5 = 10, ahead of type 2 with 3.
  Notice(1, 0, "1|0|5#2|0|3#1|0|5", 320);
  ASSERT_TRUE(ui->HadOpenPanel(140));
  ASSERT_EQ(rewards.fills.size(), 1u);
  EXPECT_EQ(rewards.fills[0].panelId, 140);
  EXPECT_EQ(rewards.fills[0].items, (std::vector<std::pair<int32_t, int64_t>>{{1, 10}, {2, 3}}));
  EXPECT_TRUE(rewards.fills[0].combine);
}

TEST_F(SuccessTipTest, HeroResetWithoutRewardsOpensNothing) {
  Notice(1, 0, "", 320);
  EXPECT_FALSE(ui->HadOpenPanel(140));
  EXPECT_TRUE(rewards.fills.empty());
}

TEST_F(SuccessTipTest, WithoutANoticeLogsAndShowsNothing) {
  // Notice writes through tipData, so this test calls the handler directly.
  DataPool::instance->tipData.reset();
  ui->SuccessTip({});
  RunFrames(5);
  EXPECT_TRUE(log->Contains("SuccessTip"));
  EXPECT_TRUE(rewards.drops.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
