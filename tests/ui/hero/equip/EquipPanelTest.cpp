// The equipment panel: locked and open items, the attribute bars, the summed attributes, the
// hold per item, the grade breakthrough and its result, the top, the one-key upgrade with its
// daily question, and the breakthrough confirm screen.

#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/IPanelGates.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/equip/EquipScreensFixture.h"

namespace Veyrun::Testing {
namespace {

// The fixture behind the panel tests. It adds recorded sends and a default role level to the
// shared tables, and helpers that flatten what the widgets show into strings, so that a failed
// comparison prints readable text.
class EquipPanelTest : public EquipScreensTest {
 protected:
  void SetUp() override {
    EquipScreensTest::SetUp();
    CaptureSends();
    // Level 30 clears the threshold of 26 at which the one-key button appears, so tests that click
    // it need no setup of their own; the role-level test overrides this value before it opens the
    // panel.
    RoleLevel(30);
  }
  // Attribute bars of an item in child order: open flag and the text shown.
  static std::vector<std::string> Bars(EquipInfoItem* item) {
    std::vector<std::string> out;
    Engine::Transform* parent = item->tsShuXing.Get();
    // An item without its bar container yields an empty list rather than a crash, and children
    // that carry no bar component are passed over, so indexes in the result count bars, not
    // children.
    for (int i = 0; parent && i < parent->childCount(); ++i) {
      auto* bar = parent->GetChild(i)->gameObject()->GetComponent<EquipAttBar>();
      if (!bar) continue;
      // An active unlock text marks a locked bar, which reports that text alone; an open bar
      // reports name and value joined, such as "生命:" and "100" giving "生命:100".
      out.push_back(bar->txtOpen.Get()->gameObject()->activeSelf() ? bar->txtOpen.Get()->text
                                                                    : bar->txtAtt.Get()->text + bar->txtValue.Get()->text);
    }
    return out;
  }
  // Reads the data handed to the scroll view, not the created cells, so rows scrolled out of sight
  // are included. One row holds up to two attributes; an empty slot is skipped, which is why an
  // odd last attribute reads "14=50" without a trailing space.
  static std::vector<std::string> SumRows(EquipPanel* panel) {
    std::vector<std::string> out;
    for (const auto& data : panel->scrollView.Get()->datas) {
      const ShuXingPair* pair = data->data.As<ShuXingPair>();
      std::string row;
      for (const auto& att : *pair)
        if (att) row += (row.empty() ? "" : " ") + std::to_string(att->attLogic) + "=" + NumberFormat::General(att->attValue);
      out.push_back(row);
    }
    return out;
  }
  // Uses activeInHierarchy, so a button under an inactive parent reads as off even when its own
  // flag is set. A null reference reads as off too.
  static bool On(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object.Get()->activeInHierarchy(); }
  // The equipment screen of `hero` (grade 3, level 0) and the grade confirm its first item's
  // upgrade button opens.
  void OpenGradeConfirm(HeroVo& hero, UiObject& screen, UiObject& confirm) {
    // This helper calls Start itself, so its callers do not. The ASSERT below only returns from
    // the helper, hence the callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    Start(false);
    OpenEquip(&hero, screen);
    UiObject button = ItemUi(screen, 0).Find("objOpen/btnShengJi");
    button.Press(true);
    button.Press(false);
    confirm = Shown(PANEL_ID::HeroEquipJinJieConfirmPanel);
    ASSERT_TRUE(confirm);
    RunFrames(3);
  }
};

// Rank 25 is below the 30 the accessory asks for, yet its level-0 row still feeds the sum:
// attribute 12 is 70 from the weapon plus 50 from the accessory, giving 120. The weapon's third
// attribute opens at level 6 and is absent.
TEST_F(EquipPanelTest, ALockedPartShowsItsLevelZeroIconBlackAndStillCountsInTheSum) {
  Start(false);
  auto hero = Hero(25, 2, 2, 0);  // accessory locked until 30
  UiObject screen;
  EquipPanel* panel = OpenEquip(hero.get(), screen);
  ASSERT_NE(panel, nullptr);
  EquipInfoItem* shoes = Item(panel, 2);
  EXPECT_TRUE(shoes->gameObject()->activeSelf());
  EXPECT_FALSE(shoes->objOpen.Get()->activeSelf());
  EXPECT_TRUE(shoes->objClose.Get()->activeSelf());
  EXPECT_EQ(shoes->txtOpen.Get()->text, "(伙伴名30解锁)");
  EXPECT_EQ(shoes->imgIcon.Get()->color, (Engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(shoes->imgIcon.Get()->mainTexture, "PicRes/equipIcon/e1003");
  EXPECT_EQ(shoes->staticEquipVo->level, 0);
  // A role refresh reaches the locked item as well; it must not bring its buttons back.
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_FALSE(On(shoes->btnTiSheng) || On(shoes->btnTuPo) || On(shoes->btnYiJianMax)) << "no buttons";
  EXPECT_EQ(Item(panel, 0)->imgIcon.Get()->color, (Engine::Color{1, 1, 1, 1}));
  // Weapon level 2: 10=120, 12=70; clothes level 2: 10=120, 18=60, 20=25; accessory level 0: 12=50.
  EXPECT_EQ(SumRows(panel), (std::vector<std::string>{"10=240 12=120", "18=60 20=25"}));
}

// The sum keeps the order in which the codes first appear across weapon, clothes and accessory.
// That puts 14 after 20: the weapon has it too, but still locked at level 2, so the accessory is
// the first to contribute it.
TEST_F(EquipPanelTest, FiveSummedAttributesMakeThreeRowsAndHiddenPartsAreLeftOut) {
  Start(false);
  auto hero = Hero(30, 2, 2, 2);
  UiObject screen;
  EquipPanel* panel = OpenEquip(hero.get(), screen);
  // Weapon 10=120 12=70; clothes 10=120 18=60 20=25; accessory 12=70 14=50.
  EXPECT_EQ(SumRows(panel), (std::vector<std::string>{"10=240 12=140", "18=60 20=25", "14=50"}));
  // With three items visible the centres lie at -220, 0 and 220. Once the accessory is hidden only
  // two are laid out, at -110 and 110, so the first item moves right.
  EXPECT_FLOAT_EQ(Item(panel, 0)->transform()->localPosition().x, -220.0f) << "three items of 220, centred";

  hero->shipinLevel = 99;  // a level the table lacks: that part is hidden and left out
  // Emptied so that the message checked below can only come from the refresh that follows.
  log->Clear();
  // The panel works on the hero passed to Create, so the changed level takes effect when this
  // event makes it read the hero again.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_FALSE(Item(panel, 2)->gameObject()->activeSelf());
  EXPECT_TRUE(log->Contains("no equipment row for 1003 level 99"));
  EXPECT_EQ(SumRows(panel), (std::vector<std::string>{"10=240 12=70", "18=60 20=25"}));
  EXPECT_FLOAT_EQ(Item(panel, 0)->transform()->localPosition().x, -110.0f);
}

TEST_F(EquipPanelTest, BarsListTheUnlockedAttributesAndTheNextLockedOne) {
  Start(false);
  // Values follow base + 10 × level, so level 3 gives 100 + 30 = 130 and 50 + 30 = 80. The locked
  // bar names the grade and step of the unlocking row: level 6 is grade 6 / 4 + 1 = 2, step 6 % 4
  // + 1 = 3. At level 6 nothing is left to unlock, so no locked bar follows.
  struct Case {
    int32_t level;
    std::vector<std::string> bars;
  };
  // Weapon unlocks at levels 0, 2 and 6; level 2's row is 青铜3, level 6's 白银3.
  const Case cases[] = {
      {0, {"生命:100", "(青铜3解锁更多)"}},
      {3, {"生命:130", AITool::GetAttributeDesc(12) + ":80", "(白银3解锁更多)"}},
      {6, {"生命:160", AITool::GetAttributeDesc(12) + ":110", AITool::GetAttributeDesc(14) + ":90"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    auto hero = Hero(30, c.level, 0, 0);
    UiObject screen;
    EquipPanel* panel = OpenEquip(hero.get(), screen);
    EXPECT_EQ(Bars(Item(panel, 0)), c.bars);
    // The old screen has to be gone before the next case opens its own, and the hero list is
    // emptied because Hero() adds a new hero in each pass.
    UIManager::Instance()->Destroy(PANEL_ID::EquipPanel);
    RunFrames(40);
    models->heroModel->heros.clear();
  }
}

// A weapon of levels 0–40 (grade level / 10 + 1, step level % 10 + 1) whose attributes unlock at
// levels 0, 20 and 40, on template 133.
class EquipPanelLongTableTest : public EquipPanelTest {
 protected:
  static constexpr int32_t kLong = 2001;
  // MakeEquipTables calls this from the base SetUp, where virtual dispatch already reaches the
  // override. The rows must exist by then, because the pool is parsed once from the joined text.
  std::string ExtraEquipRows() override {
    std::string rows;
    // Level 25, for example, becomes step 6 of grade 3 with 10=350, 12=300 and 14=280. The rows
    // reuse icon e1001, for which the fixture has already registered a texture, and their last
    // column is 0, so no rank gate applies.
    for (int32_t level = 0; level <= 40; ++level)
      rows += std::to_string(kLong) + "," + std::to_string(level) + "," + std::to_string(level % 10 + 1) + "," +
              std::to_string(level / 10 + 1) + ",10|" + std::to_string(100 + 10 * level) + "#12|" +
              std::to_string(50 + 10 * level) + "#14|" + std::to_string(30 + 10 * level) +
              ",2|0|100,e1001,d,w,0|20|40,0\r\n";
    return rows;
  }
  void SetUp() override {
    // The base SetUp comes first because it builds the tables and gives each hero in the pool the
    // ordinary weapon id; set earlier, the long weapon's id would be overwritten.
    EquipPanelTest::SetUp();
    for (StaticHeroVo& hero : tables->staticHeroPool->datapool)
      if (hero.id == 133) hero.wuqiId = kLong;
  }
};

TEST_F(EquipPanelLongTableTest, UnlockLevels0_20_40AtLevel25ShowTwoOpenBarsAndOneLocked) {
  Start(false);
  auto hero = Hero(30, 25, 0, 0, 133);
  UiObject screen;
  EquipPanel* panel = OpenEquip(hero.get(), screen);
  // Level 25: 生命 350, 攻击 300; the level-40 row is 传奇 step 1.
  EXPECT_EQ(Bars(Item(panel, 0)), (std::vector<std::string>{"生命:350", AITool::GetAttributeDesc(12) + ":300",
                                                            "(传奇1解锁更多)"}));
  // Positions are read from the container's children, top to bottom, so the locked bar takes its
  // place in the stack like the open ones.
  std::vector<float> ys;
  for (int i = 0; i < Item(panel, 0)->tsShuXing.Get()->childCount(); ++i)
    ys.push_back(Item(panel, 0)->tsShuXing.Get()->GetChild(i)->localPosition().y);
  EXPECT_EQ(ys, (std::vector<float>{0, -32, -64})) << "stacked by the bars' heights";
}

// Replies arrive as one shared hero-list event, so an item has to tell its own rise from another
// part's. The static nowPressId names the pressed item and is shared by the three items.
TEST_F(EquipPanelTest, HoldingTheWeaponReArmsOnlyTheWeapon) {
  Start(false);
  auto hero = Hero(30, 0, 0, 0);
  UiObject screen;
  EquipPanel* panel = OpenEquip(hero.get(), screen);
  UiObject weapon = ItemUi(screen, 0).Find("objOpen/btnShengJi");
  // The first request leaves during the press itself, before a frame has run; later steps wait for
  // a reply and then a short delay.
  ASSERT_TRUE(weapon.Press(true));
  EXPECT_EQ(EquipInfoItem::nowPressId, kWeapon);
  ASSERT_EQ(EquipRequests().size(), 1u);
  EXPECT_EQ(EquipRequests()[0]["equipType"], 1);
  EXPECT_EQ(EquipRequests()[0]["upTime"], 1);
  EXPECT_EQ(EquipRequests()[0]["targetIndex"], 1);
  Reply(*hero, 1);
  RunFrames(6);
  ASSERT_EQ(EquipRequests().size(), 2u) << "the weapon's next step after the delay";
  // The clothes rise too (another screen's request): only the pressed item acts.
  Reply(*hero, 2);
  // As many frames as let the weapon send its next step above, so a wrongly armed item would have
  // had time to send.
  RunFrames(6);
  EXPECT_EQ(EquipRequests().size(), 2u);
  EXPECT_FALSE(Item(panel, 1)->pressing());
  // The weapon is now at level 2, so the third request is the step 2→3, still inside grade 1. From
  // level 3 a step opens the confirm instead of sending, which limits how far this test can climb
  // with plain requests.
  Reply(*hero, 1);
  RunFrames(6);
  EXPECT_EQ(EquipRequests().size(), 3u);
  for (const Json& request : EquipRequests()) EXPECT_EQ(request["equipType"], 1);
  weapon.Press(false);
  EXPECT_EQ(EquipInfoItem::nowPressId, kWeapon) << "the release records the id as well";
  Reply(*hero, 1);
  RunFrames(10);
  EXPECT_EQ(EquipRequests().size(), 3u);
}

TEST_F(EquipPanelTest, TheRequestNamesThePartByTheRowsEquipmentId) {
  Start(false);
  auto hero = Hero(30, 0, 0, 0);
  UiObject screen;
  OpenEquip(hero.get(), screen);
  // Press and release follow each other at once, so each button yields one request. No reply is
  // needed between them: a step in flight for one part does not block another part.
  for (int i = 0; i < 3; ++i) {
    UiObject button = ItemUi(screen, i).Find("objOpen/btnShengJi");
    button.Press(true);
    button.Press(false);
  }
  ASSERT_EQ(EquipRequests().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(EquipRequests()[static_cast<size_t>(i)]["equipType"], i + 1);
  HeroVo other;
  other.templateId = kTemplate;
  log->Clear();
  // An id that matches none of the hero's parts gives 0, outside the valid 1 to 3, and leaves a
  // log line naming the hero by its template id.
  EXPECT_EQ(EquipInfoItem::EquipType(&other, 4242), 0);
  EXPECT_TRUE(log->Contains("equipment 4242 is none of hero 131's parts"));
}

// Level 2 is chosen so that the hold crosses into the breakthrough: the press sends 2→3, the reply
// makes level 3 the current one, and the repeated attempt then meets the grade border.
TEST_F(EquipPanelTest, TheLastStepOfAGradeOpensTheConfirmAndEndsTheHold) {
  Start(false);
  auto hero = Hero(30, 2, 0, 0);
  UiObject screen;
  EquipPanel* panel = OpenEquip(hero.get(), screen);
  EquipInfoItem* weapon = Item(panel, 0);
  EXPECT_TRUE(On(weapon->btnTiSheng));
  EXPECT_FALSE(On(weapon->btnTuPo));
  UiObject button = ItemUi(screen, 0).Find("objOpen/btnShengJi");
  button.Press(true);
  Reply(*hero, 1);  // level 3: the next step enters grade 2
  EXPECT_TRUE(On(weapon->btnTuPo)) << "the breakthrough face";
  EXPECT_FALSE(On(weapon->btnTiSheng));
  // Counting starts here, so the one event expected below belongs to the attempt that opens the
  // confirm.
  fails = 0;
  ASSERT_TRUE(RunUntil([&] { return IsOpen(PANEL_ID::HeroEquipJinJieConfirmPanel); }));
  EXPECT_EQ(EquipRequests().size(), 1u) << "the attempt opened the confirm instead of sending";
  EXPECT_FALSE(weapon->pressing()) << "the hold ends with the finger still down";
  EXPECT_EQ(fails, 1);
  auto* confirm =
      UIManager::Instance()->GetPanelComponentById<HeroEquipJinJieConfirmPanel>(PANEL_ID::HeroEquipJinJieConfirmPanel);
  ASSERT_NE(confirm, nullptr);
  // The confirm is given the row of the current level, not that of the level it leads to.
  EXPECT_EQ(confirm->nowWeiJieVo->level, 3);
  button.Press(false);
}

// The result screen needs the values from before the rise, but the hero object already holds the
// new ones when the event arrives. The item therefore keeps a copy from its last display in
// lastAtt and hands that over.
TEST_F(EquipPanelTest, AGradeRiseOpensTheResultOnceWithTheAttributesOfThePreviousDisplay) {
  Start(false);
  auto hero = Hero(30, 3, 0, 0);
  UiObject screen;
  EquipPanel* panel = OpenEquip(hero.get(), screen);
  EquipInfoItem* weapon = Item(panel, 0);
  const std::vector<AttributeVo> before = hero->atts;
  // Set before Reply, because Reply raises the event in which the item compares old and new.
  hero->atts = {{10, 5100}, {12, 800}};
  Reply(*hero, 1);  // the confirm's request came back: grade 2
  ASSERT_TRUE(RunUntil([&] { return IsOpen(PANEL_ID::HeroJinJieResultPanel); }));
  auto* result = UIManager::Instance()->GetPanelComponentById<HeroJinJieResultPanel>(PANEL_ID::HeroJinJieResultPanel);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->lastAtt, before);
  EXPECT_EQ(result->txtWeiJie1.Get()->text, "青铜级+4");
  EXPECT_EQ(result->txtWeiJie2.Get()->text, "白银级+1");
  // Despite its name lastLevel holds the grade: the weapon is at level 4 here, and 4 / 4 + 1 = 2.
  EXPECT_EQ(weapon->lastLevel, 2);
  EXPECT_EQ(weapon->lastAtt, hero->atts);
  // Closed so that the IsOpen checks below can only see a newly opened result.
  UIManager::Instance()->Destroy(PANEL_ID::HeroJinJieResultPanel);
  RunFrames(40);
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);  // no rise: nothing again
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroJinJieResultPanel));

  // A one-key request from the weapon: no result screen for its rise while the panel stays.
  localStorage::setItem(weapon->OneKeyKey(), TagConfirmPanel::GetDayTag());
  // Today's tag is stored under the item's key, so the click sends straight away without the
  // question.
  ASSERT_TRUE(ItemUi(screen, 0).Find("objOpen/btnYiJianMax").Click());
  ASSERT_TRUE(weapon->blYiJianMax);
  // Reply applies the given rise whatever upTime was requested: 4 + 4 = 8, and 8 / 4 + 1 = 3. The
  // grade is recorded although the result screen is held back, so a later refresh does not take it
  // for a new rise.
  Reply(*hero, 1, 4);  // level 8: grade 3
  RunFrames(10);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroJinJieResultPanel));
  EXPECT_EQ(weapon->lastLevel, 3);
}

// Level 8 is the last row of the table, so there is no next step to price or offer. The guide
// event belongs to the change into that state, and later refreshes that find the item already
// there must stay silent.
TEST_F(EquipPanelTest, ReachingTheTopRaisesTheGuideEventOnceAndHidesButtonsAndCost) {
  Start(false);
  auto hero = Hero(kGateRank, 6, 0, 0);
  UiObject screen;
  EquipPanel* panel = OpenEquip(hero.get(), screen);
  EquipInfoItem* weapon = Item(panel, 0);
  EXPECT_TRUE(On(weapon->btnYiJianMax));
  localStorage::setItem(weapon->OneKeyKey(), TagConfirmPanel::GetDayTag());
  ASSERT_TRUE(ItemUi(screen, 0).Find("objOpen/btnYiJianMax").Click());
  ASSERT_EQ(EquipRequests().size(), 1u);
  EXPECT_EQ(EquipRequests()[0]["upTime"], 2) << "6→7→8, and no step from the top";
  fails = 0;
  Reply(*hero, 1, 2);  // the top
  EXPECT_EQ(fails, 1);
  for (const auto* hidden : {&weapon->btnTiSheng, &weapon->btnTuPo, &weapon->btnYiJianMax, &weapon->redpoint})
    EXPECT_FALSE(On(*hidden));
  EXPECT_FALSE(weapon->needResource.Get()->gameObject()->activeSelf());
  // Both refresh events are raised, since either one makes the item update itself.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_EQ(fails, 1) << "once";
  EXPECT_TRUE(weapon->objOpen.Get()->activeSelf());
  // A press at the top sends nothing and raises nothing.
  UiObject button = ItemUi(screen, 0).Find("objOpen/btnShengJi");
  button.Press(true);
  button.Press(false);
  EXPECT_EQ(EquipRequests().size(), 1u);
  EXPECT_EQ(fails, 1);
}

// A step is ready only when both conditions hold: 100 gold in stock and the rank the current row
// asks for. The dot and the button colour follow the same answer, white when ready and black
// otherwise.
TEST_F(EquipPanelTest, CostAndGateDecideTheFacesAndTheDot) {
  Start(false);
  struct Case {
    const char* name;
    int32_t rank, level;
    int64_t gold;
    bool dot;
  };
  for (const Case& c : {Case{"ready", 30, 1, 1000, true}, Case{"poor", 30, 1, 50, false},
                        Case{"gated", 30, kGatedLevel, 1000, false}, Case{"gate met", kGateRank, kGatedLevel, 1000, true}}) {
    SCOPED_TRACE(c.name);
    // Stock only writes the value and raises no event, so it has to be set before the panel opens
    // and reads it.
    Stock(c.gold);
    auto hero = Hero(c.rank, c.level, 0, 0);
    UiObject screen;
    EquipInfoItem* weapon = Item(OpenEquip(hero.get(), screen), 0);
    EXPECT_EQ(On(weapon->redpoint), c.dot);
    const Engine::Color look = c.dot ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
    EXPECT_EQ(weapon->btnTiSheng.Get()->GetComponent<Ui::Sprite>()->color, look);
    UIManager::Instance()->Destroy(PANEL_ID::EquipPanel);
    RunFrames(40);
    models->heroModel->heros.clear();
  }
}

// Gold is plentiful here, so the rank gate alone refuses the step: level 5 asks for rank 40 and
// the hero has 30. The refusal still counts as a failed guide attempt.
TEST_F(EquipPanelTest, AGatedStepShowsTheRankTipAndSendsNothing) {
  Start(false);
  auto hero = Hero(30, kGatedLevel, 0, 0);
  UiObject screen;
  OpenEquip(hero.get(), screen);
  fails = 0;
  UiObject button = ItemUi(screen, 0).Find("objOpen/btnShengJi");
  button.Press(true);
  button.Press(false);
  RunFrames(2);
  EXPECT_TRUE(EquipRequests().empty());
  EXPECT_EQ(fails, 1);
  // Rank row 40 of the fixture: grade 2 (白银), step 20.
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "伙伴位阶达到白银20阶才可以继续提升。");
}

// With 350 gold and 100 per step, three steps are affordable and 50 remains. From level 1 they
// reach level 4, so a one-key request may cross a grade border without the breakthrough confirm.
// The storage key joins account, server id and part number, which keeps the daily answers of the
// parts apart.
TEST_F(EquipPanelTest, OneKeyAsksOnceADayPerPartAndSendsTheAffordableSteps) {
  Start(false);
  auto hero = Hero(30, 1, 1, 1);
  Stock(350);  // three steps
  UiObject screen;
  EquipPanel* panel = OpenEquip(hero.get(), screen);
  EXPECT_EQ(Item(panel, 1)->OneKeyKey(), "acc_7_Equip+2YiJianMax_Confirm");
  EXPECT_EQ(Item(panel, 0)->OneKeyKey(), "acc_7_Equip+1YiJianMax_Confirm");
  ASSERT_TRUE(ItemUi(screen, 1).Find("objOpen/btnYiJianMax").Click());
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  auto* ask = question.get()->GetComponent<TagConfirmPanel>();
  EXPECT_EQ(ask->desc, "是否将英雄131的铠甲升至当前可提升的最大值");
  EXPECT_EQ(ask->daytag, "acc_7_Equip+2YiJianMax_Confirm");
  EXPECT_TRUE(EquipRequests().empty());
  // Calling the callback directly stands for the player's yes. The day's tag is not written on
  // this path, so the test stores it itself further down.
  ask->cb();
  ASSERT_EQ(EquipRequests().size(), 1u);
  EXPECT_EQ(EquipRequests()[0]["upTime"], 3);
  EXPECT_EQ(EquipRequests()[0]["equipType"], 2);
  // The flag is set on the asked part alone; it is what later keeps that part's result screen
  // closed.
  EXPECT_TRUE(Item(panel, 1)->blYiJianMax);
  EXPECT_FALSE(Item(panel, 0)->blYiJianMax);
  UIManager::Instance()->Destroy(PANEL_ID::TagConfirmPanel);
  RunFrames(40);

  // The clothes' box ticked today: no question for them, still one for the weapon.
  localStorage::setItem(Item(panel, 1)->OneKeyKey(), TagConfirmPanel::GetDayTag());
  ItemUi(screen, 1).Find("objOpen/btnYiJianMax").Click();
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));
  EXPECT_EQ(EquipRequests().size(), 2u);
  // The weapon's key carries part number 1, so the tag stored for the clothes does not silence its
  // question.
  ItemUi(screen, 0).Find("objOpen/btnYiJianMax").Click();
  EXPECT_TRUE(Shown(PANEL_ID::TagConfirmPanel));
}

// The count covers steps that are both affordable and ungated. A gate is passed over, not a
// stopping point: at rank 30 the walk from level 3 counts 3, 4, 6 and 7, which gives 4. With 250
// gold it ends after two steps.
TEST_F(EquipPanelTest, TheOneKeyWalkStopsAtTheTopGatesAndStock) {
  Start(false);
  struct Case {
    const char* name;
    int32_t rank, level;
    int64_t gold;
    int upTime;  // 0: the tip
  };
  // From level 3 the steps are 3→4 … 7→8; level 5's step is gated below rank 40 and skipped.
  for (const Case& c : {Case{"all", kGateRank, 3, 100000, 5}, Case{"gate skipped", 30, 3, 100000, 4},
                        Case{"stock", kGateRank, 3, 250, 2}, Case{"none", 30, 3, 50, 0}}) {
    SCOPED_TRACE(c.name);
    // EquipRequests scans the whole record, so requests of the previous case would otherwise be
    // counted again.
    sent.clear();
    Stock(c.gold);
    auto hero = Hero(c.rank, c.level, 0, 0);
    UiObject screen;
    EquipInfoItem* weapon = Item(OpenEquip(hero.get(), screen), 0);
    localStorage::setItem(weapon->OneKeyKey(), TagConfirmPanel::GetDayTag());
    ItemUi(screen, 0).Find("objOpen/btnYiJianMax").Click();
    RunFrames(2);
    if (c.upTime == 0) {
      EXPECT_TRUE(EquipRequests().empty());
      ASSERT_FALSE(Tips().empty());
      EXPECT_EQ(Tips().back(), "当前不可强化");
    } else {
      ASSERT_EQ(EquipRequests().size(), 1u);
      EXPECT_EQ(EquipRequests()[0]["upTime"], c.upTime);
    }
    UIManager::Instance()->Destroy(PANEL_ID::EquipPanel);
    RunFrames(40);
    models->heroModel->heros.clear();
  }
}

// The two role levels sit on either side of the threshold: 25 hides the button and 26 shows it.
// The same hero serves both passes, so only the panel is rebuilt.
TEST_F(EquipPanelTest, TheOneKeyButtonWaitsForTheRoleLevel) {
  Start(false);
  auto hero = Hero(30, 1, 0, 0);
  for (int32_t role : {25, 26}) {
    RoleLevel(role);
    UiObject screen;
    EquipInfoItem* weapon = Item(OpenEquip(hero.get(), screen), 0);
    EXPECT_EQ(On(weapon->btnYiJianMax), role >= 26) << role;
    UIManager::Instance()->Destroy(PANEL_ID::EquipPanel);
    RunFrames(40);
  }
}

// An active forced guide step must not swallow the screens that explain why a press did not send.
// With gold the press at level 3 leads to the confirm; without it, to the panel for the missing
// resource. Both count as one failed guide attempt.
TEST_F(EquipPanelTest, AForcedGuideStepStillGetsTheConfirmAndTheWhereToGetPanel) {
  Start(false);
  GuideSeam::standIn().nowGuideStep = {.guideOpenId = 3, .nowStep = 0, .forceGuide = true};
  auto& where = ItemGetMethodSeam::standIn();
  for (int64_t gold : {int64_t{100000}, int64_t{0}}) {
    SCOPED_TRACE(gold);
    Stock(gold);
    where.configured.clear();
    auto hero = Hero(30, 3, 0, 0);  // the next step enters grade 2
    UiObject screen;
    EquipPanel* panel = OpenEquip(hero.get(), screen);
    fails = 0;
    UiObject button = ItemUi(screen, 0).Find("objOpen/btnShengJi");
    button.Press(true);
    button.Press(false);
    RunFrames(10);
    EXPECT_TRUE(EquipRequests().empty());
    EXPECT_EQ(fails, 1);
    if (gold > 0) {
      EXPECT_TRUE(IsOpen(PANEL_ID::HeroEquipJinJieConfirmPanel));
      EXPECT_TRUE(where.configured.empty());
    } else {
      EXPECT_FALSE(IsOpen(PANEL_ID::HeroEquipJinJieConfirmPanel));
      ASSERT_EQ(where.configured.size(), 1u);
      // The panel is asked about the resource that falls short, here the step's gold cost.
      EXPECT_EQ(where.configured[0].dropVo.itemType, kGold);
    }
    EXPECT_FALSE(Item(panel, 0)->pressing());
    UIManager::Instance()->Destroy(PANEL_ID::HeroEquipJinJieConfirmPanel);
    UIManager::Instance()->Destroy(PANEL_ID::EquipPanel);
    RunFrames(40);
    models->heroModel->heros.clear();
  }
  where.configured.clear();
}

// Level 3 is step 4 of grade 1 and level 4 step 1 of grade 2. The gains are the difference of the
// two rows, while the "now" column comes from the hero's own attributes: 5000 becomes 5010, and
// attribute 14, which the hero lacks, starts from 0.
TEST_F(EquipPanelTest, TheConfirmShowsBothGradesAndTheGainsThenSendsOnceAndWaits) {
  auto hero = Hero(30, 3, 0, 0);
  UiObject screen, confirmUi;
  ASSERT_NO_FATAL_FAILURE(OpenGradeConfirm(*hero, screen, confirmUi));
  auto* confirm = confirmUi.get()->GetComponent<HeroEquipJinJieConfirmPanel>();
  EXPECT_EQ(confirmUi.Find("weiJie1/txtWeiJie1").Text(), "青铜+4");
  EXPECT_EQ(confirmUi.Find("weiJie2/txtWeiJie2").Text(), "白银+1");
  EXPECT_EQ(confirmUi.Find("weiJie1/imgWeiJie1").SpriteName(), "WEIJIE_01");
  EXPECT_EQ(confirmUi.Find("weiJie2/imgWeiJie2").SpriteName(), "WEIJIE_02");
  EXPECT_EQ(confirmUi.Find("weiJie2/txtWeiJieLevel2").Text(), "1");
  // Level 3 → 4: each of the three attributes gains 10.
  EXPECT_EQ(confirm->Gains(), (std::vector<AttributeVo>{{10, 10}, {12, 10}, {14, 10}}));
  std::vector<std::string> rows;
  Engine::Transform* cells = confirm->cellContainer.Get();
  for (int i = 0; i < cells->childCount(); ++i)
    if (auto* bar = cells->GetChild(i)->gameObject()->GetComponent<HeroShengXingConfirmShuXingBar>())
      rows.push_back(bar->txtNow.Get()->text + ">" + bar->txtNext.Get()->text);
  EXPECT_EQ(rows, (std::vector<std::string>{"生命:5000>生命:5010", AITool::GetAttributeDesc(12) + ":800>" +
                                                                    AITool::GetAttributeDesc(12) + ":810",
                                            AITool::GetAttributeDesc(14) + ":0>" + AITool::GetAttributeDesc(14) + ":10"}));
  sent.clear();
  ASSERT_TRUE(confirmUi.Find("btnTuPo").Click());
  ASSERT_EQ(EquipRequests().size(), 1u);
  EXPECT_EQ(EquipRequests()[0]["equipType"], 1);
  EXPECT_EQ(EquipRequests()[0]["upTime"], 1);
  // Once the step is sent the screen locks itself until the answer, so it can be neither dismissed
  // nor sent again; the reply below then closes it.
  EXPECT_FALSE(confirm->closeable);
  EXPECT_FALSE(confirmUi.Find("btnTuPo").Click()) << "the button is dead";
  EXPECT_EQ(EquipRequests().size(), 1u);
  Reply(*hero, 1);
  ASSERT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::HeroEquipJinJieConfirmPanel); }));
}

// The grade confirm shares the rank confirm's escape: an unanswered step must not trap the
// player, so a lost connection makes the sent screen closeable again.
TEST_F(EquipPanelTest, TheConfirmBecomesCloseableWhenTheConnectionDropsAfterTheStep) {
  auto hero = Hero(30, 3, 0, 0);
  UiObject screen, confirmUi;
  ASSERT_NO_FATAL_FAILURE(OpenGradeConfirm(*hero, screen, confirmUi));
  auto* confirm = confirmUi.get()->GetComponent<HeroEquipJinJieConfirmPanel>();
  // An error before anything was sent must leave the screen as it is, so this first event is the
  // control for the second one.
  Raise(GameEventTypeDefine::NetConnectError);
  EXPECT_TRUE(confirm->closeable) << "nothing is out yet";
  sent.clear();
  ASSERT_TRUE(confirmUi.Find("btnTuPo").Click());
  EXPECT_FALSE(confirm->closeable);
  Raise(GameEventTypeDefine::NetConnectError);
  EXPECT_TRUE(confirm->closeable);
  // The lost connection only lifts the lock. Closing is left to the player's click on the
  // background, and no step is sent again.
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroEquipJinJieConfirmPanel));
  confirmUi.Find("BtnCloseBg").Click();
  EXPECT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::HeroEquipJinJieConfirmPanel); }));
  EXPECT_EQ(EquipRequests().size(), 1u);
}

// The feature-unlock gates refuse the confirm screen and the one-key question.
class RefuseConfirm final : public IPanelGates {
 public:
  bool PvpCheckTime() override { return true; }
  // Refuses just the two question screens; the equipment panel itself still opens, so the tests
  // can reach the buttons.
  bool CheckOpen(int32_t panelId) override {
    return panelId != PANEL_ID::HeroEquipJinJieConfirmPanel && panelId != PANEL_ID::TagConfirmPanel;
  }
};

// The seam keeps a pointer to the gates member, so TearDown clears it before the base cleanup runs
// and before the fixture is destroyed. SetUp installs it last, leaving the base setup ungated.
class EquipPanelNoConfirmTest : public EquipPanelTest {
 protected:
  void SetUp() override {
    EquipPanelTest::SetUp();
    PanelGatesSeam::Set(&gates);
  }
  void TearDown() override {
    PanelGatesSeam::Set(nullptr);
    EquipPanelTest::TearDown();
  }
  RefuseConfirm gates;
};

TEST_F(EquipPanelNoConfirmTest, ARefusedConfirmIsNotShownAndTheNextPressTriesAgain) {
  Start(false);
  auto hero = Hero(30, 3, 0, 0);
  UiObject screen;
  EquipPanel* panel = OpenEquip(hero.get(), screen);
  UiObject button = ItemUi(screen, 0).Find("objOpen/btnShengJi");
  fails = 0;
  button.Press(true);
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroEquipJinJieConfirmPanel));
  EXPECT_EQ(fails, 1);
  // This differs from a confirm that does open, which ends the hold by itself. Here only the
  // release clears the pressing state, and without that the next press could not count as a new
  // attempt.
  EXPECT_TRUE(Item(panel, 0)->pressing()) << "held with nothing in flight until the release";
  button.Press(false);
  EXPECT_FALSE(Item(panel, 0)->pressing());
  button.Press(true);
  RunFrames(5);
  EXPECT_EQ(fails, 2) << "each press is a fresh attempt";
  EXPECT_TRUE(EquipRequests().empty());
  button.Press(false);
}

// The one-key flag may be set only once a request is really sent. Were it set on the click, a
// refused question would leave it behind and the next ordinary rise would lose its result screen.
TEST_F(EquipPanelNoConfirmTest, ARefusedOneKeyQuestionSendsNothingAndTheHoldStillWorks) {
  Start(false);
  auto hero = Hero(30, 1, 0, 0);
  UiObject screen;
  EquipPanel* panel = OpenEquip(hero.get(), screen);
  ASSERT_TRUE(ItemUi(screen, 0).Find("objOpen/btnYiJianMax").Click());
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));
  EXPECT_TRUE(EquipRequests().empty());
  EXPECT_FALSE(Item(panel, 0)->blYiJianMax);
  UiObject button = ItemUi(screen, 0).Find("objOpen/btnShengJi");
  button.Press(true);
  button.Press(false);
  ASSERT_EQ(EquipRequests().size(), 1u);
  EXPECT_EQ(EquipRequests()[0]["upTime"], 1);
}

TEST_F(EquipPanelTest, ThePanelDumpHolds) {
  Start(false);
  // These levels put three different item states into one dump: the weapon at level 3 faces a
  // breakthrough, the clothes at level 2 an ordinary step, and the accessory is locked because
  // rank 25 is below 30.
  auto hero = Hero(25, 3, 2, 0);
  UiObject screen;
  OpenEquip(hero.get(), screen);
  RunFrames(3);
  // Recorded from this code's own output: it only shows that the panel changed.
  ExpectDump(screen, "EquipPanel-rank25.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
