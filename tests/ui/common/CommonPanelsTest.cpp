// The confirm dialog and the toast on their own, and the reward displays of the common UI.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Seam.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IUIManager.h"
#include "framework/ui/IRewardDisplay.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"
#include "ui/UiInstall.h"
#include "ui/common/UiCommon.h"
#include "ui/common/dialogs/ConfirmPanel.h"
#include "ui/common/dialogs/TipsPanel.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/common/rewards/GetRewardTips.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

// A panel manager that records what it is asked to show instead of loading assets.
class RecordingManager : public UIManager {
 public:
  std::vector<std::string> tips;
  std::vector<std::pair<int32_t, int32_t>> opens;  // id, layer
  std::vector<GameObject*> windows;                // what each open hands back
  void CreateTipsPanel(std::string_view desc) override { tips.emplace_back(desc); }
  // Takes the place of asynchronous loading: the id and layer are recorded, then the window is
  // created and onFinish runs inside the same call, so a test can check the result without running
  // frames. Whatever panelId is asked for, the object made is the reward window prefab, and the
  // window is stored before the callback sees it.
  void CreateAsync(int32_t panelId, PanelFinish onFinish, bool, int32_t layerid) override {
    opens.emplace_back(panelId, layerid);
    GameObject* window = Assets::PrefabRegistry::Instantiate(UiCommon::kGetRewardPanelPath);
    windows.push_back(window);
    if (onFinish) onFinish(window);
  }
};

class CommonPanelsTest : public EngineTest {
 protected:
  // The event center and the hot-fix registry are shared between tests, so both are emptied before
  // the UI layer installs itself; clearing them afterwards could wipe what the install has
  // registered.
  void SetUp() override {
    EngineTest::SetUp();
    EventCenter::instance().Clear();
    HotFix::Registry::Instance().ClearAll();
    uiLayer = UiLayer::Install();
  }
  // The UI layer ends while the engine fixture is still up. guideBtns is static and would carry
  // one test's buttons into the next, where the tutorial test expects exactly two entries.
  void TearDown() override {
    uiLayer.End();
    Ui::EventListener::guideBtns.clear();
    EngineTest::TearDown();
    Seams::UseStandIns();
    UIManager::instance.Reset();
  }

  // Puts a manager of type M on a new "UIRoot" object, which owns it. The type is a parameter so
  // that the reward tests can use RecordingManager in its place.
  template <class M = UIManager>
  M* Manager() {
    return GameObject::Create("UIRoot")->AddComponent<M>();
  }
  // Instantiates the prefab directly, without the manager knowing of it. The result is null when
  // nothing could be instantiated or when the root object has no T.
  template <class T>
  T* Open(const char* path) {
    GameObject* go = Assets::PrefabRegistry::Instantiate(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  static void Frames(int n) { Engine::Player::RunFrames(n, 1.0 / 60.0); }
  InstallScope uiLayer;
};

struct ClickCase {
  const char* button;
  const char* expected;
};

class ConfirmClick : public CommonPanelsTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ConfirmClick, DestroysTheDialogThenRunsOneCallbackOnce) {
  auto* dialog = Open<ConfirmPanel>(UiCommon::kConfirmPanelPath);
  ASSERT_NE(dialog, nullptr);
  // A Ref instead of a raw pointer, because the dialog is destroyed during the test and the Ref
  // then turns false, which the last check relies on.
  Engine::Ref<GameObject> go(dialog->gameObject());
  std::vector<std::string> calls;
  ConfirmRequest request;
  request.desc = "确定吗?";
  // The log entry shows the order of events: ":closing" is appended when the dialog is already
  // marked for destruction as the callback runs. Clicking btnOK must therefore give
  // "ok:a:closing", and a callback run before the destroy would give "ok:a".
  request.OK = CallBackFunctionWithObject::Named(nullptr, "ok", [&](const Payload& p) {
    calls.push_back("ok:" + p.AsString() + (go->IsDestroyPending() ? ":closing" : ""));
  });
  request.paramOK = "a";
  request.Cancel = CallBackFunctionWithObject::Named(nullptr, "cancel", [&](const Payload& p) {
    calls.push_back("cancel:" + p.AsString() + (go->IsDestroyPending() ? ":closing" : ""));
  });
  request.paramCancel = "b";
  dialog->Create(request);
  EXPECT_EQ(dialog->txtDesc->text, "确定吗?");
  // The request sets no title or button labels, so these three texts are the defaults.
  EXPECT_EQ(dialog->txtTitle->text, "提示");
  EXPECT_EQ(dialog->txtOK->text, "确认");
  EXPECT_EQ(dialog->txtCancel->text, "取消");

  GameObject* button = go->transform()->Find(GetParam().button)->gameObject();
  ASSERT_TRUE(Ui::Events::Click(button));
  // The second click lands in the same frame, while the object still exists but is pending
  // destruction; the log must still hold a single entry.
  Ui::Events::Click(button);
  EXPECT_EQ(calls, (std::vector<std::string>{GetParam().expected}));
  Frames(1);
  EXPECT_FALSE(go);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConfirmClick,
                         ::testing::Values(ClickCase{"btnOK", "ok:a:closing"},
                                           ClickCase{"btnCancel", "cancel:b:closing"}));

TEST_F(CommonPanelsTest, ConfirmOpenedByTheManagerClosesThroughIt) {
  UIManager* m = Manager();
  auto* dialog = Open<ConfirmPanel>(UiCommon::kConfirmPanelPath);
  // Open bypasses the manager, so the dialog is entered in its list by hand; otherwise
  // HadOpenPanel would be false from the start and the last check would prove nothing.
  m->goList.emplace_back(dialog->gameObject());
  EXPECT_EQ(dialog->intPanelId, 5009);
  dialog->BtnClick(dialog->btnOK.Get());
  EXPECT_FALSE(m->HadOpenPanel(5009));
}

TEST_F(CommonPanelsTest, SetOneButtonHidesCancelAndCentresOK) {
  auto* dialog = Open<ConfirmPanel>(UiCommon::kConfirmPanelPath);
  const Engine::Vector3 before = dialog->btnOK->transform()->localPosition();
  // The prefab has to place the button off centre, or the check for zero below would pass without
  // any move.
  ASSERT_NE(before.x, 0);
  dialog->SetOneButton();
  EXPECT_FALSE(dialog->btnCancel->activeSelf());
  const Engine::Vector3 after = dialog->btnOK->transform()->localPosition();
  EXPECT_EQ(after.x, 0);
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(after.z, before.z);
}

TEST_F(CommonPanelsTest, ConfirmButtonsStayClickableDuringTheTutorialUnlessAskedOtherwise) {
  // This dialog never gets a request and so shows the default behaviour, while the second one opts
  // out through exceptGuide before the first frame runs. The two entries must be the first
  // dialog's buttons, OK before Cancel.
  auto* dialog = Open<ConfirmPanel>(UiCommon::kConfirmPanelPath);
  auto* plain = Open<ConfirmPanel>(UiCommon::kConfirmPanelPath);
  ConfirmRequest request;
  request.exceptGuide = false;
  plain->Create(request);
  Frames(1);
  const auto& guideBtns = Ui::EventListener::guideBtns;
  ASSERT_EQ(guideBtns.size(), 2u);
  EXPECT_EQ(guideBtns[0].Get(), dialog->btnOK.Get());
  EXPECT_EQ(guideBtns[1].Get(), dialog->btnCancel.Get());
}

TEST_F(CommonPanelsTest, TipSizesItsBackgroundRisesAndGoes) {
  auto* tip = Open<TipsPanel>(UiCommon::kTipsPanelPath);
  ASSERT_NE(tip, nullptr);
  Engine::Ref<GameObject> go(tip->gameObject());
  go->transform()->SetLocalPosition({0, 100, 0});
  tip->Create("[ff0000]金币[-]+10");
  EXPECT_EQ(tip->txtDesc->text, "[ff0000]金币[-]+10");
  // Printed as two wide and three narrow glyphs of the 20-unit font: 70 units.
  EXPECT_EQ(tip->spBg->width, 70 + 120);
  // 151 frames of 1/60 s are about 2.52 s: past the rise, which takes y from 100 to 250, but short
  // of the 3 s life. The 40 further frames bring the total to about 3.18 s.
  Frames(151);  // the rise of 2.5 s has ended
  EXPECT_NEAR(go->transform()->localPosition().y, 250, 0.01);
  ASSERT_TRUE(go);
  Frames(40);  // past its life of 3 s
  EXPECT_FALSE(go);
}

class RewardTipsTest : public CommonPanelsTest {
 protected:
  void SetUp() override {
    CommonPanelsTest::SetUp();
    pool = std::make_unique<DataPool>();
    pool->tipData = std::make_shared<ResponseSuccessData>();
    manager = Manager<RecordingManager>();
  }
  void TearDown() override {
    pool.reset();
    CommonPanelsTest::TearDown();
  }
  // Sets the rewards that DropItem will show, since its arguments don't carry them. Entries are
  // separated by '#' and their fields by '|', with the amount last.
  void Rewards(std::string param2) { pool->tipData->param2 = std::move(param2); }

  std::unique_ptr<DataPool> pool;
  RecordingManager* manager = nullptr;
};

// Type 1 shows floating tips. The first and third entries agree in their first two fields and
// merge to 5 + 5 = 10, leaving two tips, with the merged one in the place of its first entry.
TEST_F(RewardTipsTest, FloatingTipsOnePerCombinedReward) {
  Rewards("1|0|5#2|0|3#1|0|5");
  RewardDisplaySeam::Get().DropItem(1, 2);
  ASSERT_EQ(manager->tips.size(), 2u);
  EXPECT_EQ(manager->tips[0], GetRewardTips::TipText({1, 0, 10}));
  EXPECT_EQ(manager->tips[0], "获得金币+10");
  EXPECT_TRUE(manager->opens.empty());
}

TEST_F(RewardTipsTest, WindowsOpenInTheLayerAndAreFilledCombined) {
  Rewards("1|0|5#1|0|5");
  for (int32_t type : {2, 3, 4}) RewardDisplaySeam::Get().DropItem(type, 1);
  EXPECT_EQ(manager->opens, (std::vector<std::pair<int32_t, int32_t>>{{2008, 1}, {1002, 1}, {1043, 1}}));
  // The window at index 0 is not inspected; the other two must each hold one entry of 5 + 5 = 10.
  for (size_t i : {1, 2}) {
    auto* window = manager->windows[i]->GetComponent<GetRewardPanel>();
    ASSERT_EQ(window->dropVos.size(), 1u);
    EXPECT_EQ(window->dropVos[0].itemNum, 10);
  }
}

TEST_F(RewardTipsTest, NoRewardsShowNothing) {
  // This text stands for no reward, and neither the tip path nor the window path may show anything
  // for it.
  Rewards("0|0");
  RewardDisplaySeam::Get().DropItem(1, 2);
  RewardDisplaySeam::Get().DropItem(3, 2);
  EXPECT_TRUE(manager->tips.empty());
  EXPECT_TRUE(manager->opens.empty());
}

TEST_F(RewardTipsTest, RewardWindowKeepsEntriesApartWithoutCombine) {
  auto* window = Open<GetRewardPanel>(UiCommon::kGetRewardPanelPath);
  window->Create({{1, 0, 5}, {1, 0, 5}}, false);
  EXPECT_EQ(window->dropVos.size(), 2u);
  // A second Create on the same window replaces its entries: appending would leave three or more,
  // while the combined list has one.
  window->Create({{1, 0, 5}, {1, 0, 5}}, true);
  EXPECT_EQ(window->dropVos.size(), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
