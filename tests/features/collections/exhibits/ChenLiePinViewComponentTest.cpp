// The set view component: tab 2 at start with its gain flag cleared, the gain popup once after a
// growth that asked for it, tab 1 laid out as the set screen without popups, and a component
// started without a set showing nothing.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/exhibits/ExhibitSetScreensFixture.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/CommonShuXingCell.h"

namespace Veyrun::Testing {
namespace {

class ChenLiePinViewComponentTest : public ExhibitSetScreensTest {
 protected:
  // The component as a host makes it: built, given its set, then started by the next frame.
  ChenLiePinViewComponent* Make(std::shared_ptr<ChenLiePinTaoZhuangData> set) {
    Engine::GameObject* made =
        Prefab::Build::Tree("view", ChenLiePinViewComponent::Describe(), ui->gameObject()->transform());
    if (!made) return nullptr;
    auto* view = made->GetComponent<ChenLiePinViewComponent>();
    view->chenLiePinTaoZhuangData = std::move(set);
    RunFrames(2);
    return view;
  }
  static size_t ShownAttBars(const ChenLiePinViewComponent& view) {
    size_t n = 0;
    for (const auto& bar : view.attBars) n += bar->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  static size_t ShownTiers(const ChenLiePinViewComponent& view) {
    size_t n = 0;
    for (const auto& row : view.starBars) n += row->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(ChenLiePinViewComponentTest, ItStartsOnTabTwoWithTheGainFlagCleared) {
  Own(601, 0);
  Start();
  ChenLiePinViewComponent::showAtts = true;
  ChenLiePinViewComponent* view = Make(UpdatedSet(kSet4));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->showViewType, 2);
  EXPECT_EQ(view->selectGroup->nowSelect, 2);
  EXPECT_FALSE(ChenLiePinViewComponent::showAtts);
  ASSERT_TRUE(view->lastAtt.has_value()) << "tab 2 keeps the sums it first saw";
  EXPECT_EQ(view->lastAtt->size(), 2u);
}

TEST_F(ChenLiePinViewComponentTest, AGrowthThatAskedForItShowsTheGainOnce) {
  auto vo = Own(601, 0);
  Start();
  ChenLiePinViewComponent* view = Make(UpdatedSet(kSet4));
  ASSERT_TRUE(view);
  // Level 0 → 3: attack 1 → 5, hp 10 → 50.
  vo->starLevel = 3;
  ChenLiePinViewComponent::showAtts = true;
  view->OnSelect(2);
  RunFrames(30);
  ASSERT_EQ(Popups().gains.size(), 1u);
  EXPECT_EQ(Popups().gains[0].second, "全体");
  std::vector<std::pair<int32_t, double>> gain;
  for (const AttributeVo& a : Popups().gains[0].first) gain.emplace_back(a.attLogic, a.attValue);
  EXPECT_EQ(gain, (std::vector<std::pair<int32_t, double>>{{kAttack, 4}, {kHp, 40}}));
  EXPECT_FALSE(ChenLiePinViewComponent::showAtts);
  // A later growth without the flag, and a redraw without growth with it: nothing more.
  vo->starLevel = 5;
  view->OnSelect(2);
  ChenLiePinViewComponent::showAtts = true;
  view->OnSelect(2);
  RunFrames(30);
  EXPECT_EQ(Popups().gains.size(), 1u);
}

TEST_F(ChenLiePinViewComponentTest, TabOneShowsTheSumsAndTiersLikeTheSetScreenWithoutPopups) {
  for (int32_t id : {601, 602, 603, 604}) Own(id, 3);
  Start();
  ChenLiePinViewComponent* view = Make(UpdatedSet(kSet4));
  ASSERT_TRUE(view);
  ASSERT_TRUE(UiObject(view->gameObject()).Find("selectGroup/tab1").Click());
  RunFrames(30);
  EXPECT_EQ(view->showViewType, 1);
  // Four members at level 3: attack 20, hp 200 in one bar; three tiers, all reached.
  ASSERT_EQ(ShownAttBars(*view), 1u);
  const CommonShuXingBar& bar = *view->attBars[0];
  ASSERT_TRUE(bar.cell0 && bar.cell1);
  EXPECT_EQ(ShownTiers(*view), 3u);
  EXPECT_TRUE(view->starBars[0]->active);
  EXPECT_TRUE(view->starBars[1]->active);
  EXPECT_FALSE(view->starBars[2]->active);
  // Stacked from the top: the bar, then the tier rows.
  const float barY = bar.widget->transform()->localPosition().y;
  EXPECT_GT(barY, view->starBars[0]->widget->transform()->localPosition().y);
  EXPECT_GT(view->starBars[0]->widget->transform()->localPosition().y,
            view->starBars[1]->widget->transform()->localPosition().y);
  EXPECT_TRUE(Popups().gains.empty());
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel));
}

TEST_F(ChenLiePinViewComponentTest, StartedWithoutASetItShowsNothingAndLogs) {
  Start();
  ChenLiePinViewComponent* view = Make(nullptr);
  ASSERT_TRUE(view);
  EXPECT_TRUE(log->Contains("started without a set"));
  EXPECT_EQ(ShownAttBars(*view), 0u);
  EXPECT_EQ(ShownTiers(*view), 0u);
  view->OnSelect(1);
  EXPECT_EQ(ShownAttBars(*view), 0u);
}

}  // namespace
}  // namespace Veyrun::Testing
