/*
 * Drives the UI manager frame by frame and checks how screens open, stack, hide and close, along
 * with tips, marquee texts, confirm dialogs and updates. Tests register their screens first, then
 * call Start, then open them through Open, which waits for the load, or call the manager directly
 * where the pending state matters. The checks read the manager's own state, such as goList for
 * open screens and maxDepth per layer, and the assets' loadingBlockCount, which holds back clicks.
 * A closed screen leaves that state at once while its object goes later, so some checks run a
 * frame first.
 */
#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IUIManager.h"
#include "framework/ui/IPanelGates.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/EventListener.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kHero = 3;          // layer 1
constexpr int32_t kEmail = 1023;      // layer 2
constexpr int32_t kSetting = 1027;    // layer 2
constexpr int32_t kItemInfo = 2004;   // layer 3
constexpr int32_t kBattleWin = 2012;  // layer 3
constexpr int32_t kPayment = 5002;    // layer 6
constexpr int32_t kHomeCity = -96;    // layer 0
constexpr int32_t kTanSuo = -94;      // layer 0

class UIManagerTest : public ScreenTest {
 protected:
  // Registers a screen for the id with its name as panelIdString left empty and intPanelId set.
  void Screen(int32_t id, ScreenSpec spec = {}) {
    spec.intPanelId = id;
    AddScreen(id, ScreenBuilder(spec));
  }
  void Start(bool asyncLoads = true) {
    StartAssets(asyncLoads);
    CreateManager();
  }
  // kLayerOfId leaves the choice of layer to the id; an explicit number overrides it. The result
  // is null when the open yields no object.
  BasePanel* Open(int32_t id, bool change3D = false, int32_t layer = kLayerOfId) {
    Engine::GameObject* go = OpenAsync(id, change3D, layer);
    return go ? go->GetComponent<BasePanel>() : nullptr;
  }
  static std::vector<int> Depths(BasePanel* p) {
    std::vector<int> d;
    for (auto& panel : p->childPanels) d.push_back(panel->depth);
    return d;
  }
};

TEST_F(UIManagerTest, BecomesTheInstanceAndLeavesItWhenDestroyed) {
  Start();
  EXPECT_EQ(UIManager::Instance(), ui);
  EXPECT_EQ(&UIManagerSeam::Get(), static_cast<IUIManager*>(ui));
  EXPECT_EQ(ui->Camera->depth, 0);
  EXPECT_EQ(ui->Camera2->depth, 1);
  // Registered for the manager so that the last line can show its destruction also removes
  // listeners bound to it. From the destroy on, ui is compared but not used.
  EventCenter::instance().AddListener(1004, CallBackFunctionWithObject::Make(ui, &UIManager::SuccessTip));
  Engine::Object::Destroy(ui->gameObject());
  RunFrames(1);
  EXPECT_EQ(UIManager::Instance(), nullptr);
  EXPECT_NE(&UIManagerSeam::Get(), static_cast<IUIManager*>(ui));
  EXPECT_EQ(EventCenter::instance().ListenerCount(1004), 0u);
}

TEST_F(UIManagerTest, ScreensStackInTheirLayerAndClosingLowersTheMaximum) {
  // As layers 1, 3 and 4 show, a layer's depths start at (layer - 1) * 1000, so layer 3 starts at
  // 2000. A screen's panels get the layer's maximum + 10 + 10 times their authored depth: 0 and 3
  // become 2010 and 2040, then depth 1 on top of 2040 becomes 2060. Layer 1 counts separately from
  // 0, giving 10.
  Screen(kItemInfo, {.panelDepths = {0, 3}});
  Screen(kBattleWin, {.panelDepths = {1}});
  Screen(kHero, {.panelDepths = {0}});
  Start();
  BasePanel* first = Open(kItemInfo);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Depths(first), (std::vector<int>{2010, 2040}));
  EXPECT_EQ(first->nowLayer, 3);
  EXPECT_EQ(first->transform()->parent(), ui->center.Get());
  BasePanel* second = Open(kBattleWin);
  EXPECT_EQ(Depths(second), (std::vector<int>{2060}));
  EXPECT_EQ(ui->maxDepth[3], 2060);
  EXPECT_EQ(ui->NowPanelId(), kBattleWin);
  BasePanel* hero = Open(kHero);
  EXPECT_EQ(Depths(hero), (std::vector<int>{10}));

  ui->DestroyInt(kBattleWin);
  // The maximum falls back to the highest depth still open, 2040, and to the layer's start, 2000,
  // once the layer is empty.
  EXPECT_EQ(ui->maxDepth[3], 2040);
  EXPECT_EQ(ui->GetPanelByIntId(kBattleWin), nullptr);
  ui->DestroyInt(kItemInfo);
  EXPECT_EQ(ui->maxDepth[3], 2000);
  ui->DestroyInt(kHero);
  EXPECT_EQ(ui->maxDepth[1], 0);
  EXPECT_EQ(ui->NowPanelId(), 0);
  EXPECT_TRUE(ui->goList.empty());
}

TEST_F(UIManagerTest, ExplicitLayerMovesTheScreenToItsCameraLayer) {
  Screen(kHero, {.panelDepths = {0}});
  Screen(kEmail, {.panelDepths = {0}});
  Start();
  const int uiLayer = Engine::LayerMask::NameToLayer("UI");
  const int ui2Layer = Engine::LayerMask::NameToLayer("UI2");
  // Layer 4 starts at 3000, hence 3010 for authored depth 0. The asynchronous path also moves the
  // object to the engine layer that goes with its UI layer: "UI2" for 4, "UI" for 1.
  BasePanel* up = Open(kHero, false, 4);
  EXPECT_EQ(up->nowLayer, 4);
  EXPECT_EQ(up->gameObject()->layer(), ui2Layer);
  EXPECT_EQ(Depths(up), (std::vector<int>{3010}));
  BasePanel* down = Open(kEmail, false, 1);
  EXPECT_EQ(down->gameObject()->layer(), uiLayer);
  // The synchronous path leaves layers 1 and below as authored.
  ui->DestroyInt(kEmail);
  RunFrames(1);
  Engine::GameObject* sync = ui->Create(kEmail, false, 1);
  ASSERT_NE(sync, nullptr);
  EXPECT_EQ(sync->layer(), 0);
}

TEST_F(UIManagerTest, LayerOutsideTheSevenJoinsNoLayer) {
  Screen(kHero, {.closeButtons = 1});
  Start();
  log->Clear();
  // The screen is open by id but belongs to no layer list. It has a close button, so GetTopPanel
  // finds nothing because of the missing layer and not for want of a button.
  BasePanel* p = Open(kHero, false, 9);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(ui->HadOpenPanel(kHero), true);
  for (const auto& layer : ui->layerObjs) EXPECT_TRUE(layer.empty());
  EXPECT_EQ(ui->GetTopPanel(), nullptr);
  EXPECT_EQ(log->Count("outside 0 to 6"), 1u);
}

TEST_F(UIManagerTest, OpenIdAnswersAtOnceAsyncButCreateReactivates) {
  Screen(kHero);
  Start();
  BasePanel* p = Open(kHero);
  p->gameObject()->SetActive(false);
  Engine::GameObject* got = nullptr;
  // No frame runs between the call and the check, so the callback must come before CreateAsync
  // returns. It hands over the open object as it is, still inactive; Create is the one that
  // activates it.
  ui->CreateAsync(kHero, [&](Engine::GameObject* go) { got = go; });
  EXPECT_EQ(got, p->gameObject());
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(ui->Create(kHero), p->gameObject());
  EXPECT_TRUE(p->gameObject()->activeSelf());
  EXPECT_EQ(ui->goList.size(), 1u);
}

TEST_F(UIManagerTest, RequestsDuringAPendingLoadJoinIt) {
  Screen(kHero);
  Start();
  std::vector<Engine::GameObject*> got;
  ui->CreateAsync(kHero, [&](Engine::GameObject* go) { got.push_back(go); });
  // Asks for layer 4 but joins the load already under way, so its layer is dropped.
  ui->CreateAsync(
      kHero, [&](Engine::GameObject* go) { got.push_back(go); }, false, 4);
  EXPECT_TRUE(ui->IsLoading(kHero));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
  ASSERT_NE(got[0], nullptr);
  EXPECT_EQ(got[0], got[1]);
  EXPECT_EQ(ui->goList.size(), 1u);
  // The first request placed it.
  EXPECT_EQ(got[0]->GetComponent<BasePanel>()->nowLayer, 1);
  EXPECT_FALSE(ui->IsLoading(kHero));
  // Joined requests must leave the count balanced; a remainder would go on blocking clicks.
  EXPECT_EQ(assets->loadingBlockCount, 0);
}

TEST_F(UIManagerTest, CreateDuringAPendingLoadOpensOnceForEveryone) {
  Screen(kHero);
  Start();
  Engine::GameObject* async = nullptr;
  bool finished = false;
  ui->CreateAsync(kHero, [&](Engine::GameObject* go) {
    async = go;
    finished = true;
  });
  // Create does not wait for the pending load: it returns the opened screen at once. When the load
  // ends, its callback must be given that object instead of a second copy.
  Engine::GameObject* sync = ui->Create(kHero);
  ASSERT_NE(sync, nullptr);
  ASSERT_TRUE(RunUntil([&] { return finished; }));
  EXPECT_EQ(async, sync);
  EXPECT_EQ(ui->goList.size(), 1u);
}

TEST_F(UIManagerTest, UnknownIdNameOpensNothing) {
  // No intPanelId is set, so the id has to come from the name, and this name belongs to no id.
  AddScreen(kHero, ScreenBuilder({.name = "HeroPanel", .panelIdString = "HeroPanelTypo"}));
  Start();
  log->Clear();
  bool finished = false;
  // A marker that is never dereferenced: starting from a non-null value shows that the callback
  // really passed null.
  Engine::GameObject* got = reinterpret_cast<Engine::GameObject*>(1);
  ui->CreateAsync(kHero, [&](Engine::GameObject* go) {
    finished = true;
    got = go;
  });
  ASSERT_TRUE(RunUntil([&] { return finished; }));
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(ui->goList.empty());
  EXPECT_EQ(ui->NowPanelId(), 0);
  EXPECT_EQ(assets->loadingBlockCount, 0);
  EXPECT_TRUE(log->Contains("HeroPanelTypo"));
  RunFrames(1);
  EXPECT_EQ(ui->center->childCount(), 0);
  EXPECT_EQ(ui->Create(kHero), nullptr);
}

TEST_F(UIManagerTest, LockedOrPathlessIdsAnswerNothing) {
  struct Gates : IPanelGates {
    bool PvpCheckTime() override { return true; }
    bool CheckOpen(int32_t panelId) override { return panelId != kHero; }
  } gates;
  PanelGatesSeam::Set(&gates);
  Screen(kHero);
  Start();
  int calls = 0;
  Engine::GameObject* got = nullptr;
  // Hero is locked by the gate and id 0 has no path. Both requests still get their callback, with
  // null and before CreateAsync returns, as no frame runs before calls is checked.
  ui->CreateAsync(kHero, [&](Engine::GameObject* go) { ++calls, got = go; });
  ui->CreateAsync(0, [&](Engine::GameObject* go) { ++calls, got = go; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(ui->Create(kHero), nullptr);
  // The seam was given the address of the local gates, so it is cleared before they go out of
  // scope.
  PanelGatesSeam::Set(nullptr);
}

TEST_F(UIManagerTest, NoClickLandsWhileABlockingLoadRuns) {
  Screen(kHero, {.closeButtons = 1});
  Screen(kEmail);
  Start();
  BasePanel* hero = Open(kHero);
  Engine::GameObject* button = hero->btnCloseBgs[0].Get();
  // The load raises the block count to 1. Until it ends, the click on hero's button is refused and
  // hero stays; the same click works once email has opened.
  ui->CreateAsync(kEmail);
  EXPECT_EQ(assets->loadingBlockCount, 1);
  EXPECT_FALSE(Ui::Events::Click(button));
  EXPECT_TRUE(ui->HadOpenPanel(kHero));
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(kEmail); }));
  EXPECT_TRUE(Ui::Events::Click(button));
  EXPECT_FALSE(ui->HadOpenPanel(kHero));
}

TEST_F(UIManagerTest, CloseButtonClosesOnlyCloseableScreens) {
  Screen(kHero, {.closeButtons = 1, .closeable = false});
  Screen(kEmail, {.closeButtons = 1});
  Start();
  BasePanel* locked = Open(kHero);
  // Click returning true means the button took the tap. The screen stays because closeable is
  // false, and calling ClickCloseBg directly changes nothing about that.
  EXPECT_TRUE(Ui::Events::Click(locked->btnCloseBgs[0].Get()));
  locked->ClickCloseBg(nullptr);
  EXPECT_TRUE(ui->HadOpenPanel(kHero));
  BasePanel* open = Open(kEmail);
  EXPECT_TRUE(Ui::Events::Click(open->btnCloseBgs[0].Get()));
  EXPECT_FALSE(ui->HadOpenPanel(kEmail));
}

TEST_F(UIManagerTest, ClosingWaitsForTheDestroyTweens) {
  Screen(kHero, {.destroyTweens = 0});
  Screen(kEmail, {.destroyTweens = 1, .destroyTime = 0.5f});
  Start();
  int closes = 0;
  EventCenter::instance().AddListener(
      GameEventTypeDefine::PnClose, CallBackFunctionWithObject::Named(nullptr, "t", [&](const Payload&) { ++closes; }));
  Engine::Ref<Engine::GameObject> plain(Open(kHero)->gameObject());
  Engine::Ref<Engine::GameObject> tweened(Open(kEmail)->gameObject());
  ui->DestroyInt(kHero);
  ui->DestroyInt(kEmail);
  // Both close events have been sent before any frame runs, so listeners do not wait for the
  // tween. The tweened object lives on under another name while the manager already counts its
  // screen as closed.
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(tweened->name(), "noneedpanel");
  EXPECT_FALSE(ui->HadOpenPanel(kEmail));
  RunFrames(1);
  EXPECT_FALSE(plain);
  EXPECT_TRUE(tweened);
  // At 60 frames a second, 1 + 18 frames are about 0.32 s, short of the 0.5 s tween; 18 more make
  // about 0.62 s.
  RunFrames(18);  // 0.3 s
  EXPECT_TRUE(tweened);
  RunFrames(18);
  EXPECT_FALSE(tweened);
}

TEST_F(UIManagerTest, ThreeDScreensHideTheScreensBelowNested) {
  Screen(kHero);                                // layer 1, shown
  Screen(kEmail);                               // layer 2, inactive before
  Screen(kSetting, {.hideWhenShow3D = false});  // layer 2, stays
  Screen(kPayment);                             // layer 6, never hidden
  Screen(kItemInfo, {.bl3dPanel = true});       // 3D
  Screen(kBattleWin, {});                       // made 3D by change3DPanel
  Start();
  BasePanel* hero = Open(kHero);
  BasePanel* email = Open(kEmail);
  // Switched off by hand before a 3D screen opens. The manager must bring back only what it hid
  // itself, or closing the 3D screens would show email too.
  email->gameObject()->SetActive(false);
  BasePanel* setting = Open(kSetting);
  BasePanel* payment = Open(kPayment);
  Open(kItemInfo);
  EXPECT_FALSE(hero->gameObject()->activeSelf());
  EXPECT_TRUE(setting->gameObject()->activeSelf());
  EXPECT_TRUE(payment->gameObject()->activeSelf());
  // Two 3D screens are now open, the second only through change3D. Closing one must not bring hero
  // back; closing the last one does.
  BasePanel* second = Open(kBattleWin, true);
  EXPECT_TRUE(second->bl3dPanel);
  ui->DestroyInt(kBattleWin);
  EXPECT_FALSE(hero->gameObject()->activeSelf());
  ui->DestroyInt(kItemInfo);
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_FALSE(email->gameObject()->activeSelf());
  EXPECT_TRUE(setting->gameObject()->activeSelf());
  EXPECT_TRUE(payment->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, TopScreenAndBackKey) {
  Screen(kEmail, {.closeButtons = 1});
  Screen(kItemInfo, {.closeButtons = 0});
  Screen(kHero, {.closeButtons = 1});
  Start();
  BasePanel* email = Open(kEmail);
  Open(kItemInfo);
  // The uppermost screen has no close button, so GetTopPanel answers null instead of falling
  // through to email, and the back key does nothing. GetAllTopPanel looks past it.
  EXPECT_EQ(ui->GetTopPanel(), nullptr);
  EXPECT_EQ(ui->GetAllTopPanel(), email);
  EXPECT_FALSE(ui->DestroyTopPanel());
  ui->DestroyInt(kItemInfo);
  EXPECT_EQ(ui->topPanel.Get(), email);

  struct Guide : GuideCommonManagerBase {
    bool HasCurrentStep() const override { return true; }
  } guide;
  GuideSeam::Set(&guide);
  // From here one obstacle at a time is put in the way and taken away again: a guide step, an
  // inactive close button, closeable false. With none left the back key closes email.
  EXPECT_FALSE(ui->DestroyTopPanel());
  EXPECT_TRUE(ui->HadOpenPanel(kEmail));
  GuideSeam::Set(nullptr);

  email->btnCloseBgs[0]->SetActive(false);
  EXPECT_FALSE(ui->DestroyTopPanel());
  email->btnCloseBgs[0]->SetActive(true);
  email->closeable = false;
  EXPECT_FALSE(ui->DestroyTopPanel());
  email->closeable = true;
  EXPECT_TRUE(ui->DestroyTopPanel());
  EXPECT_FALSE(ui->HadOpenPanel(kEmail));
  EXPECT_FALSE(ui->DestroyTopPanel());
}

TEST_F(UIManagerTest, CheckOverUiCastsFromBothCameras) {
  Start();
  main->testTouch = true;
  const int uiLayer = Engine::LayerMask::NameToLayer("UI");
  const int ui2Layer = Engine::LayerMask::NameToLayer("UI2");
  // Boxes sit on the view's axis and the touch is at the screen's centre, so layer, distance and
  // touch alone decide. Both interface layers count, layer 0 does not, and the ray reaches 299 but
  // not 400.
  struct Case {
    int layer;
    float z;
    bool touch;
    bool over;
  } cases[] = {
      {uiLayer, 100, true, true},  {ui2Layer, 100, true, true}, {uiLayer, 299, true, true},
      {uiLayer, 400, true, false}, {0, 100, true, false},       {uiLayer, 100, false, false},
  };
  for (const Case& c : cases) {
    Engine::GameObject* box = Engine::GameObject::Create("Box");
    box->SetLayer(c.layer);
    box->transform()->SetPosition({0, 0, c.z});
    box->AddComponent<Engine::BoxCollider>()->size = {10, 10, 1};
    const float x = static_cast<float>(Engine::Screen::width()) / 2;
    const float y = static_cast<float>(Engine::Screen::height()) / 2;
    if (c.touch)
      Engine::Input::SetTouches({Engine::Touch{0, {x, y}}});
    else
      Engine::Input::SetTouches({});
    RunFrames(1);
    EXPECT_EQ(ui->CheckOverUI(), c.over) << c.layer << " " << c.z << " " << c.touch;
    // Immediate, because a box still present in the next case could be hit in its place.
    Engine::Object::DestroyImmediate(box);
  }
}

TEST_F(UIManagerTest, SevenTipsWithinTwoSecondsReuseTheHighestSlot) {
  AddPublicPanels();
  Start();
  std::vector<float> heights;
  for (int i = 0; i < 7; ++i) {
    ui->CreateTipsPanel("tip " + std::to_string(i));
    RunFrames(1);
  }
  ASSERT_EQ(ui->tipsTrans->childCount(), 7);
  for (int i = 0; i < 7; ++i) heights.push_back(ui->tipsTrans->GetChild(i)->localPosition().y);
  // Slot i sits at 200 - 50 * i for six slots, so tips 0 to 5 run from 200 down to -50 and the
  // seventh wraps to 200.
  EXPECT_EQ(heights, (std::vector<float>{200, 150, 100, 50, 0, -50, 200}));
  auto* last = ui->tipsTrans->GetChild(6)->gameObject()->GetComponent<TestTipsPanel>();
  EXPECT_EQ(last->desc, "tip 6");
  // Two seconds later every slot is free again.
  RunFrames(130);
  EXPECT_EQ(ui->tipIndex, 0);
  ui->ClearTips();
  RunFrames(1);
  EXPECT_EQ(ui->tipsTrans->childCount(), 0);
}

TEST_F(UIManagerTest, ClearTipsCancelsThePendingSlotRelease) {
  AddPublicPanels();
  Start(false);
  ui->CreateTipsPanel("a");
  ui->CreateTipsPanel("b");
  ui->ClearTips();
  ui->CreateTipsPanel("c");
  // About 2.2 s, long enough for a release still timed from a or b to fire. The index ends at 0,
  // and d then takes the first slot, moving it to 1.
  RunFrames(130);
  EXPECT_EQ(ui->tipIndex, 0);
  ui->CreateTipsPanel("d");
  EXPECT_EQ(ui->tipIndex, 1);
}

TEST_F(UIManagerTest, MarqueeTextsRunOneAfterAnotherInOrder) {
  AddPublicPanels();
  Start();
  ui->CreatePaoMaDengPanel("one");
  ui->CreatePaoMaDengPanel("two");
  // A finished panel can stay under center until a frame removes it. Skipping panels whose
  // destruction is pending keeps RunUntil from stopping at once on the old text.
  auto current = [&]() -> TestPaoMaDengPanel* {
    Engine::Transform* c = ui->center.Get();
    for (int i = 0; i < c->childCount(); ++i)
      if (auto* m = c->GetChild(i)->gameObject()->GetComponent<TestPaoMaDengPanel>();
          m && !m->gameObject()->IsDestroyPending())
        return m;
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return current() != nullptr; }));
  EXPECT_EQ(current()->desc, "one");
  RunFrames(3);
  EXPECT_EQ(ui->center->childCount(), 1);  // one at a time
  ui->CreatePaoMaDengPanel("three");
  current()->Finish();
  ASSERT_TRUE(RunUntil([&] { return current() != nullptr; }));
  EXPECT_EQ(current()->desc, "two");
  current()->Finish();
  ASSERT_TRUE(RunUntil([&] { return current() != nullptr; }));
  EXPECT_EQ(current()->desc, "three");
  current()->Finish();
  RunFrames(3);
  EXPECT_EQ(current(), nullptr);
  EXPECT_TRUE(ui->paoMaDengList.empty());
  EXPECT_TRUE(ui->goList.empty());
}

TEST_F(UIManagerTest, SecondConfirmReconfiguresTheOpenDialog) {
  AddPublicPanels();
  Start();
  std::vector<std::string> ran;
  // Tags the text, the callback names and the parameter with the same word, so ran shows which
  // request's callback ran. The callbacks copy tag because they outlive this call.
  auto request = [&](const std::string& tag) {
    ConfirmRequest r;
    r.desc = tag;
    r.OK = CallBackFunctionWithObject::Named(nullptr, "ok" + tag,
                                             [&ran, tag](const Payload&) { ran.push_back("ok " + tag); });
    r.Cancel = CallBackFunctionWithObject::Named(
        nullptr, "cancel" + tag, [&ran, tag](const Payload& p) { ran.push_back("cancel " + p.AsString()); });
    r.paramCancel = tag;
    return r;
  };
  ui->CreateConfirmPanel(request("first"));
  // The dialog does not exist yet, so the manager has to keep the wish and apply it once the load
  // ends.
  ui->SetConfirmOneButton();  // while it loads
  ASSERT_TRUE(RunUntil([&] { return ui->HasConfirmPanel(); }));
  auto* dialog = dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get());
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->oneButton);
  EXPECT_EQ(dialog->nowLayer, 6);
  EXPECT_EQ(dialog->gameObject()->layer(), Engine::LayerMask::NameToLayer("UI2"));
  // No second dialog opens: the same object takes over the new text and callbacks, so cancelling
  // runs "cancel second" and nothing from the first request.
  ui->CreateConfirmPanel(request("second"));
  EXPECT_EQ(ui->nowConfirmPanel.Get(), dialog);
  EXPECT_EQ(dialog->request.desc, "second");
  EXPECT_EQ(ui->goList.size(), 1u);
  ui->PressConfirmCancel();
  EXPECT_EQ(ran, (std::vector<std::string>{"cancel second"}));
  RunFrames(60);
  EXPECT_FALSE(ui->HasConfirmPanel());
}

TEST_F(UIManagerTest, PressingOKTapsTheDialogsOKButton) {
  AddPublicPanels();
  Start();
  std::vector<std::string> ran;
  ConfirmRequest r;
  r.desc = "reconnect?";
  r.OK = CallBackFunctionWithObject::Named(nullptr, "ok", [&ran](const Payload& p) { ran.push_back(p.AsString()); });
  r.paramOK = "ok";
  r.Cancel = CallBackFunctionWithObject::Named(nullptr, "cancel", [&ran](const Payload&) { ran.push_back("cancel"); });
  ui->PressConfirmOK();  // nothing open: nothing runs
  ui->CreateConfirmPanel(r);
  ASSERT_TRUE(RunUntil([&] { return ui->HasConfirmPanel(); }));
  // OK runs with paramOK as its payload, which is the "ok" in ran; the earlier press and the
  // cancel callback add nothing.
  ui->PressConfirmOK();
  EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
  RunFrames(60);
  EXPECT_FALSE(ui->HasConfirmPanel());
}

TEST_F(UIManagerTest, TheTestDialogsButtonsRunTheirCallbacksWhenTapped) {
  AddPublicPanels();
  Start();
  for (const char* button : {"BtnOK", "BtnCancel"}) {
    SCOPED_TRACE(button);
    std::vector<std::string> ran;
    ConfirmRequest r;
    r.desc = "quit?";
    r.OK = CallBackFunctionWithObject::Named(nullptr, "ok", [&ran](const Payload&) { ran.push_back("BtnOK"); });
    r.Cancel =
        CallBackFunctionWithObject::Named(nullptr, "cancel", [&ran](const Payload&) { ran.push_back("BtnCancel"); });
    ui->CreateConfirmPanel(r);
    ASSERT_TRUE(RunUntil([&] { return ui->HasConfirmPanel(); }));
    // A tap on the object by name, not a call on the manager. Each callback notes its own button's
    // name, so the comparison also shows that the other did not run.
    ASSERT_TRUE(UiObject(ui->nowConfirmPanel->gameObject()).Find(button).Click());
    EXPECT_EQ(ran, std::vector<std::string>{button});
    // The dialog must be gone before the next round, or CreateConfirmPanel would reconfigure it
    // instead of opening a new one.
    RunFrames(60);
    EXPECT_FALSE(ui->HasConfirmPanel());
  }
}

TEST_F(UIManagerTest, ClearPanelKeepsTheListedScreens) {
  // Negative ids come from the name: an authored id below 1 is replaced.
  AddScreen(kHomeCity, ScreenBuilder({.panelIdString = "HomeCityPanel"}));
  AddScreen(kTanSuo, ScreenBuilder({.panelIdString = "TanSuoPanel"}));
  Screen(kHero);
  Screen(kEmail);
  Start();
  Open(kHomeCity);
  Open(kTanSuo);
  Open(kHero);
  Open(kEmail);
  // Email is spared because it is passed; TanSuo is spared without being passed, on both calls.
  // HomeCity is not, and ClearAllPanel spares nothing.
  ui->ClearPanel(kEmail);
  EXPECT_FALSE(ui->HadOpenPanel(kHomeCity));
  EXPECT_FALSE(ui->HadOpenPanel(kHero));
  EXPECT_TRUE(ui->HadOpenPanel(kTanSuo));
  EXPECT_TRUE(ui->HadOpenPanel(kEmail));
  ui->ClearPanel();
  EXPECT_TRUE(ui->HadOpenPanel(kTanSuo));
  EXPECT_FALSE(ui->HadOpenPanel(kEmail));
  ui->ClearAllPanel();
  EXPECT_TRUE(ui->goList.empty());
}

TEST_F(UIManagerTest, UpdateListRunsLastToFirst) {
  Start();
  std::vector<int> order;
  auto a = UpdateFunction::Named(nullptr, "a", [&] { order.push_back(1); });
  auto b = UpdateFunction::Named(nullptr, "b", [&] { order.push_back(2); });
  ui->AddUpdate(a);
  ui->AddUpdate(b);
  RunFrames(1);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  // Removal goes by equality, not identity: this new "b" with the same owner and name but an empty
  // body matches the one added.
  ui->RemoveUpdate(UpdateFunction::Named(nullptr, "b", [] {}));
  order.clear();
  RunFrames(1);
  EXPECT_EQ(order, (std::vector<int>{1}));
}

}  // namespace
}  // namespace Veyrun::Testing
