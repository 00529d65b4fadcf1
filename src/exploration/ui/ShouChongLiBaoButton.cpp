/*
 * Decides which newbie pack is on offer and shows its button until the offer runs out. OnChongZhi
 * runs from Start and on each purchase answer; it picks the pack through NewbiePacks, sets the
 * banner and the end time, and shows or hides the object. Update then writes the countdown from
 * targetTime and hides the button once that time has passed. Both report through activeCallBack
 * after changing visibility.
 */
#include "exploration/ui/ShouChongLiBaoButton.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using B = ShouChongLiBaoButton;

const PayModel* Pay() { return ModelOf(&ModelSet::payModel); }

int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// Start and OnDestroy both build their listener here, so the one removed has the same target and
// method as the one added.
CallBackFunctionWithObject Listener(B* button) { return CallBackFunctionWithObject::Make(button, &B::OnChongZhi); }

}  // namespace

std::optional<int32_t> NewbiePacks::Current(const PayModel& pay) {
  VEYRUN_HOTFIX(&NewbiePacks::Current, pay);
  // The order of kIds decides, not the order of purchase: with packs 17 and 19 bought, the current
  // one is 18.
  for (int32_t id : kIds)
    if (std::find(pay.payIds.begin(), pay.payIds.end(), id) == pay.payIds.end()) return id;
  return std::nullopt;
}

std::optional<int64_t> NewbiePacks::OpenedAt(const PayModel& pay, int32_t id) {
  VEYRUN_HOTFIX(&NewbiePacks::OpenedAt, pay, id);
  const auto found = std::find(pay.xinShouLiBaoIds.begin(), pay.xinShouLiBaoIds.end(), id);
  if (found == pay.xinShouLiBaoIds.end()) return std::nullopt;
  // Ids and opening times are parallel lists. With ids 17 and 18 but a single time, 17 gets that
  // time and 18 is logged and counts as not opened.
  const size_t at = static_cast<size_t>(std::distance(pay.xinShouLiBaoIds.begin(), found));
  if (at >= pay.xinShouLiBaoTimes.size()) {
    Engine::Debug::LogError("NewbiePacks: the offer of pack " + std::to_string(id) +
                            " has no opening time; it counts as not opened");
    return std::nullopt;
  }
  return pay.xinShouLiBaoTimes[at];
}

// The bindings tie these nodes to the button's fields, which Start and the refresh code read. The
// countdown has the highest depth, above the banner and the tap area.
std::vector<Prefab::Node> ShouChongLiBaoButton::Parts() {
  VEYRUN_HOTFIX(&ShouChongLiBaoButton::Parts);
  using namespace Prefab;
  std::vector<Node> parts;
  parts.push_back(std::move(Node("btnShouChongLiBao")
                                .At(48, -48)
                                .Add(Widget().Size(96, 96).Depth(1))
                                .Add(BoxCollider({96, 96, 0}))
                                .Add(Button())
                                .Bind(&B::btnShouChongLiBao)));
  parts.push_back(std::move(Node("imgIcon").At(48, -48).Add(Sprite().Size(96, 60).Depth(3), &B::imgIcon)));
  parts.push_back(std::move(Node("txtCountDown").At(48, -84).Add(Label().Size(96, 24).Depth(4), &B::txtCountDown)));
  return parts;
}

void ShouChongLiBaoButton::Start() {
  VEYRUN_HOTFIX(&ShouChongLiBaoButton::Start, this);
  Engine::Ref<B> self(this);
  BindClick(btnShouChongLiBao.Get(), [self](Engine::GameObject* clicked) {
    if (B* button = self.Get()) button->BtnClick(clicked);
  });
  if (!listening_) {
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, Listener(this));
    listening_ = true;
  }
  // Sets the first state from the purchases already known, and gives the screen its first layout
  // call if the callback is set by then.
  OnChongZhi();
}

void ShouChongLiBaoButton::OnDestroy() {
  VEYRUN_HOTFIX(&ShouChongLiBaoButton::OnDestroy, this);
  if (!listening_) return;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, Listener(this));
  listening_ = false;
}

void ShouChongLiBaoButton::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ShouChongLiBaoButton::BtnClick, this, clicked);
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::ShouChongLiBaoPanel);
}

void ShouChongLiBaoButton::OnChongZhi(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouChongLiBaoButton::OnChongZhi, this, unused);
  const PayModel* pay = Pay();
  const std::optional<int32_t> current = pay ? NewbiePacks::Current(*pay) : std::nullopt;
  // The first pack's opening is the gate for the whole series: without it the button stays hidden
  // whatever the later packs say.
  if (!pay || !NewbiePacks::OpenedAt(*pay, NewbiePacks::kIds[0])) {
    Show(false);
  } else if (!current) {
    Show(false);
  } else {
    // The index relies on the ids being consecutive and the banners being in the same order: pack
    // 19 gives 19 - 17 = 2, the third banner.
    if (Ui::Sprite* icon = imgIcon.Get()) icon->spriteName = kBanners[*current - NewbiePacks::kIds[0]];
    const std::optional<int64_t> opened = NewbiePacks::OpenedAt(*pay, *current);
    // An offer opened at 1,000,000 ends at 87,400,000. Whether that moment has already passed
    // isn't tested here; Update does that and hides the button.
    if (opened) targetTime = *opened + NewbiePacks::kOfferMs;
    Show(opened.has_value());
  }
  // Called in every case, even when nothing changed, and after Show so that the layout sees the
  // final state.
  if (activeCallBack) activeCallBack();
}

void ShouChongLiBaoButton::Update() {
  VEYRUN_HOTFIX(&ShouChongLiBaoButton::Update, this);
  // A target of 0 means no end time has been set, so it never counts as run out. The end moment
  // itself still belongs to the offer.
  if (targetTime == 0 || Now() <= targetTime) {
    if (Ui::Label* countDown = txtCountDown.Get()) countDown->text = AITool::GetCountDownString5(targetTime);
    return;
  }
  Show(false);
  if (activeCallBack) activeCallBack();
}

void ShouChongLiBaoButton::Show(bool shown) {
  VEYRUN_HOTFIX(&ShouChongLiBaoButton::Show, this, shown);
  if (Engine::GameObject* go = gameObject()) go->SetActive(shown);
}

}  // namespace Veyrun
