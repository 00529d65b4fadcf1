// The title badge: its texture, the level shown only for a title of several levels at a level
// other than 0, the caller's pivot, and the caller's depth added to every widget.

#include <gtest/gtest.h>

#include <string>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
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

}  // namespace
}  // namespace Veyrun::Testing
