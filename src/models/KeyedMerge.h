#pragma once
// Lists of records read from one message array. `read(record, element, notes)` writes what it
// can read of the element into the record and returns false only for an element it refuses (no
// object, or its id unreadable; `notes` says why). A refused element is skipped and logged as
// "<what> <position> skipped: <why>"; the notes of an element taken are logged with "the rest
// applied", so one garbled element or key never loses the rest of the message.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/PositionIndex.h"

namespace Veyrun::KeyedMerge {

// Where the elements' problems are logged: "<where>: response <code>: <what> <position> …".
struct Source {
  std::string_view where;
  int32_t code;
  std::string_view what;
};

// The first held record whose key equals `k`, else null.
template <class Vo, class Key, class K>
std::shared_ptr<Vo> Find(const std::vector<std::shared_ptr<Vo>>& held, Key key, const K& k) {
  for (const std::shared_ptr<Vo>& vo : held)
    if (key(*vo) == k) return vo;
  return nullptr;
}

// The id of an element: its key `key` read as a K. An element that is no object, or whose id
// is missing or malformed, has none (`why` says so). A K of std::string_view shows the text in
// the element, which must outlive it.
template <class K>
struct IdKey {
  using Id = K;
  const char* key;
  bool operator()(const JsonView& element, K& id, std::string* why) const {
    if (!JsonFields::IsObject(element)) {
      JsonFields::Note(why, "not a JSON object");
      return false;
    }
    if constexpr (std::is_same_v<K, std::string_view>) {
      const JsonView value = element.Find(key);
      if (value.is_string()) {
        id = value.AsText();
        return true;
      }
      JsonFields::Note(why, std::string("key \"") + key + (value ? "\": not a text" : "\" missing"));
      return false;
    } else {
      std::string notes;
      if (JsonFields::ReadKey(element, key, id, &notes, JsonPresence::Id)) return true;
      JsonFields::Note(why, notes);
      return false;
    }
  }
};

// A message of more elements than this looks its keys up in a map built once for it; a shorter
// one scans the held list for each, which costs less than building the map.
inline constexpr size_t kScannedElements = 8;

namespace Detail {

// The held records by key for one message of `elements` elements: the first held record with a
// key is found, and so is a record appended meanwhile.
template <class Vo, class KeyOf>
class HeldIndex {
 public:
  using Key = std::decay_t<std::invoke_result_t<KeyOf&, const Vo&>>;

  HeldIndex(const std::vector<std::shared_ptr<Vo>>& held, KeyOf& keyOf, size_t elements)
      : held_(held), keyOf_(keyOf), indexed_(elements > kScannedElements),
        positions_(KeyAt{&held, &keyOf}, indexed_ ? held.size() + elements : 0) {
    if (!indexed_) return;
    for (size_t i = 0; i < held.size(); ++i) positions_.Add(i);
  }
  template <class K>
  std::shared_ptr<Vo> Find(const K& key) const {
    if (!indexed_) return KeyedMerge::Find(held_, keyOf_, key);
    const std::ptrdiff_t at = positions_.Find(key);
    return at < 0 ? nullptr : held_[static_cast<size_t>(at)];
  }
  // The last held record was appended.
  void Appended() {
    if (indexed_) positions_.Add(held_.size() - 1);
  }

 private:
  struct KeyAt {
    const std::vector<std::shared_ptr<Vo>>* held;
    KeyOf* keyOf;
    decltype(auto) operator()(size_t i) const { return (*keyOf)(*(*held)[i]); }
  };
  const std::vector<std::shared_ptr<Vo>>& held_;
  KeyOf& keyOf_;
  bool indexed_;
  PositionIndex<KeyAt> positions_;
};

// The id type an element's id is read as.
template <class IdOf, class Key, class = void>
struct IdType {
  using type = Key;
};
template <class IdOf, class Key>
struct IdType<IdOf, Key, std::void_t<typename IdOf::Id>> {
  using type = typename IdOf::Id;
};

// The merge of MergeEach and MergeNested; `report(position, taken, why)` tells of each element
// refused (taken false) or taken with notes.
template <class Vo, class KeyOf, class IdOf, class Read, class J, class OnNew, class Report>
void Merge(std::vector<std::shared_ptr<Vo>>& held, const J& list, KeyOf& keyOf, IdOf& idOf, Read& read, OnNew& onNew,
           Report&& report) {
  size_t position = 0;
  HeldIndex<Vo, KeyOf> index(held, keyOf, list.size());
  for (const auto& element : list) {
    std::string notes;
    const size_t at = position++;
    typename IdType<IdOf, typename HeldIndex<Vo, KeyOf>::Key>::type id{};
    if (!idOf(element, id, &notes)) {
      report(at, false, notes);
      continue;
    }
    std::shared_ptr<Vo> target = index.Find(id);
    const bool fresh = !target;
    if (fresh) target = std::make_shared<Vo>();
    if (!read(*target, element, &notes)) {
      report(at, false, notes);
      continue;
    }
    if (!notes.empty()) report(at, true, notes);
    if (!fresh) continue;
    held.push_back(target);
    index.Appended();
    if constexpr (!std::is_pointer_v<OnNew>) {
      onNew(target);
    } else {
      if (onNew) onNew(target);
    }
  }
}

}  // namespace Detail

// Each element read into the held record whose `keyOf` equals the element's id (an update: what
// it leaves out keeps its value), or into a new record appended (what it leaves out keeps the
// default); `onNew(record)` runs for each record appended, after it read its element. An element
// without an id (`idOf`, e.g. IdKey) is skipped.
template <class Vo, class KeyOf, class IdOf, class Read, class J = Json, class OnNew = void (*)(std::shared_ptr<Vo>&)>
void MergeEach(std::vector<std::shared_ptr<Vo>>& held, const J& list, KeyOf keyOf, IdOf idOf, Read read,
               const Source& source, OnNew onNew = nullptr) {
  Detail::Merge(held, list, keyOf, idOf, read, onNew, [&](size_t position, bool taken, const std::string& why) {
    const std::string name = std::string(source.what) + " " + std::to_string(position);
    if (taken)
      Models::LogKept(source.where, source.code, name + ": " + why);
    else
      Models::LogMessageProblem(source.where, source.code, name + " skipped: " + why);
  });
}

// MergeEach with the elements' problems told to `tally` (named "<what> <position>") instead of
// logged one by one, so that a message of many bad elements logs one line.
template <class Vo, class KeyOf, class IdOf, class Read, class J = Json, class OnNew = void (*)(std::shared_ptr<Vo>&)>
void MergeTallied(std::vector<std::shared_ptr<Vo>>& held, const J& list, KeyOf keyOf, IdOf idOf, Read read,
                  Models::ElementTally& tally, std::string_view what, OnNew onNew = nullptr) {
  for (size_t i = 0; i < list.size(); ++i) tally.Seen();
  Detail::Merge(held, list, keyOf, idOf, read, onNew, [&](size_t position, bool taken, const std::string& why) {
    const std::string name = std::string(what) + " " + std::to_string(position);
    if (taken)
      tally.Kept(name, why);
    else
      tally.Skipped(name, why);
  });
}

// MergeEach for a list inside a record: the array under `key` of `obj`, its problems noted in
// `notes` as "key \"<key>\" element <i> …" for the record's reader to log. A missing key (noted)
// or one that is no array leaves `held` as it was.
template <class Vo, class KeyOf, class IdOf, class Read, class J = Json>
void MergeNested(std::vector<std::shared_ptr<Vo>>& held, const J& obj, const char* key, KeyOf keyOf, IdOf idOf,
                 Read read, std::string* notes) {
  const J* list = JsonFields::Find(obj, key);
  if (!list || !JsonFields::IsArray(*list)) {
    JsonFields::Note(notes, std::string("key \"") + key + "\" " + (list ? "is not an array" : "missing"));
    return;
  }
  void (*noNew)(std::shared_ptr<Vo>&) = nullptr;
  Detail::Merge(held, *list, keyOf, idOf, read, noNew, [&](size_t position, bool taken, const std::string& why) {
    JsonFields::Note(notes, std::string("key \"") + key + "\" element " + std::to_string(position) +
                                (taken ? ": " : " skipped: ") + why);
  });
}

// Each readable element into a new record, in order.
template <class Vo, class Read, class J = Json>
std::vector<std::shared_ptr<Vo>> ReadAll(const J& list, Read read, const Source& source) {
  std::vector<std::shared_ptr<Vo>> fresh;
  Models::ForEachElement(list, source.where, source.code, source.what, [&](const auto& element, std::string& notes) {
    auto vo = std::make_shared<Vo>();
    if (!read(*vo, element, &notes)) return false;
    fresh.push_back(std::move(vo));
    return true;
  });
  return fresh;
}

}  // namespace Veyrun::KeyedMerge
