// The exhibit preview: the backdrop and effect of the colour (none outside 1..4), the stars and
// the attributes of the star's last level, the members' names coloured by ownership, the tiers
// with surplus rows hidden; opened alike from the detail, a type-101 reward cell and the exhibit
// shop cell.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/exhibits/ExhibitSetScreensFixture.h"
#include "features/economy/shop/ShopChenLiePinRows.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/hero/CommonShuXingComponent.h"

namespace Veyrun::Testing {
namespace {

// Checks what the exhibit preview draws for a given exhibit row and that its different openers
// lead to the same screen. The fixture adds effect prefabs, backdrop textures and the extra
// exhibit 901 on top of the shared tables before a test calls Start. OpenPreview then hands a row
// straight to the screen, while the opener test goes through the detail, a reward cell and the
// shop cell. Results are read from the live screen, where the effect and attribute helpers count
// active children and pass over hidden ones.
constexpr const char* kEffects[] = {"Effects/UIFX/Fx_chenlipinBlue", "Effects/UIFX/Fx_chenlipinPuple",
                                    "Effects/UIFX/Fx_chenlipinOrange"};

class ChenLiePinYuLanPanelTest : public ExhibitSetScreensTest {
 protected:
  // The base set-up comes first, and the additions here extend what it prepared. They are in place
  // before Start, which each test calls itself after giving ownership.
  void SetUp() override {
    ExhibitSetScreensTest::SetUp();
    for (const char* effect : kEffects) {
      const std::string path = effect;
      // The node is named after the part behind the last slash, for example Fx_chenlipinBlue, and
      // that is the name Effects() later reports.
      AddPrefab(path, Prefab::Node(path.substr(path.rfind('/') + 1)));
    }
    for (int i = 1; i <= 4; ++i) textures.push_back("BigPic/ChenLiePin/CHENLIEPINYULAN_0" + std::to_string(i) + ".tex");
    // 901 of set 1, outside its member list, with two rows of star 5 and one of star 4.
    AddExhibit(901, 4, kSet4, 1);
    // The second number is the star and the fourth the attack. Star 5 has two rows, with attack 30
    // and 40, so a preview that took the first row of the star instead of the last would show the
    // wrong value.
    AddStars(901, {{8, 4, 0, 25, 1}, {9, 5, 0, 30, 1}, {10, 5, 1, 40, 0}});
  }
  const StaticChenLiePinVo* Row(int32_t id) const { return tables->staticChenLiePinPool->GetStaticDataVo(id); }
  // Passes whatever Row finds to Create, so an id without a row exercises the screen's empty case.
  // The frames afterwards let the effect and lines appear before they are read.
  UiObject OpenPreview(int32_t id) {
    UiObject screen = Open(PANEL_ID::ChenLiePinYuLanPanel);
    if (auto* panel = Preview()) panel->Create(Row(id));
    RunFrames(3);
    return screen;
  }
  ChenLiePinYuLanPanel* Preview() const { return Screen<ChenLiePinYuLanPanel>(PANEL_ID::ChenLiePinYuLanPanel); }
  // Returns names of active children in order. An effect left over from an earlier colour but
  // switched off does not count; one still showing would make the list too long.
  std::vector<std::string> Effects() const {
    std::vector<std::string> out;
    Engine::Transform* t = Preview()->tsEft.Get();
    for (int i = 0; i < t->childCount(); ++i)
      if (t->GetChild(i)->gameObject()->activeSelf()) out.push_back(t->GetChild(i)->gameObject()->name());
    return out;
  }
  // Collects the attribute lines that are visible, in child order. Hidden ones are skipped, so an
  // empty result means nothing is shown, not that nothing was ever created. The screen must be
  // open.
  std::vector<ChenLiePinYuLanShuXingBar*> Lines() const {
    std::vector<ChenLiePinYuLanShuXingBar*> out;
    Engine::Transform* t = Preview()->tsShuXing.Get();
    for (int i = 0; i < t->childCount(); ++i)
      if (auto* l = t->GetChild(i)->gameObject()->GetComponent<ChenLiePinYuLanShuXingBar>();
          l && l->gameObject()->activeSelf())
        out.push_back(l);
    return out;
  }
};

TEST_F(ChenLiePinYuLanPanelTest, EachColourHasItsBackdropAndEffectAndOthersHaveNone) {
  struct Case {
    int32_t color;
    std::string backdrop;  // "" for none
    std::vector<std::string> effects;
  };
  // Colours 3 and 4 share the orange effect but have separate backdrops. The colours 0 and 5 come
  // last on purpose of order: the same screen has just shown an effect, so they also prove that
  // the previous backdrop and effect are taken away.
  const std::vector<Case> cases = {
      {1, "BigPic/ChenLiePin/CHENLIEPINYULAN_01", {"Fx_chenlipinBlue"}},
      {2, "BigPic/ChenLiePin/CHENLIEPINYULAN_02", {"Fx_chenlipinPuple"}},
      {3, "BigPic/ChenLiePin/CHENLIEPINYULAN_03", {"Fx_chenlipinOrange"}},
      {4, "BigPic/ChenLiePin/CHENLIEPINYULAN_04", {"Fx_chenlipinOrange"}},
      {0, "", {}},
      {5, "", {}},
  };
  Start();
  // Opened without a row, because the loop calls Create itself and reuses this one screen for each
  // colour.
  UiObject screen = Open(PANEL_ID::ChenLiePinYuLanPanel);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(Preview()->ifSart) << "the preview runs the base start";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    // The row is edited in place, and this relies on 901 being the last one in the pool. An
    // exhibit added after it in the set-up would receive the colour instead.
    tables->staticChenLiePinPool->datapool.back().color = c.color;  // 901
    Preview()->Create(Row(901));
    RunFrames(3);
    EXPECT_EQ(Preview()->imgColor->mainTexture, c.backdrop);
    EXPECT_EQ(Effects(), c.effects);
  }
}

TEST_F(ChenLiePinYuLanPanelTest, StarFiveShowsFiveGoldStarsAndTheAttributesOfItsLastLevel) {
  Start();
  UiObject screen = OpenPreview(901);
  EXPECT_EQ(Preview()->nowStar, 5);
  for (const auto& star : Preview()->imgStars) EXPECT_EQ(star->spriteName, "TY_xingjin");
  EXPECT_EQ(Preview()->txtName->text, "陈列品901");
  // Level 10, the last of star 5: attack 40 and hp 400.
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->att->txtAtt->text, AITool::GetAttributeDesc(kAttack));
  EXPECT_EQ(lines[0]->att->txtValue->text, "+40");
  EXPECT_EQ(lines[1]->att->txtAtt->text, AITool::GetAttributeDesc(kHp));
  EXPECT_EQ(lines[1]->att->txtValue->text, "+400");
  EXPECT_FALSE(lines[0]->bg->activeSelf());
  EXPECT_TRUE(lines[1]->bg->activeSelf()) << "backgrounds on the even lines only";
  EXPECT_FLOAT_EQ(lines[0]->transform()->localPosition().y, 0);
  // Lines go downwards from 0 in steps of 36.
  EXPECT_FLOAT_EQ(lines[1]->transform()->localPosition().y, -36);
}

TEST_F(ChenLiePinYuLanPanelTest, MemberNamesFollowOwnershipAndSurplusTierRowsAreHidden) {
  // 602 is the second member of the set, so its name is the one at index 1 that gets the active
  // colour below.
  Own(602, 3);
  Start();
  OpenPreview(901);
  ChenLiePinYuLanPanel& preview = *Preview();
  std::vector<std::string> names;
  for (size_t k = 0; k < preview.txtTaoZuangName.size(); ++k) {
    Ui::Label* label = preview.txtTaoZuangName[k].Get();
    // The screen has more name labels than this set has members. Labels from index 4 on must be
    // hidden, and their leftover text is not collected.
    if (k >= 4) {
      EXPECT_FALSE(label->gameObject()->activeSelf()) << k;
      continue;
    }
    names.push_back(label->text);
    EXPECT_EQ(label->color, k == 1 ? preview.activeColor : preview.InactiveColor) << k;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"陈列品601", "陈列品602", "陈列品603", "陈列品604"}));
  // Three tiers, six rows: the last three hidden; nothing is complete, so every tier is inactive.
  for (size_t k = 0; k < preview.starBars.size(); ++k) {
    ChenLiePinStarAttBar2& row = *preview.starBars[k];
    EXPECT_EQ(row.gameObject()->activeSelf(), k < 3) << k;
    if (k >= 3) continue;
    EXPECT_FALSE(row.active);
    // The active and inactive objects of a row must be opposites, so both are checked: a row
    // showing the two at once would pass a test of one alone.
    EXPECT_TRUE(row.objInActive->activeSelf());
    EXPECT_FALSE(row.objActive->activeSelf());
  }
}

TEST_F(ChenLiePinYuLanPanelTest, AnUnownedExhibitPreviewsWithEveryNameAndTierInactive) {
  Start();
  OpenPreview(603);
  ChenLiePinYuLanPanel& preview = *Preview();
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(preview.txtTaoZuangName[k]->color, preview.InactiveColor) << k;
  for (size_t k = 0; k < 3; ++k) EXPECT_TRUE(preview.starBars[k]->objInActive->activeSelf()) << k;
  EXPECT_TRUE(log->Contains("has no star row of star 5")) << "603's ladder has no star 5";
  // Without a row for the star there are no attributes to list, so the lines stay empty while
  // names and tiers are still drawn.
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ChenLiePinYuLanPanelTest, TheDetailARewardCellAndTheShopCellOpenTheSamePreview) {
  auto vo = Own(601, 3);
  Start();
  // The exhibit detail's preview button.
  UiObject detail = OpenDetail(vo);
  ASSERT_TRUE(detail.Find("btnYuLan").Click());
  ASSERT_TRUE(Shown(PANEL_ID::ChenLiePinYuLanPanel));
  // The screen can be open before its row has been handed over, so the test waits for the row
  // before reading its id.
  ASSERT_TRUE(RunUntil([&] { return Preview()->staticChenLiePinVo != nullptr; }));
  EXPECT_EQ(Preview()->staticChenLiePinVo->id, 601);
  // Both screens are destroyed and given time to go, or the next opener would be judged by a
  // preview that was already there. The openers also use different ids, 601, 901 and 602, so a
  // stale row cannot pass for a new one.
  ui->Destroy(PANEL_ID::ChenLiePinYuLanPanel);
  ui->Destroy(PANEL_ID::ChenLiePinPanel);
  RunFrames(60);
  // A reward cell of type 101.
  Engine::GameObject* cellObject =
      Prefab::Build::Tree("drop", DropItem::Describe("drop"), ui->gameObject()->transform());
  ASSERT_TRUE(cellObject);
  auto* cell = cellObject->GetComponent<DropItem>();
  const DropVo reward(DropItem::kExhibitType, 901, 1);
  // The cell receives the address of a local, which stays in scope until after the click that uses
  // the reward.
  cell->Create(&reward);
  RunFrames(1);
  ASSERT_TRUE(UiObject(cellObject).Click());
  ASSERT_TRUE(Shown(PANEL_ID::ChenLiePinYuLanPanel));
  ASSERT_TRUE(RunUntil([&] { return Preview()->staticChenLiePinVo != nullptr; }));
  EXPECT_EQ(Preview()->staticChenLiePinVo->id, 901);
  EXPECT_EQ(Preview()->nowStar, 5);
  ui->Destroy(PANEL_ID::ChenLiePinYuLanPanel);
  RunFrames(60);
  // The exhibit shop cell's long press.
  Engine::GameObject* shopObject =
      Prefab::Build::Tree("shop", ShopChenLiePinCell::Describe("shop").Add(Prefab::Script<ShopChenLiePinCell>()),
                          ui->gameObject()->transform());
  ASSERT_TRUE(shopObject);
  auto* shop = shopObject->GetComponent<ShopChenLiePinCell>();
  auto good = std::make_shared<StaticShopVo>();
  good->id = 1, good->item = DropVo(DropItem::kExhibitType, 602, 1), good->buyNum = 1;
  // The good is assigned to the cell directly and the handler is called by hand, so this covers
  // what a long press does, not how the press is recognised.
  shop->staticShopVo = good;
  shop->OnLongPress({});
  ASSERT_TRUE(Shown(PANEL_ID::ChenLiePinYuLanPanel));
  ASSERT_TRUE(RunUntil([&] { return Preview()->staticChenLiePinVo != nullptr; }));
  EXPECT_EQ(Preview()->staticChenLiePinVo->id, 602);
}

TEST_F(ChenLiePinYuLanPanelTest, NoRowIsLoggedAndShowsNothing) {
  Start();
  OpenPreview(999);
  EXPECT_TRUE(log->Contains("no exhibit row to preview"));
  // The screen itself is still open here, since Preview() is dereferenced; what must be absent is
  // the row.
  EXPECT_EQ(Preview()->staticChenLiePinVo, nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
