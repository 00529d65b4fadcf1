// The title badge: its picture from the template, the level shown only for a title of several
// levels at a level other than 0, the container framing the picture at the caller's pivot, and the
// caller's depth added to every authored widget.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/collections/TitleTables.h"
#include "ui/common/rewards/ChengHaoComponent.h"

namespace Veyrun::Testing {
namespace {

class ChengHaoComponentTest : public ScreenTest {
 protected:
  ChengHaoComponent* Badge() {
    Engine::GameObject* go = Prefab::Build::Tree("ch_7", ChengHaoComponent::Describe("ch_7"), nullptr);
    return go ? go->GetComponent<ChengHaoComponent>() : nullptr;
  }
};

TEST_F(ChengHaoComponentTest, TheLevelShowsOnlyForATitleOfSeveralLevelsAtALevelOtherThanZero) {
  struct Row {
    int32_t levelMax, level;
    bool shown;
  };
  for (const Row& row : {Row{1, 1, false}, Row{1, 0, false}, Row{5, 0, false}, Row{5, 3, true}, Row{2, 1, true}}) {
    SCOPED_TRACE(std::to_string(row.levelMax) + "/" + std::to_string(row.level));
    ChengHaoComponent* badge = Badge();
    ASSERT_NE(badge, nullptr);
    StaticChengHaoVo title;
    title.id = 7;
    title.icon = "ch_7";
    title.levelMax = row.levelMax;
    badge->Create(&title, Ui::Pivot::Center, row.level, 0);
    EXPECT_EQ(badge->texture->mainTexture, "PicRes/ChengHao/ch_7");
    EXPECT_EQ(badge->txtLevel->gameObject()->activeSelf(), row.shown);
    if (row.shown) {
      EXPECT_EQ(badge->txtLevel->text, std::to_string(row.level));
    }
  }
}

TEST_F(ChengHaoComponentTest, PivotAndDepthComeFromTheCallerAndNoTitleLeavesTheBadgeAlone) {
  ChengHaoComponent* badge = Badge();
  ASSERT_NE(badge, nullptr);
  const int textureDepth = badge->texture->depth;
  const int levelDepth = badge->txtLevel->depth;
  StaticChengHaoVo title;
  title.icon = "ch_7";
  badge->Create(&title, Ui::Pivot::BottomLeft, 0, 30);
  EXPECT_EQ(badge->container(), badge->widget.Get());
  EXPECT_EQ(badge->widget->pivot, Ui::Pivot::BottomLeft);
  EXPECT_EQ(badge->widget->depth, 30);
  EXPECT_EQ(badge->texture->depth, textureDepth + 30);
  EXPECT_EQ(badge->txtLevel->depth, levelDepth + 30);

  badge->Create(nullptr, Ui::Pivot::Center, 1, 10);
  EXPECT_EQ(badge->widget->depth, 30);
  EXPECT_TRUE(log->Contains("ChengHaoComponent: no title row"));
}

// Hand-worked from a picture of 200 × 60: half of each side towards the pivot's far side.
TEST_F(ChengHaoComponentTest, ThePictureLiesSoThePivotPointIsAtTheOrigin) {
  struct Row {
    int pivot;
    float x, y;
  };
  const Row rows[] = {{0, 100, -30}, {1, 0, -30}, {2, -100, -30}, {3, 100, 0},  {4, 0, 0},
                      {5, -100, 0},  {6, 100, 30}, {7, 0, 30},    {8, -100, 30}, {9, 0, 0}, {-1, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE("pivot " + std::to_string(row.pivot));
    ChengHaoComponent* badge = Badge();
    ASSERT_NE(badge, nullptr);
    badge->textureContainer->width = 200;
    badge->textureContainer->height = 60;
    StaticChengHaoVo title;
    badge->Create(&title, static_cast<Ui::Pivot>(row.pivot), 0, 0);
    EXPECT_EQ(badge->widget->width, 200) << "the container takes the picture's size";
    EXPECT_EQ(badge->widget->height, 60);
    EXPECT_EQ(static_cast<int>(badge->widget->pivot), row.pivot);
    const Engine::Vector3 at = badge->textureContainer->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, row.x);
    EXPECT_FLOAT_EQ(at.y, row.y);
    EXPECT_FLOAT_EQ(at.z, 0);
  }
}

TEST_F(ChengHaoComponentTest, OnlyTheAuthoredWidgetsTakeTheDepthAndASecondCreateAddsItAgain) {
  ChengHaoComponent* badge = Badge();
  ASSERT_NE(badge, nullptr);
  ASSERT_EQ(badge->widgets.size(), 3u);
  // A widget added at run time is not in the authored list.
  Engine::GameObject* extra = Engine::GameObject::Create("extra");
  extra->transform()->SetParent(badge->transform(), false);
  Ui::Widget* loose = extra->AddComponent<Ui::Widget>();
  loose->depth = 5;
  StaticChengHaoVo title;
  title.levelMax = 3;
  badge->Create(&title, Ui::Pivot::Center, 2, 50);
  EXPECT_EQ(badge->txtLevel->text, "2");
  EXPECT_TRUE(badge->objLevel->activeSelf());
  EXPECT_EQ(badge->widget->depth, 50);
  EXPECT_EQ(badge->texture->depth, 51);
  EXPECT_EQ(badge->txtLevel->depth, 52);
  EXPECT_EQ(loose->depth, 5);
  // Callers configure each badge once; a second call stacks the offset.
  badge->Create(&title, Ui::Pivot::Center, 2, 50);
  EXPECT_EQ(badge->texture->depth, 101);
}

// The goldens were recorded from this code and only detect change; the hand-worked positions are
// pinned above (pivot 8: (-80, 24); pivot 3: (80, 0) for the template's 160 × 48 picture).
TEST_F(ChengHaoComponentTest, BadgeAtTheBottomRightAndTheLeftPivots) {
  for (const auto& [pivot, golden] : {std::pair{Ui::Pivot::BottomRight, "ChengHaoBadge-pivot8.txt"},
                                      std::pair{Ui::Pivot::Left, "ChengHaoBadge-pivot3.txt"}}) {
    SCOPED_TRACE(golden);
    ChengHaoComponent* badge = Badge();
    ASSERT_NE(badge, nullptr);
    StaticChengHaoVo title;
    title.levelMax = 3;
    badge->Create(&title, pivot, 1, 10);
    ExpectDump(UiObject(badge->gameObject()), golden);
  }
  StaticChengHaoVo title;
  ChengHaoComponent* badge = Badge();
  badge->Create(&title, Ui::Pivot::BottomRight, 0, 0);
  EXPECT_FLOAT_EQ(badge->textureContainer->transform()->localPosition().x, -80);
  EXPECT_FLOAT_EQ(badge->textureContainer->transform()->localPosition().y, 24);
  badge = Badge();
  badge->Create(&title, Ui::Pivot::Left, 0, 0);
  EXPECT_FLOAT_EQ(badge->textureContainer->transform()->localPosition().x, 80);
  EXPECT_FLOAT_EQ(badge->textureContainer->transform()->localPosition().y, 0);
}

}  // namespace
}  // namespace Veyrun::Testing
