/*
 * Keeps friends, requests and the black list, among others, as lists of role ids, with the
 * matching role records held apart in `roles`. Update reads the counts and the operate code, adds
 * to or deletes from the lists, then recomputes the page counts. HeldIds keeps repeated ids out
 * and RoleIndex finds records by id; both work with positions, so list and index must change
 * together. Most other response handlers build a replacement and swap it in once read, while
 * UpdateOtherRoleInfo reads in place. IndexRoles brings the index up to date with `roles` before
 * handing it out.
 */
#include "models/social/FriendModel.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/competitive/PVPRoleVo.h"

namespace Veyrun {

namespace {

constexpr int32_t kListCode = 1026;
constexpr int32_t kTuiJianCode = 1027;
constexpr int32_t kQieCuoCode = 1028;
constexpr int32_t kFindCode = 1042;
constexpr int32_t kCardCode = 1071;

// The operate code says what the message does to the lists: without it the message is refused.
struct Counters {
  int32_t operate = 0;
  int32_t zengsongTime = 0;
  int32_t lingquTime = 0;
  int32_t qiecuoTime = 0;
};

const JsonLayout<Counters>& CounterLayout() {
  static const JsonLayout<Counters> layout = JsonLayout<Counters>()
                                                 .Int32("operate", &Counters::operate, JsonPresence::Id)
                                                 .Int32("zengsongTime", &Counters::zengsongTime)
                                                 .Int32("lingquTime", &Counters::lingquTime)
                                                 .Int32("qiecuoTime", &Counters::qiecuoTime);
  return layout;
}

// A message key and the list of role ids it names.
using IdList = std::pair<const char*, std::vector<std::string>*>;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Rounds up: with P rows to a page, P ids give 1 page and P + 1 give 2. The cast comes before the
// subtraction because an unsigned 0 - 1 would wrap; signed, -1 / P truncates to 0 for P above 1,
// so an empty list still has one page.
int32_t Pages(const std::vector<std::string>& list) {
  return (static_cast<int32_t>(list.size()) - 1) / FriendModel::kPageRows + 1;
}

// Calls `take(id, position)` for each role id of the array under `key` (a view of the message's
// text); a missing array is logged, an element that is no text skipped and logged.
template <class Take>
void ForEachId(const JsonView& json, const char* key, std::string_view where, int32_t code, Take&& take) {
  const JsonView list = Models::FindArray(json, key, where, code);
  if (!list) return;
  Models::ForEachElement(list, where, code, std::string("\"") + key + "\" element",
                         [&, position = size_t{0}](const JsonView& element, std::string& reason) mutable {
                           // Counts before the type check, so a skipped element still uses up its
                           // position and AddData can pair ids with times by position.
                           const size_t at = position++;
                           if (!element.is_string()) {
                             reason = "not a role id";
                             return false;
                           }
                           take(element.AsText(), at);
                           return true;
                         });
}

// Merges each role of `list` into `into` by its "b"; a role without one is skipped and logged.
void MergeRoles(const JsonView& list, std::vector<std::shared_ptr<FriendVo>>& into, std::string_view where,
                int32_t code) {
  KeyedMerge::MergeEach(
      into, list, [](const FriendVo& vo) -> const std::string& { return vo.roleId; },
      KeyedMerge::IdKey<std::string_view>{"b"},
      [](FriendVo& vo, const JsonView& element, std::string* notes) { return vo.Update(element, notes); },
      {where, code, "role"});
}

// The ids of a list that a message appends to, each once: a message of many ids looks them up in
// an index of positions built once for it, one of a few scans the list.
class HeldIds {
 public:
  // `incoming` is the most ids the message can append. Above kScannedElements the index gets room
  // for the held and the incoming ids together, as no later step here enlarges it; otherwise it
  // gets none and Holds scans the list.
  HeldIds(std::vector<std::string>& list, size_t incoming)
      : list_(list), indexed_(incoming > KeyedMerge::kScannedElements),
        index_(KeyAt{&list}, indexed_ ? list.size() + incoming : 0) {
    if (!indexed_) return;
    list.reserve(list.size() + incoming);
    for (size_t i = 0; i < list.size(); ++i) index_.Add(i);
  }
  bool Holds(std::string_view id) const {
    return indexed_ ? index_.Find(id) >= 0 : std::find(list_.begin(), list_.end(), id) != list_.end();
  }
  // Appends `id`, which the list does not hold.
  void Append(std::string_view id) {
    list_.emplace_back(id);
    if (indexed_) index_.Add(list_.size() - 1);
  }

 private:
  // Reads ids through the vector's address, so stored positions stay good when the list
  // reallocates.
  struct KeyAt {
    const std::vector<std::string>* list;
    std::string_view operator()(size_t i) const { return (*list)[i]; }
  };
  std::vector<std::string>& list_;
  // Declared before index_, whose initializer reads it; members are initialized in declaration
  // order.
  bool indexed_;
  KeyedMerge::PositionIndex<KeyAt> index_;
};

size_t ArraySize(const JsonView& json, const char* key) {
  const JsonView list = JsonFields::Find(json, key);
  return list.is_array() ? list.size() : 0;
}

// Appends each id of the array under `key` that `into` does not hold yet.
void AppendNewIds(const JsonView& json, const char* key, std::vector<std::string>& into, std::string_view where) {
  HeldIds held(into, ArraySize(json, key));
  ForEachId(json, key, where, kListCode, [&](std::string_view id, size_t) {
    // An appended id is held from then on, so an id the message repeats is added once: [p, q, p]
    // into [q] gives [q, p].
    if (!held.Holds(id)) held.Append(id);
  });
}

}  // namespace

// roleIndex_ keeps the address of `roles` and reads through it later. otherRoleInfo exists from
// the start because UpdateOtherRoleInfo reads into it.
FriendModel::FriendModel() : otherRoleInfo(std::make_shared<RoleSimpleInfo>()), roleIndex_(roles) {}
FriendModel::~FriendModel() = default;

bool FriendModel::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&FriendModel::Update, this, json);
  if (json.is_null()) return true;
  // A working copy that starts from the current counts: a refused message returns before the
  // members are touched.
  Counters counters{0, zengsongTime, lingquTime, qiecuoTime};
  if (!Models::ReadWhole(CounterLayout(), counters, json, "FriendModel.Update", kListCode)) return false;
  zengsongTime = counters.zengsongTime;
  lingquTime = counters.lingquTime;
  qiecuoTime = counters.qiecuoTime;
  // Another operate code leaves the lists alone, but the counts above are kept.
  if (counters.operate == ACTION_DELETE)
    DeleteData(json);
  else if (counters.operate == ACTION_ADD)
    AddData(json);
  friendPage = Pages(friends);
  applyPage = Pages(applyIds);
  blackPage = Pages(blacklist);
  return true;
}

void FriendModel::AddData(const JsonView& json) {
  VEYRUN_HOTFIX(&FriendModel::AddData, this, json);
  constexpr std::string_view where = "FriendModel.AddData";
  if (const JsonView list = Models::FindArray(json, "roleList", where, kListCode)) MergeRoleList(list);
  const IdList added[] = {{"friends", &friends}, {"zengsongs", &zengsongs}, {"lingqus", &lingqus}};
  for (const IdList& list : added) AppendNewIds(json, list.first, *list.second, where);
  JsonView times = JsonFields::Find(json, "applyTimes");
  if (!times.is_array()) times = JsonView();
  // The times are walked in step with the ids.
  JsonView::Iterator nextTime = times.begin();
  size_t timePosition = 0;
  HeldIds applied(applyIds, ArraySize(json, "applyIds"));
  ForEachId(json, "applyIds", where, kListCode, [&](std::string_view id, size_t position) {
    // Advances to the id's position, passing the times of skipped elements. With ids [p, 7, r] and
    // times [10, 20, 30], ForEachId reports positions 0 and 2, so r steps over 20 and takes 30.
    for (; nextTime != times.end() && timePosition < position; ++nextTime) ++timePosition;
    // A request already held keeps its stored time.
    if (applied.Holds(id)) return;
    // Kept parallel whatever the message holds: a missing time reads as 0.
    const JsonView at = nextTime != times.end() && timePosition == position ? *nextTime : JsonView();
    int64_t time = 0;
    if (at.is_number_integer())
      time = at.AsInt64();
    else
      Models::LogMessageProblem(where, kListCode,
                                "request " + std::to_string(position) + " has no time in \"applyTimes\"; 0 kept");
    // Both lists grow by one in the same call; DeleteData relies on a request's id and time
    // sharing a position.
    applied.Append(id);
    applyTimes.push_back(time);
  });
  // Tested first because ForEachId logs a missing array, and an add message may come without a
  // black list. A value of the wrong type still goes through and is logged.
  const JsonView black = JsonFields::Find(json, "blackList");
  if (black && !black.is_null()) AppendNewIds(json, "blackList", blacklist, where);
}

// Takes ids out of the lists and leaves the records in `roles` alone. Unlike AddData, it treats
// "blackList" as expected, so its absence is logged. An id that is not held is ignored.
void FriendModel::DeleteData(const JsonView& json) {
  VEYRUN_HOTFIX(&FriendModel::DeleteData, this, json);
  constexpr std::string_view where = "FriendModel.DeleteData";
  const IdList removed[] = {
      {"friends", &friends}, {"zengsongs", &zengsongs}, {"lingqus", &lingqus}, {"blackList", &blacklist}};
  for (const IdList& list : removed)
    ForEachId(json, list.first, where, kListCode,
              [from = list.second](std::string_view id, size_t) { DeleteString(std::string(id), *from); });
  ForEachId(json, "applyIds", where, kListCode, [this](std::string_view id, size_t) {
    auto found = std::find(applyIds.begin(), applyIds.end(), id);
    if (found == applyIds.end()) return;
    // Computed before the erase, which invalidates `found`. The size test below covers an
    // applyTimes shorter than applyIds.
    const auto position = found - applyIds.begin();
    applyIds.erase(found);
    if (position < static_cast<std::ptrdiff_t>(applyTimes.size())) applyTimes.erase(applyTimes.begin() + position);
  });
}

void FriendModel::DeleteString(const std::string& roleId, std::vector<std::string>& ary) {
  VEYRUN_HOTFIX(&FriendModel::DeleteString, roleId, ary);
  auto found = std::find(ary.begin(), ary.end(), roleId);
  if (found != ary.end()) ary.erase(found);
}

bool FriendModel::UpdateTuiJian(const Json& json) {
  VEYRUN_HOTFIX(&FriendModel::UpdateTuiJian, this, json);
  constexpr std::string_view where = "FriendModel.UpdateTuiJian";
  if (!Models::IsMessage(json, where, kTuiJianCode)) return false;
  // Each list is new with every message; one the message lacks stays as it was.
  if (Models::FindArray(json, "tuijians", where, kTuiJianCode)) {
    // Reached for an empty array too, which clears the list, while a missing one keeps it.
    // Repeated ids are dropped on the way, the first keeping its place.
    std::vector<std::string> nextIds;
    ForEachId(json, "tuijians", where, kTuiJianCode, [&nextIds](std::string_view id, size_t) {
      if (std::find(nextIds.begin(), nextIds.end(), id) == nextIds.end()) nextIds.emplace_back(id);
    });
    tuijians = std::move(nextIds);
  }
  if (const Json* list = Models::FindArray(json, "roleList", where, kTuiJianCode)) {
    // Merging into a new list creates new records, so a holder of an old record does not see it
    // change.
    std::vector<std::shared_ptr<FriendVo>> nextRoles;
    MergeRoles(*list, nextRoles, where, kTuiJianCode);
    tuijianRoles = std::move(nextRoles);
  }
  return true;
}

bool FriendModel::UpdateQieCuo(const Json& json) {
  VEYRUN_HOTFIX(&FriendModel::UpdateQieCuo, this, json);
  constexpr const char* where = "FriendModel.UpdateQieCuo";
  if (!Models::IsMessage(json, where, kQieCuoCode)) return false;
  std::string notes;
  // The new record replaces qiecuoVo after a successful read; otherwise the old one stays and the
  // message still counts as accepted.
  Models::ReadNested(json, "a", JsonPresence::Required, &notes, [this](const Json& role, std::string* why) {
    auto next = std::make_shared<PVPRoleVo>();
    if (!next->Update(role, why, where)) return false;
    qiecuoVo = std::move(next);
    return true;
  });
  Models::LogKept(where, kQieCuoCode, notes);
  return true;
}

bool FriendModel::UpdateFriendFindVo(const Json& json) {
  VEYRUN_HOTFIX(&FriendModel::UpdateFriendFindVo, this, json);
  constexpr const char* where = "FriendModel.UpdateFriendFindVo";
  if (!Models::IsMessage(json, where, kFindCode)) return false;
  std::string notes;
  Models::ReadNested(json, "role", JsonPresence::Required, &notes, [this](const Json& role, std::string* why) {
    auto next = std::make_shared<FriendVo>();
    if (!next->Update(role, why)) return false;
    friendFindVo = std::move(next);
    return true;
  });
  Models::LogKept(where, kFindCode, notes);
  return true;
}

bool FriendModel::UpdateOtherRoleInfo(const Json& json) {
  VEYRUN_HOTFIX(&FriendModel::UpdateOtherRoleInfo, this, json);
  constexpr const char* where = "FriendModel.UpdateOtherRoleInfo";
  std::string notes;
  // Reads into the existing object, so its address stays the same between messages; a failed read
  // refuses the message.
  if (!otherRoleInfo->Update(json, &notes, where)) return Models::Refuse(where, kCardCode, notes);
  Models::LogKept(where, kCardCode, notes);
  return true;
}

void FriendModel::MergeRoleList(const JsonView& list) {
  VEYRUN_HOTFIX(&FriendModel::MergeRoleList, this, list);
  constexpr std::string_view where = "FriendModel.AddData";
  // Into an empty list each role is read once, its id found with its fields; one the message
  // repeats is read again into the record it added. Into held ones an id is looked up first, so
  // a record met again is read once, into itself.
  const bool readFirst = roles.empty();
  // Indexes the records already held and makes room for the whole message, so the appends below
  // cannot outgrow the index.
  roleIndex_.Rebuild(list.size());
  roles.reserve(roles.size() + list.size());
  const KeyedMerge::IdKey<std::string_view> idOf{"b"};
  size_t position = 0;
  for (const JsonView element : list) {
    const size_t at = position++;
    std::string notes;
    std::shared_ptr<FriendVo> fresh;
    std::ptrdiff_t held = -1;
    bool read = false;
    // readFirst was fixed before the loop, so this branch stays in use while `roles` fills. From
    // [p, q, p] the third role is found at position 0 and read again there, leaving two records.
    if (readFirst) {
      fresh = std::make_shared<FriendVo>();
      read = fresh->Update(element, &notes);
      if (read) held = roleIndex_.Position(fresh->roleId);
      if (held >= 0) {
        // The second read notes the same problems again, so the first notes would show twice.
        notes.clear();
        roles[static_cast<size_t>(held)]->Update(element, &notes);
      }
    } else if (std::string_view id; idOf(element, id, &notes)) {
      held = roleIndex_.Position(id);
      if (held < 0) fresh = std::make_shared<FriendVo>();
      read = (held >= 0 ? *roles[static_cast<size_t>(held)] : *fresh).Update(element, &notes);
    }
    if (!read) {
      Models::LogMessageProblem(where, kListCode, "role " + std::to_string(at) + " skipped: " + notes);
      continue;
    }
    if (!notes.empty()) Models::LogKept(where, kListCode, "role " + std::to_string(at) + ": " + notes);
    if (held >= 0) continue;
    // Append first: Appended indexes the last element of `roles`.
    roles.push_back(std::move(fresh));
    roleIndex_.Appended();
  }
}

FriendModel::RoleIndex::RoleIndex(const std::vector<std::shared_ptr<FriendVo>>& roles)
    : roles_(&roles), index_(KeyAt{&roles}, 0) {}

// Positions count null entries too, but these get no index entry. Setting fresh_ tells Find that
// another rebuild would gain nothing.
void FriendModel::RoleIndex::Rebuild(size_t incoming) const {
  VEYRUN_HOTFIX_AS(&FriendModel::RoleIndex::Rebuild, "FriendModel.RoleIndex.Rebuild", this, incoming);
  const std::vector<std::shared_ptr<FriendVo>>& roles = *roles_;
  capacity_ = roles.size() + incoming;
  index_ = KeyedMerge::PositionIndex<KeyAt>(KeyAt{roles_}, capacity_);
  for (size_t i = 0; i < roles.size(); ++i)
    if (roles[i]) index_.Add(i);
  covered_ = roles.size();
  fresh_ = true;
}

// Compares sizes, not contents. A rebuild from here at 10 roles makes room for 20: up to 20 the
// new ones are just added, the 21st brings a rebuild with room for 42. A shorter list has lost
// positions, so it is rebuilt as well.
void FriendModel::RoleIndex::Follow() const {
  VEYRUN_HOTFIX_AS(&FriendModel::RoleIndex::Follow, "FriendModel.RoleIndex.Follow", this);
  const std::vector<std::shared_ptr<FriendVo>>& roles = *roles_;
  // A list grown past the room is indexed anew with as much again.
  if (roles.size() < covered_ || roles.size() > capacity_) return Rebuild(roles.size());
  for (; covered_ < roles.size(); ++covered_)
    if (roles[covered_]) index_.Add(covered_);
}

// To be called after one push_back, within the room Rebuild gave: it marks the whole list as
// covered but indexes just the last role.
void FriendModel::RoleIndex::Appended() const {
  VEYRUN_HOTFIX_AS(&FriendModel::RoleIndex::Appended, "FriendModel.RoleIndex.Appended", this);
  covered_ = roles_->size();
  index_.Add(covered_ - 1);
}

std::ptrdiff_t FriendModel::RoleIndex::Position(std::string_view roleId) const {
  VEYRUN_HOTFIX_AS(&FriendModel::RoleIndex::Position, "FriendModel.RoleIndex.Position", this, roleId);
  return capacity_ == 0 ? -1 : index_.Find(roleId);
}

// The result points into `roles` and lasts until that vector changes; nullptr when no record has
// the id.
const std::shared_ptr<FriendVo>* FriendModel::RoleIndex::Find(std::string_view roleId) const {
  VEYRUN_HOTFIX_AS(&FriendModel::RoleIndex::Find, "FriendModel.RoleIndex.Find", this, roleId);
  std::ptrdiff_t at = Position(roleId);
  // A miss may come from a change in `roles` that Follow cannot see by size, so the index is
  // rebuilt and asked again. The rebuild sets fresh_, so further misses skip it until IndexRoles
  // clears the flag.
  if ((at < 0 || !(*roles_)[static_cast<size_t>(at)]) && !fresh_) {
    Rebuild(0);
    at = Position(roleId);
  }
  return at < 0 || !(*roles_)[static_cast<size_t>(at)] ? nullptr : &(*roles_)[static_cast<size_t>(at)];
}

const std::shared_ptr<FriendVo>* FriendModel::RoleIndex::FindNear(std::string_view roleId, size_t near) const {
  VEYRUN_HOTFIX_AS(&FriendModel::RoleIndex::FindNear, "FriendModel.RoleIndex.FindNear", this, roleId, near);
  const std::vector<std::shared_ptr<FriendVo>>& roles = *roles_;
  // Tries the caller's guess first: if roles[near] has the id, no lookup is needed. A wrong, null
  // or out-of-range guess falls back to Find.
  if (near < roles.size() && roles[near] && roles[near]->roleId == roleId) return &roles[near];
  return Find(roleId);
}

const FriendModel::RoleIndex& FriendModel::IndexRoles() const {
  VEYRUN_HOTFIX(&FriendModel::IndexRoles, this);
  // Cleared before Follow, because a rebuild in Follow sets it again and spares Find a second one.
  roleIndex_.fresh_ = false;
  roleIndex_.Follow();
  return roleIndex_;
}

std::shared_ptr<FriendVo> FriendModel::GetRoleById(const std::string& roleId) const {
  VEYRUN_HOTFIX(&FriendModel::GetRoleById, this, roleId);
  for (const auto& vo : roles)
    if (vo->roleId == roleId) return vo;
  return nullptr;
}

std::shared_ptr<FriendVo> FriendModel::GetTuiJianRoleById(const std::string& roleId) const {
  VEYRUN_HOTFIX(&FriendModel::GetTuiJianRoleById, this, roleId);
  for (const auto& vo : tuijianRoles)
    if (vo->roleId == roleId) return vo;
  return nullptr;
}

// Needs both a count below maxZengSong and a friend not yet in zengsongs: friends [p, q] with
// zengsongs [p] gives true, with [p, q] false, and no friends gives false.
bool FriendModel::CanZengSong() const {
  VEYRUN_HOTFIX(&FriendModel::CanZengSong, this);
  if (zengsongTime >= maxZengSong) return false;
  return std::any_of(friends.begin(), friends.end(),
                     [this](const std::string& id) { return !Contains(zengsongs, id); });
}

bool FriendModel::CanLingQu() const {
  VEYRUN_HOTFIX(&FriendModel::CanLingQu, this);
  return !lingqus.empty() && lingquTime < maxLingQu;
}

const std::vector<ResponseTable::Row> FriendModel::responseRows{
    {1026, {VIEW(friendModel, FriendModel, Update)}},               // RESPONSE_FRIEND_IFNO
    {1027, {MSG(friendModel, FriendModel, UpdateTuiJian)}},        // RESPONSE_FRIEND_TUIJIAN_IFNO
    {1028, {MSG(friendModel, FriendModel, UpdateQieCuo)}},         // RESPONSE_FRIEND_QIECUO_START
    {1042, {MSG(friendModel, FriendModel, UpdateFriendFindVo)}},   // RESPONSE_FRIEND_FIND_INFO
    {1071, {MSG(friendModel, FriendModel, UpdateOtherRoleInfo)}},  // RESPONSE_OTHER_ROLE_INFO
};

}  // namespace Veyrun
