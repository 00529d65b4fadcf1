// The contest's hall of fame: the zone and the season list asked for on opening, the latest
// season asked for and drawn (podium, the fourth place's badge, numbers from fifth on), season
// dates at UTC+8, the picker, seasons drawn again from the cache, a log of another season, and
// the bad input: no zone row, no past season, short standings, missing hero rows, peers' names.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/contest/bracket/WeiMianZhanMailHallFixture.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "models/contest/WeiMianZhanLogModel.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using H = WeiMianZhanMingRenTangPanel;
using B = WeiMianZhanMingRenTangBar;
using SB = WeiMianZhanMingRenTangSelectBar;

class WeiMianZhanMingRenTangPanelTest : public WeiMianZhanMailHallTest {
 protected:
  static constexpr const char* kApril = "2024/4/1至2024/4/28";
  static constexpr const char* kMay = "2024/5/1至2024/5/28";

  H* OpenHall() {
    Start();
    UiObject screen = Open(PANEL_ID::WeiMianZhanMingRenTangPanel);
    RunFrames(2);
    hall = screen;
    return screen ? screen.get()->GetComponent<H>() : nullptr;
  }
  // Opened with seasons 1 (April) and 2 (May) and the eight-player log of season 2 drawn.
  H* OpenWithMay() {
    H* panel = OpenHall();
    RespondFrames(Seasons({{1, Utc8(2024, 4, 1)}, {2, Utc8(2024, 5, 1)}}));
    RespondFrames(Log(2, EightPlayers()));
    return panel;
  }
  static bool On(const Engine::Ref<Engine::GameObject>& object) {
    return object.Get() && object.Get()->activeInHierarchy();
  }
  // The list rows shown, in list order: name, rank text, badge.
  struct Line {
    std::string name;
    std::string rank;
    bool badge;
    bool operator==(const Line&) const = default;
  };
  static Line Of(const B& bar) {
    const bool rankShown = bar.txtRank.Get() && bar.txtRank->gameObject()->activeSelf();
    return {bar.txtName->text, rankShown ? bar.txtRank->text : "-", On(bar.objDianJun)};
  }
  std::vector<Line> ListLines(H& panel) const {
    std::vector<Line> out;
    EndlessScrollView* list = panel.scrollView.Get();
    for (int i = 0; list && i < static_cast<int>(list->datas.size()); ++i)
      if (EndlessScrollBar* bar = list->GetBar(i)) out.push_back(Of(*static_cast<B*>(bar)));
    return out;
  }
  // The picker opened from the season button, and its rows.
  WeiMianZhanMingRenTangSelectPanel* OpenPicker() {
    EXPECT_TRUE(hall.Find("btnTime").Click());
    UiObject picker = Shown(PANEL_ID::WeiMianZhanMingRenTangSelectPanel);
    RunFrames(2);
    return picker ? picker.get()->GetComponent<WeiMianZhanMingRenTangSelectPanel>() : nullptr;
  }
  static std::vector<SB*> PickerRows(WeiMianZhanMingRenTangSelectPanel& picker) {
    std::vector<SB*> out;
    EndlessScrollView* list = picker.scrollView.Get();
    for (int i = 0; list && i < static_cast<int>(list->datas.size()); ++i)
      if (EndlessScrollBar* bar = list->GetBar(i)) out.push_back(static_cast<SB*>(bar));
    return out;
  }
  void Pick(int row) {
    WeiMianZhanMingRenTangSelectPanel* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    std::vector<SB*> rows = PickerRows(*picker);
    ASSERT_LT(row, static_cast<int>(rows.size()));
    ASSERT_TRUE(UiObject(rows[row]->gameObject()).Click());
  }

  UiObject hall;
};

TEST_F(WeiMianZhanMingRenTangPanelTest, OpeningAsksForTheZonesSeasonsThenDrawsTheLatestSeasonsStandings) {
  H* panel = OpenHall();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(hall.Find("txtZhanQu").Text(), "第七战区");
  EXPECT_EQ(LogAsks(), (std::vector<LogAsk>{{WeiMianZhanMingRenTangPacket::LOG_TIME, 0, kZone}}));
  EXPECT_FALSE(On(panel->objEmpty));
  EXPECT_FALSE(On(panel->groupList));

  // The last season of the list is the latest: its log is asked for, its dates shown at once.
  RespondFrames(Seasons({{1, Utc8(2024, 4, 1)}, {2, Utc8(2024, 5, 1)}}));
  EXPECT_EQ(LogAsks(), (std::vector<LogAsk>{{WeiMianZhanMingRenTangPacket::LOG_TIME, 0, kZone},
                                            {WeiMianZhanMingRenTangPacket::GET_DATA, 2, kZone}}));
  EXPECT_EQ(panel->nowJie, 2);
  EXPECT_EQ(hall.Find("btnTime/txtTime").Text(), kMay);
  EXPECT_FALSE(On(panel->groupList));
  EXPECT_FALSE(On(panel->objEmpty));

  RespondFrames(Log(2, EightPlayers()));
  ASSERT_TRUE(On(panel->groupList));
  EXPECT_EQ(Of(*panel->rank1), (Line{"名A", "冠军", false}));
  EXPECT_EQ(Of(*panel->rank2), (Line{"名B", "亚军", false}));
  EXPECT_EQ(Of(*panel->rank3), (Line{"名C", "季军", false}));
  // Fourth place wears the badge instead of a number; from fifth on the place is written.
  EXPECT_EQ(
      ListLines(*panel),
      (std::vector<Line>{
          {"名D", "-", true}, {"名E", "5", false}, {"名F", "6", false}, {"名G", "7", false}, {"名H", "8", false}}));
  EXPECT_EQ(panel->rank1->imgIcon->mainTexture, ResourcePathStartDefine::GetHeroIcon("pa"));
  EXPECT_EQ(panel->rank2->imgIcon->mainTexture, ResourcePathStartDefine::GetHeroIcon("pb"));
  EXPECT_EQ(LogAsks().size(), 2u);
  // Recorded from the screen itself: it only detects change; the values above are worked by hand.
  ExpectDump(hall, "features/competitive/contest/bracket/WeiMianZhanMingRenTangPanel-eight-players.txt");
}

TEST_F(WeiMianZhanMingRenTangPanelTest, ASeasonReadsFromItsStartDayAtUtc8ToThe28thOfThatMonth) {
  struct Case {
    const char* name;
    int64_t start;
    const char* text;
  };
  const Case cases[] = {
      {"starting on the 1st", Utc8(2024, 5, 1), kMay},
      // 16:30 on 29 February by UTC, already March at UTC+8 (the device's own zone is neither).
      {"the 1st at UTC+8 only", Utc8(2024, 3, 1, 0, 30), "2024/3/1至2024/3/28"},
      {"mid-month", Utc8(2025, 1, 13, 12), "2025/1/13至2025/1/28"},
  };
  for (const Case& c : cases) EXPECT_EQ(H::SeasonText(c.start), c.text) << c.name;
}

TEST_F(WeiMianZhanMingRenTangPanelTest, ThePickerListsTheSeasonsAndASeasonSeenBeforeDrawsAtOnceFromTheCache) {
  H* panel = OpenWithMay();
  ASSERT_NE(panel, nullptr);
  WeiMianZhanMingRenTangSelectPanel* picker = OpenPicker();
  ASSERT_NE(picker, nullptr);
  // Just above the season button, its own x kept.
  const Engine::Vector3 at = picker->tsContainer->localPosition();
  EXPECT_FLOAT_EQ(at.x, 160);
  EXPECT_FLOAT_EQ(at.y, panel->btnTime->transform()->localPosition().y + 18);
  std::vector<std::string> texts;
  for (SB* row : PickerRows(*picker)) texts.push_back(row->txtTime->text);
  EXPECT_EQ(texts, (std::vector<std::string>{kApril, kMay}));

  // April has not been seen: asked for, the standings hidden until its log is there.
  ASSERT_TRUE(UiObject(PickerRows(*picker)[0]->gameObject()).Click());
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanMingRenTangSelectPanel));
  EXPECT_EQ(LogAsks().back(), (LogAsk{WeiMianZhanMingRenTangPacket::GET_DATA, 1, kZone}));
  EXPECT_EQ(hall.Find("btnTime/txtTime").Text(), kApril);
  EXPECT_FALSE(On(panel->groupList));
  // A log of yet another season draws nothing: April's is still missing.
  RespondFrames(Log(5, EightPlayers()));
  EXPECT_FALSE(On(panel->groupList));
  // Two players only: the third podium place stays empty, the list has no row.
  RespondFrames(Log(1, {Match(2, 1, P("X"), P("Y"))}));
  ASSERT_TRUE(On(panel->groupList));
  EXPECT_EQ(Of(*panel->rank1), (Line{"名X", "冠军", false}));
  EXPECT_EQ(Of(*panel->rank2), (Line{"名Y", "亚军", false}));
  EXPECT_EQ(Of(*panel->rank3), (Line{"", "", false}));
  EXPECT_EQ(panel->rank3->imgIcon->mainTexture, "");
  EXPECT_TRUE(ListLines(*panel).empty());

  // May again: no request, drawn within the tap.
  const size_t asked = LogAsks().size();
  Pick(1);
  EXPECT_EQ(LogAsks().size(), asked);
  EXPECT_TRUE(On(panel->groupList));
  EXPECT_EQ(hall.Find("btnTime/txtTime").Text(), kMay);
  EXPECT_EQ(Of(*panel->rank3), (Line{"名C", "季军", false}));
  RunFrames(3);
  EXPECT_EQ(ListLines(*panel).size(), 5u);

  // April's log arriving again redraws May, the season shown.
  RespondFrames(Log(1, {Match(2, 1, P("Z"), P("Y"))}));
  EXPECT_EQ(Of(*panel->rank1), (Line{"名A", "冠军", false}));
  EXPECT_EQ(ListLines(*panel).size(), 5u);
}

TEST_F(WeiMianZhanMingRenTangPanelTest, WithoutAZoneRowTheZoneIsEmptyAndNothingIsAskedFor) {
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 99;
  main->serverVo = server;
  H* panel = OpenHall();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(hall.Find("txtZhanQu").Text(), "");
  EXPECT_TRUE(log->Contains("WeiMianZhanMingRenTangPanel: no zone row for server 99 at level 60"));
  // A season list asked for elsewhere still asks no season of an unknown zone.
  RespondFrames(Seasons({{1, Utc8(2024, 4, 1)}}));
  EXPECT_TRUE(LogAsks().empty());
  EXPECT_FALSE(On(panel->groupList));
  EXPECT_FALSE(On(panel->objEmpty));
}

TEST_F(WeiMianZhanMingRenTangPanelTest, NoPastSeasonShowsTheEmptyNotice) {
  H* panel = OpenHall();
  RespondFrames(Seasons({}));
  EXPECT_TRUE(On(panel->objEmpty));
  EXPECT_FALSE(On(panel->groupList));
  EXPECT_EQ(LogAsks().size(), 1u);
}

TEST_F(WeiMianZhanMingRenTangPanelTest, UnreadableMatchesAreSkippedAMissingListKeepsTheStandingsAndPeersNamesAreText) {
  H* panel = OpenHall();
  RespondFrames(Seasons({{3, Utc8(2024, 6, 1)}}));
  std::vector<Json> matches = EightPlayers();
  matches[0] = Match(2, 1, {"A", "[b]王", 12345}, P("B", kHeroB));
  matches.push_back("not a match");
  matches.push_back(Json{{"b", "A"}, {"f", 9}});  // no round
  RespondFrames(Log(3, std::move(matches)));
  ASSERT_TRUE(On(panel->groupList));
  // The name reaches the label as text; the hero table has no row for its portrait.
  EXPECT_EQ(panel->rank1->txtName->text, "[[ffffff][-]b]王");
  EXPECT_EQ(panel->rank1->imgIcon->mainTexture, "");
  EXPECT_TRUE(log->Contains("no hero row 12345"));
  EXPECT_EQ(Of(*panel->rank2), (Line{"名B", "亚军", false}));
  EXPECT_EQ(ListLines(*panel).size(), 5u);
  // The same season again without its match list keeps the standings held.
  RespondFrames(Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_LOG}, {"index", 3}}.dump());
  EXPECT_EQ(Of(*panel->rank2), (Line{"名B", "亚军", false}));
  EXPECT_EQ(ListLines(*panel).size(), 5u);
}

}  // namespace
}  // namespace Veyrun::Testing
