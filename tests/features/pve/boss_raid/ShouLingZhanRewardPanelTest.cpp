// The raid's mailbox: the order (more reward items first, then unclaimed first), the claim
// buttons, claim one and claim all, redraws after an update or a removal, and the server's text
// shown as typed.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "features/FeaturesInstall.h"
#include "features/pve/boss_raid/ShouLingZhanRewardBar.h"
#include "features/pve/boss_raid/ShouLingZhanRewardPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanEmailModel.h"
#include "models/social/EmailVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// The request's own keys: the envelope every packet carries is left out.
Json ProtocolKeys(Json packet) {
  // The packet is taken by value, so the caller's copy keeps its envelope. Erasing a key that is
  // absent does nothing. pktId is not in the list, so it stays and counts towards the size checked
  // in MailSends.
  for (const char* key : {"pIn", "keyTime", "key", "gId", "gBtn", "fList", "sList", "seed"}) packet.erase(key);
  return packet;
}

constexpr int32_t kMail = PANEL_ID::ShouLingZhanRewardPanel;

// A mail with `items` reward items.
Json Mail(int32_t id, int items, bool claimed, const std::string& text = "") {
  // Entries are joined with "#", and each has its own second number: items = 2 gives
  // "4|10|1#4|11|1". With items = 0 the string stays empty, which is how these tests make a mail
  // without a reward.
  std::string reward;
  for (int i = 0; i < items; ++i) reward += (i ? "#" : "") + std::string("4|") + std::to_string(10 + i) + "|1";
  // An empty text is replaced by "mail " and the id, so this helper cannot build a mail whose text
  // is really empty.
  return {{"a", id}, {"d", text.empty() ? "mail " + std::to_string(id) : text}, {"e", reward}, {"g", claimed}};
}

// Operate 1 delivers mails to add or update, and operate 2 removes the mails listed, for which an
// entry needs no more than its id under "a".
std::string Mails(int32_t operate, Json mails) {
  return Json{{"pd", 1149}, {"operate", operate}, {"emails", std::move(mails)}}.dump();
}

// Each test calls Start itself and then opens the panel, answers its list request through Respond
// and runs frames before reading the rows. Rows and Bar look the panel up afresh on each call, so
// they stay usable after the panel is destroyed and opened again.
class ShouLingZhanRewardPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    // A borrowed pointer: the DataPool owns the models, so it is fetched after Init and must not
    // be used once the model layer has ended.
    models = DataPool::instance->models.get();
    features = Features::Install();
    UsePrefab(PathOf(kMail));
    UsePrefab(ShouLingZhanRewardBar::kPrefabPath);
    AddPublicPanels();
  }
  // The screen is torn down while features and models are still installed; the two scopes then end
  // in the reverse order of their installation.
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    modelLayer.End();
  }
  void Start() {
    StartAssets(true);
    CreateManager();
    CreateSceneManager();
    // Capturing starts before a panel is opened, so the request sent on opening is recorded too.
    CaptureSends();
    RunFrames(1);
  }
  // The rows in list order: id, and whether its claim button shows.
  std::vector<std::pair<int32_t, bool>> Rows() {
    // The result is empty when the panel or its scroller is missing. Otherwise the loop runs until
    // GetBar yields no reward bar, so the number of rows is checked along with their order. A bar
    // without a mail shows up as id -1 instead of being skipped.
    std::vector<std::pair<int32_t, bool>> out;
    auto* panel = ui->GetPanelComponentById<ShouLingZhanRewardPanel>(kMail);
    if (!panel || !panel->scroller.Get()) return out;
    for (int i = 0;; ++i) {
      auto* bar = dynamic_cast<ShouLingZhanRewardBar*>(panel->scroller.Get()->GetBar(i));
      if (!bar) break;
      out.emplace_back(bar->emailVo ? bar->emailVo->id : -1, bar->btnLingQu.Get()->activeSelf());
    }
    return out;
  }
  ShouLingZhanRewardBar* Bar(int i) {
    auto* panel = ui->GetPanelComponentById<ShouLingZhanRewardPanel>(kMail);
    return panel ? dynamic_cast<ShouLingZhanRewardBar*>(panel->scroller.Get()->GetBar(i)) : nullptr;
  }
  // The mail requests sent, as (operate, id).
  std::vector<std::pair<int32_t, int32_t>> MailSends() const {
    // Parsing without exceptions turns bad text into a value that is not an object, which is
    // skipped like packets of other kinds. A missing operate or id is reported as -1, so it cannot
    // pass for the id 0 of a list request.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (!packet.is_object() || packet.value("pktId", 0) != 72) continue;
      packet = ProtocolKeys(std::move(packet));
      EXPECT_EQ(packet.size(), 3u) << "pktId, operate, id: " << packet.dump();
      out.emplace_back(packet.value("operate", -1), packet.value("id", -1));
    }
    return out;
  }
  UiObject OpenWith(const Json& mails) {
    UiObject screen = Open(kMail);
    // The answer arrives after the panel is open, so the rows come from a redraw and not from data
    // present beforehand.
    Respond(Mails(1, mails));
    RunFrames(10);
    return screen;
  }

  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
};

TEST_F(ShouLingZhanRewardPanelTest, MailsWithMoreItemsComeFirstThenUnclaimedAndOnlyUnclaimedRewardsCanBeClaimed) {
  Start();
  // The item count outranks the claimed flag, so mail 3 leads although it is claimed. Among the
  // one-item mails, claimed 4 falls behind 2 and 6; among the empty ones, unclaimed 1 precedes
  // claimed 5. Mail 1 still shows no button, because it has nothing to claim.
  UiObject screen = OpenWith(Json::array(
      {Mail(1, 0, false), Mail(2, 1, false), Mail(3, 3, true), Mail(4, 1, true), Mail(5, 0, true), Mail(6, 1, false)}));
  EXPECT_EQ(MailSends(), (std::vector<std::pair<int32_t, int32_t>>{{4, 0}})) << "the list is asked for on opening";
  // 3 (three items, claimed) before 2 and 6 (one, unclaimed); the mails without rewards last.
  EXPECT_EQ(Rows(), (std::vector<std::pair<int32_t, bool>>{
                        {3, false}, {2, true}, {6, true}, {4, false}, {1, false}, {5, false}}));
  EXPECT_TRUE(screen.Find("btnYiJian").Active());
}

TEST_F(ShouLingZhanRewardPanelTest, ClaimAllSendsEachUnclaimedRewardInListOrderAndHidesTheButton) {
  struct Case {
    const char* name;
    Json mails;
    std::vector<std::pair<int32_t, int32_t>> sends;
  };
  // Mail 9 has two items and mail 7 has one, so 9 is requested first although 7 was delivered
  // first. Mail 8 is already claimed and mail 10 has no items, so neither is sent.
  const Case cases[] = {
      {"two unclaimed",
       Json::array({Mail(7, 1, false), Mail(8, 2, true), Mail(9, 2, false), Mail(10, 0, false)}),
       {{2, 9}, {2, 7}}},
      {"nothing unclaimed", Json::array({Mail(8, 2, true), Mail(10, 0, false)}), {}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The model outlives the panel, and a list answer does not drop mails it leaves out, so the
    // previous case's mails would otherwise still be listed.
    models->shouLingZhanEmailModel->cells.clear();
    UiObject screen = OpenWith(c.mails);
    // Drops the list request made on opening, leaving just the claims to compare.
    sent.clear();
    auto* panel = ui->GetPanelComponentById<ShouLingZhanRewardPanel>(kMail);
    ASSERT_NE(panel, nullptr);
    // Pressed even when hidden, as a late tap would be.
    panel->BtnClick(panel->btnYiJian.Get());
    EXPECT_EQ(MailSends(), c.sends);
    EXPECT_FALSE(screen.Find("btnYiJian").Active());
    ui->Destroy(kMail);
    RunFrames(2);
  }
}

TEST_F(ShouLingZhanRewardPanelTest, AClaimRedrawsWhetherTheServerUpdatesOrRemovesTheMail) {
  Start();
  struct Case {
    const char* name;
    std::string answer;
    std::vector<std::pair<int32_t, bool>> rows;
    bool claimAll;
  };
  // In both cases mail 1 stays unclaimed, so claim all must remain visible. The updated mail 2
  // keeps the first row because its two items still outrank mail 1's one; the removed one leaves a
  // single row.
  const Case cases[] = {
      {"updated as claimed", Mails(1, Json::array({Mail(2, 2, true)})), {{2, false}, {1, true}}, true},
      {"removed", Mails(2, Json::array({Json{{"a", 2}}})), {{1, true}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->shouLingZhanEmailModel->cells.clear();
    UiObject screen = OpenWith(Json::array({Mail(1, 1, false), Mail(2, 2, false)}));
    sent.clear();
    ASSERT_NE(Bar(0), nullptr);
    // Mail 2 was delivered second but has more items, so it is the first bar. Checking its id here
    // makes sure the click below claims the intended mail.
    ASSERT_EQ(Bar(0)->emailVo->id, 2);
    ASSERT_TRUE(UiObject(Bar(0)->btnLingQu.Get()).Click());
    EXPECT_EQ(MailSends(), (std::vector<std::pair<int32_t, int32_t>>{{2, 2}}));
    Respond(c.answer);
    RunFrames(10);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(screen.Find("btnYiJian").Active(), c.claimAll);
    ui->Destroy(kMail);
    RunFrames(2);
  }
}

TEST_F(ShouLingZhanRewardPanelTest, TheServersTextIsShownAsTypedAndAnUnreadableMailIsSkipped) {
  Start();
  UiObject screen = Open(kMail);
  // The second entry has no id and the third is not even an object. Mail 2 comes after both, so
  // its row proves that a bad entry is passed over without ending the list.
  Respond(Mails(1, Json::array({Mail(1, 1, false, "[ff0000]奖励[-] [url=x]"), Json{{"d", "no id"}}, "not a mail",
                                Mail(2, 0, false)})));
  RunFrames(10);
  EXPECT_EQ(Rows(), (std::vector<std::pair<int32_t, bool>>{{1, true}, {2, false}}));
  ASSERT_NE(Bar(0), nullptr);
  // Each "[" is followed by an empty colour, which the label prints as nothing.
  EXPECT_EQ(Bar(0)->txtDesc.Get()->text, "[[ffffff][-]ff0000]奖励[[ffffff][-]-] [[ffffff][-]url=x]");
}

}  // namespace
}  // namespace Veyrun::Testing
