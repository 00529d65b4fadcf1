/*
 * Rolls a finished smithing game's points up on screen, then the bonus-round points if there are
 * any, and keeps the panel locked until the numbers have run and the server has counted the game.
 * Create stores the results and starts the first roll as a per-frame listener; when that ends, a
 * timed event starts the bonus roll. The two start times are shared state: the rolls measure
 * progress from them and Update uses them to decide when closing is allowed. Create has to come
 * after Awake, which hides the win and fail groups and resets both times.
 */
#include "features/recruit/smithing/DaTieResultPanel.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/events/DaTieModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {
namespace {

using P = DaTieResultPanel;

// Marks a roll that has not begun. Update tests for it by exact equality, so it must be assigned
// unchanged.
constexpr float kNotStarted = std::numeric_limits<float>::max();
constexpr const char* kWinSound = "UI/245-dt-cg";
constexpr const char* kFailSound = "UI/246-dt-sb";
constexpr const char* kHappyTimeSound = "UI/245-dt-cg_01";

// Both rolls and the unlock test in Update read this one clock, so their times can be compared
// directly.
float Clock() { return Engine::Time::realtimeSinceStartup(); }

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, 1);
}

void SetText(const Engine::Ref<Ui::Label>& label, int32_t value) {
  if (Ui::Label* l = label.Get()) l->text = std::to_string(value);
}

// Builds a row of kDigitSprites identical sprites, collected in the given vector, inside a widget
// that Roll later uses to centre the digits in use.
Prefab::Node Number(const char* container, Engine::Ref<Ui::Widget> P::*fit,
                    std::vector<Engine::Ref<Ui::Sprite>> P::*sprites) {
  using namespace Prefab;
  return std::move(Node(container)
                       .Add(Widget().Size(320, 60), fit)
                       .Children({Node("num").Add(Sprite().Size(40, 60), sprites).Repeat(P::kDigitSprites)}));
}

Prefab::Node InfoButton(const char* name, Engine::Ref<Engine::GameObject> P::*field, float x, float y) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Widget().Size(80, 80)).Add(BoxCollider({80, 80, 0})).Add(Button()).Bind(field));
}

}  // namespace

Prefab::Node DaTieResultPanel::Describe() {
  VEYRUN_HOTFIX(&DaTieResultPanel::Describe);
  using namespace Prefab;
  return Node("DaTieResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "DaTieResultPanel";
        panel.intPanelId = PANEL_ID::DaTieResultPanel;
      }))
      .Children({
          Node("BtnCloseBg")
              .Add(Widget().Size(1280, 720))
              .Add(BoxCollider({1280, 720, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("ts1").At(0, 0).Bind(&P::ts1),
          Node("ts2").At(0, 80).Bind(&P::ts2),
          Node("tsMain")
              .Bind(&P::tsMain)
              .Children({
                  Node("groupWin").At(0, 220).Add(Sprite().Size(400, 120)).Bind(&P::groupWin),
                  Node("groupFail").At(0, 220).Add(Sprite().Size(400, 120)).Bind(&P::groupFail),
                  Node("txtNowPoint").At(-100, 100).Add(Label().Size(160, 40), &P::txtNowPoint),
                  Node("txtTargetPoint").At(100, 100).Add(Label().Size(160, 40), &P::txtTargetPoint),
                  Number("fitWidget1", &P::fitWidget1, &P::txtNum).At(0, 0),
                  InfoButton("btnItemInfo1", &P::btnItemInfo1, -200, 0),
                  Node("groupHappyTime")
                      .At(0, -120)
                      .Bind(&P::groupHappyTime)
                      .Children({
                          Number("fitWidget2", &P::fitWidget2, &P::txtNumHappyTime),
                          InfoButton("btnItemInfo2", &P::btnItemInfo2, -200, 0),
                      }),
              }),
          Node("btnSkip")
              .At(0, -300)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnSkip),
      });
}

// Sets the state before any result is known: no outcome or bonus group visible, skip available,
// neither roll started.
void DaTieResultPanel::Awake() {
  VEYRUN_HOTFIX(&DaTieResultPanel::Awake, this);
  BasePanel::Awake();
  ShowObject(groupHappyTime, false);
  ShowObject(groupWin, false);
  ShowObject(groupFail, false);
  ShowObject(btnSkip, true);
  Engine::Ref<P> self(this);
  for (const Engine::Ref<Engine::GameObject>& button : {btnSkip, btnItemInfo1, btnItemInfo2})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      // The handler goes through the Ref and tests it, so a click arriving after the panel is gone
      // does nothing.
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  startRollTime = startHappyTimeRollTime = kNotStarted;
}

void DaTieResultPanel::Start() {
  VEYRUN_HOTFIX(&DaTieResultPanel::Start, this);
  BasePanel::Start();
  // Passes the current flag rather than false, so controls that Update has already unlocked stay
  // visible.
  ShowCloseControls(active);
}

void DaTieResultPanel::ShowCloseControls(bool shown) {
  VEYRUN_HOTFIX(&DaTieResultPanel::ShowCloseControls, this, shown);
  for (const Engine::Ref<Engine::GameObject>& button : btnCloseBgs) ShowObject(button, shown);
}

// A non-zero happyPoint selects the layout with two numbers and makes the bonus roll follow the
// first; zero ends the sequence after one roll.
void DaTieResultPanel::Create(bool win, int32_t point, int32_t happyPoint_, int32_t score_, int32_t targetPoint_) {
  VEYRUN_HOTFIX(&DaTieResultPanel::Create, this, win, point, happyPoint_, score_, targetPoint_);
  mWin = win;
  mPoint = point;
  happyPoint = happyPoint_;
  score = score_;
  targetPoint = targetPoint_;
  ShowObject(groupWin, win);
  ShowObject(groupFail, !win);
  PlaySound(win ? kWinSound : kFailSound);
  SetText(txtNowPoint, score);
  SetText(txtTargetPoint, targetPoint);
  // With a bonus the main group moves up to ts2 to make room below: its number row sits at y 80
  // and the bonus group at 80 - 120 = -40. Without one it stays at ts1, y 0.
  Engine::Transform* place = (happyPoint != 0 ? ts2 : ts1).Get();
  if (Engine::Transform* main = tsMain.Get(); main && place) main->SetLocalPosition(place->localPosition());
  Hook(&P::RollUpdate, true);
  startRollTime = Clock();
}

// Adds or removes a per-frame call to one of the roll methods. Both branches build the action from
// the same object and method, which is what lets a removal find the earlier entry.
void DaTieResultPanel::Hook(void (DaTieResultPanel::*step)(), bool on) {
  VEYRUN_HOTFIX(&DaTieResultPanel::Hook, this, step, on);
  FrameCenterManager* frames = FrameCenterManager::instance;
  if (!frames) return;
  if (on)
    frames->AddListener(this, FrameAction::Make(this, step));
  else
    frames->RemoveListener(this, FrameAction::Make(this, step));
}

// Draws one value with the digit sprites. SetNumToSprite reports in used which sprites the value
// needs, and only those are centred, so the number stays in the middle as it gains digits.
void DaTieResultPanel::Roll(int32_t value, const std::vector<Engine::Ref<Ui::Sprite>>& sprites,
                            std::vector<Ui::Sprite*>& used, const Engine::Ref<Ui::Widget>& container) {
  VEYRUN_HOTFIX(&DaTieResultPanel::Roll, this, value, sprites, used, container);
  std::vector<Ui::Sprite*> slots;
  for (const Engine::Ref<Ui::Sprite>& sprite : sprites) slots.push_back(sprite.Get());
  AITool::SetNumToSprite(value, slots, used, "x", "");
  UITool::Widgets widgets(used.begin(), used.end());
  UITool::SetWidgetCenter(container.Get(), widgets, true, 0);
}

void DaTieResultPanel::RollUpdate() {
  VEYRUN_HOTFIX(&DaTieResultPanel::RollUpdate, this);
  // Fraction of the roll that has elapsed. Halfway through, 301 points show as floor(0.5 * 301) =
  // 150.
  const float x = (Clock() - startRollTime) / numRollTime;
  if (x < 1) {
    Roll(static_cast<int32_t>(std::floor(x * static_cast<float>(mPoint))), txtNum, widgetNums1, fitWidget1);
    return;
  }
  // Frames seldom land exactly on the end, so the exact total is drawn once before the listener is
  // removed.
  Roll(mPoint, txtNum, widgetNums1, fitWidget1);
  Hook(&P::RollUpdate, false);
  if (happyPoint == 0) {
    ShowObject(btnSkip, false);
    return;
  }
  // The event is tied to this game object, which is how OnSkip and OnDestroy cancel it if the
  // delay is still running.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowHappyTime), happyTimeShowDelay, {}, gameObject());
}

void DaTieResultPanel::ShowHappyTime(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTieResultPanel::ShowHappyTime, this, unused);
  ShowObject(groupHappyTime, true);
  // Until this is set, Update keeps a panel with a bonus locked, so the first roll and the pause
  // after it cannot be closed early.
  startHappyTimeRollTime = Clock();
  PlaySound(kHappyTimeSound);
  Hook(&P::HappyTimeRollUpdate, true);
}

void DaTieResultPanel::HappyTimeRollUpdate() {
  VEYRUN_HOTFIX(&DaTieResultPanel::HappyTimeRollUpdate, this);
  const float x = (Clock() - startHappyTimeRollTime) / numRollTime;
  if (x < 1) {
    Roll(static_cast<int32_t>(std::floor(x * static_cast<float>(happyPoint))), txtNumHappyTime, widgetNums2,
         fitWidget2);
    return;
  }
  Roll(happyPoint, txtNumHappyTime, widgetNums2, fitWidget2);
  Hook(&P::HappyTimeRollUpdate, false);
  ShowObject(btnSkip, false);
}

// Jumps to the final numbers from any stage: during the first roll, in the pause before the bonus,
// or during the bonus roll.
void DaTieResultPanel::OnSkip() {
  VEYRUN_HOTFIX(&DaTieResultPanel::OnSkip, this);
  // The pending event has to go first; otherwise ShowHappyTime would fire later and count the
  // bonus up from zero again.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  Hook(&P::RollUpdate, false);
  Hook(&P::HappyTimeRollUpdate, false);
  // A start time of zero makes both rolls count as long finished in Update, so only the server's
  // count can still hold the panel.
  startRollTime = startHappyTimeRollTime = 0;
  ShowObject(btnSkip, false);
  Roll(mPoint, txtNum, widgetNums1, fitWidget1);
  if (happyPoint == 0) return;
  ShowObject(groupHappyTime, true);
  Roll(happyPoint, txtNumHappyTime, widgetNums2, fitWidget2);
}

// Checks each frame until both conditions hold, then sets active once and returns early from then
// on. Without a model the panel stays locked.
void DaTieResultPanel::Update() {
  VEYRUN_HOTFIX(&DaTieResultPanel::Update, this);
  if (active) return;
  const DaTieModel* model = ModelOf(&ModelSet::daTieModel);
  // The server has not counted the game yet: the report may still wait in the offline queue.
  if (!model || model->sendGameTime != model->gameTime) return;
  // The last roll to run decides: the bonus roll if there is one, else the first. If it started at
  // 10 and numRollTime were 2, closing would unlock once the clock passed 12.
  const float rolledFrom = happyPoint == 0 ? startRollTime : startHappyTimeRollTime;
  if (rolledFrom == kNotStarted || Clock() <= rolledFrom + numRollTime) return;
  active = true;
  ShowCloseControls(true);
}

void DaTieResultPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&DaTieResultPanel::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnSkip.Get())
    OnSkip();
  else if (btn == btnItemInfo1.Get())
    ShowItemInfo(mPoint);
  else if (btn == btnItemInfo2.Get())
    ShowItemInfo(happyPoint);
}

void DaTieResultPanel::ShowItemInfo(int32_t amount) {
  VEYRUN_HOTFIX(&DaTieResultPanel::ShowItemInfo, this, amount);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The lambda keeps its own copy of the item because the panel is created asynchronously and its
  // callback may run after this method has returned.
  const DropVo item(kCoinType, 0, amount);
  ui->CreateAsync(PANEL_ID::ItemInfoPanel, [item](Engine::GameObject* go) {
    if (auto* info = go ? go->GetComponent<IItemInfoTarget>() : nullptr) info->Create(item);
  });
}

// Removes both listeners and the timed event, whichever stage the sequence had reached, so none of
// them calls into a destroyed panel.
void DaTieResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DaTieResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Hook(&P::RollUpdate, false);
  Hook(&P::HappyTimeRollUpdate, false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

}  // namespace Veyrun
