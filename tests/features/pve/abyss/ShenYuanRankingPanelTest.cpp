// The abyss ranking screen for the current and the last week: the order of the rows, their
// rank kinds and marks, the medals of the first three, the player's own row, and which rows
// open a player card.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"

#include "features/pve/abyss/AbyssFixture.h"
#include "features/pve/abyss/ShenYuanPanel.h"
#include "features/pve/abyss/ShenYuanPlayerInfoPanel.h"
#include "features/pve/abyss/ShenYuanRankingPanel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "framework/tools/UITool.h"
#include "platform/ui/Widget.h"
#include "tables/hero/RankTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Checks the ranking screen and the member card over one group of six. SetUp fills the group,
// Ranking() opens the screen by a click on the season screen, and Bars() collects the rows in list
// order, so a test can address a row by its position. Whether a row is kept, promoted or not
// fought decides its place, its rank and whether a tap opens the card. The card draws from the
// member data in the model each time the role-data event is raised, so that data is written before
// the event.
class ShenYuanRankingPanelTest : public AbyssScreenTest {
 protected:
  void SetUp() override {
    AbyssScreenTest::SetUp();
    Group().groupId = 7, Group().shenYuanId = 2;
    // Sorted: y1 (7), k1 (6), me (5), k3 (4), k4 (3), w1 (1); promoted: y1.
    Member("k1", 50, 6), Member(kAbyssMe, 50, 5), Member("y1", 120, 7), Member("k3", 50, 4), Member("k4", 50, 3);
    // Progress 1 counts as not fought, so this member goes to the end and gets no rank.
    Member("w1", 50, 1);
  }
  // Goes through the season screen because its two buttons choose the week. Returns null when the
  // ranking does not appear, so callers assert the result. The ten frames let the list build its
  // rows before Bars() reads them.
  ShenYuanRankingPanel* Ranking(bool last) {
    UiObject season = Open(PANEL_ID::ShenYuanPanel);
    EXPECT_TRUE(season.Find(last ? "btnLastRanking" : "btnNowRanking").Click());
    if (!Shown(PANEL_ID::ShenYuanRankingPanel)) return nullptr;
    RunFrames(10);
    return ui->GetPanelComponentById<ShenYuanRankingPanel>(PANEL_ID::ShenYuanRankingPanel);
  }
  // The rows built, in list order.
  std::vector<ShenYuanRankingBar*> Bars(ShenYuanRankingPanel* panel) {
    std::vector<ShenYuanRankingBar*> out;
    // Has no upper limit: the loop ends at the first position without a bar.
    for (int i = 0;; ++i) {
      EndlessScrollBar* bar = panel->scrollView.Get()->GetBar(i);
      if (!bar) break;
      // A bar of another type is kept as null and not skipped, so the positions still match the
      // list.
      out.push_back(dynamic_cast<ShenYuanRankingBar*>(bar));
    }
    return out;
  }
  static bool Active(const Engine::Ref<Engine::GameObject>& o) { return o.Get() && o.Get()->activeSelf(); }
};

TEST_F(ShenYuanRankingPanelTest, TheCurrentWeekListsTheOwnListThenTheOtherThenTheNotFought) {
  ShenYuanRankingPanel* panel = Ranking(false);
  ASSERT_TRUE(panel);
  const std::vector<ShenYuanRankingBar*> bars = Bars(panel);
  std::vector<std::string> order;
  for (ShenYuanRankingBar* bar : bars) order.push_back(bar && bar->shenYuanMemberVo ? bar->shenYuanMemberVo->roleId : "?");
  // Seen by a player at level 50, the kept members come first by progress: 6, 5, 4, 3. y1 follows
  // them although its 7 is the highest, because it is promoted, and w1 comes last.
  ASSERT_EQ(order, (std::vector<std::string>{"k1", kAbyssMe, "k3", "k4", "y1", "w1"}));
  struct Case {
    size_t row;
    const char* rank;
    bool rankShown;
    const char* medal;  // "" hidden
    bool sheng, weiCanZhan;
  };
  // Only the first three kept rows have a medal, and the fourth has just its number. In the last
  // two rows the label holds "0" but is hidden, and a mark takes its place.
  const Case cases[] = {
      {0, "1", true, "SHENYUAN_16", false, false}, {1, "2", true, "SHENYUAN_17", false, false},
      {2, "3", true, "SHENYUAN_18", false, false}, {3, "4", true, "", false, false},
      {4, "0", false, "", true, false},            {5, "0", false, "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ShenYuanRankingBar* bar = bars[c.row];
    EXPECT_EQ(bar->txtRank.Get()->text, c.rank);
    EXPECT_EQ(bar->txtRank.Get()->gameObject()->activeSelf(), c.rankShown);
    // An empty name stands for a hidden medal. The sprite is compared only for visible ones, since
    // a hidden row may hold any name.
    EXPECT_EQ(bar->imgColorBg.Get()->gameObject()->activeSelf(), *c.medal != '\0');
    if (*c.medal) {
      EXPECT_EQ(bar->imgColorBg.Get()->spriteName, c.medal);
    }
    EXPECT_EQ(Active(bar->objSheng), c.sheng);
    EXPECT_EQ(Active(bar->objWeiCanZhan), c.weiCanZhan);
  }
  EXPECT_TRUE(Active(bars[1]->objMe));
  // The player's own bar is separate from the list and repeats the rank 2 of the list row.
  ShenYuanRankingBar* own = panel->meRankBar.Get();
  ASSERT_TRUE(own && own->shenYuanMemberVo);
  EXPECT_EQ(own->shenYuanMemberVo->roleId, kAbyssMe);
  EXPECT_EQ(own->txtRank.Get()->text, "2");
  // The promoted member and the not-fought one open nothing; a kept one opens the card.
  bars[4]->BtnClick(bars[4]->gameObject());
  // Both taps come before the check, and the frames after them give a card time to appear if one
  // had been asked for.
  bars[5]->BtnClick(bars[5]->gameObject());
  RunFrames(5);
  EXPECT_FALSE(ui->GetPanelById(PANEL_ID::ShenYuanPlayerInfoPanel));
  bars[2]->BtnClick(bars[2]->gameObject());
  EXPECT_TRUE(Shown(PANEL_ID::ShenYuanPlayerInfoPanel));
}

TEST_F(ShenYuanRankingPanelTest, LastWeekRanksByPositionInTheWholeGroupWithoutMarks) {
  ShenYuanRankingPanel* panel = Ranking(true);
  ASSERT_TRUE(panel);
  const std::vector<ShenYuanRankingBar*> bars = Bars(panel);
  ASSERT_EQ(bars.size(), 6u);
  // Last week has one list for the whole group: y1 leads with 7, then k1, the player, k3 and k4.
  // w1 has not fought and keeps 0.
  const char* ranks[] = {"1", "2", "3", "4", "5", "0"};
  for (size_t i = 0; i < bars.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bars[i]->txtRank.Get()->text, ranks[i]);
    EXPECT_FALSE(Active(bars[i]->objSheng));
    EXPECT_FALSE(Active(bars[i]->objWeiSheng));
  }
  EXPECT_EQ(bars[0]->shenYuanMemberVo->roleId, "y1");
  EXPECT_TRUE(Active(bars[5]->objWeiCanZhan)) << "not fought still shows its mark and no rank";
  // The same progress gives rank 3 here and rank 2 in the current week, because y1 is counted in
  // front of the player.
  EXPECT_EQ(panel->meRankBar.Get()->txtRank.Get()->text, "3");
}

TEST_F(ShenYuanRankingPanelTest, ThePromotedViewMarksKeptMembersWhoStillOpenACard) {
  // The player is promoted now: the promoted list comes first and kept members show objWeiSheng.
  models->roleVo->level = 150;
  for (auto& m : Group().members)
    if (m->roleId == kAbyssMe) m->level = 150;
  ShenYuanRankingPanel* panel = Ranking(false);
  ASSERT_TRUE(panel);
  const std::vector<ShenYuanRankingBar*> bars = Bars(panel);
  ASSERT_GE(bars.size(), 3u);
  EXPECT_EQ(bars[0]->shenYuanMemberVo->roleId, "y1");
  // Within the promoted list the order is again by progress, y1 with 7 before the player with 5.
  EXPECT_EQ(bars[1]->shenYuanMemberVo->roleId, kAbyssMe);
  // The first kept member after the two promoted ones. Unlike a promoted row seen from the kept
  // list, this one opens the card.
  ShenYuanRankingBar* kept = bars[2];
  EXPECT_TRUE(Active(kept->objWeiSheng));
  kept->BtnClick(kept->gameObject());
  EXPECT_TRUE(Shown(PANEL_ID::ShenYuanPlayerInfoPanel));
}

TEST_F(ShenYuanRankingPanelTest, ATappedMemberAsksForItsCardAndEveryAnswerRedrawsIt) {
  // Both pools are replaced by new ones. The star pool gets one row below, and the guardian-star
  // pool stays empty, which leads to the "0" checked further down.
  tables->staticHeroShengXingPool = std::make_shared<StaticHeroShengXingPool>();
  tables->staticHeroShouHuXingLevelPool = std::make_shared<StaticHeroShouHuXingLevelPool>();
  StaticHeroShengXingVo star;
  // Maps star level 5 to the displayed 2, so the bar has to look the value up and cannot show the
  // hero's 5.
  star.level = 5, star.lLevel = 2;
  tables->staticHeroShengXingPool->datapool.push_back(star);
  // Differs from the 7 of SetUp, so the request is seen to take the id from the group.
  Group().groupId = 31;
  ShenYuanRankingPanel* panel = Ranking(false);
  ASSERT_TRUE(panel);
  // Opening the season and ranking screens has sent requests of its own; only the one for the
  // tapped member is to be counted.
  sent.clear();
  ShenYuanRankingBar* k3 = Bars(panel)[2];
  k3->BtnClick(k3->gameObject());
  UiObject card = Shown(PANEL_ID::ShenYuanPlayerInfoPanel);
  ASSERT_TRUE(card);
  const std::vector<Json> asks = Sent(Opcodes::REQUEST_SHENYUAN);
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0].value("operate", -1), ShenYuanPacket::Get_Member_Full);
  EXPECT_EQ(asks[0].value("roleId", ""), "k3");
  EXPECT_EQ(asks[0].value("groupId", -1), 31);
  EXPECT_EQ(card.Find("fitWidget/txtName").Text(), "") << "nothing shows before the answer";
  // A reference into the model, so every later change through it is what the card reads at the
  // next event.
  ShenYuanMemberFullData& full = models->shenYuanModel->shenYuanMemberFullData;
  full.roleName = "名k3", full.rank = 3, full.progress = 4, full.damage = 123456789;
  for (int32_t id : {301, 302}) {
    auto hero = std::make_shared<HeroVo>();
    // The power depends on the id, 1000 * 301 = 301000, so the first bar can be told from the
    // second.
    hero->templateId = id, hero->xing = 5, hero->shouhuxing = 7, hero->zhanli = 1000 * id;
    full.heros.push_back(hero);
  }
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHENYUAN_ROLEDATA, Payload());
  RunFrames(5);
  EXPECT_EQ(card.Find("fitWidget/txtName").Text(), "名k3");
  EXPECT_EQ(card.Find("txtDamage").Text(), "123456789");
  auto* info = card.get()->GetComponent<ShenYuanPlayerInfoPanel>();
  auto* first = dynamic_cast<ShenYuanPlayerInfoHeroBar*>(info->scrollView.Get()->GetBar(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->txtShenGe.Get()->text, "0") << "no guardian-star row";
  EXPECT_EQ(first->txtStar.Get()->text, "2");
  EXPECT_EQ(first->txtZhanLi.Get()->text, "301000");
  // A second answer redraws the whole card from the model.
  full.roleName = "新名", full.heros.resize(1);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHENYUAN_ROLEDATA, Payload());
  RunFrames(5);
  EXPECT_EQ(card.Find("fitWidget/txtName").Text(), "新名");
  EXPECT_TRUE(info->scrollView.Get()->GetBar(0));
  EXPECT_FALSE(info->scrollView.Get()->GetBar(1));
  // A member without a title: an earlier badge goes and none takes its place.
  Engine::GameObject* old = Engine::GameObject::Create("oldBadge");
  // Placed under the badge's parent by hand to stand for a badge from an earlier drawing.
  old->transform()->SetParent(info->tsChengHao.Get()->transform(), false);
  full.chengHao->id = 0;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHENYUAN_ROLEDATA, Payload());
  RunFrames(3);
  EXPECT_TRUE(info->tsChengHao.Get()->children().empty());
}

TEST_F(ShenYuanRankingPanelTest, TheCardNamesTheServerShowsBothRankBadgesAndLaysOutTheNameLine) {
  // Main-character rank 50 is 黄金 step 2; hero rank 7 is 白银 step 4.
  tables->staticZhuJueWeiJiePool = std::make_shared<StaticZhuJueWeiJiePool>();
  // The sprite and the step come from two columns: lLevel 3 gives WEIJIE_03 and sLevel 2 gives the
  // number. The hero row below uses other values, so a mix-up of the two tables would show.
  StaticZhuJueWeiJieVo mainRank;
  mainRank.level = 50, mainRank.lLevel = 3, mainRank.sLevel = 2;
  tables->staticZhuJueWeiJiePool->datapool.push_back(mainRank);
  tables->staticHeroWeiJiePool = std::make_shared<StaticHeroWeiJiePool>();
  StaticHeroWeiJieVo heroRank;
  heroRank.level = 7, heroRank.lLevel = 2, heroRank.sLevel = 4;
  tables->staticHeroWeiJiePool->datapool.push_back(heroRank);
  ShenYuanMemberFullData& full = models->shenYuanModel->shenYuanMemberFullData;
  // The brackets in the name test that it is shown as typed.
  full.roleName = "名[b]", full.level = 50;
  auto hero = std::make_shared<HeroVo>();
  hero->templateId = 301, hero->level = 7;
  full.heros.push_back(hero);
  // Opened directly without a tap on a row, so the member data has to be filled in beforehand.
  UiObject card = Open(PANEL_ID::ShenYuanPlayerInfoPanel);
  ASSERT_TRUE(card);
  auto* info = card.get()->GetComponent<ShenYuanPlayerInfoPanel>();
  struct Case {
    bool kept;
    int32_t serverId;
    const char* server;
  };
  // Id 9 is not in the list and is treated like 0: both show the first server. Without a kept list
  // the name is unknown. The card puts the name in full-width brackets, unlike the challenge
  // screen.
  for (const Case& c : {Case{true, 2, "（二服）"}, Case{true, 9, "（一服）"}, Case{true, 0, "（一服）"},
                        Case{false, 2, "（未知）"}}) {
    SCOPED_TRACE(c.serverId);
    if (c.kept)
      KeepServers({{1, "一服"}, {2, "二服"}});
    else
      LoginManager::keptServerListPool.reset();
    full.serverId = c.serverId;
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHENYUAN_ROLEDATA, Payload());
    RunFrames(3);
    EXPECT_EQ(info->txtServer.Get()->text, c.server);
  }
  EXPECT_EQ(info->txtName.Get()->text, UITool::EscapeMarkup("名[b]"));
  EXPECT_EQ(card.Find("imgWeiJie").SpriteName(), "WEIJIE_03");
  EXPECT_EQ(card.Find("txtWeiJieLevel").Text(), "2");
  EXPECT_EQ(card.Find("txtWeiJie").Text(), "黄金2阶");
  // The name line from the container's left edge, each label as wide as its text, 3 apart.
  const Ui::Widget* box = info->fitWidget.Get();
  const Ui::Label* name = info->txtName.Get();
  const Ui::Label* server = info->txtServer.Get();
  // Both widths must be above zero, or the position checks below would say nothing about labels as
  // wide as their text.
  ASSERT_GT(name->width, 0);
  ASSERT_GT(server->width, 0);
  // Positions are measured from the centre, so the left edge is minus half the width. With a box
  // of 200 and a name of 60, the edge is -100, the name is centred at -70, and the server starts
  // at -100 + 60 + 3 = -37.
  const float left = -static_cast<float>(box->width) / 2;
  EXPECT_FLOAT_EQ(name->transform()->localPosition().x - static_cast<float>(name->width) / 2, left);
  EXPECT_FLOAT_EQ(server->transform()->localPosition().x - static_cast<float>(server->width) / 2,
                  left + static_cast<float>(name->width) + 3);
  auto* row = dynamic_cast<ShenYuanPlayerInfoHeroBar*>(info->scrollView.Get()->GetBar(0));
  ASSERT_TRUE(row);
  // Hero level 7 leads to lLevel 2 for the sprite and sLevel 4 for the step, taken from the hero
  // table and not from the main character's.
  EXPECT_EQ(row->imgWeiJie.Get()->spriteName, "WEIJIE_02");
  EXPECT_EQ(row->txtWeiJieLevel.Get()->text, "4");
  EXPECT_EQ(row->txtWeiJie.Get()->text, "白银4阶");
}

}  // namespace
}  // namespace Veyrun::Testing
