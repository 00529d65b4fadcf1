// The hero bonds: one cell per bond in table order, the three states of a bond (partners
// missing, all owned, activated by the server), the bonus text, the activation request and its
// way to a real logic server.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/hero/QingYiModel.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/info/HeroInfoFixture.h"
#include "ui/hero/info/HeroQingYiCell.h"
#include "ui/hero/info/HeroQingYiPanel.h"
#include "ui/hero/rank/IHeroRankPageTargets.h"

namespace Veyrun::Testing {
namespace {

// Opens the bonds screen for a hero the player owns and checks its cells against the small table
// kBondRows. A bond's look comes from two sources, the heroes in the model and the slots the
// server listed in a 1212 message, and the tests vary both. A click sends request 319 with the
// hero and the table slot; the cell changes when 1212 comes back, either injected with Respond or
// sent by a scripted server. OwnAll has to run before OpenBonds, which looks the hero up in the
// model.
constexpr Engine::Color kGrey{0, 0, 0, 1};
constexpr Engine::Color kWhite{1, 1, 1, 1};

// 131: slots 1, 2 and 4 (slot 3 "0#0"); 132: six partners, more than a cell's portraits;
// 133: a bonus that does not parse; 134 has no row.
const char* const kBondRows =
    "131,天作之合,131#132,10|50,同仇敌忾,133#134,13|2.5#10|100,空,0#0,0|0,三人行,131#133#135,12|30\r\n"
    "132,六人行,111#112#113#114#115#116,10|10,b,0#0,0|0,c,0#0,0|0,d,0#0,0|0\r\n"
    "133,破损,131,10,b,0#0,0|0,c,0#0,0|0,d,0#0,0|0";

class HeroQingYiPanelTest : public HeroInfoTest {
 protected:
  void SetUp() override {
    HeroInfoTest::SetUp();
    // The base set-up comes first because Bonds writes into the tables it works with.
    Bonds(kBondRows);
  }
  void TearDown() override {
    // The server goes first, while the fixture it is linked to still exists.
    server.reset();
    HeroInfoTest::TearDown();
  }
  void OwnAll(const std::vector<int32_t>& templates) {
    // Indexes restart at 1 in each call, so a second call needs the model's heroes cleared first.
    // The owned list keeps the records alive for the whole test.
    int32_t index = 1;
    for (int32_t id : templates) owned.push_back(Own(index++, id));
  }
  HeroQingYiPanel* OpenBonds(int32_t templateId) {
    // Null for a hero the player does not own, so a test must include the viewed hero in OwnAll
    // even when it checks a missing partner.
    HeroVo* hero = models->heroModel->GetHeroVoByTemplateId(templateId);
    if (!hero) return nullptr;
    screen = Open(PANEL_ID::HeroQingYiPanel);
    auto* target = screen ? screen.get()->GetComponentInChildren<IHeroQingYiTarget>(true) : nullptr;
    if (target) target->Create(hero);
    return screen ? screen.get()->GetComponent<HeroQingYiPanel>() : nullptr;
  }
  UiObject Cell(int i) const { return screen.Find("cells/cell" + std::to_string(i)); }
  HeroQingYiCell* CellOf(int i) const { return Cell(i).get()->GetComponent<HeroQingYiCell>(); }
  UiObject Icon(int cell, int i) const { return Cell(cell).Find("heroIcons/heroIcon" + std::to_string(i)); }

  std::vector<std::shared_ptr<HeroVo>> owned;
  UiObject screen;
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(HeroQingYiPanelTest, BondsAppearInTableOrderAndActivatingSendsTheirSlot) {
  OwnAll({131, 132, 133, 134, 135});
  Start();
  CaptureSends();
  ASSERT_NE(OpenBonds(131), nullptr);
  const char* names[] = {"天作之合", "同仇敌忾", "三人行"};
  // Only the first attribute; "%" for a percentage.
  const char* bonuses[] = {"生命+50", "攻击+2.5%", "攻击+30"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Cell(i).Active());
    EXPECT_EQ(Cell(i).Find("txtName").Text(), names[i]);
    EXPECT_EQ(Cell(i).Find("txtAtt").Text(), bonuses[i]);
    EXPECT_TRUE(Cell(i).Find("btnActive").Active());
  }
  EXPECT_FALSE(Cell(3).Active());
  // The empty slot 3 takes no cell, so the third cell holds slot 4; the request must carry that
  // slot, not the cell's position.
  EXPECT_EQ(CellOf(2)->staticHeroQingYiChildVo->index, 4);

  ASSERT_TRUE(Cell(2).Find("btnActive").Click());
  const auto requests = Sent(319);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].value("id", 0), 131);
  EXPECT_EQ(requests[0].value("index", 0), 4);
  EXPECT_EQ(sounds, (std::vector<std::string>{"UI/19-jssj@1"}));
  EXPECT_FALSE(screen.get()->GetComponent<HeroQingYiPanel>()->ifSart) << "the base start step is not run";
}

TEST_F(HeroQingYiPanelTest, ABondIsUnavailableAvailableOrActive) {
  struct Case {
    const char* name;
    std::vector<int32_t> owned;
    std::string activated;  // the 1212 message's slot list for hero 131, "" for no record
    bool button, mark, greyed, partnerGreyed;
  };
  // The mark needs both the owned partners and the slot: in the last row the server lists slot 1,
  // but partner 132 is missing, so there is neither mark nor button. In the second row slots 2 and
  // 4 are active, which leaves slot 1 on offer.
  const Case cases[] = {
      {"all owned, no record", {131, 132}, "", true, false, true, false},
      {"all owned, another slot active", {131, 132}, "[2,4]", true, false, true, false},
      {"all owned, active", {131, 132}, "[1]", false, true, false, false},
      {"a partner missing", {131}, "", false, false, true, true},
      {"a partner missing, slot listed", {131}, "[1]", false, false, true, true},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Heroes and bond records would carry over from the case before unless both are cleared.
    models->heroModel->heros.clear();
    models->qingYiModel->qingYiVos.clear();
    OwnAll(c.owned);
    // With "[2,4]" this delivers {"pd":1212,"a":[{"a":131,"b":[2,4]}]}; an empty string delivers
    // nothing, so the model holds no record for 131.
    if (!c.activated.empty()) Respond(R"({"pd":1212,"a":[{"a":131,"b":)" + c.activated + "}]}");
    RunFrames(1);
    ASSERT_NE(OpenBonds(131), nullptr);
    UiObject bond = Cell(0);
    HeroQingYiCell* cell = CellOf(0);
    EXPECT_EQ(bond.Find("btnActive").Active(), c.button);
    EXPECT_EQ(bond.Find("objYiJiHuo").Active(), c.mark);
    EXPECT_EQ(ColorOf(bond.Find("grayObj")), c.greyed ? kGrey : kWhite);
    EXPECT_EQ(ColorOf(bond.Find("txtAtt")), c.mark ? cell->activeColor : cell->inactiveColor);
    // The portraits: one per partner, the missing one greyed with its name in the inactive colour.
    EXPECT_TRUE(Icon(0, 0).Active());
    EXPECT_TRUE(Icon(0, 1).Active());
    for (int i = 2; i < HeroQingYiCell::kHeroIcons; ++i) EXPECT_FALSE(Icon(0, i).Active());
    // The first partner is 131 itself, which is owned in every case.
    EXPECT_EQ(ColorOf(Icon(0, 0).Find("imgIcon")), kWhite);
    EXPECT_EQ(ColorOf(Icon(0, 1).Find("imgIcon")), c.partnerGreyed ? kGrey : kWhite);
    if (c.partnerGreyed) {
      EXPECT_EQ(ColorOf(Icon(0, 1).Find("txtName")), cell->inactiveColor);
    }
    ui->Destroy(PANEL_ID::HeroQingYiPanel);
    // The next case opens the screen anew, so this one must be fully gone.
    ASSERT_TRUE(RunUntil([this] { return !ui->HadOpenPanel(PANEL_ID::HeroQingYiPanel); }));
  }
}

TEST_F(HeroQingYiPanelTest, ABondWithMorePartnersThanPortraitsIsNeverOffered) {
  // All six partners are owned, so ownership cannot be what keeps the button away.
  OwnAll({132, 111, 112, 113, 114, 115, 116});
  Start();
  ASSERT_NE(OpenBonds(132), nullptr);
  for (int i = 0; i < HeroQingYiCell::kHeroIcons; ++i) EXPECT_TRUE(Icon(0, i).Active()) << i;
  EXPECT_FALSE(Cell(0).Find("btnActive").Active());
  EXPECT_FALSE(Cell(0).Find("objYiJiHuo").Active());
  EXPECT_FALSE(Cell(1).Active());
}

TEST_F(HeroQingYiPanelTest, AnUnreadableBonusShowsTheBondWithoutOneAndStaysActivatable) {
  // Logged when SetUp read the table, so it is there before a screen opens.
  EXPECT_TRUE(log->Contains("Config/QingYi line 4 column 3"));
  // Bond 133 asks for 131 alone. Its bonus "10" has no value after a bar, and that must not block
  // activation.
  OwnAll({133, 131});
  Start();
  ASSERT_NE(OpenBonds(133), nullptr);
  EXPECT_EQ(Cell(0).Find("txtName").Text(), "破损");
  EXPECT_EQ(Cell(0).Find("txtAtt").Text(), "");
  EXPECT_TRUE(Cell(0).Find("btnActive").Active());
}

TEST_F(HeroQingYiPanelTest, AHeroWithoutABondRowShowsNoCells) {
  OwnAll({134});
  Start();
  ASSERT_NE(OpenBonds(134), nullptr);
  for (int i = 0; i < HeroQingYiPanel::kCells; ++i) EXPECT_FALSE(Cell(i).Active()) << i;
}

TEST_F(HeroQingYiPanelTest, ACellChangesOnlyWhenTheServerAnswers) {
  OwnAll({131, 132});
  Start();
  CaptureSends();
  ASSERT_NE(OpenBonds(131), nullptr);
  // No answer follows this click, so a cell that marked itself at once would fail below.
  ASSERT_TRUE(Cell(0).Find("btnActive").Click());
  RunFrames(3);
  EXPECT_TRUE(Cell(0).Find("btnActive").Active()) << "a refused request leaves the cell as it was";
  Respond(R"({"pd":1212,"a":[{"a":132,"b":[1]}]})");  // another hero's bonds
  RunFrames(1);
  EXPECT_TRUE(Cell(0).Find("btnActive").Active());
  Respond(R"({"pd":1212,"a":[{"a":131,"b":[1]}]})");
  RunFrames(1);
  EXPECT_FALSE(Cell(0).Find("btnActive").Active());
  EXPECT_TRUE(Cell(0).Find("objYiJiHuo").Active());
  ui->Destroy(PANEL_ID::HeroQingYiPanel);
  ASSERT_TRUE(RunUntil([this] { return !ui->HadOpenPanel(PANEL_ID::HeroQingYiPanel); }));
  Respond(R"({"pd":1212,"a":[{"a":131,"b":[1,2]}]})");
  RunFrames(1);  // the closed screen no longer listens
}

// The request reaches a real logic server, whose 1212 reaches the model and the cell.
TEST_F(HeroQingYiPanelTest, ActivationGoesToTheServerAndItsAnswerMarksTheBond) {
  // Leaves out 132 and 134, so of the three bonds only slot 4, with 131, 133 and 135, is complete.
  OwnAll({131, 133, 135});
  Start();
  server = std::make_unique<ScriptedLogicServer>();
  // Answers 319 by echoing its id and index: 131 and 4 become {"a":131,"b":[4]}. Other packets get
  // an empty reply.
  server->SetScript([](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json packet = Json::parse(text, nullptr, false);
    if (packet.is_object() && packet.value("pktId", 0) == 319)
      reply.texts.push_back(R"({"pd":1212,"a":[{"a":)" + std::to_string(packet.value("id", 0)) + R"(,"b":[)" +
                            std::to_string(packet.value("index", 0)) + "]}]}");
    return reply;
  });
  LinkTo(*server);
  ASSERT_NE(OpenBonds(131), nullptr);
  EXPECT_FALSE(Cell(0).Find("btnActive").Active()) << "partner 132 is not owned";
  ASSERT_TRUE(Cell(2).Find("btnActive").Click());
  // The answer travels over the link, so the cell is polled.
  ASSERT_TRUE(EntryTest::RunUntil([this] { return Cell(2).Find("objYiJiHuo").Active(); }));
  ASSERT_NE(models->qingYiModel->GetQingYiVo(131), nullptr);
  EXPECT_EQ(models->qingYiModel->GetQingYiVo(131)->indexes, (std::vector<int32_t>{4}));
  EXPECT_FALSE(Cell(2).Find("btnActive").Active());
  EXPECT_FALSE(Cell(1).Find("btnActive").Active()) << "partner 134 is not owned";
}

}  // namespace
}  // namespace Veyrun::Testing
