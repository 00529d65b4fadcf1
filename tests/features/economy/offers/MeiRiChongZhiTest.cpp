// The daily recharge trail: the snake layout and its arrows, where the first redraw places the
// list, each pack's state, claims in order with the guard against a second tap, locked segments
// opened by buying their unlock item, the jump to a segment's first pack, the midnight countdown,
// and trail rows or claimed ids the tables do not back.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/economy/offers/MeiRiChongZhi.h"
#include "features/economy/offers/TrailFixture.h"
#include "features/economy/pay/PackConfirmPanels.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// The recharge item that opens the gated segment. Tests that need it on sale add it with AddItem
// at a price of 60; without that row the segment can't be bought.
constexpr int32_t kUnlockItem = 605;

// Drives the trail on its own, without a surrounding screen. A test fills the tables with Packs
// and the model with Claim, then calls Open, since the first redraw places the list by the claims
// it finds. Later changes to the model show after an answer 1054 makes the trail redraw.
class MeiRiChongZhiTest : public TrailOffersTest {
 protected:
  // Packs 1 … n, one gold reward each (two for the even ids), pack 5 gated by item 605.
  void Packs(int32_t n, int32_t gate = 5) {
    auto& rows = tables->staticEveryDayCZRewPool->datapool;
    // Clearing first lets a test call Packs again in a loop without piling up duplicate ids.
    rows.clear();
    for (int32_t id = 1; id <= n; ++id) {
      StaticEveryDayCZRewVo row;
      row.id = id;
      row.reward.push_back(DropVo(1, 0, 100 * id));
      if (id % 2 == 0) row.reward.push_back(DropVo(2, 0, id));
      // The gate starts a segment that here runs to the last pack: Packs(8) locks 5 to 8 behind
      // item 605. Packs(4) ends before the default gate, so nothing in it is locked.
      row.needCZId = id == gate ? kUnlockItem : 0;
      rows.push_back(row);
    }
  }
  // Writes the claimed ids straight into the model and redraws nothing. An answer {"pd":1054}
  // without a list "i" leaves them as they are, so tests use it as a plain redraw.
  void Claim(std::vector<int32_t> ids) { models->payModel->everyDayCZReward = std::move(ids); }
  static std::vector<int32_t> Upto(int32_t last) {
    std::vector<int32_t> ids;
    for (int32_t id = 1; id <= last; ++id) ids.push_back(id);
    return ids;
  }

  // The trail as the install registered it, started, its rows arrived.
  MeiRiChongZhiComponent* Open() {
    // Open may run several times in one test, but the package and the manager are started only
    // once.
    if (!started_)
      Start({MeiRiChongZhiComponent::kPrefabPath, MeiRiChongZhiBar::kPrefabPath,
             PathOf(PANEL_ID::SpecialCZConfirmPanel)});
    started_ = true;
    // An earlier trail is destroyed, and a frame run, before the next is made, so that a loop's
    // cases don't share a list or its scroll position.
    if (trail) Engine::Object::Destroy(trail.get());
    RunFrames(1);
    Engine::GameObject* made = Assets::PrefabRegistry::Instantiate(MeiRiChongZhiComponent::kPrefabPath);
    if (!made) return nullptr;
    trail = UiObject(made);
    component = made->GetComponent<MeiRiChongZhiComponent>();
    // The rows arrive some frames after the prefab is made, so `bars` starts empty. If the prefab
    // lacks the component the condition stays false, and Open returns null for the caller's
    // ASSERT_TRUE.
    RunUntil([&] { return component && !component->scrollView->bars.empty(); });
    RunFrames(2);
    return component;
  }
  // The cell showing pack `id` now, or null.
  MeiRiChongZhiCell* ShowingPack(int32_t id) const {
    // Looks only at the rows as they stand and runs no frames. Hidden cells are passed over,
    // because the spare cell of an odd last row is part of its bar too.
    for (const auto& ref : component->scrollView->bars)
      if (auto* bar = dynamic_cast<MeiRiChongZhiBar*>(ref.Get()))
        for (MeiRiChongZhiCell* cell : {bar->cell0.Get(), bar->cell1.Get()})
          if (cell && cell->gameObject()->activeSelf() && cell->staticVo && cell->staticVo->id == id) return cell;
    return nullptr;
  }
  // The cell showing pack `id`, once its row has arrived.
  MeiRiChongZhiCell* Cell(int32_t id) {
    MeiRiChongZhiCell* found = nullptr;
    // The condition stores what it finds, so the last look is also the result: null if the wait
    // ends without the pack. Since this runs frames, use ShowingPack inside another wait.
    RunUntil([&] { return (found = ShowingPack(id)) != nullptr; });
    return found;
  }
  UiObject CellObject(int32_t id) {
    MeiRiChongZhiCell* cell = Cell(id);
    return UiObject(cell ? cell->gameObject() : nullptr);
  }
  float ClipY() const {
    const Ui::Panel* clip = component->scrollView->panel.Get();
    // 1 stands for a list without a panel. The places the tests expect are 0 or negative, so it
    // can't match one of them.
    return clip ? clip->clipOffset().y : 1.0f;
  }
  static bool Tappable(const UiObject& button) {
    const auto* collider = button.get() ? button.get()->GetComponent<Engine::Collider>() : nullptr;
    // A button can be visible and still refuse taps: a pending claim or purchase turns off its
    // collider, not the object. Tests therefore check this separately from Active().
    return collider && collider->enabled;
  }

  UiObject trail;
  MeiRiChongZhiComponent* component = nullptr;

 private:
  bool started_ = false;
};

TEST_F(MeiRiChongZhiTest, RowsRunInASnakeAndAnOddCountLeavesOneHiddenCell) {
  Packs(11);
  ASSERT_TRUE(Open());
  // Row r, counted from 0, holds packs 2r+1 and 2r+2, and odd rows swap them. Row 5 is odd, so
  // pack 11 goes to the right and the empty left place is 0.
  const std::vector<std::pair<int32_t, int32_t>> snake = {{1, 2}, {4, 3}, {5, 6}, {8, 7}, {9, 10}, {0, 11}};
  EXPECT_EQ(component->shownRows(), snake);
  // The last row: its left cell has no pack and is hidden, the right one shows pack 11.
  component->scrollView->MoveToEndSync();
  RunFrames(2);
  MeiRiChongZhiCell* last = Cell(11);
  ASSERT_NE(last, nullptr);
  // Going up from the cell to its bar shows which side it is on: pack 11 must be the bar's cell1,
  // the right one.
  auto* bar = last->transform()->parent()->gameObject()->GetComponent<MeiRiChongZhiBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->cell1.Get(), last);
  EXPECT_FALSE(bar->cell0->gameObject()->activeSelf());
}

TEST_F(MeiRiChongZhiTest, ArrowsPointAlongTheSnakeAndTheLastPackHasNone) {
  Packs(6);
  ASSERT_TRUE(Open());
  struct Case {
    int32_t id;
    bool left, right, down;
  };
  // The arrows follow the rows {1, 2}, {4, 3}, {5, 6}: 1 points right to 2, 2 down to 3, 3 left to
  // 4, 4 down to 5, 5 right to 6. Pack 6 ends the trail and has no arrow.
  const Case cases[] = {
      {1, false, true, false}, {2, false, false, true}, {3, true, false, false},
      {4, false, false, true}, {5, false, true, false}, {6, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    UiObject cell = CellObject(c.id);
    EXPECT_EQ(cell.Find("objJianTouZuo").Active(), c.left);
    EXPECT_EQ(cell.Find("objJianTouYou").Active(), c.right);
    EXPECT_EQ(cell.Find("objJianTouXia").Active(), c.down);
    EXPECT_EQ(cell.Find("txtShowTip").Text(), std::to_string(c.id));
  }
}

// The offset is the row of the last claimed pack times 300: pack 5 is in row (5 − 1) / 2 = 2, so
// −600, and pack 3 in row 1, so −300. The list can move 1800 − 900 = 900 at most, so none of these
// cases is cut short by its end.
TEST_F(MeiRiChongZhiTest, TheFirstRedrawBringsTheRowOfTheLastClaimToTheTop) {
  struct Case {
    std::vector<int32_t> claimed;
    float y;
  };
  // Rows of 300 in a window of 900 over 6 rows (1800).
  const Case cases[] = {
      {{}, 0},
      {Upto(5), -600},
      {Upto(2), 0},
      {Upto(3), -300},
      // An id the table lacks is passed over: the row of pack 3.
      {{1, 2, 3, 99}, -300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.claimed));
    Packs(12);
    Claim(c.claimed);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(RunUntil([&] { return ClipY() == c.y; })) << ClipY();
    // A later redraw keeps the player's place.
    component->scrollView->MoveToOffsetSync({0, -900});
    // At −900 the list is at a place none of the cases computes, so a redraw that placed it again
    // would show in ClipY.
    Respond(R"({"pd":1054})");
    RunFrames(3);
    EXPECT_EQ(ClipY(), -900);
  }
}

TEST_F(MeiRiChongZhiTest, AClaimedIdTheTableLacksIsLoggedOnce) {
  Packs(6);
  Claim({1, 2, 99});
  ASSERT_TRUE(Open());
  Respond(R"({"pd":1054})");
  RunFrames(2);
  // The trail has been drawn twice by now, on opening and on the answer, and the warning must not
  // repeat with each redraw.
  EXPECT_EQ(log->Count("claimed pack 99 is not in Config/EveryDayCzReward"), 1u);
}

TEST_F(MeiRiChongZhiTest, NothingClaimedLeavesTheListAtTheTopWithPackOneClaimable) {
  Packs(12);
  ASSERT_TRUE(Open());
  EXPECT_EQ(ClipY(), 0);
  UiObject first = CellObject(1);
  EXPECT_TRUE(first.Find("objKeLingqu").Active());
  EXPECT_TRUE(first.Find("btnMianFeiLingqu/objPtKeLingqu").Active());
  EXPECT_TRUE(first.Find("btnMianFeiLingqu").Active());
  EXPECT_EQ(first.Find("btnMianFeiLingqu/txtMianFeiLingQu").Text(), "免费领取");
  UiObject second = CellObject(2);
  EXPECT_FALSE(second.Find("objKeLingqu").Active()) << "not its turn";
  EXPECT_FALSE(second.Find("btnMianFeiLingqu/objPtKeLingqu").Active());
  EXPECT_TRUE(second.Find("btnMianFeiLingqu").Active()) << "tappable, it tells the order";
}

TEST_F(MeiRiChongZhiTest, OneRewardCentresTheFirstCellAndTwoShiftItLeft) {
  Packs(4);
  ASSERT_TRUE(Open());
  struct Case {
    int32_t id;
    float x;
    bool second;
  };
  // Packs gives odd ids one reward and even ids two, so packs 1 and 2 cover both layouts. Only x
  // differs between them; the height stays 74.
  for (const Case& c : {Case{1, -50, false}, Case{2, -113, true}}) {
    SCOPED_TRACE(c.id);
    MeiRiChongZhiCell* cell = Cell(c.id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->drop1->transform()->localPosition().x, c.x);
    EXPECT_EQ(cell->drop1->transform()->localPosition().y, 74);
    EXPECT_EQ(cell->drop2->gameObject()->activeSelf(), c.second);
    EXPECT_EQ(cell->drop1->dropVo->itemNum, 100 * c.id);
  }
}

TEST_F(MeiRiChongZhiTest, EachPackShowsClaimedClaimableOrLocked) {
  Packs(8);
  // Without this recharge row pack 5 would show as locked instead of offering its unlock for 60.
  AddItem(kUnlockItem, 60);
  Claim({1, 2, 3});
  ASSERT_TRUE(Open());
  struct Case {
    int32_t id;
    bool claimedMark, turn, claim, buy, locked;
  };
  const Case cases[] = {
      {3, true, false, false, false, false},
      {4, false, true, true, false, false},
      // The segment from pack 5 is not bought today: its first pack sells the unlock, the rest are locked.
      {5, false, false, false, true, false},
      {6, false, false, false, false, true},
      {8, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    UiObject cell = CellObject(c.id);
    EXPECT_EQ(cell.Find("objYiLingQu").Active(), c.claimedMark);
    EXPECT_EQ(cell.Find("objKeLingqu").Active(), c.turn);
    EXPECT_EQ(cell.Find("btnMianFeiLingqu").Active(), c.claim);
    EXPECT_EQ(cell.Find("btnByBar").Active(), c.buy);
    EXPECT_EQ(cell.Find("objWeiJieSuo").Active(), c.locked);
  }
  EXPECT_EQ(CellObject(5).Find("btnByBar/txtPrice").Text(), "60");
  MeiRiChongZhiCell* claimed = Cell(3);
  EXPECT_FALSE(claimed->drop1->groupEft->gameObject()->activeSelf()) << "a claimed pack's effects are off";
  // needOpenLiBaoId names the first pack of the locked segment a cell belongs to, which for pack 5
  // is itself. Pack 4 lies before the segment and has 0.
  EXPECT_EQ(Cell(5)->needOpenLiBaoId, 5);
  EXPECT_EQ(Cell(4)->needOpenLiBaoId, 0);
}

TEST_F(MeiRiChongZhiTest, AClaimGoesInOrderAndTakesNoSecondTapUntilItsAnswer) {
  Packs(6);
  Claim({1});
  ASSERT_TRUE(Open());
  // Pack 2 is next, so pack 3's button takes the tap but answers with a tip and sends nothing.
  ASSERT_TRUE(CellObject(3).Find("btnMianFeiLingqu").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"领取前一个礼包后领取"});
  EXPECT_TRUE(Sent(Opcodes::REQUEST_SHOUCHONG).empty());

  struct Case {
    const char* name;
    std::string message;  // "" lets time run instead
    int frames;
    bool tappable;
    bool linkLost = false;  // the connection finds the link dead
  };
  // Of the 1004 notices only the one with a 7 and d 35 frees the button: a 1 is the reward notice,
  // and d 38 belongs to another request. At 60 frames a second, 594 frames are 9.9 s and 606 are
  // 10.1 s, one on each side of the 10 s limit.
  const Case cases[] = {
      {"the reward notice alone", R"({"pd":1004,"a":1,"b":0,"c":"1|1|20","d":35})", 1, false},
      {"a refusal of another request", R"({"pd":1004,"a":7,"b":3,"c":"","d":38})", 1, false},
      {"the server refuses the claim", R"({"pd":1004,"a":7,"b":3,"c":"","d":35})", 1, true},
      {"the redraw", R"({"pd":1054})", 1, true},
      {"9.9 s without an answer", "", 594, false},
      {"10 s without an answer", "", 606, true},
      {"the link is lost", "", 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the counts of claims below belong to this round alone.
    sent.clear();
    UiObject button = CellObject(2).Find("btnMianFeiLingqu");
    ASSERT_TRUE(button.Click());
    const std::vector<Json> claims = Sent(Opcodes::REQUEST_SHOUCHONG);
    ASSERT_EQ(claims.size(), 1u);
    // A daily claim is REQUEST_SHOUCHONG with oprate 22 and the pack's id. The scripted server in
    // the next test answers only this operation.
    EXPECT_EQ(claims[0].value("oprate", -1), 22);
    EXPECT_EQ(claims[0].value("id", -1), 2);
    EXPECT_FALSE(button.Click()) << "the collider is off while the claim is out";
    if (!c.message.empty()) Respond(c.message);
    if (c.linkLost) EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, std::string("logicserver"));
    RunFrames(c.frames);
    EXPECT_EQ(Tappable(CellObject(2).Find("btnMianFeiLingqu")), c.tappable);
    // Still one request after the wait: running out of time or losing the link frees the button
    // but does not send the claim again.
    EXPECT_EQ(Sent(Opcodes::REQUEST_SHOUCHONG).size(), 1u);
    // Some cases end with the claim still held, so a redraw frees the button for the next round.
    // The model's claims have not changed, so pack 2 is still the next in order.
    Respond(R"({"pd":1054})");
    RunFrames(1);
  }
}

// The logic server keeps the day's claims: it grants a pack claimed in order and answers with
// its recharge state, and refuses any other claim with an error notice.
TEST_F(MeiRiChongZhiTest, ClaimsOverTheLogicServerRedrawFromItsAnswerAndARefusalFreesTheButton) {
  Packs(6);
  // Set before Open, which starts the package, so that the claims travel to the scripted server
  // instead of being captured in `sent`.
  captureSends = false;
  ASSERT_TRUE(Open());
  ScriptedLogicServer server;
  // Shared between the script and the test body: the lambda holds its own pointer to the list, so
  // copies of the script still work on the same claims.
  auto claimed = std::make_shared<std::vector<int32_t>>();
  server.SetScript([claimed](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    // Parsing without exceptions turns unreadable text into a value that is not an object, and the
    // check below then gives it an empty reply, as it does for other requests.
    const Json request = Json::parse(text, nullptr, false);
    if (!request.is_object() || request.value("pktId", 0) != Opcodes::REQUEST_SHOUCHONG ||
        request.value("oprate", 0) != 22)
      return reply;
    const int32_t id = request.value("id", 0);
    // With n packs claimed only pack n + 1 is granted. After pack 1 the list has one entry, so a
    // second claim of pack 1 is compared with 2 and refused.
    if (id != static_cast<int32_t>(claimed->size()) + 1) {
      reply.texts.push_back(R"({"pd":1004,"a":7,"b":22,"c":"","d":35})");
      return reply;
    }
    claimed->push_back(id);
    reply.texts.push_back(R"({"pd":1004,"a":1,"b":22,"c":"1|0|100","d":35})");
    // The state follows the reward notice and carries the full list of claims. It is this answer
    // that redraws the trail and moves the turn to pack 2; the notice alone would leave the button
    // held.
    reply.texts.push_back(Json{{"pd", 1054}, {"i", *claimed}}.dump());
    return reply;
  });
  LinkTo(server);
  ASSERT_TRUE(CellObject(1).Find("btnMianFeiLingqu").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] {
    // ShowingPack is used because it only looks; Cell would run frames of its own inside this
    // wait.
    const MeiRiChongZhiCell* first = ShowingPack(1);
    return first && first->objYiLingQu->activeSelf();
  }));
  EXPECT_EQ(models->payModel->everyDayCZReward, std::vector<int32_t>{1});
  UiObject second = CellObject(2);
  EXPECT_TRUE(second.Find("objKeLingqu").Active());
  EXPECT_TRUE(Tappable(second.Find("btnMianFeiLingqu")));

  // A second claim of pack 1, as a tap before the redraw would send: the server refuses it.
  MeiRiChongZhiCell* first = Cell(1);
  // Calls the handler directly, because pack 1 is now claimed and its button is no longer shown to
  // tap.
  first->BtnClick(first->btnMianFeiLingqu.Get());
  ASSERT_TRUE(first->Claiming());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !first->Claiming(); }));
  EXPECT_TRUE(Tappable(UiObject(first->btnMianFeiLingqu.Get())));
  // The refusal carries no state, so the model keeps exactly the one claim it had.
  EXPECT_EQ(models->payModel->everyDayCZReward, std::vector<int32_t>{1});
  EXPECT_TRUE(log->Contains("MeiRiChongZhiCell: the server refused the claim of pack 1"));
}

TEST_F(MeiRiChongZhiTest, BuyingTheUnlockItemOpensTheSegmentOnTheNextAnswer) {
  Packs(8);
  AddItem(kUnlockItem, 60);
  // 100 crystals cover the price of 60, so the purchase goes through to the request.
  models->roleVo->weimianjiejing = 100;
  Claim({1, 2, 3});
  ASSERT_TRUE(Open());
  // Pack 4 is not claimed yet: the unlock waits for it.
  ASSERT_TRUE(CellObject(5).Find("btnByBar").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"领取前一个礼包后解锁"});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::SpecialCZConfirmPanel));

  // Claiming pack 4 meets the condition for the unlock. The redraw that follows brings the cells
  // up to date before the same button is tapped again.
  Claim({1, 2, 3, 4});
  Respond(R"({"pd":1054})");
  RunFrames(2);
  ASSERT_TRUE(CellObject(5).Find("btnByBar").Click());
  UiObject confirm = Shown(PANEL_ID::SpecialCZConfirmPanel);
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm.Find("txtDesc").Text(), "是否消耗60位面结晶解锁奖励？");
  ASSERT_TRUE(confirm.Find("btnOK").Click());
  const std::vector<Json> buys = Sent(Opcodes::REQUEST_CHONGZHI);
  ASSERT_EQ(buys.size(), 1u);
  // The purchase names the recharge item 605, not pack 5, which it unlocks.
  EXPECT_EQ(buys[0].value("id", -1), kUnlockItem);
  EXPECT_FALSE(Tappable(CellObject(5).Find("btnByBar"))) << "waits for the answer";
  EXPECT_TRUE(Cell(5)->Unlocking());

  // Plays the server's part: the bought item enters the day's paid ids, and the next answer makes
  // the cells read them. Sending the purchase alone does not open the segment.
  models->payModel->everyDayCZPayIds = {kUnlockItem};
  Respond(R"({"pd":1054})");
  RunFrames(2);
  EXPECT_FALSE(Cell(5)->Unlocking());
  struct Case {
    int32_t id;
    const char* text;
  };
  // The gate pack was paid for, so its button says "领取", while the others in the segment say
  // "免费领取". Packs 6 and 8 show the button before their turn, just as pack 2 does at the start.
  for (const Case& c : {Case{5, "领取"}, Case{6, "免费领取"}, Case{8, "免费领取"}}) {
    SCOPED_TRACE(c.id);
    UiObject cell = CellObject(c.id);
    EXPECT_TRUE(cell.Find("btnMianFeiLingqu").Active());
    EXPECT_FALSE(cell.Find("btnByBar").Active());
    EXPECT_FALSE(cell.Find("objWeiJieSuo").Active());
    EXPECT_EQ(cell.Find("btnMianFeiLingqu/txtMianFeiLingQu").Text(), c.text);
  }
}

TEST_F(MeiRiChongZhiTest, ARefusedUnlockFreesTheBuyButton) {
  Packs(8);
  AddItem(kUnlockItem, 60);
  models->roleVo->weimianjiejing = 100;
  Claim({1, 2, 3, 4});
  ASSERT_TRUE(Open());
  ASSERT_TRUE(CellObject(5).Find("btnByBar").Click());
  UiObject confirm = Shown(PANEL_ID::SpecialCZConfirmPanel);
  ASSERT_TRUE(confirm.Find("btnOK").Click());
  ASSERT_FALSE(Tappable(CellObject(5).Find("btnByBar")));
  Respond(R"({"pd":1004,"a":7,"b":3,"c":"","d":35})");
  RunFrames(1);
  EXPECT_FALSE(Tappable(CellObject(5).Find("btnByBar"))) << "a refusal of a claim is not this one's";
  // The purchase is held until a refusal with d 38, the claim until one with d 35. Mixing them up
  // would free a button whose own request is still open.
  Respond(R"({"pd":1004,"a":7,"b":3,"c":"","d":38})");
  RunFrames(1);
  EXPECT_TRUE(Tappable(CellObject(5).Find("btnByBar")));
}

TEST_F(MeiRiChongZhiTest, TappingALockedPackTipsAndScrollsToItsSegmentsFirstPack) {
  Packs(12);
  AddItem(kUnlockItem, 60);
  ASSERT_TRUE(Open());
  ASSERT_EQ(ClipY(), 0);
  // Pack 7 is inside the locked segment but not its first pack, so the tap both shows the tip and
  // scrolls to pack 5.
  ASSERT_TRUE(CellObject(7).Find("objWeiJieSuo").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"领取前一个礼包后解锁"});
  // Pack 5 sits in row 2 (positions 4 and 5).
  EXPECT_TRUE(RunUntil([&] { return ClipY() == -600; })) << ClipY();
  // The cell hands the segment's first pack to whatever handler its row carries.
  std::vector<int32_t> jumps;
  for (int32_t id : {6, 7, 8})
    Cell(id)->callBack = CallBackFunctionWithInt::Named(nullptr, "record", [&](int32_t to) { jumps.push_back(to); });
  // The recorder has replaced the scrolling handler, so the list stays at −600, where the window
  // of three rows shows packs 5 to 10 and these three cells remain in place between taps.
  for (int32_t id : {6, 7, 8}) ASSERT_TRUE(CellObject(id).Find("objWeiJieSuo").Click()) << id;
  EXPECT_EQ(jumps, (std::vector<int32_t>{5, 5, 5}));
  // Being scrolled to doesn't change the gate: it still offers the unlock for 60, even though pack
  // 4 is unclaimed.
  UiObject gate = CellObject(5);
  EXPECT_TRUE(gate.Find("btnByBar").Active());
  EXPECT_FALSE(gate.Find("objWeiJieSuo").Active());
  EXPECT_EQ(gate.Find("btnByBar/txtPrice").Text(), "60");
}

TEST_F(MeiRiChongZhiTest, AnUnlockItemWithoutARechargeRowKeepsTheSegmentLockedAndUnsold) {
  Packs(12);
  Claim({1, 2, 3, 4});
  ASSERT_TRUE(Open());
  UiObject gate = CellObject(5);
  EXPECT_FALSE(gate.Find("btnByBar").Active());
  EXPECT_TRUE(gate.Find("objWeiJieSuo").Active());
  EXPECT_FALSE(gate.Find("btnMianFeiLingqu").Active());
  // AddItem was not called here, so the cell finds no recharge row and has no price to show. The
  // gate then falls back to the locked mark, like the rest of its segment.
  EXPECT_FALSE(Cell(5)->needCZVo.has_value());
  EXPECT_TRUE(CellObject(6).Find("objWeiJieSuo").Active());
  EXPECT_TRUE(log->Contains(
      "pack 5 is unlocked by recharge item 605, which Config/ChongZhi has no row for; its segment stays locked"));
  ASSERT_EQ(ClipY(), -300);
  // The first redraw left the list at the row of pack 4, −300. Moving it to −900 makes a jump to
  // pack 5, which would end at −600, visible.
  component->scrollView->MoveToOffsetSync({0, -900});
  ASSERT_TRUE(CellObject(5).Find("objWeiJieSuo").Click());
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::SpecialCZConfirmPanel));
  EXPECT_EQ(ClipY(), -900) << "the segment's own first pack jumps nowhere";
}

TEST_F(MeiRiChongZhiTest, TheCountdownRunsToTheNextMidnightAtUtc8AndStopsThere) {
  // 2024-03-07 23:59:50 at UTC+8.
  DataPool::instance->SetServerTime(1'709'827'190'000);
  Packs(4);
  models->roleVo->weimianjiejing = 321;
  ASSERT_TRUE(Open());
  EXPECT_EQ(component->targetTime, 1'709'827'200'000);
  struct Case {
    int64_t at;
    const char* text;
  };
  // Half a second short of a whole second, so that the frame's own time does not cross it.
  for (const Case& c : {Case{1'709'823'599'500, "[99FF4F]01:00:00[FFFFFF]后重置礼包"},
                        Case{1'709'827'189'500, "[99FF4F]00:00:10[FFFFFF]后重置礼包"}}) {
    DataPool::instance->SetServerTime(c.at);
    // The first case is 3'600'500 ms before the target and the second 10'500 ms. One frame takes
    // off about 17 ms, so they still read 01:00:00 and 00:00:10 once the part below a second is
    // dropped.
    RunFrames(1);
    EXPECT_EQ(trail.Find("txtShowTime").Text(), c.text);
  }
  EXPECT_EQ(trail.Find("txtJieJingNum").Text(), "321");
  // Twelve seconds of frames outlast the 10.5 s left, so this checks that the text stays at zero
  // past midnight and doesn't count below it.
  RunFrames(12 * 60);
  EXPECT_EQ(trail.Find("txtShowTime").Text(), "[99FF4F]00:00:00[FFFFFF]后重置礼包");
  Respond(R"({"pd":1054})");
  RunFrames(1);
  EXPECT_EQ(component->targetTime, 1'709'827'200'000) << "a later redraw keeps the moment";
}

TEST_F(MeiRiChongZhiTest, TheTrailFitsBetweenItsAnchors) {
  Packs(4);
  ASSERT_TRUE(Open());
  // Anchors at 430 and −470: 900, the list's centre at −470 + 450.
  EXPECT_EQ(component->scrollHight, 900);
  EXPECT_EQ(component->scrollView->panel->baseClipRegion().height, 900);
  EXPECT_EQ(component->scrollView->transform()->localPosition().y, -20);
}

TEST_F(MeiRiChongZhiTest, TheSnakeLayoutIsUnchanged) {
  // With the gate at pack 3 and only pack 1 claimed, five packs show the four states at once: 1
  // claimed, 2 claimable, 3 selling the unlock, 4 and 5 locked. The odd count also puts a hidden
  // cell to the right of pack 5.
  Packs(5, 3);
  AddItem(kUnlockItem, 60);
  Claim({1});
  ASSERT_TRUE(Open());
  RunFrames(3);
  // Recorded from the trail's own output: it only detects change. The worked values (rows,
  // arrows, reward places, states) are pinned by the tests above.
  ExpectDump(trail.Find("scrollView"), "MeiRiChongZhiComponent-five-packs.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
