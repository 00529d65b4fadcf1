// The two main skills lists: which skills get rows in which order, the start-sequence gate, the
// offset kept over a rebuild, locked and learned cells and bars, their taps and red dots.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/defines/GameEventTypeDefine.h"
#include "framework/tools/text/AITool.h"
#include "platform/ui/Panel.h"
#include "ui/hero/mainskill/MainSkillFixture.h"
#include "ui/hero/mainskill/MainSkillPanel.h"

namespace Veyrun::Testing {
namespace {

using Order = std::vector<std::pair<int32_t, int32_t>>;

class MainSkillListTest : public MainSkillTest {
 protected:
  // Opens the panel, lets three frames pass so the rows get built, and returns the scroll view of
  // whichever list component the screen carries. Null means that the screen did not open or is
  // neither of the two lists.
  EndlessScrollView* OpenList(int32_t panelId) {
    screen = Open(panelId);
    if (!screen) return nullptr;
    RunFrames(3);
    if (auto* p2 = screen.get()->GetComponent<MainSkillPanel2>()) return p2->skillEndlessScrollView.Get();
    if (auto* p1 = screen.get()->GetComponent<MainSkillPanel>()) return p1->skillEndlessScrollView.Get();
    return nullptr;
  }
  // A missing widget counts as not black, so the checks that a locked icon is a silhouette also
  // fail when the icon is absent.
  static bool Black(const Ui::Widget* w) { return w && w->color == Engine::Color{0, 0, 0, 1}; }

  UiObject screen;
};

// Table order 60004, 60002, 60001, 60003, 60005; the model holds 60005 (2), 60003 (2), 60001 (5)
// and 60002 at level 0, which counts as not learned.
TEST_F(MainSkillListTest, RowOrderOfBothListsWithAndWithoutGoalGuides) {
  struct Case {
    const char* name;
    int32_t panelId;
    int32_t guideId;
    int32_t guideSkill;  // the first parameter of guide 8
    Order expected;
  };
  // Learned skills come first in the model's order, then the rest in table order. The model's
  // 60002 at level 0 belongs to the rest, so it follows 60004 as in the table. Guide 8 pulls the
  // skill it names to the front and leaves the others in this order. In guide 22 the learned rows
  // differ between the panels: by id 60001 leads, by level it comes after 60003 and 60005, which
  // are at level 2.
  const Order byModelThenTable = {{60005, 2}, {60003, 2}, {60001, 5}, {60004, 0}, {60002, 0}};
  const Case cases[] = {
      {"134 without a guide", PANEL_ID::MainSkillPanel2, 0, 0, byModelThenTable},
      {"17 without a guide", PANEL_ID::MainSkillPanel, 0, 0, byModelThenTable},
      {"guide 8 names a locked skill", PANEL_ID::MainSkillPanel2, 8, 60002,
       {{60002, 0}, {60005, 2}, {60003, 2}, {60001, 5}, {60004, 0}}},
      {"guide 8 names a learned skill", PANEL_ID::MainSkillPanel, 8, 60001,
       {{60001, 5}, {60005, 2}, {60003, 2}, {60004, 0}, {60002, 0}}},
      {"guide 8 with an unknown id", PANEL_ID::MainSkillPanel2, 8, 99999, byModelThenTable},
      {"134 in guide 22: learned by id, then the others by id", PANEL_ID::MainSkillPanel2, 22, 0,
       {{60001, 5}, {60003, 2}, {60005, 2}, {60002, 0}, {60004, 0}}},
      {"17 in guide 22: learned by level then id, then the others by id", PANEL_ID::MainSkillPanel, 22, 0,
       {{60003, 2}, {60005, 2}, {60001, 5}, {60002, 0}, {60004, 0}}},
  };
  Learn({{60005, 2}, {60003, 2}, {60001, 5}, {60002, 0}});
  StartScreens();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& facts = HeroScreenFactsSeam::standIn();
    facts.goalGuideId = c.guideId;
    facts.params.clear();
    // The parameter is cleared and set again for each case, so a skill named by an earlier guide
    // cannot affect the next opening; -1 names no skill.
    facts.params[{8, 1}] = c.guideId == 8 ? c.guideSkill : -1;
    EndlessScrollView* list = OpenList(c.panelId);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Listed(list), c.expected);
    // A fresh level-0 record stands for the model's level-0 one.
    for (const auto& record : list->datas)
      if (const auto* vo = record->data.As<std::shared_ptr<SkillMainLevelVo>>(); vo && (*vo)->level > 0) {
        // The comparison is between pointers, so an equal copy would fail. Rows must share the
        // model's record, because a tapped cell passes it on to the info screen.
        EXPECT_EQ(*vo, model->GetSkillVo((*vo)->templateId)) << "a learned row shows the model's own record";
      }
    Close(c.panelId);
  }
}

TEST_F(MainSkillListTest, ScreenInUseShowsNoRowsBeforeTheStartSequenceHasEnded) {
  Learn({{60001, 5}});
  // The flag is lowered before the screens start, so the list's first drawing already meets the
  // closed gate.
  DataPool::instance->startPacketEnd = false;
  StartScreens();
  EndlessScrollView* list = OpenList(PANEL_ID::MainSkillPanel2);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->datas.empty());
  Respond(SkillReply({{60001, 6}}));
  RunFrames(2);
  EXPECT_TRUE(list->datas.empty()) << "a reply during the start sequence draws nothing yet";
  DataPool::instance->startPacketEnd = true;
  // The drawing is checked after this reply, which comes once the flag is up. Level 7 in the first
  // row shows that the latest reply is used and not the 6 that arrived while the gate was closed.
  Respond(SkillReply({{60001, 7}}));
  RunFrames(3);
  EXPECT_EQ(Listed(list), (Order{{60001, 7}, {60004, 0}, {60002, 0}, {60003, 0}, {60005, 0}}));
}

TEST_F(MainSkillListTest, ASkillReplyRebuildsTheListAtTheOffsetItHad) {
  // Twelve more skills make the list long enough to scroll; with the five of the table alone the
  // offset could be cut back to the top.
  for (int32_t id = 60100; id < 60112; ++id) skills.push_back({id, 3, 1});
  Learn({{60001, 5}});
  StartScreens();
  for (int32_t panelId : {PANEL_ID::MainSkillPanel2, PANEL_ID::MainSkillPanel}) {
    SCOPED_TRACE(panelId);
    EndlessScrollView* list = OpenList(panelId);
    ASSERT_NE(list, nullptr);
    list->MoveToOffset({0, -300});
    RunFrames(3);
    const Engine::Vector2 before = list->panel.Get()->clipOffset();
    ASSERT_NE(before.y, 0.0f) << "the list scrolled";
    // The reply also teaches 60100, which had stood among the unlearned rows. It has to move up to
    // index 1 behind 60001, so the unchanged offset is measured across a list whose order was
    // rebuilt.
    Respond(SkillReply({{60001, 6}, {60100, 1}}));
    RunFrames(3);
    EXPECT_EQ(list->panel.Get()->clipOffset().y, before.y);
    EXPECT_EQ(Listed(list).front(), (std::pair<int32_t, int32_t>{60001, 6}));
    EXPECT_EQ(Listed(list)[1], (std::pair<int32_t, int32_t>{60100, 1}));
    Close(panelId);
  }
}

TEST_F(MainSkillListTest, LearnedAndLockedCellsAndWhatATapDoes) {
  Learn({{60001, 5}});
  MainSkillRedPointSeam::standIn().on = {60001, 60004};
  StartScreens();
  EndlessScrollView* list = OpenList(PANEL_ID::MainSkillPanel2);
  ASSERT_NE(list, nullptr);
  std::map<int, MainSkillCell*> cells = Rows<MainSkillCell>(list);
  ASSERT_TRUE(cells.count(0) && cells.count(1));
  MainSkillCell* learned = cells[0];
  MainSkillCell* locked = cells[1];
  EXPECT_EQ(TextOf(learned->txtName), "技能60001");
  EXPECT_EQ(TextOf(learned->txtLevel), "青铜级+5");
  EXPECT_TRUE(Shows(learned->txtLevel));
  EXPECT_FALSE(Shows(learned->txtOpen));
  EXPECT_EQ(learned->imgIcon.Get()->color, (Engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(On(learned->redpoint));
  // With one skill learned, index 1 is the first unlearned row in table order.
  EXPECT_EQ(locked->skillMainLevelVo->templateId, 60004);
  EXPECT_TRUE(Black(locked->imgIcon.Get())) << "a silhouette";
  EXPECT_EQ(TextOf(locked->txtOpen), "位阶40开启");
  EXPECT_TRUE(Shows(locked->txtOpen));
  EXPECT_FALSE(Shows(locked->txtLevel)) << "no tier";
  EXPECT_FALSE(On(locked->redpoint)) << "a skill not learned is never asked";
  EXPECT_EQ(MainSkillRedPointSeam::standIn().asked, std::vector<int32_t>{60001});
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(screen, "hero/MainSkillPanel2-learned-and-locked.txt");

  // The locked cell is tapped first, while no info screen has been opened yet, so the check that
  // none is open can fail only through this tap. The tip names the main character in front of the
  // rank, which the cell's own label leaves out.
  EXPECT_TRUE(UiObject(locked->gameObject()).Click());
  RunFrames(5);
  EXPECT_EQ(Tips(), std::vector<std::string>{"主角位阶40开启"});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::MainSkillInfoPanel));
  EXPECT_TRUE(UiObject(learned->gameObject()).Click());
  UiObject info = Shown(PANEL_ID::MainSkillInfoPanel);
  ASSERT_TRUE(info);
  // The info screen receives the very record the model holds, which lets it follow later replies.
  EXPECT_EQ(info.get()->GetComponent<MainSkillInfoPanel>()->skillMainLevelVo, model->GetSkillVo(60001));
}

TEST_F(MainSkillListTest, LearnedAndLockedBarsAndTheirDotsFollowRoleAndBag) {
  Learn({{60001, 5}});
  StartScreens();
  EndlessScrollView* list = OpenList(PANEL_ID::MainSkillPanel);
  ASSERT_NE(list, nullptr);
  std::map<int, MainSkillBar*> bars = Rows<MainSkillBar>(list);
  ASSERT_TRUE(bars.count(0) && bars.count(1));
  MainSkillBar* learned = bars[0];
  MainSkillBar* locked = bars[1];
  EXPECT_EQ(TextOf(learned->txtSkillName), "技能60001");
  EXPECT_EQ(TextOf(learned->txtXiaoHao), "50能量");
  EXPECT_EQ(TextOf(learned->txtSkillType), SkillDefine::GetSkillTypeName(3));
  // The bar splits the level over three labels: the tier name, the step within the tier, and both
  // joined. Level 5 gives 青铜, 5 and 青铜级+5.
  EXPECT_EQ(TextOf(learned->txtSkillLevel), "青铜");
  EXPECT_EQ(TextOf(learned->txtWeiJieLevel), "5");
  EXPECT_EQ(TextOf(learned->txtWeiJie), "青铜级+5");
  EXPECT_EQ(learned->imgWeiJie.Get()->spriteName, AITool::GetWeiJieIcon(1));
  EXPECT_NE(TextOf(learned->txtSkillDes).find("50"), std::string::npos) << "the level-5 value";
  EXPECT_TRUE(On(learned->sprSkillLevel));
  EXPECT_TRUE(On(learned->btnLevelUpSkill));
  EXPECT_FALSE(On(learned->sprOpenCondition));
  EXPECT_FALSE(Black(learned->imgSkillIcon.Get()));

  EXPECT_EQ(locked->skillMainLevelVo->templateId, 60004);
  EXPECT_EQ(TextOf(locked->txtOpenCondition), "主角位阶40开启");
  EXPECT_TRUE(On(locked->sprOpenCondition));
  EXPECT_FALSE(On(locked->sprSkillLevel));
  EXPECT_FALSE(On(locked->btnLevelUpSkill));
  EXPECT_FALSE(On(locked->redpoint));
  EXPECT_TRUE(Black(locked->imgSkillIcon.Get())) << "the row is grey";
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(screen, "hero/MainSkillPanel-learned-and-locked.txt");

  // The dot follows the upgradable test on 1001 and 1003, with no rebuild.
  auto& dots = MainSkillRedPointSeam::standIn();
  EXPECT_FALSE(On(learned->redpoint));
  const size_t records = list->datas.size();
  // Record count and first record are kept so that the end of the test can tell a refreshed dot
  // from a rebuilt list.
  const auto firstRecord = list->datas.front();
  // Both skills are marked upgradable, yet the event may light the learned bar alone. Emptying the
  // set before the second event checks that the dot also goes out again.
  dots.on = {60001, 60004};
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_TRUE(On(learned->redpoint));
  EXPECT_FALSE(On(locked->redpoint));
  dots.on.clear();
  Raise(Opcodes::RESPONSE_PACKAGE);
  EXPECT_FALSE(On(learned->redpoint));
  EXPECT_EQ(list->datas.size(), records);
  EXPECT_EQ(list->datas.front(), firstRecord) << "not rebuilt";
}

TEST_F(MainSkillListTest, ABarOnItsOwnShowsACopyOfTheRecordItWasGiven) {
  StartScreens();
  Engine::GameObject* go = Prefab::Build::Tree("MainSkillBar", MainSkillBar::Describe(), nullptr);
  auto* bar = go->GetComponent<MainSkillBar>();
  ASSERT_NE(bar, nullptr);
  SkillMainLevelVo vo;
  // With ten steps to a tier, level 12 is the second step of the second tier, 白银级+2.
  vo.templateId = 60001, vo.level = 12;
  bar->Create(vo);
  RunFrames(2);
  EXPECT_EQ(TextOf(bar->txtWeiJie), "白银级+2");
  EXPECT_EQ(TextOf(bar->txtXiaoHao), "50能量");
  EXPECT_TRUE(On(bar->btnLevelUpSkill));
  // Changing the caller's record after Create must leave the bar at 12, so the bar cannot be
  // holding a reference to it.
  vo.level = 0;
  EXPECT_EQ(bar->skillMainLevelVo->level, 12);
  // The bar was built without a parent, so no screen closes it and the test destroys it itself.
  Engine::Object::Destroy(go);
}

// A learned level the cost table lacks, and an opening rank the rank table lacks: the rows show
// no tier, button, dot or opening text, and say which skill.
TEST_F(MainSkillListTest, MissingCostAndRankRowsLeaveTheRowsPlainAndAreLogged) {
  skills.push_back({60009, 5, 99});
  missingCost[60001] = 5;
  Learn({{60001, 5}});
  MainSkillRedPointSeam::standIn().on = {60001};
  StartScreens();
  for (int32_t panelId : {PANEL_ID::MainSkillPanel2, PANEL_ID::MainSkillPanel}) {
    SCOPED_TRACE(panelId);
    // Clearing the log per panel makes the counts below prove that this panel reported the rows,
    // and not the one opened before it.
    log->Clear();
    EndlessScrollView* list = OpenList(panelId);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Listed(list).back(), (std::pair<int32_t, int32_t>{60009, 0}));
    const int last = static_cast<int>(list->datas.size()) - 1;
    if (panelId == PANEL_ID::MainSkillPanel2) {
      auto cells = Rows<MainSkillCell>(list);
      ASSERT_TRUE(cells.count(0));
      EXPECT_FALSE(Shows(cells[0]->txtLevel));
      list->MoveToIndex(last);
      RunFrames(3);
      // The rows are collected anew after the scroll, because the map taken earlier describes the
      // bars that were in view then.
      cells = Rows<MainSkillCell>(list);
      ASSERT_TRUE(cells.count(last));
      EXPECT_FALSE(Shows(cells[last]->txtOpen));
    } else {
      auto bars = Rows<MainSkillBar>(list);
      ASSERT_TRUE(bars.count(0));
      EXPECT_FALSE(On(bars[0]->btnLevelUpSkill));
      EXPECT_FALSE(On(bars[0]->redpoint));
      EXPECT_EQ(TextOf(bars[0]->txtWeiJie), "");
      list->MoveToIndex(last);
      RunFrames(3);
      bars = Rows<MainSkillBar>(list);
      ASSERT_TRUE(bars.count(last));
      EXPECT_EQ(TextOf(bars[last]->txtOpenCondition), "");
    }
    // At least one message is asked for, not exactly one, since a row may be drawn more than once.
    EXPECT_GE(log->Count("main skill 60001 at level 5 has no Config/SkillCost row"), 1u);
    EXPECT_GE(log->Count("main skill 60009 naming rank 99 has no main-character rank row"), 1u);
    Close(panelId);
  }
}

// The tutorial waits for the lists by PnOpen and hears row taps as SCROLL_BAR_CLICK; the info and
// preview screens do not announce themselves.
TEST_F(MainSkillListTest, ListsAnnounceThemselvesAndTheirRowTapsTheInfoScreenDoesNot) {
  std::vector<Engine::GameObject*> opened, clicked;
  const auto opens = CallBackFunctionWithObject::Named(nullptr, "opens", [&](const Payload& p) {
    if (const auto* panel = p.As<Engine::Ref<BasePanel>>(); panel && panel->Get()) opened.push_back(panel->Get()->gameObject());
  });
  const auto clicks = CallBackFunctionWithObject::Named(nullptr, "clicks", [&](const Payload& p) {
    if (const auto* row = p.As<Engine::Ref<Engine::GameObject>>()) clicked.push_back(row->Get());
  });
  EventCenter& events = EventCenter::instance();
  // The listeners are in place before the screens start, so the first list's announcement is heard
  // as well.
  events.AddListener(GameEventTypeDefine::PnOpen, opens);
  events.AddListener(GameEventTypeDefine::SCROLL_BAR_CLICK, clicks);
  Learn({{60001, 5}});
  StartScreens();
  for (int32_t panelId : {PANEL_ID::MainSkillPanel2, PANEL_ID::MainSkillPanel}) {
    SCOPED_TRACE(panelId);
    opened.clear();
    EndlessScrollView* list = OpenList(panelId);
    ASSERT_NE(list, nullptr);
    // Comparing whole vectors checks the number too: one announcement per opening, carrying the
    // screen's own object.
    EXPECT_EQ(opened, std::vector<Engine::GameObject*>{screen.get()});
    Engine::GameObject* row = list->GetBar(0)->gameObject();
    clicked.clear();
    EXPECT_TRUE(UiObject(row).Click());
    EXPECT_EQ(clicked, std::vector<Engine::GameObject*>{row});
    RunFrames(3);
    // A tap on a learned cell of this list also opens the info screen, which has to be closed
    // before the next list is opened and tapped.
    if (panelId == PANEL_ID::MainSkillPanel2) {
      ASSERT_TRUE(Shown(PANEL_ID::MainSkillInfoPanel));
      Close(PANEL_ID::MainSkillInfoPanel);
    }
    Close(panelId);
  }
  opened.clear();
  UiObject info = Open(PANEL_ID::MainSkillInfoPanel);
  ASSERT_TRUE(info);
  EXPECT_TRUE(opened.empty());
  events.RemoveListener(GameEventTypeDefine::PnOpen, opens);
  events.RemoveListener(GameEventTypeDefine::SCROLL_BAR_CLICK, clicks);
}

}  // namespace
}  // namespace Veyrun::Testing
