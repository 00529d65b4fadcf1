// The joystick hint: hidden at first, shown by Test or by OnOpenSystem once its guide is done,
// and gone with the stick's first move, which also switches the stick's state button.

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/OpenSystemModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "tutorial/mask/JoystickGuide.h"
#include "ui/common/widgets/SelfJoyStick.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

class JoystickGuideTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    GameObject* root = GameObject::Create("TanSuoPanel");
    // The root stays inactive while the tree is put together, so the guide wakes at the closing
    // SetActive(true), with joyStick, objTip and tipPosition already set.
    root->SetActive(false);
    GameObject* stickObject = GameObject::Create("joyStick", root->transform());
    stick = stickObject->AddComponent<SelfJoyStick>();
    stick->btnState = GameObject::Create("btnState", stickObject->transform());
    // Plays the part of the stick's own move handler, so ownMoves shows whether a move still
    // reaches it while the guide is listening.
    stick->callBack = [this](Engine::Vector3, float) { ++ownMoves; };
    tip = GameObject::Create("objTip", root->transform());
    guide = root->AddComponent<JoystickGuide>();
    guide->joyStick = stick;
    guide->objTip = tip;
    guide->tipPosition = {-200, -150, 0};
    root->SetActive(true);
  }

  void TearDown() override {
    ScreenTest::TearDown();
    modelLayer.End();
  }

  InstallScope modelLayer;
  SelfJoyStick* stick = nullptr;
  GameObject* tip = nullptr;
  JoystickGuide* guide = nullptr;
  int ownMoves = 0;
};

TEST_F(JoystickGuideTest, TheHintShowsUntilTheFirstMoveWhichSwitchesTheStateButton) {
  EXPECT_FALSE(tip->activeSelf());
  EXPECT_FALSE(stick->btnState->activeSelf());
  guide->Test();
  EXPECT_TRUE(tip->activeSelf());
  EXPECT_NEAR(stick->transform()->localPosition().x, -200, 1e-3);
  EXPECT_NEAR(stick->transform()->localPosition().y, -150, 1e-3);
  // Saved rather than assumed, because the test is about the flag changing and not about its
  // starting value.
  const bool state = stick->showState;

  // The move goes in through callBack, as the guide left it: the own handler must count it, and
  // the hint must go.
  stick->callBack({1, 0, 0}, 1);
  EXPECT_EQ(ownMoves, 1);
  EXPECT_FALSE(tip->activeSelf());
  EXPECT_FALSE(stick->btnState->activeSelf());
  EXPECT_NE(stick->showState, state);
  // The stick's own callback alone is back.
  stick->callBack({1, 0, 0}, 1);
  // A guide still listening would flip showState a second time, back to the saved value, and the
  // check below would fail.
  EXPECT_EQ(ownMoves, 2);
  EXPECT_NE(stick->showState, state);
}

TEST_F(JoystickGuideTest, OnOpenSystemShowsTheHintOnlyOnceItsGuideIsDone) {
  OpenSystemModel* open = ModelOf(&ModelSet::openSystemModel);
  ASSERT_NE(open, nullptr);
  // Both calls pass the same empty argument, so only the id pushed into openBtns between them can
  // account for the different outcome.
  guide->OnOpenSystem({});
  EXPECT_FALSE(tip->activeSelf());
  open->openBtns.push_back(JoystickGuide::kJoystickGuideId);
  guide->OnOpenSystem({});
  EXPECT_TRUE(tip->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
