/*
 * Picks the zero-cost offer to show, works out when its refund falls due and drives the button
 * from both. FindNowVo and RefundTime read the payment model afresh on each call; ShowView stores
 * their results in staticLingYuanGouVo and targetTime, and Update turns targetTime into the
 * label's text. ShowView runs from Start and again on either registered answer.
 */
#include "exploration/ui/LingYuanGouTanSuoButton.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Server time in milliseconds, or 0 before the data pool exists, which leaves a positive target
// time counting down.
int64_t ServerNow() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

}  // namespace

std::shared_ptr<const StaticLingYuanGouVo> LingYuanGouTanSuoButton::FindNowVo() {
  VEYRUN_HOTFIX(&LingYuanGouTanSuoButton::FindNowVo);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticLingYuanGouPool* offers = tables ? tables->staticLingYuanGouPool.get() : nullptr;
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  if (!offers || !pay) return nullptr;
  for (const StaticLingYuanGouVo& vo : offers->datapool)
    if (!Contains(pay->zeroBuyIds, vo.id) || !Contains(pay->zeroBuyRewardIds, vo.id))
      return std::make_shared<const StaticLingYuanGouVo>(vo);
  return nullptr;
}

std::optional<int64_t> LingYuanGouTanSuoButton::RefundTime(const StaticLingYuanGouVo& vo) {
  VEYRUN_HOTFIX(&LingYuanGouTanSuoButton::RefundTime, vo);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  if (!pay) return std::nullopt;
  const auto at = std::find(pay->zeroBuyIds.begin(), pay->zeroBuyIds.end(), vo.id);
  if (at == pay->zeroBuyIds.end()) return std::nullopt;
  // The id and time lists run in parallel: the position of the id in one is the position of its
  // purchase time in the other.
  const size_t index = static_cast<size_t>(at - pay->zeroBuyIds.begin());
  int64_t bought = 0;
  if (index < pay->zeroBuyTimes.size()) {
    bought = pay->zeroBuyTimes[index];
  } else {
    Engine::Debug::LogError("LingYuanGouTanSuoButton: zero-cost offer " + std::to_string(vo.id) +
                            " is bought without a purchase time; counted from 0");
  }
  // The delay is in seconds and is widened before multiplying, because 30 days, 2,592,000 s, make
  // 2,592,000,000 ms, more than 32 bits signed can hold.
  return bought + static_cast<int64_t>(vo.sec) * 1000;
}

void LingYuanGouTanSuoButton::Start() {
  VEYRUN_HOTFIX(&LingYuanGouTanSuoButton::Start, this);
  Engine::Ref<LingYuanGouTanSuoButton> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (LingYuanGouTanSuoButton* button = self.Get()) button->BtnClick(clicked);
  });
  Listen(true);
  ShowView();
}

void LingYuanGouTanSuoButton::OnDestroy() {
  VEYRUN_HOTFIX(&LingYuanGouTanSuoButton::OnDestroy, this);
  Listen(false);
}

void LingYuanGouTanSuoButton::Listen(bool on) {
  VEYRUN_HOTFIX(&LingYuanGouTanSuoButton::Listen, this, on);
  // Keeps both registrations paired: a second call with the same value changes nothing.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  for (int32_t code : {Opcodes::RESPONSE_CHONGZHI, Opcodes::RESPONSE_MAINTASK}) {
    // Adding and removing build the listener from the same object and method, so the two must stay
    // alike for a removal to match.
    auto listener = CallBackFunctionWithObject::Make(this, &LingYuanGouTanSuoButton::ShowView);
    if (on)
      events.AddListener(code, listener);
    else
      events.RemoveListener(code, listener);
  }
}

std::shared_ptr<const StaticLingYuanGouVo> LingYuanGouTanSuoButton::GetNowVo() const {
  VEYRUN_HOTFIX(&LingYuanGouTanSuoButton::GetNowVo, this);
  return FindNowVo();
}

void LingYuanGouTanSuoButton::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&LingYuanGouTanSuoButton::ShowView, this, unused);
  const SystemOpenModel* unlocks = ModelOf(&ModelSet::systemOpenModel);
  // Without an unlock model the screen counts as unlocked.
  const bool unlocked = !unlocks || unlocks->CheckOpen(PANEL_ID::LingYuanGouPanel);
  staticLingYuanGouVo = unlocked ? GetNowVo() : nullptr;
  Engine::GameObject* self = gameObject();
  // Must be read before SetActive below, since the comparison at the end decides whether the row
  // needs a new layout.
  const bool wasShown = self->activeSelf();
  const bool shown = staticLingYuanGouVo != nullptr;
  std::optional<int64_t> refund = shown ? RefundTime(*staticLingYuanGouVo) : std::nullopt;
  // An unbought offer leaves the old targetTime in place, which does no harm because the label is
  // hidden and Update then skips it.
  if (refund) targetTime = *refund;
  if (Ui::Label* label = txtCountDown.Get()) {
    label->gameObject()->SetActive(refund.has_value());
    // Fills the label at once, so it doesn't appear with stale text. It has to follow SetActive,
    // because Update returns early on an inactive label.
    if (refund) Update();
  }
  self->SetActive(shown);
  if (shown == wasShown) return;
  // The row of shop buttons is laid out from the shown ones.
  for (Engine::GameObject* up = self->parent(); up; up = up->parent())
    if (TanSuoPanel2* screen = up->GetComponent<TanSuoPanel2>()) {
      // Only the nearest enclosing screen is told, and only after the button's own state has
      // changed, so the layout sees the new state.
      screen->FitButton2();
      break;
    }
}

void LingYuanGouTanSuoButton::Update() {
  VEYRUN_HOTFIX(&LingYuanGouTanSuoButton::Update, this);
  Ui::Label* label = txtCountDown.Get();
  if (!label || !label->gameObject()->activeSelf()) return;
  // The comparison is strict: at exactly targetTime the countdown is still shown, and the
  // claimable text comes a millisecond later.
  label->text = targetTime < ServerNow() ? "可领取" : AITool::GetCountDownString5(targetTime) + "后可领取";
}

void LingYuanGouTanSuoButton::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&LingYuanGouTanSuoButton::BtnClick, this, btn);
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::LingYuanGouPanel);
}

}  // namespace Veyrun
