#include "ui/main/friends/FriendListPanel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/friends/FriendListCell.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun {
namespace {

using Subscription = EventSubscription<FriendListPanel>;
constexpr Subscription kSubscriptions[] = {
    {Opcodes::RESPONSE_FRIEND_IFNO, &FriendListPanel::ShowView},
    {Opcodes::RESPONSE_FRIEND_FIND_INFO, &FriendListPanel::ShowView},
    {GameEventTypeDefine::FRIEND_QieCuo, &FriendListPanel::StartQieCuo},
    {Opcodes::RESPONSE_FRIEND_QIECUO_START, &FriendListPanel::OnQieCuo},
};

// Names in a reader's order: letters without regard to case, then by code point (UTF-8 bytes
// compare as code points), so "amy" and "Bob" sort as a person expects.
bool NameBefore(const std::string& a, const std::string& b) {
  const auto fold = [](unsigned char c) { return static_cast<unsigned char>(std::tolower(c)); };
  const auto less = [&](char x, char y) { return fold(static_cast<unsigned char>(x)) < fold(static_cast<unsigned char>(y)); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less)) return false;
  return a < b;
}

}  // namespace

Prefab::Node FriendListPanel::Describe() {
  VEYRUN_HOTFIX(&FriendListPanel::Describe);
  using namespace Prefab;
  return Node("FriendListPanel")
      .Add(Script<FriendListPanel>())
      .BindAt("scrollView", &FriendPage::scrollView)
      .Children({
          Node("txtNum").At(-180, 420).Add(Label().Size(300, 36), &FriendListPanel::txtNum),
          EndlessListNode("scrollView", 640, 800),
      });
}

void FriendListPanel::Init() {
  VEYRUN_HOTFIX(&FriendListPanel::Init, this);
  FriendPage::Init();
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kSubscriptions, true);
  }
  FriendPanel::SendFriend(FriendPacket::GET_ALL_DATA);
}

void FriendListPanel::OnDestroy() {
  VEYRUN_HOTFIX(&FriendListPanel::OnDestroy, this);
  if (!listening_) return;
  listening_ = false;
  SubscribeAll(this, kSubscriptions, false);
}

void FriendListPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&FriendListPanel::ShowView, this, obj);
  if (!init) return;
  FriendModel* model = ModelOf(&ModelSet::friendModel);
  if (!model) return;
  if (Ui::Label* num = txtNum.Get())
    num->text = "好友上限 " + std::to_string(model->friends.size()) + " / " + std::to_string(model->maxFriend);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Engine::Vector2 offset = list->panel ? list->panel->clipOffset() : Engine::Vector2();
  // Ids without a record go last (they get no row).
  std::stable_sort(model->friends.begin(), model->friends.end(), [model](const std::string& a, const std::string& b) {
    const std::shared_ptr<FriendVo> x = model->GetRoleById(a);
    const std::shared_ptr<FriendVo> y = model->GetRoleById(b);
    if (!x || !y) return x && !y;
    if (x->online != y->online) return x->online;
    return NameBefore(x->name, y->name);
  });
  list->Remove();
  const size_t rows = FriendPanel::AddRows(*list, FriendListCell::kPrefabPath, model->friends, "FriendListPanel");
  if (rows > 0) list->MoveToOffset(offset);
}

void FriendListPanel::StartQieCuo(const Payload& obj) {
  VEYRUN_HOTFIX(&FriendListPanel::StartQieCuo, this, obj);
  if (qiecuoRequest) return;
  if (!obj.IsString()) {
    Engine::Debug::LogError("FriendListPanel: FRIEND_QieCuo without a role id; no duel");
    return;
  }
  const std::string roleId = obj.AsString();
  const FriendModel* model = ModelOf(&ModelSet::friendModel);
  if (model && model->qiecuoVo && model->qiecuoVo->roleId == roleId) {
    OnQieCuo({});
    return;
  }
  const float now = Engine::Time::realtimeSinceStartup();
  if (now - startQieCuoTime > kQieCuoInterval) {
    FriendPanel::SendFriend(FriendPacket::QIECUO_BATTLE, roleId);
    heldAtRequest_ = model ? model->qiecuoVo : nullptr;
    qiecuoRequest = true;
    startQieCuoTime = now;
    return;
  }
  const int32_t wait = static_cast<int32_t>(std::ceil(startQieCuoTime + kQieCuoInterval - now));
  UIManagerSeam::Get().CreateTipsPanel(std::to_string(wait) + kQieCuoWait);
}

void FriendListPanel::OnQieCuo(const Payload& obj) {
  VEYRUN_HOTFIX(&FriendListPanel::OnQieCuo, this, obj);
  const bool answered = qiecuoRequest;
  qiecuoRequest = false;
  const FriendModel* model = ModelOf(&ModelSet::friendModel);
  const std::shared_ptr<PVPRoleVo> opponent = model ? model->qiecuoVo : nullptr;
  std::shared_ptr<PVPRoleVo> held = std::move(heldAtRequest_);
  if (!opponent || (answered && opponent == held)) {
    Engine::Debug::LogError("FriendListPanel: a duel answer without a readable opponent; no duel");
    return;
  }
  std::make_shared<BattleStartTool>()->InitPVP(BattleTypeDefine::QIECUO, opponent, nullptr);
}

}  // namespace Veyrun
