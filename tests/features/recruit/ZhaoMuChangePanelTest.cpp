// Hero replacement: the candidate grid with its order, filters, marks and fragment labels; the
// swap confirm, the once-a-day max-star warning and the swap request; the long press; and the
// swap's wait for its answer.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/LocalStorage.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/recruit/HeroScreensFixture.h"
#include "features/recruit/ZhaoMuChangeConfirmPanels.h"
#include "features/recruit/ZhaoMuChangePanel.h"
#include "framework/widgets/SelectGroup.h"
#include "models/economy/ChouJiangModel.h"
#include "platform/engine/Input.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kPool = 1;
// The hero of the drawn card, the one a swap gives away. It stands in the pool's own rows but is
// not offered as its own replacement.
constexpr int32_t kDrawn = 300;

// Fixture with one pool whose rows cover the cases the grid must sort, skip or filter. The helpers
// read the open panel's live cells, so they give an empty or null result until it is built and can
// be polled with RunUntil.
class ZhaoMuChangePanelTest : public HeroScreensTest {
 protected:
  void SetUp() override {
    HeroScreensTest::SetUp();
    // Pool 1's rows in table order, with a low hero, the drawn hero, a row of no hero and one
    // naming an unknown hero among them.
    AddHero(kDrawn, 3, 0, 1);
    // The numbers are id, quality, race and class. The filter for race 1 finds 302 and 303, for
    // instance, and class 1 then leaves 303 alone.
    AddHero(301, 3, 0, 1);
    AddHero(302, 3, 1, 2);
    AddHero(303, 4, 1, 1);
    AddHero(304, 4, 2, 3);
    AddHero(305, 3, 3, 1);
    AddHero(306, 4, 0, 2);
    AddHero(201, 2, 0, 1);
    AddHero(310, 4, 2, 2);  // of another pool
    // The rows are deliberately out of order, so the sorted grid cannot come from the table by
    // chance. Of the ten, 201, the drawn 300, 0 and 999 drop out, which leaves six candidates in
    // two rows of five cells.
    for (int32_t hero : {304, 201, 302, kDrawn, 0, 999, 301, 306, 303, 305}) AddBoxShow(kPool, hero, "1%");
    AddBoxShow(2, 310, "1%");
    // 303's fragment item counts the bag's item 9999.
    AddItem(9301, 3);
    AddItem(9303, 4, 9999);
    // The second number is the star: 301 is owned at star 2 and 303 at star 5, and the other
    // heroes are not owned.
    Own(301, 2);
    Own(303, 5);
    Bag(9301, 12);
    if (captureSends) CaptureSends();
  }

  UiObject OpenChange(int32_t origin = kDrawn) {
    ui->CreateAsync(PANEL_ID::ZhaoMuChangePanel, [this, origin](Engine::GameObject* go) {
      // Two counters watch the panel's callbacks. The first goes up when a swap is sent, even
      // before it is answered; the second when a sent swap is refused, loses its connection or
      // times out.
      if (auto* panel = go ? go->GetComponent<ZhaoMuChangePanel>() : nullptr)
        panel->Create(
            kPool, origin, [this] { ++changed; }, [this] { ++failed; });
    });
    return Shown(PANEL_ID::ZhaoMuChangePanel);
  }
  ZhaoMuChangePanel* Panel() { return ui->GetPanelComponentById<ZhaoMuChangePanel>(PANEL_ID::ZhaoMuChangePanel); }
  // The heroes of the cells shown, row by row; 0 for a hidden cell.
  std::vector<std::vector<int32_t>> Grid() {
    std::vector<std::vector<int32_t>> rows;
    ZhaoMuChangePanel* panel = Panel();
    if (!panel || !panel->scrollView) return rows;
    for (const auto& ref : panel->scrollView->bars) {
      auto* bar = dynamic_cast<ZhaoMuChangeBar*>(ref.Get());
      if (!bar) continue;
      std::vector<int32_t> row;
      for (auto* cell : {bar->cell0.Get(), bar->cell1.Get(), bar->cell2.Get(), bar->cell3.Get(), bar->cell4.Get()})
        row.push_back(cell && cell->gameObject()->activeSelf() && cell->staticHeroVo ? cell->staticHeroVo->id : 0);
      rows.push_back(row);
    }
    return rows;
  }
  // A hidden cell may still hold the hero it showed before, so it must be active to match. The
  // pointer is for use at once, as a filter change rebuilds the rows.
  ZhaoMuChangeCell* CellOf(int32_t heroId) {
    ZhaoMuChangePanel* panel = Panel();
    if (!panel || !panel->scrollView) return nullptr;
    for (const auto& ref : panel->scrollView->bars)
      if (auto* bar = dynamic_cast<ZhaoMuChangeBar*>(ref.Get()))
        for (auto* cell : {bar->cell0.Get(), bar->cell1.Get(), bar->cell2.Get(), bar->cell3.Get(), bar->cell4.Get()})
          if (cell && cell->gameObject()->activeSelf() && cell->staticHeroVo && cell->staticHeroVo->id == heroId)
            return cell;
    return nullptr;
  }
  UiObject Cell(int32_t heroId) {
    ZhaoMuChangeCell* cell = CellOf(heroId);
    // A null cell gives an empty object, which tests as false, so Tap can report the missing hero.
    return UiObject(cell ? cell->gameObject() : nullptr);
  }
  // A tap through the cell's own press events.
  void Tap(int32_t heroId) {
    UiObject cell = Cell(heroId);
    // ASSERT in a helper leaves only the helper. The test itself goes on, so the tests first wait
    // until the cell exists.
    ASSERT_TRUE(cell) << "no cell of hero " << heroId;
    cell.Press(true);
    RunFrames(2);
    cell.Press(false);
    RunFrames(2);
  }
  // The swap requests sent, as JSON.
  std::vector<nlohmann::json> Swaps() const {
    // Other requests can be among those sent, so only objects with operate 2 count as swaps. A
    // packet without that field reads as -1, and text that is no JSON is skipped.
    std::vector<nlohmann::json> out;
    for (const std::string& text : sent) {
      nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("operate", -1) == 2) out.push_back(j);
    }
    return out;
  }
  // Taps the hero, confirms the swap and lets the warning, if any, come.
  void Choose(int32_t heroId) {
    // Goes as far as the OK of the swap confirm. Afterwards either the swap has been sent or the
    // max-star warning is open, and the caller checks which.
    Tap(heroId);
    UiObject confirm = Shown(PANEL_ID::ZhaoMuChangeHeroConfirmPanel);
    ASSERT_TRUE(confirm.Find("btnOK").Click());
    RunFrames(3);
  }

  // Read in SetUp, so a derived fixture that wants the requests to reach a socket has to clear it
  // in its constructor.
  bool captureSends = true;
  int changed = 0;
  int failed = 0;
};

TEST_F(ZhaoMuChangePanelTest, CandidatesOwnedFirstByIdWithoutLowOrDrawnHeroes) {
  // Rows of no hero (0, and 999 that the hero table lacks) are skipped with a line each.
  Start();
  localStorage::setItem(ZhaoMuChangePanel::LastHeroKey(kPool), "304");
  UiObject screen = OpenChange();
  ASSERT_TRUE(RunUntil([&] { return Grid().size() == 2; }));
  // The owned 301 and 303 come first, then the others by id: 302, 304, 305 and 306. Five fill the
  // first row, and the zeros are the hidden cells of the second.
  EXPECT_EQ(Grid(), (std::vector<std::vector<int32_t>>{{301, 303, 302, 304, 305}, {306, 0, 0, 0, 0}}))
      << "the last-chosen hero 304 keeps its sorted place";
  EXPECT_TRUE(Cell(304).Find("objLast").Active());
  EXPECT_FALSE(Cell(301).Find("objLast").Active());
  EXPECT_EQ(Cell(301).Find("txtNum").Text(), "12/30") << "12 fragments held, star 2 needs 30";
  // 303 counts item 9999 and not its own fragment item. The bag holds none of it here, so the
  // label starts at 0 of the 60 needed.
  EXPECT_EQ(Cell(303).Find("txtNum").Text(), "0/60");
  EXPECT_EQ(Cell(302).Find("txtNum").Text(), "未获得");
  EXPECT_EQ(Cell(301).Find("txtName").Text(), "H301");
  EXPECT_TRUE(log->Contains("names hero 999, not in the hero table; skipped"));
  EXPECT_TRUE(log->Contains("names hero 0, not in the hero table; skipped"));
  // The dump records the state of the whole list, so it is taken only after the running animations
  // have come to rest.
  RunUntilTweensEnd();
  // Recorded from the screen's own output: it only detects change; the values above are pinned.
  ExpectDump(screen.Find("scrollView"), "features/recruit/ZhaoMuChangeGrid.txt");
}

TEST_F(ZhaoMuChangePanelTest, TheLastChosenHeroGoesFirstWhenItIsNoCandidate) {
  struct Case {
    std::string stored;
    std::vector<int32_t> firstRow;
    int32_t lastId;
  };
  // A known hero who is no candidate is put in front and pushes the row on by one, so 305 leaves
  // it. An id such as 777 is still kept as lastId although nothing is shown for it, while text
  // that is no whole number gives 0.
  const Case cases[] = {
      {"300", {300, 301, 303, 302, 304}, 300},  // the drawn hero, chosen in the previous swap
      {"310", {310, 301, 303, 302, 304}, 310},  // a hero of another pool
      {"777", {301, 303, 302, 304, 305}, 777},  // no such hero: nothing put first
      {"30x", {301, 303, 302, 304, 305}, 0},    // not a whole number
      {"", {301, 303, 302, 304, 305}, 0},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE("stored \"" + c.stored + "\"");
    localStorage::setItem(ZhaoMuChangePanel::LastHeroKey(kPool), c.stored);
    OpenChange();
    ASSERT_TRUE(RunUntil([&] { return !Grid().empty(); }));
    EXPECT_EQ(Grid().front(), c.firstRow);
    EXPECT_EQ(Panel()->lastId(), c.lastId);
    if (c.lastId == 300) {
      EXPECT_TRUE(Cell(300).Find("objLast").Active());
    }
    ui->Destroy(PANEL_ID::ZhaoMuChangePanel);
    // The next round must not start before the old panel is gone, or Grid() could still read the
    // cells of the case before.
    RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::ZhaoMuChangePanel); });
  }
}

// The two filters combine, and they clear differently: the chosen class goes off when clicked
// again, but the race stays until the box for all is clicked.
TEST_F(ZhaoMuChangePanelTest, FiltersByRaceAndClass) {
  Start();
  UiObject screen = OpenChange();
  ASSERT_TRUE(RunUntil([&] { return Grid().size() == 2; }));
  // The race buttons carry the number of the race, so btn1 is race 1. The class buttons count from
  // 0, so btn0 below is class 1.
  ASSERT_TRUE(screen.Find("selectGroupZhongZu/btn1").Click());
  RunUntil([&] { return Grid() == std::vector<std::vector<int32_t>>{{303, 302, 0, 0, 0}}; });
  EXPECT_EQ(Grid(), (std::vector<std::vector<int32_t>>{{303, 302, 0, 0, 0}})) << "race 1";
  EXPECT_FALSE(Panel()->checkAll->Selected());
  ASSERT_TRUE(screen.Find("selectGroupZhiYe/btn0").Click());  // class 1
  RunFrames(3);
  EXPECT_EQ(Grid(), (std::vector<std::vector<int32_t>>{{303, 0, 0, 0, 0}})) << "race 1 and class 1";
  ASSERT_TRUE(screen.Find("selectGroupZhiYe/btn0").Click());
  RunFrames(3);
  EXPECT_EQ(Panel()->nowZhiYe, -1) << "the selected class clicked again clears the class filter";
  EXPECT_EQ(Grid(), (std::vector<std::vector<int32_t>>{{303, 302, 0, 0, 0}}));
  ASSERT_TRUE(screen.Find("selectGroupZhongZu/btn1").Click());
  RunFrames(3);
  EXPECT_EQ(Panel()->nowZhongZu, 1) << "the race stays until \"all\"";
  ASSERT_TRUE(screen.Find("checkAll").Click());
  RunFrames(3);
  EXPECT_EQ(Panel()->nowZhongZu, -1);
  EXPECT_TRUE(Panel()->checkAll->Selected());
  EXPECT_EQ(Grid().size(), 2u);
  ASSERT_TRUE(screen.Find("checkAll").Click());
  RunFrames(1);
  EXPECT_TRUE(Panel()->checkAll->Selected()) << "\"all\" cannot be cleared by clicking it";
}

// The ids 320 to 349 are thirty heroes, and with 305 race 3 has 31, which fill seven rows of five.
// The list stays long enough after the filter for the old position to remain valid.
TEST_F(ZhaoMuChangePanelTest, AFilterChangeKeepsTheListsScrollPosition) {
  // Thirty more candidates of race 3: seven rows with 305, more than the window holds.
  for (int32_t id = 320; id < 350; ++id) {
    AddHero(id, 3, 3, 4);
    AddBoxShow(kPool, id, "1%");
  }
  Start();
  UiObject screen = OpenChange();
  ASSERT_TRUE(RunUntil([&] { return Grid().size() >= 6; }));
  Panel()->scrollView->MoveToOffset({0, -300});
  RunFrames(5);
  // The move is asserted first. Had the list not scrolled, an unchanged offset after the filter
  // would prove nothing.
  const Engine::Vector2 scrolled = Panel()->scrollView->panel->clipOffset();
  ASSERT_FLOAT_EQ(scrolled.y, -300) << "the list moved";
  ASSERT_TRUE(screen.Find("selectGroupZhongZu/btn3").Click());
  RunFrames(30);
  ASSERT_EQ(Panel()->nowZhongZu, 3);
  EXPECT_FLOAT_EQ(Panel()->scrollView->panel->clipOffset().y, -300) << "rebuilt where the player was";
  EXPECT_EQ(CellOf(306), nullptr) << "the rows were rebuilt for race 3";
  // Among the heroes of race 3, 340 comes after 305 and the twenty from 320 to 339, so it is in
  // the fifth row, which must be built at the kept position.
  EXPECT_NE(CellOf(340), nullptr);
}

TEST_F(ZhaoMuChangePanelTest, ConfirmedSwapSendsTheRequestAndRemembersTheHero) {
  Start();
  // A stored value that is no whole number marks nothing and is rewritten by the swap.
  localStorage::setItem(ZhaoMuChangePanel::LastHeroKey(kPool), "3o2");
  OpenChange();
  ASSERT_TRUE(RunUntil([&] { return CellOf(302) != nullptr; }));
  Tap(302);
  UiObject confirm = Shown(PANEL_ID::ZhaoMuChangeHeroConfirmPanel);
  auto* dialog = ui->GetPanelComponentById<ZhaoMuChangeHeroConfirmPanel>(PANEL_ID::ZhaoMuChangeHeroConfirmPanel);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(confirm.Find("heroIcon1/txtName").Text(), "H300") << "the drawn hero";
  EXPECT_EQ(confirm.Find("heroIcon2/txtName").Text(), "H302") << "the chosen one";
  EXPECT_TRUE(Swaps().empty()) << "nothing goes out before the confirmation";
  // "3o2" contains a letter, so it is read as no hero at all and not as 3 or 2.
  EXPECT_EQ(Panel()->lastId(), 0);
  EXPECT_TRUE(log->Contains("the stored last hero of pool 1 (\"3o2\")"));
  ASSERT_TRUE(confirm.Find("btnOK").Click());
  RunFrames(3);
  ASSERT_EQ(Swaps().size(), 1u);
  // id is the pool, heroId the hero given away and targetId the one wanted; swapping the last two
  // would turn the exchange round.
  EXPECT_EQ(Swaps()[0]["id"], kPool);
  EXPECT_EQ(Swaps()[0]["heroId"], kDrawn);
  EXPECT_EQ(Swaps()[0]["targetId"], 302);
  // No answer has been given yet, so both the callback and the stored hero follow from sending the
  // request, not from its success.
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(localStorage::getItem(ZhaoMuChangePanel::LastHeroKey(kPool)), "302");
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::ZhaoMuChangePanel); }));
}

TEST_F(ZhaoMuChangePanelTest, ClosingTheConfirmOtherwiseSendsNothing) {
  Start();
  OpenChange();
  ASSERT_TRUE(RunUntil([&] { return CellOf(302) != nullptr; }));
  Tap(302);
  UiObject confirm = Shown(PANEL_ID::ZhaoMuChangeHeroConfirmPanel);
  // This closes the dialog by its background and not by OK. The grid behind it stays open, so the
  // player can choose another hero.
  ASSERT_TRUE(confirm.Find("BtnCloseBg").Click());
  RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::ZhaoMuChangeHeroConfirmPanel); });
  EXPECT_TRUE(Swaps().empty());
  EXPECT_EQ(changed, 0);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::ZhaoMuChangePanel));
}

// The warning comes when the bag already covers the fragments still needed. The tick stores the
// tag of the day, so the next swap that day skips it, while a tag of any other day counts as no
// tick.
TEST_F(ZhaoMuChangePanelTest, MaxStarWarningOnceADayNeverForAnUnownedHero) {
  // 303 is owned at star 5 (60 fragments still needed) and the bag holds 100 of its counted item.
  Bag(9999, 100);
  Start();
  OpenChange();
  ASSERT_TRUE(RunUntil([&] { return CellOf(303) != nullptr; }));
  Choose(303);
  UiObject warning = Shown(PANEL_ID::ZhaoMuChangeMaxStarConfirmPanel);
  ASSERT_TRUE(warning);
  EXPECT_TRUE(Swaps().empty());
  ASSERT_TRUE(warning.Find("checkTip").Click());
  // The tag is stored at the click on the box, before OK, so it does not depend on how the warning
  // is then closed.
  EXPECT_EQ(localStorage::getItem(ZhaoMuChangePanel::MaxStarKey()), TagConfirmPanel::GetDayTag());
  ASSERT_TRUE(warning.Find("btnOK").Click());
  RunFrames(3);
  ASSERT_EQ(Swaps().size(), 1u);
  EXPECT_EQ(Swaps()[0]["targetId"], 303);
  // The answer ends the wait of this swap. Without it the swap would still be busy and the next
  // one in this test would not be sent.
  Respond(R"({"pd":1035,"a":[]})");

  // Ticked today: the next swap to 303 goes without the warning.
  OpenChange();
  ASSERT_TRUE(RunUntil([&] { return CellOf(303) != nullptr; }));
  Choose(303);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ZhaoMuChangeMaxStarConfirmPanel));
  EXPECT_EQ(Swaps().size(), 2u);
  Respond(R"({"pd":1035,"a":[]})");

  // Another day: it comes again; unticking stores "".
  localStorage::setItem(ZhaoMuChangePanel::MaxStarKey(), "2000_1_1");
  OpenChange();
  ASSERT_TRUE(RunUntil([&] { return CellOf(303) != nullptr; }));
  Choose(303);
  UiObject again = Shown(PANEL_ID::ZhaoMuChangeMaxStarConfirmPanel);
  // The first click ticks the box and the second unticks it, so the end state shows that the tag
  // is taken back.
  ASSERT_TRUE(again.Find("checkTip").Click());
  ASSERT_TRUE(again.Find("checkTip").Click());
  EXPECT_EQ(localStorage::getItem(ZhaoMuChangePanel::MaxStarKey()), "");
  ASSERT_TRUE(again.Find("BtnCloseBg").Click());
  RunFrames(3);
  EXPECT_EQ(Swaps().size(), 2u) << "closing the warning otherwise sends nothing";
}

TEST_F(ZhaoMuChangePanelTest, NoWarningForAnUnownedHeroOrTooFewFragments) {
  Bag(9999, 100);
  // Unowned 302 would have fragments enough: not owning it is what keeps the warning away.
  AddItem(9302, 3, 9998);
  Bag(9998, 1000);
  Start();
  for (int32_t hero : {302, 301}) {  // not owned; owned with 0 of 180 fragments
    SCOPED_TRACE(hero);
    OpenChange();
    ASSERT_TRUE(RunUntil([&] { return CellOf(hero) != nullptr; }));
    Choose(hero);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ZhaoMuChangeMaxStarConfirmPanel));
    ASSERT_FALSE(Swaps().empty());
    // The last swap is read, because the requests of both rounds collect in the same list.
    EXPECT_EQ(Swaps().back()["targetId"], hero);
    Respond(R"({"pd":1035,"a":[]})");
  }
}

TEST_F(ZhaoMuChangePanelTest, FragmentsExactlyCoveringTheRemainingStarsWarn) {
  // 303 at star 5 still needs 60 fragments, and the bag holds exactly 60.
  Bag(9999, 60);
  Start();
  OpenChange();
  ASSERT_TRUE(RunUntil([&] { return CellOf(303) != nullptr; }));
  Choose(303);
  EXPECT_TRUE(Shown(PANEL_ID::ZhaoMuChangeMaxStarConfirmPanel));
  EXPECT_TRUE(Swaps().empty());
}

TEST_F(ZhaoMuChangePanelTest, LongPressOpensTheHeroPageAndIsNoTap) {
  Start();
  OpenChange();
  ASSERT_TRUE(RunUntil([&] { return CellOf(304) != nullptr; }));
  // A press is judged by how far the pointer moves, so its position is set to a known place before
  // the press begins.
  Engine::Input::SetMousePosition({100, 100, 0});
  // Half a second is long enough for the hero page, while the 0.3 seconds further down still count
  // as a tap.
  ASSERT_TRUE(Cell(304).LongPress(0.5f));
  ASSERT_TRUE(RunUntil([&] { return !HeroScreensRecord::Get().albums.empty(); }));
  const auto& album = HeroScreensRecord::Get().albums.front();
  EXPECT_EQ(album.panelId, PANEL_ID::HuoBanTuJianSimplePanel);
  EXPECT_EQ(album.heroId, 304);
  EXPECT_FALSE(album.showGroupGuide);
  EXPECT_FALSE(album.hasOnClose);
  // The ten frames after the hero page opens give a confirm raised by the release of the press
  // time to appear.
  RunFrames(10);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ZhaoMuChangeHeroConfirmPanel)) << "a long press is no tap";

  // A short press is a tap and opens nothing else.
  ASSERT_TRUE(Cell(304).LongPress(0.3f));
  EXPECT_TRUE(Shown(PANEL_ID::ZhaoMuChangeHeroConfirmPanel));
  EXPECT_EQ(HeroScreensRecord::Get().albums.size(), 1u);
}

TEST_F(ZhaoMuChangePanelTest, APressThatMovesIsNeitherTapNorLongPress) {
  Start();
  OpenChange();
  ASSERT_TRUE(RunUntil([&] { return CellOf(304) != nullptr; }));
  // The two times lie on either side of the long press: 0.2 seconds, or 12 frames, would be a tap
  // and 0.6 seconds, or 36 frames, a long press if the pointer had stayed still.
  for (float held : {0.2f, 0.6f}) {
    SCOPED_TRACE(held);
    Engine::Input::SetMousePosition({100, 100, 0});
    UiObject cell = Cell(304);
    cell.Press(true);
    Engine::Input::SetMousePosition({103, 103, 0});  // 18 squared units moved
    RunFrames(static_cast<int>(held * 60));
    cell.Press(false);
    RunFrames(10);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ZhaoMuChangeHeroConfirmPanel));
    EXPECT_TRUE(HeroScreensRecord::Get().albums.empty());
  }
  // A small wobble is still a tap.
  Engine::Input::SetMousePosition({100, 100, 0});
  Cell(304).Press(true);
  // The move is 2 and 3 units, so 4 + 9 = 13 squared units. That is below the limit, unlike the 9
  // + 9 = 18 above.
  Engine::Input::SetMousePosition({102, 103, 0});  // 13
  RunFrames(2);
  Cell(304).Press(false);
  EXPECT_TRUE(Shown(PANEL_ID::ZhaoMuChangeHeroConfirmPanel));
}

TEST_F(ZhaoMuChangePanelTest, AMoveOfExactlyTheLimitIsNoTap) {
  Start();
  OpenChange();
  ASSERT_TRUE(RunUntil([&] { return CellOf(304) != nullptr; }));
  // The squared distance is divided by the screen scale. The move below is 25 + 4 + 1 = 30, with
  // the depth counted in, and 30 / 2 = 15 is the limit itself, which no longer counts as a tap.
  ui->uiScreenScale = 2;
  Engine::Input::SetMousePosition({100, 100, 0});
  Cell(304).Press(true);
  Engine::Input::SetMousePosition({105, 102, 1});  // 30 squared units over a scale of 2: 15
  RunFrames(2);
  Cell(304).Press(false);
  RunFrames(10);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ZhaoMuChangeHeroConfirmPanel));
}

// Four ways to end the wait are tried: an answer counts as success, and the other three call the
// failure callback once each.
TEST_F(ZhaoMuChangePanelTest, ASwapIsBusyUntilItsAnswerAndARefusalGivesTheCardBack) {
  struct Case {
    const char* name;
    std::function<void()> outcome;
    int failed;
  };
  Start();
  // The refusal names the request with d 6 and carries a 27 in a, where the success notice sent
  // during the wait has a 1. The time-out case runs eleven seconds at 60 frames a second.
  const std::vector<Case> cases = {
      {"answer", [&] { Respond(R"({"pd":1035,"a":[]})"); }, 0},
      {"refusal", [&] { Respond(R"({"pd":1004,"a":27,"b":0,"c":"替换失败","d":6})"); }, 1},
      {"lost connection", [&] { EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, {}); }, 1},
      {"time-out", [&] { RunFrames(11 * 60); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failed = 0;
    // The sent requests are not cleared between cases, so each case compares with the count it
    // started from.
    const size_t before = Swaps().size();
    OpenChange();
    ASSERT_TRUE(RunUntil([&] { return CellOf(305) != nullptr; }));
    Choose(305);
    ASSERT_EQ(Swaps().size(), before + 1);
    EXPECT_TRUE(ZhaoMuChangeSwap::Busy());
    // A second swap while the first waits is not sent.
    OpenChange();
    ASSERT_TRUE(RunUntil([&] { return CellOf(306) != nullptr; }));
    Choose(306);
    EXPECT_EQ(Swaps().size(), before + 1);
    // The panel of the swap that was held back is closed here, so that the next case opens its
    // own.
    ui->Destroy(PANEL_ID::ZhaoMuChangePanel);
    RunFrames(2);
    // A success notice of the draw is no refusal.
    Respond(R"({"pd":1004,"a":1,"b":2,"c":"","d":6})");
    EXPECT_TRUE(ZhaoMuChangeSwap::Busy());
    c.outcome();
    RunFrames(2);
    EXPECT_FALSE(ZhaoMuChangeSwap::Busy());
    // The count also covers the swap that was held back. In the answer case it stays 0, so not
    // being sent does not report a failure.
    EXPECT_EQ(failed, c.failed);
  }
}

// The swap over a real socket: the logic-server stand-in answers it, or refuses it on demand.
class ZhaoMuChangeServerTest : public ZhaoMuChangePanelTest {
 protected:
  // gtest constructs the fixture before it calls SetUp, so the flag is already false when the base
  // class decides whether to capture. The requests then go on to the socket.
  ZhaoMuChangeServerTest() { captureSends = false; }
  void SetUp() override {
    ZhaoMuChangePanelTest::SetUp();
    server =
        std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
          ScriptedLogicServer::Reply reply;
          const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
          // Packets other than swaps get an empty reply, so whatever else is sent after connecting
          // does not disturb the test.
          if (!j.is_object() || j.value("operate", -1) != 2) return reply;
          if (refuse)
            reply.texts.push_back(R"({"pd":1004,"a":27,"b":0,"c":"不能替换","d":6})");
          else
            reply.texts.push_back(R"({"pd":1035,"a":[{"a":1,"b":0,"c":0,"d":0,"e":0,"f":"8|)" +
                                  std::to_string(j.value("targetId", 0)) + R"(|1","g":1}]})");
          return reply;
        });
  }
  void TearDown() override {
    // The script captures this fixture and reads refuse. Members are destroyed in reverse order,
    // refuse before server, so the server is ended here while everything it uses still exists.
    server.reset();
    ZhaoMuChangePanelTest::TearDown();
  }
  // Swaps to `hero` and runs until the swap is no longer busy.
  void SwapOverTheSocket(int32_t hero) {
    OpenChange();
    ASSERT_TRUE(RunUntil([&] { return CellOf(hero) != nullptr; }));
    Choose(hero);
    // Choose has left the swap busy, so the end of that state means the server's answer or refusal
    // has been handled and the counters can be read.
    ASSERT_TRUE(EntryTest::RunUntil([&] { return !ZhaoMuChangeSwap::Busy(); }));
  }
  // Counts what reached the server on its first connection, not what the client meant to send.
  // Each text is parsed again, and swaps without a target are left out.
  int Received() const {
    int count = 0;
    for (const std::string& text : server->Received(0)) {
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("operate", -1) == 2 && j.value("targetId", 0) != 0) ++count;
    }
    return count;
  }

  std::unique_ptr<ScriptedLogicServer> server;
  // Atomic because the test changes it while the server's callback may be reading it.
  std::atomic<bool> refuse{false};
};

TEST_F(ZhaoMuChangeServerTest, AnAnsweredSwapStaysARefusedOneGivesTheCardBack) {
  Start();
  LinkTo(*server);
  SwapOverTheSocket(302);
  EXPECT_EQ(Received(), 1);
  EXPECT_EQ(failed, 0);
  // The answer carries the reward "8|302|1", and the model's card for the pool must now hold that
  // hero in place of the old one.
  EXPECT_EQ(models->choujiangModel->GetZhaoMuVo(kPool)->reward.front().itemId, 302);

  // From here the same script refuses, so the second swap goes the whole way to the server and
  // comes back as a failure.
  refuse = true;
  SwapOverTheSocket(304);
  EXPECT_EQ(Received(), 2);
  EXPECT_EQ(failed, 1) << "the refusal notice of the draw request";
  EXPECT_EQ(changed, 2) << "both were sent";
}

}  // namespace
}  // namespace Veyrun::Testing
