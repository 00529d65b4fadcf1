// The set attribute screen: part labels by the members' parts (owned ones enabled), one centred
// row for four labels and flowing lines for eight, the summed stars, the heading and one line per
// tier with its state; members without an exhibit row are left out; its start leaves the started
// mark unset.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/exhibits/ExhibitSetScreensFixture.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// Drives the set attribute screen and its label, heading and line widgets against table rows set
// up by the shared fixture. Ownership is given with Own before Start, a set is then built from the
// tables, and OpenSetView hands it to the opened screen and lets frames pass before anything is
// read. The screen tests read the result back through the container transforms, so child order is
// part of what they check. Other tests build a single widget under the ui root and call its Create
// directly, which lets them choose arguments freely.
class ChenLiePinTaoZhuangShuXingPanelTest : public ExhibitSetScreensTest {
 protected:
  // The set can be handed over once the open screen is found by its id, and the frames run after
  // Create so that texts and positions are read from a finished layout. If the open fails, Create
  // is skipped and the caller's ASSERT on the returned object reports it.
  UiObject OpenSetView(std::shared_ptr<ChenLiePinTaoZhuangData> set) {
    UiObject screen = Open(PANEL_ID::ChenLiePinTaoZhuangShuXingPanel);
    if (auto* panel = View()) panel->Create(std::move(set));
    RunFrames(3);
    return screen;
  }
  // Looks the screen up again on each call instead of caching a pointer, so it follows a screen
  // that was closed and reopened. OpenSetView tests it for null; the other callers dereference it
  // and need an open screen.
  ChenLiePinTaoZhuangShuXingPanel* View() const {
    return Screen<ChenLiePinTaoZhuangShuXingPanel>(PANEL_ID::ChenLiePinTaoZhuangShuXingPanel);
  }
  // Walks the direct children in transform order and skips those without a C. That lets one
  // container be read twice, once for headings and once for lines. Inactive children are returned
  // too, so a count here means created, not visible.
  template <class C>
  std::vector<C*> Children(const Engine::Ref<Ui::Widget>& parent) const {
    std::vector<C*> out;
    Engine::Transform* t = parent->gameObject()->transform();
    for (int i = 0; i < t->childCount(); ++i)
      if (auto* c = t->GetChild(i)->gameObject()->GetComponent<C>()) out.push_back(c);
    return out;
  }
  std::vector<ChenLiePinTaoZhuangPart*> Parts() const { return Children<ChenLiePinTaoZhuangPart>(View()->widgetPart); }
};

TEST_F(ChenLiePinTaoZhuangShuXingPanelTest, PartLabelsNameTheEightPartsAndLeaveOthersUnchanged) {
  // Parts 1 to 8 have names; 0, 9 and -1 lie just outside that range or below zero and must leave
  // the label as it was.
  const std::vector<std::pair<int32_t, std::string>> cases = {{1, "武器"}, {2, "头盔"}, {3, "衣服"}, {4, "护手"},
                                                              {5, "项链"}, {6, "戒指"}, {7, "腰带"}, {8, "鞋子"},
                                                              {0, "原样"}, {9, "原样"}, {-1, "原样"}};
  Start();
  for (const auto& [part, name] : cases) {
    SCOPED_TRACE(part);
    Engine::GameObject* made =
        Prefab::Build::Tree("part", ChenLiePinTaoZhuangPart::Describe(), ui->gameObject()->transform());
    auto* label = made->GetComponent<ChenLiePinTaoZhuangPart>();
    // Both texts get a marker first, so that an unknown part which clears the label can be told
    // from one that leaves it alone: part 9 must still read the marker after Create.
    label->txtPart1->text = label->txtPart2->text = "原样";
    // The enabled flag alternates with the part number, so both states are covered: 2 is enabled,
    // 3 is disabled. For -1 the remainder is -1, which is not 0, so it counts as disabled and the
    // two expectations below still exclude each other.
    label->Create(part, part % 2 == 0);
    EXPECT_EQ(label->txtPart1->text, name);
    EXPECT_EQ(label->txtPart2->text, name);
    EXPECT_EQ(label->objEnable->activeSelf(), part % 2 == 0);
    EXPECT_EQ(label->objDisable->activeSelf(), part % 2 != 0);
  }
}

TEST_F(ChenLiePinTaoZhuangShuXingPanelTest, FourMembersMakeOneCentredRowOfLabels) {
  // The owned members are the first and third of the set, which gives the alternating enabled
  // pattern below, the 2/4 in the heading and the star total 3 + 5 = 8.
  Own(601, 3);
  Own(603, 5);
  Start();
  UiObject screen = OpenSetView(UpdatedSet(kSet4));
  ASSERT_TRUE(screen);
  EXPECT_FALSE(View()->ifSart) << "the start hook skips the base start";
  const auto parts = Parts();
  ASSERT_EQ(parts.size(), 4u);
  std::vector<std::string> names;
  std::vector<bool> enabled;
  // Holds the label centres, not their left edges: the first is -240 + 60 = -180 and each next one
  // lies 120 further. The comparison is exact, so the order of the labels matters as well as their
  // places.
  std::vector<float> xs;
  for (auto* p : parts) {
    names.push_back(p->txtPart1->text);
    enabled.push_back(p->objEnable->activeSelf());
    xs.push_back(p->transform()->localPosition().x);
    EXPECT_FLOAT_EQ(p->transform()->localPosition().y, parts[0]->transform()->localPosition().y);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"武器", "头盔", "衣服", "护手"}));
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, false}));
  // Four labels of 120 without spacing, centred: 480 wide from -240.
  EXPECT_EQ(xs, (std::vector<float>{-180, -60, 60, 180}));
  EXPECT_EQ(View()->txtTaoZhuangName->text, "套装1");
  EXPECT_EQ(View()->imgColor->spriteName, "TZXG_08");
  EXPECT_EQ(View()->txtXing->text, "8");
  // The heading and one line per tier, stacked from the top.
  const auto headings = Children<ChenLiePinTaoZhuangShuXingMenuBar>(View()->widgetShuXing);
  // Headings and lines share this container, and each query picks out its own component type.
  const auto lines = Children<ChenLiePinTaoZhuangShuXingBar>(View()->widgetShuXing);
  ASSERT_EQ(headings.size(), 1u);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(headings[0]->txtMenu->text, "套装效果");
  EXPECT_EQ(headings[0]->txtTaoZhuang->text, "2/4");
  // This heading counts owned parts, so its star widget must be hidden; the star heading, tested
  // further down, hides the part count instead.
  EXPECT_FALSE(headings[0]->widgetXing->gameObject()->activeSelf());
  EXPECT_EQ(lines[0]->txtAtt->text, "全队" + AITool::GetAttribute(kAttack, 5, "+") + "   (获得4件激活)");
  // Two owned members of four do not complete the set, so the line has the inactive colour and its
  // text keeps the condition.
  EXPECT_EQ(lines[0]->txtAtt->color, lines[0]->colorInactive);
  EXPECT_EQ(lines[1]->txtAtt->text, "全队" + AITool::GetAttribute(kAttack, 10, "+") + "   (获得4件激活)");
  // Local y grows upwards, so a larger y means nearer the top: heading first, then the lines in
  // tier order.
  EXPECT_GT(headings[0]->transform()->localPosition().y, lines[0]->transform()->localPosition().y);
  EXPECT_GT(lines[0]->transform()->localPosition().y, lines[1]->transform()->localPosition().y);
  // Recorded from the screen's own output (VEYRUN_WRITE_GOLDENS=1): it only detects change; the
  // names, states and texts above are pinned by hand.
  ExpectDump(screen.Find("widgetPart"), "features/collections/ChenLiePinTaoZhuangShuXingPanel-four-parts.txt");
}

TEST_F(ChenLiePinTaoZhuangShuXingPanelTest, EightMembersFlowIntoLines) {
  // Eight owned members at one star each complete the set and also make the star total 8.
  for (int32_t id = 701; id <= 708; ++id) Own(id, 1);
  Start();
  UiObject screen = OpenSetView(UpdatedSet(kSet8));
  const auto parts = Parts();
  ASSERT_EQ(parts.size(), 8u);
  // Labels of 120 by 50 in a container 500 wide: four to a line, two lines from the top left.
  std::multiset<float> rows;
  // A multiset keeps equal heights, so count gives the number of labels on a line. With labels 50
  // high the centres are at -25 and -75.
  for (auto* p : parts) rows.insert(p->transform()->localPosition().y);
  EXPECT_EQ(rows.count(-25), 4u);
  EXPECT_EQ(rows.count(-75), 4u);
  // The container runs from -250 to 250, so the first centre is -250 + 60 = -190. Four labels take
  // 480 and a fifth would need 600, which is why index 4 starts again at the same x.
  EXPECT_FLOAT_EQ(parts[0]->transform()->localPosition().x, -190);
  EXPECT_FLOAT_EQ(parts[4]->transform()->localPosition().x, -190);
  EXPECT_EQ(parts[7]->txtPart1->text, "鞋子");
  EXPECT_EQ(View()->txtXing->text, "8");
  const auto lines = Children<ChenLiePinTaoZhuangShuXingBar>(View()->widgetShuXing);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->txtAtt->text, "全队" + AITool::GetAttribute(kHp, 80, "+") + "   (已激活)");
  EXPECT_EQ(lines[0]->txtAtt->color, lines[0]->colorActive);
  // Recorded from the screen's own output: it only detects change; the wrap and texts above are
  // pinned by hand.
  ExpectDump(screen.Find("widgetPart"), "features/collections/ChenLiePinTaoZhuangShuXingPanel-eight-parts.txt");
}

TEST_F(ChenLiePinTaoZhuangShuXingPanelTest, ASetWithoutTierRowsShowsNameStarsAndPartsWithoutAHeading) {
  Own(801, 4);
  Start();
  OpenSetView(NoTierSet());
  EXPECT_EQ(View()->txtTaoZhuangName->text, "套装3");
  EXPECT_EQ(View()->imgColor->spriteName, "TZXG_04");
  // The set has two part labels but one owned exhibit, whose four stars are the whole total.
  EXPECT_EQ(View()->txtXing->text, "4");
  EXPECT_EQ(Parts().size(), 2u);
  // Counting raw children, inactive ones included, shows that no heading was created at all, not
  // merely hidden.
  EXPECT_EQ(View()->widgetShuXing->gameObject()->transform()->childCount(), 0);
}

TEST_F(ChenLiePinTaoZhuangShuXingPanelTest, MembersWithoutExhibitRowsAreLeftOutAndLogged) {
  // 602 loses its row; 601 (owned, star 3) and 603 (owned, star 5) stay.
  auto& rows = tables->staticChenLiePinPool->datapool;
  // The row is erased through a reference to the pool itself, before the set is built, so the set
  // still lists 602 while the lookup for it finds nothing.
  std::erase_if(rows, [](const StaticChenLiePinVo& r) { return r.id == 602; });
  Own(601, 3);
  // 602 is owned with a star count that would show up if it were added: 3 + 6 + 5 would be 14,
  // while the screen must show 8.
  Own(602, 6);
  Own(603, 5);
  Start();
  UiObject screen = OpenSetView(UpdatedSet(kSet4));
  ASSERT_TRUE(screen);
  std::vector<std::string> names;
  for (auto* p : Parts()) names.push_back(p->txtPart1->text);
  EXPECT_EQ(names, (std::vector<std::string>{"武器", "衣服", "护手"}));
  EXPECT_EQ(View()->txtXing->text, "8") << "602's six stars are not summed";
  EXPECT_TRUE(log->Contains("names exhibit 602 without a row"));
}

TEST_F(ChenLiePinTaoZhuangShuXingPanelTest, StarLinesAndTheStarHeadingFollowTheSummedStars) {
  // One star each gives a total of 4, which lies between the levels 3 and 6 of the two tiers used
  // below.
  for (int32_t id : {601, 602, 603, 604}) Own(id, 1);
  Start();
  auto set = UpdatedSet(kSet4);
  const ChenLiePinTiers tiers = ChenLiePinSetTiers(kSet4);
  Engine::Transform* root = ui->gameObject()->transform();
  auto* heading = Prefab::Build::Tree("h", ChenLiePinTaoZhuangShuXingMenuBar::Describe(), root)
                      ->GetComponent<ChenLiePinTaoZhuangShuXingMenuBar>();
  // The first argument selects the kind of heading. Kind 2 shows the summed stars and hides the
  // part count, the reverse of the heading on the four-member screen.
  heading->Create(2, set);
  EXPECT_EQ(heading->txtMenu->text, "星级效果");
  EXPECT_EQ(heading->txtXing->text, "4");
  EXPECT_FALSE(heading->txtTaoZhuang->gameObject()->activeSelf());
  auto* line = Prefab::Build::Tree("l", ChenLiePinTaoZhuangShuXingBar::Describe(), root)
                   ->GetComponent<ChenLiePinTaoZhuangShuXingBar>();
  line->Create(2, set, tiers[2]);  // level 6, "7星"
  EXPECT_EQ(line->txtAtt->text, "全队" + AITool::GetAttribute(kHp, 100, "+") + "   (套装星级达到7星激活)");
  // The same line is filled again, so this also checks that a second Create replaces the earlier
  // text instead of adding to it.
  line->Create(2, set, tiers[1]);  // level 3 against four stars
  EXPECT_EQ(line->txtAtt->text, "全队" + AITool::GetAttribute(kAttack, 10, "+") + "   (已激活)");
  // Kind 3 prints the attribute alone, with neither a condition nor the activated mark, even
  // though four stars reach this tier.
  line->Create(3, set, tiers[1]);
  EXPECT_EQ(line->txtAtt->text, "全队" + AITool::GetAttribute(kAttack, 10, "+"));
}

TEST_F(ChenLiePinTaoZhuangShuXingPanelTest, SummedStarsExactlyAtATiersLevelActivateIt) {
  Own(601, 3);
  // The total is 3 + 1 + 1 + 1 = 6, equal to the level of the last tier. A comparison that asked
  // for more stars than the level would fail here.
  for (int32_t id : {602, 603, 604}) Own(id, 1);
  Start();
  auto set = UpdatedSet(kSet4);
  const ChenLiePinTiers tiers = ChenLiePinSetTiers(kSet4);
  auto* line = Prefab::Build::Tree("l", ChenLiePinTaoZhuangShuXingBar::Describe(), ui->gameObject()->transform())
                   ->GetComponent<ChenLiePinTaoZhuangShuXingBar>();
  line->Create(2, set, tiers[2]);  // level 6 against six stars
  EXPECT_EQ(line->txtAtt->text, "全队" + AITool::GetAttribute(kHp, 100, "+") + "   (已激活)");
}

}  // namespace
}  // namespace Veyrun::Testing
