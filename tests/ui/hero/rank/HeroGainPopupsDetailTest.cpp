// The detail screen with the real gain popups: a hero reply that raises power and an attribute
// opens both, counting from the last shown power and rising "生命+30".
#include <gtest/gtest.h>

#include <memory>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Transform.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/rank/HeroShuXingUpBar.h"
#include "ui/hero/rank/HeroShuXingUpPanel.h"
#include "ui/hero/rank/HeroZhanLiUpPanel.h"

namespace Veyrun::Testing {
namespace {

class HeroGainPopupsDetailTest : public HeroScreensTest {
 protected:
  void SetUp() override {
    // The base setup has to come first: it puts the recording popups at these paths, and the
    // registrations below then take their place.
    HeroScreensTest::SetUp();
    // The real popups in place of the recording ones.
    ASSERT_TRUE(Prefab::Register(PathOf(PANEL_ID::HeroShuXingUpPanel), HeroShuXingUpPanel::Describe()));
    ASSERT_TRUE(Prefab::Register(PathOf(PANEL_ID::HeroZhanLiUpPanel), HeroZhanLiUpPanel::Describe()));
    // The real power popup loads this effect by its path, so a bare node is supplied there.
    AddPrefab(HeroZhanLiUpPanel::kEffect, Prefab::Node("Fx_zhanli"));
  }
};

TEST_F(HeroGainPopupsDetailTest, AHeroReplyWithMorePowerAndLifeOpensBothPopups) {
  auto hero = Own(1, 131, 1000, 30);
  hero->atts = {AttributeVo(10, 100), AttributeVo(12, 50)};
  Start();
  UiObject screen = Open(PANEL_ID::HeroPanel);
  auto* panel = screen ? screen.get()->GetComponent<HeroPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  panel->Create(hero.get());
  ASSERT_TRUE(RunUntil([panel] { return panel->heroScene.Get() != nullptr; }));
  // Lets the screen settle on power 1000 and life 100, the values from which both popups must
  // count.
  RunFrames(5);
  // The record is changed in place; the screen learns of it through the event raised below.
  hero->zhanli = 2000;
  hero->atts = {AttributeVo(10, 130), AttributeVo(12, 50)};
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  // One condition for both, so the two popups must be open at the same time.
  ASSERT_TRUE(RunUntil([this] {
    return ui->GetPanelComponentById<HeroZhanLiUpPanel>(PANEL_ID::HeroZhanLiUpPanel) &&
           ui->GetPanelComponentById<HeroShuXingUpPanel>(PANEL_ID::HeroShuXingUpPanel);
  }));
  auto* power = ui->GetPanelComponentById<HeroZhanLiUpPanel>(PANEL_ID::HeroZhanLiUpPanel);
  EXPECT_EQ(power->nowZhanLi, 1000);
  EXPECT_EQ(power->targetZhanLi, 2000);
  auto* gains = ui->GetPanelComponentById<HeroShuXingUpPanel>(PANEL_ID::HeroShuXingUpPanel);
  // One bar for two attributes: code 10 went from 100 to 130 and gives +30, while code 12 stayed
  // at 50 and gets no bar.
  ASSERT_EQ(gains->bars.size(), 1u);
  EXPECT_EQ(UiObject(gains->bars[0].Get()->gameObject()).Find("fitWidgets/txtAtt").Text(), "生命+30");
  EXPECT_TRUE(RunUntil([power] { return power->txtZhanLi.Get()->text == "2000"; }));
  // Nothing here closes the popups; they have to go by themselves.
  EXPECT_TRUE(RunUntil([this] {
    return !ui->HadOpenPanel(PANEL_ID::HeroZhanLiUpPanel) && !ui->HadOpenPanel(PANEL_ID::HeroShuXingUpPanel);
  }));
}

}  // namespace
}  // namespace Veyrun::Testing
