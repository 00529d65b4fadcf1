// The skill info screen with its effect rows and the stage preview: titles, the stage chosen at
// a level with its next-stage line, locked effects, the preview's stage marks and scroll, the
// refresh on a skill reply and the ways to the upgrade screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tools/UITool.h"
#include "platform/ui/Panel.h"
#include "ui/hero/mainskill/MainSkillFixture.h"
#include "ui/hero/mainskill/MainSkillPanel.h"
#include "ui/hero/mainskill/MainSkillUpPanel.h"

namespace Veyrun::Testing {
namespace {

// Opens the skill info screen for skill 60001 at chosen levels and checks its effect rows, its
// stage preview and the links to the upgrade screen. OpenInfo puts the level into the model and
// hands the model's own record to the panel, so a later skill reply reaches the same data the
// screen was built from. The tests then read the bars out of the scroll view with Effects, or out
// of the preview's own list, and compare texts, marks and offsets. Cases that loop close their
// screens before the next opening, while the UI itself keeps running.
class MainSkillInfoTest : public MainSkillTest {
 protected:
  // The level goes into the model before the screen opens, because Create receives the record that
  // the model returns. The screens are started on the first call and reused by later ones, so a
  // test may call this in a loop. Returns null when the panel did not open or lacks its component;
  // callers assert on that before using it.
  MainSkillInfoPanel* OpenInfo(int32_t level) {
    Learn({{60001, level}});
    if (!ui) StartScreens();
    screen = Open(PANEL_ID::MainSkillInfoPanel);
    auto* info = screen ? screen.get()->GetComponent<MainSkillInfoPanel>() : nullptr;
    if (!info) return nullptr;
    info->Create(model->GetSkillVo(60001));
    RunFrames(3);
    return info;
  }
  static std::map<int, MainSkillInfoBar*> Effects(MainSkillInfoPanel* info) {
    return Rows<MainSkillInfoBar>(info->scrollView.Get());
  }
  // Builds the coloured text a bar should show from the table text. The base colour goes in front
  // and the first empty "[]" is filled with the highlight colour, so "伤害[]100[-]" becomes
  // "[base]伤害[highlight]100[-]". The text must contain "[]": without it find gives npos and
  // replace throws.
  static std::string Stage(const char* desc, const Engine::Color& base,
                           const Engine::Color& highlight) {
    std::string text = desc;
    text.replace(text.find("[]"), 2, "[" + UITool::ColorHex(highlight, true) + "]");
    return "[" + UITool::ColorHex(base, true) + "]" + text;
  }

  UiObject screen;
};

// Titles carry the effect's own number but rows follow the table, so special effect 3 stands above
// special effect 1. The first row uses the main look and the other two the sub look.
TEST_F(MainSkillInfoTest, EffectsAreTitledInTheOrderOfTheirFirstRow) {
  MainSkillInfoPanel* info = OpenInfo(5);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(TextOf(info->txtName), "技能60001");
  EXPECT_EQ(TextOf(info->txtNuQi), "50能量");
  EXPECT_EQ(TextOf(info->txtLevel), "青铜级+5");
  std::map<int, MainSkillInfoBar*> rows = Effects(info);
  ASSERT_EQ(rows.size(), 3u);
  const char* titles[] = {"主要效果", "特殊效果3", "特殊效果1"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TextOf(rows[i]->txtTitle1), titles[i]);
    EXPECT_EQ(TextOf(rows[i]->txtTitle2), titles[i]);
    EXPECT_EQ(On(rows[i]->objMain), i == 0);
    EXPECT_EQ(On(rows[i]->objSub), i != 0);
  }
  // Recorded from the screen's own output: it only detects change; the values are pinned here.
  ExpectDump(screen, "hero/MainSkillInfoPanel-level-5.txt");
}

// Main effect stages at 1, 10 and 20; special effect 3 has one stage at 1; special effect 1 has
// stages at 30 and 40; effect 5 (added here) one stage at 22.
TEST_F(MainSkillInfoTest, EachEffectShowsTheStageOfTheLevelAndItsNextLine) {
  // This fourth effect lands at row index 3. Its single stage at 22 gives a locked row with no
  // second stage to name, unlike special effect 1.
  previews.push_back({60001, 5, 22, "反击[]2[-]次"});
  struct Case {
    const char* name;
    int32_t level;
    int row;
    const char* desc;  // the chosen stage's table text
    bool locked;
    const char* line;  // the shown next-stage line; "" for none
    bool last;         // the mark of the last stage reached
  };
  // A tier spans ten steps, which gives the names in the line texts: level 10 is 青铜级+10, 20 is
  // 白银级+10 and 22 is 黄金级+2. A locked effect names the level that opens it (开启), a reached one the
  // level of its next stage (升级). The last-stage mark needs more than a missing next line: the
  // reached single-stage effect has neither.
  const Case cases[] = {
      {"main effect below its second stage", 5, 0, "伤害[]100[-]", false, "技能青铜级+10升级", false},
      {"main effect at its second stage", 10, 0, "伤害[]200[-]", false, "技能白银级+10升级", false},
      {"main effect at its last stage", 20, 0, "伤害[]300[-]", false, "", true},
      {"main effect past its last stage", 25, 0, "伤害[]300[-]", false, "", true},
      {"a reached single-stage effect has no next line", 5, 1, "眩晕[]1[-]秒", false, "", false},
      {"a two-stage effect above the level is locked", 5, 2, "护盾[]50[-]", true, "技能黄金级+10开启", false},
      {"the same effect once reached", 35, 2, "护盾[]50[-]", false, "技能史诗级+10升级", false},
      {"a single-stage effect above the level is locked too", 5, 3, "反击[]2[-]次", true, "技能黄金级+2开启", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainSkillInfoPanel* info = OpenInfo(c.level);
    ASSERT_NE(info, nullptr);
    // The row is brought into view before it is looked up, since the later effects may lie below
    // the visible part of the list.
    info->scrollView.Get()->MoveToIndex(c.row);
    RunFrames(2);
    std::map<int, MainSkillInfoBar*> rows = Effects(info);
    ASSERT_TRUE(rows.count(c.row));
    const MainSkillInfoBar& bar = *rows[c.row];
    if (c.locked) {
      // A locked row uses one colour for both base and highlight, so its number does not stand out
      // from the sentence.
      EXPECT_EQ(TextOf(bar.txtDesc), Stage(c.desc, bar.color3, bar.color3));
    } else {
      EXPECT_EQ(TextOf(bar.txtDesc), Stage(c.desc, bar.color1, bar.color2));
    }
    EXPECT_EQ(On(bar.objLock), c.locked);
    EXPECT_EQ(On(bar.objOpen), !c.locked);
    EXPECT_EQ(On(bar.objYiShengMan), c.last);
    std::string shown;
    // The next-stage line may sit in either of two labels. Collecting the visible one keeps the
    // case table free of which label is used, and the check inside the loop catches both being
    // shown together.
    for (const Engine::Ref<Ui::Label>* line : {&bar.txtLevel1, &bar.txtLevel2})
      if (Shows(*line)) {
        EXPECT_TRUE(shown.empty()) << "one line at most";
        shown = TextOf(*line);
      }
    EXPECT_EQ(shown, c.line);
    Close(PANEL_ID::MainSkillInfoPanel);
  }
}

TEST_F(MainSkillInfoTest, PreviewMarksPassedCurrentAndComingStagesAndScrollsToTheCurrent) {
  struct Case {
    int32_t level;
    std::vector<std::string> templates;
    int top;
  };
  const std::string passed = SkillPreviewBar::kPassedPath, current = SkillPreviewBar::kCurrentPath,
                    ahead = SkillPreviewBar::kAheadPath;
  // With stages at 1, 10 and 20, level 12 has passed the first, stands on the second and has the
  // third ahead. The list scrolls to the current row, index 1. At level 20 the current row is
  // index 2, yet the top stays at 1.
  const Case cases[] = {
      {1, {current, ahead, ahead}, 0},
      {12, {passed, current, ahead}, 1},
      {20, {passed, passed, current}, 1},  // the last row cannot rise above the bottom
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    MainSkillInfoPanel* info = OpenInfo(c.level);
    ASSERT_NE(info, nullptr);
    std::map<int, MainSkillInfoBar*> rows = Effects(info);
    ASSERT_TRUE(rows.count(0));
    EXPECT_TRUE(UiObject(rows[0]->btnPreview.Get()).Click());
    UiObject preview = Shown(PANEL_ID::SkillPreviewPanel);
    ASSERT_TRUE(preview);
    RunFrames(3);
    auto* panel = preview.get()->GetComponent<SkillPreviewPanel>();
    EndlessScrollView* list = panel->scrollView.Get();
    std::vector<std::string> templates;
    // The template path is read from the list's records instead of its bars, so stages scrolled
    // out of view are compared as well.
    for (const auto& record : list->datas) templates.push_back(record->path);
    EXPECT_EQ(templates, c.templates);
    EXPECT_EQ(list->TopIndex(), c.top);
    EXPECT_EQ(TextOf(panel->txtName), "技能60001");
    std::map<int, SkillPreviewBar*> stages = Rows<SkillPreviewBar>(list);
    ASSERT_TRUE(stages.count(1));
    EXPECT_EQ(TextOf(stages[1]->txtLevel), "青铜级+10");
    // The colours come from the bar itself, because the stage at level 10 is drawn from a
    // different template in each case: ahead, current, then passed.
    EXPECT_EQ(TextOf(stages[1]->txtDesc), "[" + UITool::ColorHex(stages[1]->color1, true) + "]伤害[" +
                                              UITool::ColorHex(stages[1]->color2, true) + "]200[-]");
    if (c.level == 12) ExpectDump(preview, "hero/SkillPreviewPanel-level-12.txt");  // detects change only
    Close(PANEL_ID::SkillPreviewPanel);
    Close(PANEL_ID::MainSkillInfoPanel);
  }
}

TEST_F(MainSkillInfoTest, ASkillReplyRefreshesTheOpenScreenAtTheSameOffsetWithItsDot) {
  MainSkillInfoPanel* info = OpenInfo(5);
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(On(info->redpoint));
  EndlessScrollView* list = info->scrollView.Get();
  list->MoveToOffset({0, -60});
  RunFrames(3);
  const float before = list->panel.Get()->clipOffset().y;
  // Without a real scroll the later comparison would hold even if the refresh jumped back to the
  // top.
  ASSERT_NE(before, 0.0f);
  // The dot is switched on after the screen has opened, so seeing it lit at the end shows that the
  // reply made the screen ask again.
  MainSkillRedPointSeam::standIn().on = {60001};
  Respond(SkillReply({{60001, 10}}));
  RunFrames(3);
  EXPECT_EQ(TextOf(info->txtLevel), "青铜级+10");
  EXPECT_EQ(list->panel.Get()->clipOffset().y, before);
  std::map<int, MainSkillInfoBar*> rows = Effects(info);
  ASSERT_TRUE(rows.count(0));
  // Level 10 reaches the main effect's second stage, whose value is 200; at level 5 the row showed
  // 100.
  EXPECT_NE(TextOf(rows[0]->txtDesc).find("200"), std::string::npos);
  EXPECT_TRUE(On(info->redpoint));
}

TEST_F(MainSkillInfoTest, TheInfoButtonAndTheBarButtonOpenTheUpgradeScreenWithTheSkill) {
  UsePrefab(PathOf(PANEL_ID::MainSkillUpPanel));
  MainSkillInfoPanel* info = OpenInfo(5);
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(UiObject(info->btnLevelUp.Get()).Click());
  UiObject upgrade = Shown(PANEL_ID::MainSkillUpPanel);
  ASSERT_TRUE(upgrade);
  auto* up = upgrade.get()->GetComponent<MainSkillUpPanel>();
  EXPECT_EQ(up->skillMainLevelVo.templateId, 60001);
  EXPECT_EQ(up->skillMainLevelVo.level, 5);
  // Both screens are closed here so that an upgrade screen found open later can have come from the
  // list's bar alone.
  Close(PANEL_ID::MainSkillUpPanel);
  Close(PANEL_ID::MainSkillInfoPanel);

  UiObject list = Open(PANEL_ID::MainSkillPanel);
  ASSERT_TRUE(list);
  RunFrames(3);
  std::map<int, MainSkillBar*> bars = Rows<MainSkillBar>(list.get()->GetComponent<MainSkillPanel>()->skillEndlessScrollView.Get());
  ASSERT_TRUE(bars.count(0));
  // The click has to be accepted and still open nothing, so a few frames pass before the check to
  // give a wrongly opened screen time to appear.
  EXPECT_TRUE(UiObject(bars[0]->btnPreview.Get()).Click());
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::MainSkillUpPanel)) << "the preview button of a bar does nothing more";
  EXPECT_TRUE(UiObject(bars[0]->btnLevelUpSkill.Get()).Click());
  upgrade = Shown(PANEL_ID::MainSkillUpPanel);
  ASSERT_TRUE(upgrade);
  EXPECT_EQ(upgrade.get()->GetComponent<MainSkillUpPanel>()->skillMainLevelVo.templateId, 60001);
}

}  // namespace
}  // namespace Veyrun::Testing
