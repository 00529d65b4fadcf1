/*
 * Lets the player look for new friends, by name or from the server's recommendations. Init asks
 * for recommendations, and both kinds of answer end in ShowRows, which replaces the list, so a
 * search result and the recommendations take each other's place. The refresh button asks again and
 * starts a cooldown: BtnClick blocks the button and sets ifFrame, and Update counts down until it
 * can be used again. The end of the cooldown is kept in the friend model, not in the page.
 */
#include "ui/main/friends/FriendFindPanel.h"

#include <cmath>
#include <string>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/friends/FriendFindCell.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun {
namespace {

constexpr Engine::Color kUsable{1, 1, 1, 1};
constexpr Engine::Color kCooling{0, 0, 0, 1};

using Subscription = EventSubscription<FriendFindPanel>;
// Pairs each response with its handler. Listen and OnDestroy walk the same table, so an entry
// added here is both subscribed and unsubscribed.
constexpr Subscription kSubscriptions[] = {
    {Opcodes::RESPONSE_FRIEND_TUIJIAN_IFNO, &FriendFindPanel::ShowTuiJian},
    {Opcodes::RESPONSE_FRIEND_FIND_INFO, &FriendFindPanel::ShowFind},
};

void ShowLabel(const Engine::Ref<Ui::Label>& label, bool shown) {
  if (Ui::Label* l = label.Get()) l->gameObject()->SetActive(shown);
}

}  // namespace

// The refresh button is bound through its sprite and its collider, because the cooldown changes
// the colour of one and switches off the other. The countdown label is its child.
Prefab::Node FriendFindPanel::Describe() {
  VEYRUN_HOTFIX(&FriendFindPanel::Describe);
  using namespace Prefab;
  using P = FriendFindPanel;
  return Node("FriendFindPanel")
      .Add(Script<P>())
      .BindAt("scrollView", &FriendPage::scrollView)
      .Children({
          Node("txtRoleName").At(-120, 440).Add(Sprite(BaseFriendBar::kAtlas, "input").Size(360, 60)).Add(Input(), &P::txtRoleName),
          Node("btnFind").At(150, 440).Add(Sprite(BaseFriendBar::kAtlas, "btnFind").Size(140, 60)).Add(BoxCollider({140, 60, 0})).Bind(&P::btnFind),
          Node("btnFlesh")
              .At(0, -460)
              .Add(Sprite(BaseFriendBar::kAtlas, "btnFlesh").Size(160, 60), &P::btnFlesh)
              .Add(BoxCollider({160, 60, 0}), &P::box)
              .Children({Node("txtTime").Add(Label().Size(60, 40), &P::txtTime)}),
          EndlessListNode("scrollView", 640, 800),
      });
}

void FriendFindPanel::Listen() {
  VEYRUN_HOTFIX(&FriendFindPanel::Listen, this);
  // Start and Init both come here; the flag keeps the handlers from being added twice.
  if (listening_) return;
  listening_ = true;
  SubscribeAll(this, kSubscriptions, true);
}

void FriendFindPanel::Start() {
  VEYRUN_HOTFIX(&FriendFindPanel::Start, this);
  Listen();
  Engine::Ref<FriendFindPanel> self(this);
  // One handler serves both buttons and BtnClick tells them apart. It holds a tracked reference,
  // so a tap after the page is gone is dropped.
  auto onClick = [self](Engine::GameObject* clicked) {
    if (FriendFindPanel* page = self.Get()) page->BtnClick(clicked);
  };
  BindClick(btnFind.Get(), onClick);
  BindClick(btnFlesh ? btnFlesh->gameObject() : nullptr, onClick);
  // A new window starts with the refresh usable, whatever cooldown an earlier one left.
  ShowLabel(txtTime, false);
}

void FriendFindPanel::OnDestroy() {
  VEYRUN_HOTFIX(&FriendFindPanel::OnDestroy, this);
  if (!listening_) return;
  listening_ = false;
  SubscribeAll(this, kSubscriptions, false);
}

void FriendFindPanel::Init() {
  VEYRUN_HOTFIX(&FriendFindPanel::Init, this);
  // The window may initialise the page before its first frame: the answer must find it listening.
  Listen();
  FriendPage::Init();
  // This first request starts no cooldown; only a tap on the refresh button does.
  FriendPanel::SendFriend(FriendPacket::TUIJIAN_DATA, "");
}

void FriendFindPanel::Clear() {
  VEYRUN_HOTFIX(&FriendFindPanel::Clear, this);
  FriendPage::Clear();
}

void FriendFindPanel::Update() {
  VEYRUN_HOTFIX(&FriendFindPanel::Update, this);
  // Runs each frame but does nothing unless a tap on refresh has started a countdown on this page.
  if (!ifFrame) return;
  const FriendModel* friends = ModelOf(&ModelSet::friendModel);
  // The field holds the moment the cooldown ends. Without a model it counts as 0, so the countdown
  // is over at once and the button is not left blocked.
  const float until = friends ? friends->lastFriendFindTime : 0;
  // Rounded down: with the end at 110.0, a clock of 100.5 shows 9, and at 109.2 the result is 0,
  // which ends the cooldown in that frame.
  const int n = static_cast<int>(std::floor(until - Engine::Time::realtimeSinceStartup()));
  if (Ui::Label* label = txtTime.Get()) label->text = std::to_string(n);
  if (n > 0) return;
  // Undoes each thing BtnClick did to the button; ifFrame is cleared as well, so later frames
  // return at the top.
  ShowLabel(txtTime, false);
  if (Engine::BoxCollider* collider = box.Get()) collider->enabled = true;
  if (Ui::Sprite* sprite = btnFlesh.Get()) sprite->color = kUsable;
  ifFrame = false;
}

void FriendFindPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&FriendFindPanel::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnFind.Get()) {
    const std::string name = txtRoleName ? txtRoleName->value() : std::string();
    // An empty name sends nothing and leaves the list as it is. A search has no cooldown.
    if (!name.empty()) FriendPanel::SendFriend(FriendPacket::FIND_FRINED, name);
    return;
  }
  // btnFlesh refers to the sprite, so the tapped object is compared with the sprite's game object.
  if (!btnFlesh || btn != btnFlesh->gameObject()) return;
  FriendPanel::SendFriend(FriendPacket::TUIJIAN_DATA, "");
  // Without its collider the button gets no taps, which is what holds back a second request; the
  // colour and the label only show it.
  if (Engine::BoxCollider* collider = box.Get()) collider->enabled = false;
  btnFlesh->color = kCooling;
  ShowLabel(txtTime, true);
  // Real time since startup is the clock Update reads too, so both must keep using the same one.
  if (FriendModel* friends = ModelOf(&ModelSet::friendModel))
    friends->lastFriendFindTime = Engine::Time::realtimeSinceStartup() + kRefreshCooldown;
  ifFrame = true;
}

void FriendFindPanel::ShowTuiJian(const Payload& obj) {
  VEYRUN_HOTFIX(&FriendFindPanel::ShowTuiJian, this, obj);
  const FriendModel* friends = ModelOf(&ModelSet::friendModel);
  // Answers that come while the page is not initialised are ignored.
  if (!init || !friends) return;
  std::vector<std::shared_ptr<FriendVo>> shown;
  for (const std::string& id : friends->tuijians) {
    // The limit counts ids, not rows: a role without a record is still pushed as null and uses up
    // a place, so fewer rows than the limit can appear.
    if (shown.size() == kShownRecommendations) break;
    shown.push_back(friends->GetTuiJianRoleById(id));
    if (!shown.back())
      Engine::Debug::LogWarning("FriendFindPanel: recommended role " + id + " has no record; no row for it");
  }
  ShowRows(shown);
}

void FriendFindPanel::ShowFind(const Payload& obj) {
  VEYRUN_HOTFIX(&FriendFindPanel::ShowFind, this, obj);
  const FriendModel* friends = ModelOf(&ModelSet::friendModel);
  if (!init || !friends) return;
  if (!friends->friendFindVo)
    Engine::Debug::LogWarning("FriendFindPanel: response 1042 left no search result; the list is empty");
  // A missing result is passed on as a null entry, which ShowRows skips after it has emptied the
  // list, so the rows of an earlier search do not stay.
  ShowRows({friends->friendFindVo});
}

void FriendFindPanel::ShowRows(const std::vector<std::shared_ptr<FriendVo>>& roles) {
  VEYRUN_HOTFIX(&FriendFindPanel::ShowRows, this, roles);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // The old rows are removed before new ones are added, and Init follows once all rows are in.
  list->Remove();
  for (const std::shared_ptr<FriendVo>& vo : roles)
    if (vo) list->AddChild(FriendFindCell::kPrefabPath, Payload::Of(vo));
  list->Init();
}

}  // namespace Veyrun
