// The partner introduction: the hero's header and head icon; with no recommendation source its
// list stays empty and the review unfilled.

#include <gtest/gtest.h>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Transform.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/info/HeroInfoFixture.h"
#include "ui/hero/info/PartnerIntroductionPanel.h"

namespace Veyrun::Testing {
namespace {

class PartnerIntroductionPanelTest : public HeroInfoTest {};

TEST_F(PartnerIntroductionPanelTest, ShowsTheHeroHeaderAndAnEmptyList) {
  Start();
  // No screen id leads to it: built from its description under the UI root.
  const Prefab::Node description = PartnerIntroductionPanel::Describe();
  UiObject screen(Prefab::Build::Tree("PartnerIntroductionPanel", description, ui->transform()));
  auto* panel = screen ? screen.get()->GetComponent<PartnerIntroductionPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  panel->Create(tables->staticHeroPool->GetStaticDataVo(131));
  RunFrames(2);
  EXPECT_EQ(screen.Find("HeroStaticInfoComponent/txtName").Text(), "英雄131");
  EXPECT_EQ(panel->myScroller.Get()->GetBar(0), nullptr);
  EXPECT_EQ(screen.Find("txtRoleReview").Text(), "");
  panel->Create(nullptr);  // no row: logged, the screen kept
  EXPECT_TRUE(log->Contains("PartnerIntroductionPanel.Create: no hero row"));
  EXPECT_EQ(screen.Find("HeroStaticInfoComponent/txtName").Text(), "英雄131");
  Engine::Object::Destroy(screen.get());
  RunFrames(1);
}

}  // namespace
}  // namespace Veyrun::Testing
