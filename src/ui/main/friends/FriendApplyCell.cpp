/*
 * Shows a received friend application with its age and answers it. Show draws the shared face,
 * then finds the role's place in the model's applyIds and reads the time at the same place in
 * applyTimes. Taps on the two buttons send the answer with the role id; the row does not remove
 * itself.
 */
#include "ui/main/friends/FriendApplyCell.h"

#include <algorithm>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "core/packets/AccountPackets.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun {
namespace {

// Application times and the server time are compared in milliseconds.
constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kHourMs = 3'600'000;
constexpr int64_t kDayMs = 86'400'000;

}  // namespace

Prefab::Node FriendApplyCell::Describe() {
  VEYRUN_HOTFIX(&FriendApplyCell::Describe);
  using namespace Prefab;
  using R = FriendApplyCell;
  // The shared nodes come first and this row's own time label and buttons are added behind them.
  std::vector<Node> children = Face();
  children.push_back(Node("txtTime").At(40, -20).Add(Label().Size(140, 30), &R::txtTime));
  children.push_back(ButtonNode("btnAgree", 180, 0, "同意").Bind(&R::btnAgree));
  children.push_back(ButtonNode("btnRefuse", 280, 0, "拒绝").Bind(&R::btnRefuse));
  return Node("FriendApplyCell")
      .Add(Widget().Size(640, 110), &EndlessScrollBar::widget)
      .Add(Script<R>())
      .Add(BoxCollider({640, 110, 0}))
      .Children(std::move(children));
}

void FriendApplyCell::Start() {
  VEYRUN_HOTFIX(&FriendApplyCell::Start, this);
  BaseFriendBar::Start();
  BindButtons({btnAgree.Get(), btnRefuse.Get()});
}

void FriendApplyCell::Show(const Payload& data) {
  VEYRUN_HOTFIX(&FriendApplyCell::Show, this, data);
  ShowFace();
  Ui::Label* time = txtTime.Get();
  if (!time) return;
  // Cleared before the early returns, so a reused row never keeps the age of the application it
  // showed before.
  time->text.clear();
  const FriendModel* model = ModelOf(&ModelSet::friendModel);
  if (!friendVo || !model) return;
  const auto at = std::find(model->applyIds.begin(), model->applyIds.end(), friendVo->roleId);
  const size_t index = static_cast<size_t>(at - model->applyIds.begin());
  // The two lists are matched by position only. An id that is not found, or one whose place lies
  // past the end of a shorter applyTimes, is logged and the label stays empty.
  if (at == model->applyIds.end() || index >= model->applyTimes.size()) {
    Engine::Debug::LogError("FriendApplyCell: no application time for role " + friendVo->roleId + "; no age shown");
    return;
  }
  DataPool* pool = DataPool::instance;
  const int64_t now = pool ? pool->GetServerTime() : 0;
  // Without a data pool now is 0, the difference is negative for a real time stamp, and AgoText
  // turns it into 0 minutes. The saturating subtraction keeps extreme times from overflowing.
  time->text = AgoText(IntMath::SaturatingSub(now, model->applyTimes[index]));
}

void FriendApplyCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&FriendApplyCell::BtnClick, this, clicked);
  if (!clicked || !friendVo) return;
  if (clicked == btnAgree.Get()) {
    // A full friend list stops the acceptance here with a tip and sends nothing; refusing needs no
    // such check.
    if (FriendPanel::FriendsFull()) {
      UIManagerSeam::Get().CreateTipsPanel(FriendPanel::kFullTip);
      return;
    }
    FriendPanel::SendFriend(FriendPacket::AGREE_APPLY_FRIEND, friendVo->roleId);
  } else if (clicked == btnRefuse.Get()) {
    FriendPanel::SendFriend(FriendPacket::REFUSE_APPLY_FRIEND, friendVo->roleId);
  } else {
    BaseFriendBar::BtnClick(clicked);
  }
}

std::string FriendApplyCell::AgoText(int64_t elapsedMs) {
  VEYRUN_HOTFIX(&FriendApplyCell::AgoText, elapsedMs);
  // Whole units are cut off, not rounded: 3,599,999 ms reads 59 minutes, 5,400,000 ms reads 1 hour
  // and 90,000,000 ms reads 1 day. From 24 hours on, only days are shown.
  const int64_t d = std::max<int64_t>(elapsedMs, 0);
  if (d < kHourMs) return std::to_string(d / kMinuteMs) + "分钟前";
  if (d < kDayMs) return std::to_string(d / kHourMs) + "小时前";
  return std::to_string(d / kDayMs) + "天前";
}

}  // namespace Veyrun
