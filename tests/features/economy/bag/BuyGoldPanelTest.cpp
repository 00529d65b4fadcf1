// The gold purchase opened from its own asset path: the labels of the next purchase, the daily
// limit of 100 and a table that ends sooner, the diamond check, the confirm that sends whatever
// the diamonds are by then, and the redraw on the day's counters.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/bag/WhereToGetFixture.h"
#include "models/economy/BuyGoldModel.h"
#include "models/role/RoleVo.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {
namespace {

using Strings = std::vector<std::string>;

// Places the gold purchase screen straight under the UI manager's object and checks it against a
// generated price table. SetRows decides where the table ends, OpenGold sets how many purchases
// were made and then creates the screen, and Purchases counts the requests that went out. Since
// the screen is not opened through a panel id, a test that opens it repeatedly destroys it itself.
class BuyGoldPanelTest : public WhereToGetTest {
 protected:
  // Rows 1 … `rows`: purchase n gives 1000 + n gold for 10 × n diamonds.
  void SetRows(int32_t rows) {
    auto& pool = tables->staticBuyGoldPool->datapool;
    pool.clear();
    for (int32_t n = 1; n <= rows; ++n) pool.push_back({.time = n, .gold = 1000 + n, .rmb = 10 * n});
  }
  UiObject OpenGold(int32_t made) {
    // Set before the screen exists, so its first drawing already shows this count.
    models->buyGoldModel->buyGoldTimes = made;
    Engine::GameObject* go =
        Assets::PrefabRegistry::Instantiate(BuyGoldPanel::kPrefabPath, ui->gameObject()->transform());
    RunFrames(2);
    return UiObject(go);
  }
  int Purchases() const {
    int n = 0;
    // The comparison adds 1 or 0, so other kinds of buy request are not counted.
    for (const Json& p : Sent(Opcodes::REQUEST_BUY)) n += p.value("operate", 0) == BuyInfoPacket::BUY_GOLD;
    return n;
  }
};

// The row shown is the one after the purchases made: 99 made reads row 100, which is 1100 gold for
// 1000 diamonds. The daily limit does not blank the labels; with 100 made, row 101 is still shown
// if it exists, and without it both amounts are 0.
TEST_F(BuyGoldPanelTest, LabelsShowTheNextPurchaseOfTheDay) {
  struct Case {
    const char* name;
    int32_t rows, made;
    const char *gold, *rmb, *times;
  };
  const Case cases[] = {
      {"the first purchase", 100, 0, "1001", "10", "0/100"},
      {"the hundredth", 100, 99, "1100", "1000", "99/100"},
      {"after the hundredth, a table that goes on", 101, 100, "1101", "1010", "100/100"},
      {"after the hundredth, a table that stops there", 100, 100, "0", "0", "100/100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRows(c.rows);
    UiObject screen = OpenGold(c.made);
    EXPECT_EQ(screen.Find("txtGold").Text(), c.gold);
    EXPECT_EQ(screen.Find("txtRmb").Text(), c.rmb);
    EXPECT_EQ(screen.Find("txtTimes").Text(), c.times);
    Engine::Object::Destroy(screen.get());
    RunFrames(2);
  }
}

// The price check is inclusive: the hundredth purchase costs 1000, so 1000 diamonds pass and 999
// do not. The two limit cases hold 99999 diamonds, so a refusal there cannot come from the price.
TEST_F(BuyGoldPanelTest, BuyingAsksFirstOrRefusesWithTheReason) {
  struct Case {
    const char* name;
    int32_t rows, made, diamonds;
    const char* tip;  // null: the confirm is asked
  };
  const Case cases[] = {
      {"the hundredth with the price held", 100, 99, 1000, nullptr},
      {"one diamond short", 100, 99, 999, BuyGoldPanel::kNoDiamonds},
      {"the limit reached though the table goes on", 101, 100, 99999, BuyGoldPanel::kNoTimes},
      {"a table of 30 rows ends at its last", 30, 30, 99999, BuyGoldPanel::kNoTimes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRows(c.rows);
    models->roleVo->zuanshi = c.diamonds;
    UiObject screen = OpenGold(c.made);
    // Tips pile up across the cases, so each case compares with the number before its own click.
    const size_t tipsBefore = Tips().size();
    ASSERT_TRUE(screen.Find("btnBuy").Click());
    RunFrames(2);
    const Strings tips = Tips();
    if (c.tip) {
      ASSERT_EQ(tips.size(), tipsBefore + 1);
      EXPECT_EQ(tips.back(), c.tip);
      EXPECT_FALSE(ui->HasConfirmPanel());
    } else {
      EXPECT_EQ(tips.size(), tipsBefore);
      ASSERT_TRUE(ui->HasConfirmPanel());
      // Cancelling clears the confirm, which would otherwise make the next case's check for its
      // absence fail.
      ui->PressConfirmCancel();
      RunFrames(2);
    }
    // Holds for the cases that reach the confirm too: asking must not send anything, and neither
    // must cancelling.
    EXPECT_EQ(Purchases(), 0);
    Engine::Object::Destroy(screen.get());
    RunFrames(2);
  }
}

// With 4 made, the fifth purchase costs 50 and 100 diamonds are enough to reach the confirm. The
// diamonds are checked on the buy click and not again on OK.
TEST_F(BuyGoldPanelTest, AConfirmAnsweredAfterTheDiamondsDroppedStillSendsAndTheCountersRedraw) {
  SetRows(100);
  models->roleVo->zuanshi = 100;
  UiObject screen = OpenGold(4);
  EXPECT_EQ(screen.Find("txtRmb").Text(), "50");
  ASSERT_TRUE(screen.Find("btnBuy").Click());
  RunFrames(2);
  ASSERT_TRUE(ui->HasConfirmPanel());
  models->roleVo->zuanshi = 0;  // spent elsewhere; the server decides
  ui->PressConfirmOK();
  RunFrames(2);
  EXPECT_EQ(Purchases(), 1);
  EXPECT_EQ(screen.Find("txtTimes").Text(), "4/100") << "nothing changes before the answer";
  // The counter comes from the server's message alone. With 5 made, the open screen moves on to
  // row 6: 1006 gold for 60 diamonds.
  Respond(R"({"pd":1021,"buyTiLiTimes":0,"buyGoldTimes":5})");
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtTimes").Text(), "5/100");
  EXPECT_EQ(screen.Find("txtGold").Text(), "1006");
  EXPECT_EQ(screen.Find("txtRmb").Text(), "60");
}

}  // namespace
}  // namespace Veyrun::Testing
