/*
 * Hosts the four tabs of the recharge screen and fills the diamond bars itself, while the other
 * three groups bring their own components. A tab choice, from the player or from Create, ends in
 * OnSelect, which switches the groups by index. ShowView redraws the red dots and diamond bars at
 * Start and on each recharge answer. Holding btnFinish runs a timer that opens the pending-order
 * confirm screen. ChongZhiSetUp is the way in for callers that hold just a panel object and a tab
 * number.
 */
#include "features/economy/pay/ChongZhiPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/Opcodes.h"
#include "features/economy/offers/QiYue.h"
#include "features/economy/offers/TeHuiChongZhi.h"
#include "features/economy/pay/ChongZhiBar.h"
#include "features/economy/pay/ChongZhiJieJing.h"
#include "features/economy/pay/LeiChong.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "framework/widgets/SelectTab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = ChongZhiPanel;

// Tab index to group.
constexpr Engine::Ref<Engine::GameObject> P::*kGroups[] = {&P::groupChongZhi, &P::groupQiYue, &P::groupLeiChong,
                                                           &P::groupJieJing};

// Starts hidden; ShowView decides from the red-point flags whether it appears.
Prefab::Node RedDot(const char* name) {
  using namespace Prefab;
  return std::move(Node(name).At(62, 22).Inactive().Add(Sprite().Size(24, 24).Depth(6)));
}

}  // namespace

Prefab::Node ChongZhiPanel::Describe() {
  VEYRUN_HOTFIX(&ChongZhiPanel::Describe);
  using namespace Prefab;
  // Only the diamond group starts active, which matches tab index 0. The order of the groups in
  // kGroups must agree with the kTab constants given to the tabs here, because OnSelect uses the
  // tab's index directly.
  return Node("ChongZhiPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ChongZhiPanel";
        panel.intPanelId = PANEL_ID::ChongZhiPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("btnClose").At(310, 590).Add(Sprite().Size(60, 60).Depth(3)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("btnFinish")
              .At(-310, 590)
              .Add(Sprite().Size(60, 60).Depth(3))
              .Add(BoxCollider({60, 60, 0}))
              .Bind(&P::btnFinish),
          Node("selectGroup")
              .At(0, 500)
              .Add(Script<SelectGroup>(), &P::selectGroup)
              .Children({
                  SelectTabNode("tabChongZhi", kTabChongZhi, -240, "", "钻石"),
                  SelectTabNode("tabQiYue", kTabQiYue, -80, "", "契约").Children({RedDot("qiyuePt").Bind(&P::qiyuePt)}),
                  SelectTabNode("tabLeiChong", kTabLeiChong, 80, "", "累充")
                      .Children({
                          RedDot("leiChongPt").Bind(&P::leiChongPt),
                      }),
                  SelectTabNode("tabJieJing", kTabJieJing, 240, "", "结晶"),
              }),
          Node("groupChongZhi")
              .Bind(&P::groupChongZhi)
              .Children({
                  Node("bars")
                      .At(-220, 200)
                      .Add(Grid(220, 260, 3))
                      .Children({
                          ChongZhiBar::Body("bar").Repeat(kDiamondBars).Add(Script<ChongZhiBar>(), &P::chongZhiBars),
                      }),
              }),
          // The contracts come with their own component.
          Node("groupQiYue").Inactive().Bind(&P::groupQiYue).Children({QiYueComponent::Describe()}),
          Node("groupLeiChong").Inactive().Bind(&P::groupLeiChong).Children({LeiChongComponent::Describe()}),
          // The crystal packs come with their own component.
          Node("groupJieJing").Inactive().Bind(&P::groupJieJing).Children({ChongZhiJieJingComponent::Describe()}),
      });
}

void ChongZhiPanel::Create(int32_t index) {
  VEYRUN_HOTFIX(&ChongZhiPanel::Create, this, index);
  // Remembered because Create may run before Start: Start then opens this tab instead of the
  // default. If Start has already run, the two calls below switch the tab at once.
  nowIndex = index;
  OnSelect(index);
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(index);
}

void ChongZhiPanel::Start() {
  VEYRUN_HOTFIX(&ChongZhiPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  // Set before SetIndex is called further down, so a selection reported from there already has a
  // handler.
  if (SelectGroup* tabs = selectGroup.Get())
    tabs->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
  if (Engine::GameObject* finish = btnFinish.Get())
    Ui::EventListener::Get(finish)->onPress = [self](Engine::GameObject* go, bool pressed) {
      if (P* panel = self.Get()) panel->BtnPress(go, pressed);
    };
  Listen(true);
  ShowView();
  // Shows the right group directly, without relying on the tab widget to report the index it is
  // given next.
  OnSelect(nowIndex);
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(nowIndex);
}

void ChongZhiPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChongZhiPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
}

void ChongZhiPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ChongZhiPanel::Listen, this, on);
  // Makes repeated calls with the same value do nothing, so the listener is added once and removed
  // only if it was added.
  if (on == listening_) return;
  listening_ = on;
  // Built the same way for adding and removing, so both name the same panel and method.
  const auto listener = CallBackFunctionWithObject::Make(this, &P::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, listener);
}

void ChongZhiPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ChongZhiPanel::ShowView, this, unused);
  // The dots come before the table check, so they are still updated when the recharge table is
  // missing. The flags are just read here, and a change to one shows at the next ShowView.
  const RedPointManager& dots = RedPointManager::Instance();
  ShowObject(qiyuePt, dots.blQiYue);
  ShowObject(leiChongPt, dots.blLeiChong);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiPool* items = tables ? tables->staticChongZhiPool.get() : nullptr;
  if (!items) {
    Engine::Debug::LogError("ChongZhiPanel: no recharge table (Config/ChongZhi); the diamond bars stay as they were");
    return;
  }
  // Advances for diamond packs only. Example: rows with ids 10, 11, 12 skip 10, then put 11 in bar
  // 0 and 12 in bar 1. Further packs are dropped once the bars run out, and a bar whose reference
  // is empty still uses up its place.
  size_t bar = 0;
  for (const StaticChongZhiVo& vo : items->datapool) {
    if (bar >= chongZhiBars.size()) break;
    if (!ChongZhiBar::IsDiamondPack(vo)) continue;
    if (ChongZhiBar* view = chongZhiBars[bar].Get()) view->Create(vo);
    ++bar;
  }
}

void ChongZhiPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&ChongZhiPanel::OnSelect, this, index);
  // An index outside 0 to 3 leaves the present group showing; without this check the loop would
  // hide all four.
  if (index < 0 || index >= static_cast<int32_t>(std::size(kGroups))) return;
  // Example: index 2 shows groupLeiChong and hides groups 0, 1 and 3. The groups are hidden, not
  // destroyed, so their components stay in place between tab changes.
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kGroups)); ++i) ShowObject(this->*kGroups[i], i == index);
}

void ChongZhiPanel::BtnPress(Engine::GameObject* go, bool pressed) {
  VEYRUN_HOTFIX(&ChongZhiPanel::BtnPress, this, go, pressed);
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) return;
  // Pressing and releasing must describe the same call, or the release would not cancel the timer.
  // Letting go before kFinishPressSeconds removes it, so a short tap opens nothing.
  const TimeLineCall call = TimeLineCall::Make(this, &P::FinishAllPayment);
  if (pressed)
    timeLine->AddTimeEvent(call, kFinishPressSeconds, {}, gameObject());
  else
    timeLine->RemoveTimeEvent(call);
}

void ChongZhiPanel::FinishAllPayment(const Payload& unused) {
  VEYRUN_HOTFIX(&ChongZhiPanel::FinishAllPayment, this, unused);
  // Opens the question only; the request to the native layer waits for the OK on that screen.
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::CheckPaymentConfirmPanel);
}

// ---------------------------------------------------------------------------------------------
// ChongZhiSetUp

IRechargeSetUp& ChongZhiSetUp::Previous() {
  // Falls back to the seam's own object when previous_ is empty, so callers get a usable reference
  // either way. The cast gives both branches the interface type.
  return previous_ ? *previous_ : static_cast<IRechargeSetUp&>(RechargeSetUpSeam::standIn());
}

void ChongZhiSetUp::ChongZhiCreate(Engine::GameObject* panel, int32_t type) {
  VEYRUN_HOTFIX(&ChongZhiSetUp::ChongZhiCreate, this, panel, type);
  // Covers a null object and an object without this component in one test, so the error below has
  // to handle a null panel when it builds the name.
  ChongZhiPanel* screen = panel ? panel->GetComponent<ChongZhiPanel>() : nullptr;
  if (!screen) {
    Engine::Debug::LogError("ChongZhiSetUp: tab " + std::to_string(type) + " asked of " +
                            (panel ? panel->name() : std::string("no object")) + ", which is no recharge screen");
    return;
  }
  // The type is used as the tab index; OnSelect ignores one that is out of range.
  screen->Create(type);
}

// The same steps for the discount-pack screen: the component is looked up first, and a wrong or
// null object is logged and left alone.
void ChongZhiSetUp::TeHuiChongZhiCreate(Engine::GameObject* panel, int32_t type) {
  VEYRUN_HOTFIX(&ChongZhiSetUp::TeHuiChongZhiCreate, this, panel, type);
  TeHuiChongZhiPanel* screen = panel ? panel->GetComponent<TeHuiChongZhiPanel>() : nullptr;
  if (!screen) {
    Engine::Debug::LogError("ChongZhiSetUp: tab " + std::to_string(type) + " asked of " +
                            (panel ? panel->name() : std::string("no object")) + ", which is no discount-pack screen");
    return;
  }
  screen->Create(type);
}

}  // namespace Veyrun
