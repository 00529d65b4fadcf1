// The head bars of a shown, seeded battle follow their fighters.

#include <algorithm>

#include <gtest/gtest.h>

#include "battle/core/BattleControl.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/NormalActive.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/GameDefine.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/bars/HeadStateBar.h"

namespace Veyrun::Testing {
namespace {

// Brings the screens up on top of the base set-up, so a test body can open a panel straight away.
class HeadStateBarBattleTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    StartScreens();
  }
};

TEST_F(HeadStateBarBattleTest, EveryLivingFightersBarDrawsItsHpOverItsFull) {
  UseFormation(7);
  // Formation and seed are fixed before the panel opens and the battle is created.
  SeedBattles(11);
  UiObject screen = Open(PANEL_ID::BattlePanel);
  auto* panel = screen.get() ? screen.get()->GetComponent<BattlePanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  panel->CreatePVE(BattleTypeDefine::FUBEN, 1, EnemyTemplate(7), {}, {}, Engine::GameObject::Create("Map"), nullptr, 0);
  BattleFxCenter* fx = nullptr;
  // Asked again and again while the battle runs. It fetches fx afresh each time and answers false
  // until the battle works and every listed fighter has its model. A fighter counts as hurt only
  // while its state is at most TUJI, so the fallen do not help to reach two.
  auto hurt = [&] {
    fx = panel->battleFxCenter.Get();
    if (!panel->battleControl || !panel->battleControl->ifWorking || !fx) return false;
    int hurtFighters = 0;
    for (const auto& fighter : fx->allNormalActive) {
      if (!fighter->HasModel()) return false;
      if (fighter->battleRoleVo->hp < fighter->battleRoleVo->initHp && fighter->stateVo->state <= StateDefine::TUJI)
        ++hurtFighters;
    }
    return hurtFighters >= 2;
  };
  ASSERT_TRUE(RunUntil(hurt, 60 * 60)) << "no two living fighters were hurt";
  int checked = 0, hurtShown = 0;
  for (const auto& fighter : fx->allNormalActive) {
    auto* bar = dynamic_cast<HeadStateBar*>(fighter->headBar.Get());
    ASSERT_NE(bar, nullptr) << "a shown fighter without the screen's head bar";
    // Fighters past TUJI are skipped: a bar hides its content for a fallen fighter.
    if (fighter->stateVo->state > StateDefine::TUJI) continue;
    SCOPED_TRACE(fighter->battleRoleVo->heroName);
    const BattleRoleVo& role = *fighter->battleRoleVo;
    // With initHp 1000, a largest purple shield of 250 and hp 1000, full is 1250 and f is 0.8. The
    // test for hp <= 0 comes first, so an empty full is not divided by.
    const double full = static_cast<double>(role.initHp + fighter->activeBuff->maxPurpleShield);
    const double f = role.hp <= 0 ? 0 : std::min(static_cast<double>(role.hp) / full, 1.0);
    EXPECT_DOUBLE_EQ(bar->oldHpZhanBi, f);
    // The fill reaches the ratio once its 0.2 s tween has run.
    if (!bar->ts0 || !bar->ts0->isPlaying()) {
      EXPECT_FLOAT_EQ(bar->sprite_Hp->fillAmount, static_cast<float>(f));
    }
    // A hit may have landed just before the wait ended, leaving the fill on its way. The tween's
    // target is compared then, and the fill itself only where no tween was made.
    EXPECT_FLOAT_EQ(bar->ts0 ? bar->ts0->to : bar->sprite_Hp->fillAmount, static_cast<float>(f));
    EXPECT_EQ(bar->labelName->text, role.heroName);
    EXPECT_EQ(bar->sprite_Hp->spriteName, role.now_camp == 1 ? "hp01" : "hp02");
    ++checked;
    if (f < 1) ++hurtShown;
  }
  EXPECT_GT(checked, 0);
  // No frame runs between the wait and this loop, so the two hurt fighters it found are still
  // among those checked.
  EXPECT_GT(hurtShown, 0) << "no living fighter's bar shows a loss";
}

}  // namespace
}  // namespace Veyrun::Testing
