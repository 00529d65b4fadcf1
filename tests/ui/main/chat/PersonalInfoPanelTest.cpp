// The player card: hidden until the server's card arrives, then filled from the friends
// model's profile (name, rank, title badge, portrait, guild, arena tier, abyss level, the
// strongest heroes); the marks for no guild and no abyss; the rank and tier of values beyond
// the tables; and a card that has gone hears no later answer.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatSubListFixture.h"

#include "base/EventCenter.h"
#include "core/defines/Opcodes.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleSimpleInfo.h"
#include "models/social/FriendModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun::Testing {
namespace {

// A card as response 1071 carries it; `heroes` strongest heroes of template kChatHero.
std::string Card(const std::string& name, int level, int points, int abyss, const std::string& guild, int heroes,
                 int title = 0) {
  Json card = {{"pd", Opcodes::RESPONSE_OTHER_ROLE_INFO},
               {"a", 11},
               {"b", "r1"},
               {"c", name},
               {"d", level},
               {"e", points},
               {"f", abyss},
               {"g", guild},
               {"h", Json::array()},
               {"ch1", title},
               {"ch2", 2}};
  for (int i = 0; i < heroes; ++i) card["h"].push_back({{"a", 11}, {"b", i + 1}, {"c", 10 + i}});
  return card.dump();
}

class PersonalInfoPanelTest : public ChatSubListTest {
 protected:
  // The card opened as the menu opens it, asked for "Kai".
  UiObject OpenCard() {
    ui->CreateAsync(
        PANEL_ID::PersonalInfoPanel,
        [](Engine::GameObject* go) {
          if (auto* card = go ? go->GetComponent<PersonalInfoPanel>() : nullptr) card->Create("Kai");
        },
        false, ChatSubListPanel::kCardLayer);
    return Shown(PANEL_ID::PersonalInfoPanel);
  }
  PersonalInfoPanel* Panel(const UiObject& card) { return card.get()->GetComponent<PersonalInfoPanel>(); }
  // The hero cells shown.
  static int ShownHeroes(PersonalInfoPanel* panel) {
    int n = 0;
    for (const auto& cell : panel->heros) n += cell->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  // The answer shown and the badge, when one is asked, in place.
  void Answer(const std::string& card) {
    Respond(card);
    RunFrames(1);
  }
};

TEST_F(PersonalInfoPanelTest, TheBodyStaysHiddenUntilTheCardArrives) {
  Connect();
  UiObject card = OpenCard();
  ASSERT_TRUE(card);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !Received(Opcodes::REQUEST_OTHER_ROLE_INFO).empty(); }));
  const std::vector<Json> asked = Received(Opcodes::REQUEST_OTHER_ROLE_INFO);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("roleName", ""), "Kai");
  RunFrames(30);
  EXPECT_FALSE(card.Find("objInfo").Active());
  Answer(Card("Kai", 5, 1500, kAbyssRow, "龙门", 3));
  EXPECT_TRUE(card.Find("objInfo").Active());
}

// The golden was recorded from this code and only detects change; the values the card must show
// are pinned by hand below it.
TEST_F(PersonalInfoPanelTest, AFullCardShowsEveryPart) {
  UiObject card = OpenCard();
  ASSERT_TRUE(card);
  Answer(Card("Kai", 5, 1500, kAbyssRow, "龙门", 3, kChatTitle));
  PersonalInfoPanel* panel = Panel(card);
  ASSERT_TRUE(RunUntil([&] { return panel->tsChengHao->childCount() == 1 && card.Find("objInfo/icon").Visible(); }));
  ExpectDump(card, "PersonalInfoPanel-full.txt");
  EXPECT_EQ(card.Find("objInfo/txtName").Text(), "Kai");
  EXPECT_EQ(card.Find("objInfo/imgWeiJie").SpriteName(), "WEIJIE_03");
  EXPECT_EQ(card.Find("objInfo/txtWeiJieLevel").Text(), "2");
  EXPECT_EQ(card.Find("objInfo/txtLevel").Text(), "青铜二阶");
  EXPECT_TRUE(card.Find("objInfo/txtGongHui").Active());
  EXPECT_EQ(card.Find("objInfo/txtGongHui").Text(), "龙门");
  EXPECT_FALSE(card.Find("objInfo/objWuGongHui").Active());
  EXPECT_EQ(card.Find("objInfo/txtDuanWeiJingJiChang").Text(), "白银");
  EXPECT_TRUE(card.Find("objInfo/imgLevel").Active());
  EXPECT_EQ(card.Find("objInfo/imgLevel").SpriteName(), "SHENYUAN_wj04");
  EXPECT_EQ(card.Find("objInfo/imgNanDu").SpriteName(), "SHENYUAN_nd02");
  EXPECT_FALSE(card.Find("objInfo/objWuShenYuan").Active());
  ASSERT_EQ(panel->heros.size(), static_cast<size_t>(PersonalInfoPanel::kHeroCells));
  EXPECT_EQ(ShownHeroes(panel), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->heros[i]->heroVo->index, i + 1);
  auto* badge = panel->tsChengHao->GetChild(0)->gameObject()->GetComponent<RecordingTitleBadge>();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->titleId, kChatTitle);
  EXPECT_EQ(badge->pivot, Ui::Pivot::Center);
  EXPECT_EQ(badge->level, 2);
  EXPECT_EQ(badge->depth, 50);
}

TEST_F(PersonalInfoPanelTest, NoGuildAndNoAbyssShowTheMarksAndSpareHeroCellsHide) {
  UiObject card = OpenCard();
  ASSERT_TRUE(card);
  // A full card first, so the second must hide what the first showed.
  Answer(Card("Kai", 5, 1500, kAbyssRow, "龙门", PersonalInfoPanel::kHeroCells + 2, kChatTitle));
  PersonalInfoPanel* panel = Panel(card);
  EXPECT_EQ(ShownHeroes(panel), PersonalInfoPanel::kHeroCells);
  ASSERT_TRUE(RunUntil([&] { return panel->tsChengHao->childCount() == 1; }));
  Answer(Card("Lin", 5, 0, 0, "", 2));
  EXPECT_FALSE(card.Find("objInfo/txtGongHui").Active());
  EXPECT_TRUE(card.Find("objInfo/objWuGongHui").Active());
  EXPECT_FALSE(card.Find("objInfo/imgLevel").Active());
  EXPECT_FALSE(card.Find("objInfo/imgNanDu").Active());
  EXPECT_TRUE(card.Find("objInfo/objWuShenYuan").Active());
  EXPECT_EQ(ShownHeroes(panel), 2);
  EXPECT_EQ(panel->tsChengHao->childCount(), 0) << "no title, no badge";
  // An abyss id without a row counts as none.
  Answer(Card("Lin", 5, 0, 999, "", 0));
  EXPECT_TRUE(card.Find("objInfo/objWuShenYuan").Active());
  EXPECT_EQ(ShownHeroes(panel), 0);
}

TEST_F(PersonalInfoPanelTest, ArenaPointsPastEveryBandShowTheLastTier) {
  UiObject card = OpenCard();
  ASSERT_TRUE(card);
  const std::pair<int, const char*> cases[] = {{0, "青铜"},    {999, "青铜"},  {1000, "白银"},
                                               {2999, "黄金"}, {3000, "黄金"}, {-5, "黄金"}};
  for (auto [points, tier] : cases) {
    SCOPED_TRACE(points);
    Answer(Card("Kai", 5, points, 0, "", 0));
    EXPECT_EQ(card.Find("objInfo/txtDuanWeiJingJiChang").Text(), tier);
  }
}

TEST_F(PersonalInfoPanelTest, ALevelAbove140OrWithoutARowShowsRank140) {
  UiObject card = OpenCard();
  ASSERT_TRUE(card);
  for (int level : {141, 300, 77}) {
    SCOPED_TRACE(level);
    Answer(Card("Kai", level, 0, 0, "", 0));
    EXPECT_EQ(card.Find("objInfo/imgWeiJie").SpriteName(), "WEIJIE_06");
    EXPECT_EQ(card.Find("objInfo/txtWeiJieLevel").Text(), "9");
    EXPECT_EQ(card.Find("objInfo/txtLevel").Text(), "传说九阶");
  }
}

TEST_F(PersonalInfoPanelTest, PlayerTextsArePrintedAsTyped) {
  UiObject card = OpenCard();
  ASSERT_TRUE(card);
  Answer(Card("[ff0000]红[-]", 5, 0, 0, "[url=x]会[/url]", 0));
  EXPECT_EQ(card.Find("objInfo/txtName").Text(), UITool::EscapeMarkup("[ff0000]红[-]"));
  EXPECT_EQ(card.Find("objInfo/txtGongHui").Text(), UITool::EscapeMarkup("[url=x]会[/url]"));
}

TEST_F(PersonalInfoPanelTest, AClosedCardHearsNoLaterAnswer) {
  const size_t before = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_OTHER_ROLE_INFO);
  UiObject card = OpenCard();
  ASSERT_TRUE(card);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_OTHER_ROLE_INFO), before + 1);
  ui->Destroy(PANEL_ID::PersonalInfoPanel);
  ASSERT_TRUE(RunUntil([&] { return !card; }));
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_OTHER_ROLE_INFO), before);
  Answer(Card("Kai", 5, 0, 0, "", 0));
  EXPECT_EQ(models().friendModel->otherRoleInfo->roleName, "Kai") << "the model still takes the card";
}

}  // namespace
}  // namespace Veyrun::Testing
