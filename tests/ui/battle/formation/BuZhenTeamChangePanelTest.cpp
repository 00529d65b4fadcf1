/*
 * Checks the panel offered when a hero is tapped while the formation is full: picking a placed
 * hero's icon gives that hero's cell to the new one. The tests fill a formation up to its limit,
 * tap one more hero, then tap an icon and compare the exact order of the requests. The second case
 * does this for a hero who already stands in another team.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenTeamChangePanel.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun::Testing {
namespace {

class BuZhenTeamChangePanelTest : public BuZhenFixture {
 protected:
  // Set in the constructor because the test framework calls SetUp() after it, so the flag is in
  // place before the fixture prepares anything.
  BuZhenTeamChangePanelTest() { realTeamChangePanel = true; }
  BuZhenTeamChangePanel* Offer() const {
    // Looked up anew on each call, so a null result also tells a test that the offer has closed.
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetPanelComponentById<BuZhenTeamChangePanel>(PANEL_ID::BuZhenTeamChangePanel) : nullptr;
  }
  // Opens the offer for `hero` on the full formation and waits until its icons answer taps.
  BuZhenTeamChangePanel* OfferFor(int32_t hero) {
    TapHero(hero);
    if (!RunUntil([&] { return Offer() && Offer()->tapsBound; })) return nullptr;
    return Offer();
  }
  bool TapIcon(BuZhenTeamChangePanel& offer, int32_t hero) {
    // Icons that carry no hero are passed over; false means that the wanted hero was not on offer.
    for (const auto& ref : offer.heroIcons)
      if (HeroIcon* icon = ref.Get(); icon && icon->heroVo.Get() && icon->heroVo.Get()->index == hero) {
        const bool clicked = UiObject(icon->gameObject()).Click();
        RunFrames(2);
        return clicked;
      }
    return false;
  }
  // The BuZhenPacket requests as (operate, sysId, pos, heroIndex).
  std::vector<std::array<int32_t, 4>> Edits() const {
    // A field absent from the request becomes -9, so it shows up as a mismatch instead of passing
    // for a real 0.
    std::vector<std::array<int32_t, 4>> out;
    for (const Json& j : Requests(kRequestBuZhen))
      out.push_back({j.value("operate", -9), j.value("sysId", -9), j.value("pos", -9), j.value("heroIndex", -9)});
    return out;
  }
};

TEST_F(BuZhenTeamChangePanelTest, TheTappedIconsHeroGivesItsCellToTheNewHeroWithExactlyOneRemovalAndOnePlacement) {
  Heroes(4);
  // Equal to the number of heroes placed below, which makes the formation full, so that tapping
  // hero 4 brings up the offer.
  formations().shangzhenNum = 3;
  StoreFormation(1, {{1, 2, 0}, {2, 1, 1}, {3, 3, 0}});
  formations().defaultMainIndex = 1;
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  BuZhenTeamChangePanel* offer = OfferFor(4);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->clickHero, Hero(4));
  ASSERT_EQ(offer->heroIcons.size(), static_cast<size_t>(BuZhenTeamChangePanel::kIcons));
  for (size_t k = 0; k < offer->heroIcons.size(); ++k) {
    HeroIcon* icon = offer->heroIcons[k].Get();
    ASSERT_NE(icon, nullptr);
    // The spare icons exist but are switched off, and the three in use follow the order of the
    // placed heroes.
    EXPECT_EQ(icon->gameObject()->activeSelf(), k < 3) << "icon " << k;
    if (k < 3) {
      EXPECT_EQ(icon->heroVo.Get(), Hero(static_cast<int32_t>(k) + 1).get());
    }
  }

  ASSERT_TRUE(TapIcon(*offer, 2));
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 2));
  // Allows a surplus third request to arrive before the exact list is compared.
  RunFrames(3);
  // Operate 2 removes and 1 places; the removal has to come first, as the formation is at its
  // limit.
  EXPECT_EQ(Edits(), (std::vector<std::array<int32_t, 4>>{{2, 1, 6, 2}, {1, 1, 6, 4}}));  // cell 1 + 5·1
  const BuZhenPosVo* placed = formations().nowTempBuZhenVo->GetPosByHero(4);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->x, 1);
  EXPECT_EQ(placed->y, 1);
  EXPECT_EQ(formations().nowTempBuZhenVo->GetPosByHero(2), nullptr);
  EXPECT_EQ(Own(1, 1)->heroIndex, 4) << "the scene redraws its cells";
  EXPECT_TRUE(RunUntil([&] { return !Offer(); })) << "the offer closes after the swap";
}

TEST_F(BuZhenTeamChangePanelTest, AnAdvanceTrialTeamFirstTakesTheNewHeroOffTheOtherTeam) {
  Heroes(3);
  formations().shangzhenNum = 2;
  StoreFormation(700, {{3, 1, 1}});
  StoreFormation(701, {{1, 2, 0}, {2, 3, 0}});
  // Team 701 is opened through the payload, while hero 3 stands in team 700.
  ASSERT_NE(OpenFormationFor([](BuZhenPanel& p) { p.Init(Payload(701)); }), nullptr);
  ASSERT_EQ(formations().nowTempBuZhenVo->index, 701);
  Connect();
  BuZhenTeamChangePanel* offer = OfferFor(3);
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(TapIcon(*offer, 1));
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 3));
  RunFrames(3);
  // Hero 3 leaves (1, 1) of team 700, cell 1 + 5 * 1 = 6. Then hero 1 leaves cell 2 of team 701
  // and hero 3 takes it.
  EXPECT_EQ(Edits(), (std::vector<std::array<int32_t, 4>>{{2, 700, 6, 3}, {2, 701, 2, 1}, {1, 701, 2, 3}}));
  EXPECT_EQ(formations().GetSavedBuZhenVo(700)->poses.size(), 1u) << "the other team follows the server's reply";
}

}  // namespace
}  // namespace Veyrun::Testing
