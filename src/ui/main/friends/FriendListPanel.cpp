#include "ui/main/friends/FriendListPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// A friend's place in the list, its keys read once: ids without a record go last (they get no
// row), online friends before offline ones, then names in a reader's order: letters without
// regard to case, then by code point (UTF-8 bytes compare as code points), so "amy" and "Bob"
// sort as a person expects. The first sixteen bytes of the folded name, held as two numbers,
// decide most pairs; the rest is folded as it is compared.
unsigned char Folded(char c) {
  return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// Eight folded bytes of `name` from `from` on, big-endian, zeros past its end.
uint64_t FoldedWord(const std::string& name, size_t from) {
  uint64_t word = 0;
  for (size_t i = from; i < from + 8; ++i) word = word << 8 | (i < name.size() ? Folded(name[i]) : 0u);
  return word;
}

// The folded names compared as texts.
int CompareFolded(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (Folded(a[i]) != Folded(b[i])) return Folded(a[i]) < Folded(b[i]) ? -1 : 1;
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

enum Group : uint8_t { kOnline, kOffline, kNoRecord };

// Everything the order asks of a friend, in the place itself, so the sort reads no record but
// for names alike in their first sixteen bytes. The record's place among the model's roles is
// held apart, by position, so the sort moves less.
struct Place {
  uint64_t head = 0;
  uint64_t tail = 0;
  uint32_t position;  // in the list before, which keeps the order of equal places
  Group group = kNoRecord;
};

class PlaceOrder {
 public:
  PlaceOrder(const std::vector<std::shared_ptr<FriendVo>>& roles, const std::vector<uint32_t>& roleAt)
      : roles_(roles), roleAt_(roleAt) {}
  bool operator()(const Place& a, const Place& b) const {
    if (a.group != b.group) return a.group < b.group;
    if (a.group != kNoRecord) {
      if (a.head != b.head) return a.head < b.head;
      if (a.tail != b.tail) return a.tail < b.tail;
      const std::string& x = roles_[roleAt_[a.position]]->name;
      const std::string& y = roles_[roleAt_[b.position]]->name;
      if (const int order = CompareFolded(x, y); order != 0) return order < 0;
      if (const int raw = x.compare(y); raw != 0) return raw < 0;
    }
    return a.position < b.position;
  }

 private:
  const std::vector<std::shared_ptr<FriendVo>>& roles_;
  const std::vector<uint32_t>& roleAt_;
};

// The place's key, a byte at a time from the first: its group, then the sixteen name bytes.
constexpr int kKeyBytes = 17;
unsigned KeyByte(const Place& place, int at) {
  if (at == 0) return place.group;
  if (at <= 8) return static_cast<unsigned>(place.head >> (8 * (8 - at))) & 0xFFu;
  return static_cast<unsigned>(place.tail >> (8 * (16 - at))) & 0xFFu;
}

// Places [first, last) alike in their key's first `at` bytes, in the order of PlaceOrder: split
// by their next byte into runs, each run sorted so (a byte alike in all is passed over), until a
// run is short or alike in its whole key: that one is sorted by PlaceOrder itself, which reads
// the names and positions. `spare` has room for the places.
void SortPlaces(Place* first, Place* last, int at, Place* spare, const PlaceOrder& order) {
  constexpr size_t kShort = 48;
  for (;; ++at) {
    const size_t n = static_cast<size_t>(last - first);
    if (n < 2) return;
    if (n <= kShort || at == kKeyBytes) return std::sort(first, last, order);
    std::array<uint32_t, 256> count{};
    for (const Place* place = first; place != last; ++place) ++count[KeyByte(*place, at)];
    if (count[KeyByte(*first, at)] == n) continue;
    std::array<uint32_t, 256> start{};
    for (size_t b = 1; b < 256; ++b) start[b] = start[b - 1] + count[b - 1];
    std::array<uint32_t, 256> fill = start;
    for (const Place* place = first; place != last; ++place) spare[fill[KeyByte(*place, at)]++] = *place;
    std::copy(spare, spare + n, first);
    for (size_t b = 0; b < 256; ++b)
      if (count[b] > 1) SortPlaces(first + start[b], first + start[b] + count[b], at + 1, spare, order);
    return;
  }
}

// Sorts the model's friends in place, and gives the places of their records among the model's
// roles in that order: each id's record is looked up once. An id without a record gets none
// (logged).
std::vector<uint32_t> SortFriends(FriendModel& model) {
  const FriendModel::RoleIndex& roles = model.IndexRoles();
  std::vector<Place> places(model.friends.size());
  std::vector<uint32_t> roleAt(places.size());
  // A list of friends as their records came is walked in step with the roles.
  size_t next = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    Place& place = places[i];
    place.position = static_cast<uint32_t>(i);
    const std::shared_ptr<FriendVo>* found = roles.FindNear(model.friends[i], next);
    if (!found) continue;
    const FriendVo& vo = **found;
    roleAt[i] = static_cast<uint32_t>(found - model.roles.data());
    next = roleAt[i] + size_t{1};
    place.group = vo.online ? kOnline : kOffline;
    place.head = FoldedWord(vo.name, 0);
    place.tail = FoldedWord(vo.name, 8);
  }
  std::vector<Place> spare(places.size());
  SortPlaces(places.data(), places.data() + places.size(), 0, spare.data(), PlaceOrder(model.roles, roleAt));
  std::vector<std::string> sorted;
  sorted.reserve(places.size());
  std::vector<uint32_t> listed;
  listed.reserve(places.size());
  // The ids are taken in their new order from all over the list: each asked for a little ahead.
  constexpr size_t kAhead = 16;
  for (size_t k = 0; k < places.size(); ++k) {
    if (k + kAhead < places.size()) __builtin_prefetch(&model.friends[places[k + kAhead].position]);
    const Place& place = places[k];
    std::string& id = model.friends[place.position];
    if (place.group != kNoRecord)
      listed.push_back(roleAt[place.position]);
    else
      Engine::Debug::LogError("FriendListPanel: no record for role " + id + "; no row for it");
    sorted.push_back(std::move(id));
  }
  model.friends = std::move(sorted);
  return listed;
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

void FriendListPanel::Clear() {
  VEYRUN_HOTFIX(&FriendListPanel::Clear, this);
  FriendPage::Clear();
  shown.clear();
  listedFrom_ = nullptr;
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
  list->Remove();
  shown = SortFriends(*model);
  listedFrom_ = model;
  if (shown.empty()) return;
  // The rows ask for their friends as they are laid out.
  list->AddRows(FriendListCell::kPrefabPath, static_cast<int>(shown.size()),
                [self = Engine::Ref<FriendListPanel>(this)](int row) {
                  const FriendListPanel* page = self.Get();
                  const FriendModel* friends = ModelOf(&ModelSet::friendModel);
                  if (!page || !friends || friends != page->listedFrom_ || row < 0 ||
                      static_cast<size_t>(row) >= page->shown.size())
                    return Payload();
                  const uint32_t role = page->shown[static_cast<size_t>(row)];
                  return role < friends->roles.size() ? Payload::Of(friends->roles[role]) : Payload();
                });
  list->MoveToOffset(offset);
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
