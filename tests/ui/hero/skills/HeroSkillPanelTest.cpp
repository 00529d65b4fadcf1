// The skill list (44) with its bars and the next-level preview (71): which bars show and how they
// stack, locks by stars, the next-level line, rage cost, the artifact bar by ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defines/Opcodes.h"
#include "framework/tools/UITool.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/hero/skills/HeroSkillBar.h"
#include "ui/hero/skills/HeroSkillPanel.h"
#include "ui/hero/skills/HeroSkillPreviewPanel.h"
#include "ui/hero/skills/HeroSkillsFixture.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::Testing {
namespace {

class HeroSkillPanelTest : public HeroSkillsTest {
 protected:
  // Opens the list, fills it from the hero and runs two frames, so that bar visibility and
  // positions can be read straight away. The result is null when the panel did not open.
  HeroSkillPanel* List(const std::shared_ptr<HeroVo>& hero) {
    list = Open(PANEL_ID::HeroSkillPanel);
    auto* panel = list ? list.get()->GetComponent<HeroSkillPanel>() : nullptr;
    if (panel) panel->Create(hero.get());
    RunFrames(2);
    return panel;
  }
  // Reads the bar's own active flag, whatever the state of its parents.
  static bool On(const Engine::Ref<HeroSkillBar>& bar) { return bar.Get()->gameObject()->activeSelf(); }
  static float Y(const Engine::Ref<HeroSkillBar>& bar) { return bar.Get()->transform()->localPosition().y; }
  UiObject list;
};

TEST_F(HeroSkillPanelTest, BarsOfMissingSkillsHideAndTheOthersStackWithoutGaps) {
  Start();
  // Ownership lives in the artifact model, apart from the hero's skill records, so it is set
  // before the list is opened and drawn.
  OwnArtifact(kA);
  auto hero = Hero(1, kA, {Rec(101, 1), Rec(102, 1), Rec(104, 1)});
  HeroSkillPanel* panel = List(hero);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(On(panel->heroSkillBar1));
  EXPECT_TRUE(On(panel->heroSkillBar2));
  // Template A has 0 as its second passive, so the third bar has no skill to show.
  EXPECT_FALSE(On(panel->heroSkillBar3));
  EXPECT_TRUE(On(panel->shenQiSkillBar));
  // The unit for the stack is the first bar's height. With the third bar hidden, the artifact bar
  // moves up to -2h and the list is 3h tall; a gap would put it at -3h.
  const int h = panel->heroSkillBar1.Get()->widget.Get()->height;
  EXPECT_FLOAT_EQ(Y(panel->heroSkillBar1), 0);
  EXPECT_FLOAT_EQ(Y(panel->heroSkillBar2), static_cast<float>(-h));
  EXPECT_FLOAT_EQ(Y(panel->shenQiSkillBar), static_cast<float>(-2 * h));
  EXPECT_EQ(panel->widget.Get()->height, 3 * h);
  EXPECT_TRUE(panel->objShenQiOpen.Get()->activeSelf());
  EXPECT_FALSE(panel->objShenQiClose.Get()->activeSelf());
  EXPECT_EQ(panel->shenQiSkillBar.Get()->txtName.Get()->text, "技104-1");
  // The header: rank 50 is tier 3 step 10; colour 1 frames.
  EXPECT_EQ(panel->txtName.Get()->text, "英雄111");
  EXPECT_EQ(panel->txtWeiJieLevel.Get()->text, "10");
  EXPECT_EQ(panel->imgColor1.Get()->spriteName, "TY_kuang_lan");
  EXPECT_EQ(panel->imgColor2.Get()->spriteName, "JINENG_2");
}

TEST_F(HeroSkillPanelTest, WithoutTheArtifactTheBarIsEmptyAndTheClosedLookLeadsToTheArtifactScreen) {
  Start();
  // The hero still has a record for artifact skill 104. The bar stays empty all the same, because
  // the look is decided by owning the artifact.
  auto hero = Hero(1, kA, {Rec(101, 1), Rec(102, 1), Rec(104, 1)});
  HeroSkillPanel* panel = List(hero);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(On(panel->shenQiSkillBar));
  EXPECT_FALSE(panel->objShenQiOpen.Get()->activeSelf());
  EXPECT_TRUE(panel->objShenQiClose.Get()->activeSelf());
  EXPECT_EQ(panel->shenQiSkillBar.Get()->txtName.Get()->text, "");
  // An empty bar holds no skill row, so code that reads staticSkillVo from a bar must allow for
  // null.
  EXPECT_EQ(panel->shenQiSkillBar.Get()->staticSkillVo, nullptr);
  ASSERT_TRUE(UiObject(panel->btnShenQi.Get()).Click());
  EXPECT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::HeroShenQiPanel); }));
}

TEST_F(HeroSkillPanelTest, ABarShowsItsLockOrItsNextLevel) {
  struct Case {
    const char* name;
    int32_t xing, level;
    std::string open1, open2;  // "" where hidden
    bool preview;
    float alpha;
  };
  // Skill 101: level 2 asks for star level 3 (one star), level 3 for star level 6 (two stars).
  const Case cases[] = {
      {"locked by stars", 2, 2, "(伙伴1星解锁)", "", false, 0.717f},
      {"open with a next level", 30, 2, "", "(提升至下一级需要伙伴2星)", true, 1},
      {"at the top", 30, 3, "", "", false, 1},
  };
  Start();
  // Each case owns a new hero under its own index, so the cases do not share one hero's state.
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hero = Hero(index++, kA, {Rec(101, c.level), Rec(102, 1)}, 50, c.xing);
    HeroSkillPanel* panel = List(hero);
    ASSERT_NE(panel, nullptr);
    HeroSkillBar* bar = panel->heroSkillBar1.Get();
    EXPECT_EQ(bar->txtNuQi.Get()->text, "消耗:50");
    EXPECT_EQ(bar->txtOpen1.Get()->gameObject()->activeSelf(), !c.open1.empty());
    // The text is checked only where the line is visible; a hidden line may hold anything.
    if (!c.open1.empty()) {
      EXPECT_EQ(bar->txtOpen1.Get()->text, c.open1);
    }
    EXPECT_EQ(bar->txtOpen2.Get()->gameObject()->activeSelf(), !c.open2.empty());
    if (!c.open2.empty()) {
      EXPECT_EQ(bar->txtOpen2.Get()->text, c.open2);
    }
    EXPECT_EQ(bar->btnYuLan.Get()->activeSelf(), c.preview);
    EXPECT_FLOAT_EQ(bar->widget.Get()->alpha(), c.alpha);
    const std::string c1 = UITool::ColorHex(bar->color1), c2 = UITool::ColorHex(bar->color2);
    // A bar always describes its current level with desc, so level 2 reads 造成 20. The info popup
    // differs: its rows after the first use nextDesc.
    EXPECT_EQ(bar->txtDesc.Get()->text, "[" + c1 + "]造成[" + c2 + "]" + std::to_string(10 * c.level) + "[-]点伤害[-]");
    ClosePanel(panel);
    // Lets the closed list go before the next case opens it again.
    RunFrames(60);
  }
}

TEST_F(HeroSkillPanelTest, ARageCostOfZeroLeavesTheCostLineEmpty) {
  Start();
  // Template B's active skill costs 0 rage. B also has a second passive (203), so this hero fills
  // the third bar that A leaves hidden.
  auto hero = Hero(1, kB, {Rec(201, 1), Rec(202, 1), Rec(203, 1)});
  HeroSkillPanel* panel = List(hero);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->heroSkillBar1.Get()->txtNuQi.Get()->text, "");
  EXPECT_TRUE(On(panel->heroSkillBar3));
}

TEST_F(HeroSkillPanelTest, BarsRedrawOnHeroUpdatesAndThePreviewShowsTheNextLevelText) {
  Start();
  auto hero = Hero(1, kA, {Rec(101, 1), Rec(102, 1)});
  HeroSkillPanel* panel = List(hero);
  ASSERT_NE(panel, nullptr);
  // The records are replaced on the hero object that the open list was given, and the message then
  // tells it to redraw.
  hero->skills = {Rec(101, 2), Rec(102, 1)};
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  // No frame runs between the message and this check, so the bar must redraw while the message is
  // being handled.
  EXPECT_EQ(panel->heroSkillBar1.Get()->txtName.Get()->text, "技101-2");
  // The preview button is available because skill 101 has a level 3 above the current level 2.
  ASSERT_TRUE(UiObject(panel->heroSkillBar1.Get()->btnYuLan.Get()).Click());
  auto* preview = OpenPanel<HeroSkillPreviewPanel>(PANEL_ID::HeroSkillPreviewPanel);
  ASSERT_NE(preview, nullptr);
  // Name and text both come from the level 2 row that the bar now holds. The text is that row's
  // nextDesc exactly as stored, with the [] left as it is, whereas the info popup puts a colour
  // there.
  EXPECT_EQ(preview->txtName.Get()->text, "技101-2");
  EXPECT_EQ(preview->txtDesc.Get()->text, "提升至[]20[-]");
  EXPECT_FALSE(preview->ifSart) << "never marked as started";
  EXPECT_FALSE(panel->ifSart);
  // Recorded from the list's own output: it only detects change; the values are pinned above.
  ExpectDump(list, "hero/HeroSkillPanel-no-artifact.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
