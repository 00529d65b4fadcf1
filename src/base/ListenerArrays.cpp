/*
 * Keeps callbacks in arrays whose first `length` entries are live, so readers must count by
 * `length` and not by the vector's size. The dictionary pairs indexArray with dfArray slot by
 * slot: an id is found by linear scan in the first, and its callbacks sit in the container at the
 * same position of the second. The members are public, so code that writes them directly has to
 * keep these in step.
 */
#include "base/ListenerArrays.h"

#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

template <class Callback>
void DelegateArrayOf<Callback>::Add(const Callback& fc) {
  VEYRUN_HOTFIX_AS(&DelegateArrayOf::Add, "DelegateArray.Add", this, fc);
  if (Contain(fc) >= 0) return;
  // Room grows by ten once every entry is live: at length 10 and size 10 the list becomes 20.
  if (length == static_cast<int>(list.size())) list.resize(list.size() + 10);
  list[static_cast<size_t>(length)] = fc;
  ++length;
}

template <class Callback>
int DelegateArrayOf<Callback>::Contain(const Callback& fc) const {
  VEYRUN_HOTFIX_AS(&DelegateArrayOf::Contain, "DelegateArray.Contain", this, fc);
  for (int i = 0; i < length; ++i)
    if (list[static_cast<size_t>(i)] == fc) return i;
  return -1;
}

template <class Callback>
void DelegateArrayOf<Callback>::Remove(const Callback& fc) {
  VEYRUN_HOTFIX_AS(&DelegateArrayOf::Remove, "DelegateArray.Remove", this, fc);
  int i = Contain(fc);
  if (i < 0) return;
  // The last live entry fills the gap, so order is not kept: removing A from A, B, C leaves C, B.
  list[static_cast<size_t>(i)] = list[static_cast<size_t>(length - 1)];
  list[static_cast<size_t>(length - 1)] = Callback();
  --length;
}

template <class Callback>
void DelegateArrayOf<Callback>::Clear() {
  VEYRUN_HOTFIX_AS(&DelegateArrayOf::Clear, "DelegateArray.Clear", this);
  list.assign(10, Callback());
  length = 0;
}

template <class Container, class Callback>
int DictionaryArrayOf<Container, Callback>::ContainId(int32_t id) const {
  VEYRUN_HOTFIX_AS(&DictionaryArrayOf::ContainId, "DictionaryArray.ContainId", this, id);
  // Stops at `length` because Clear fills unused slots with 0, which a full scan would take for id
  // 0.
  for (int i = 0; i < length; ++i)
    if (indexArray[static_cast<size_t>(i)] == id) return i;
  return -1;
}

template <class Container, class Callback>
bool DictionaryArrayOf<Container, Callback>::Add(int32_t id, const Callback& dfn) {
  VEYRUN_HOTFIX_AS(&DictionaryArrayOf::Add, "DictionaryArray.Add", this, id, dfn);
  int i = ContainId(id);
  if (i < 0) {
    // Only a new id needs room; a known id still takes callbacks when the table is full.
    if (length >= kCapacity) {
      Engine::Debug::LogError("DictionaryArray: no room for id " + std::to_string(id));
      return false;
    }
    i = length++;
    indexArray[static_cast<size_t>(i)] = id;
    dfArray[static_cast<size_t>(i)] = Container();
  }
  dfArray[static_cast<size_t>(i)].Add(dfn);
  return true;
}

template <class Container, class Callback>
void DictionaryArrayOf<Container, Callback>::Remove(int32_t id, const Callback& dfn) {
  VEYRUN_HOTFIX_AS(&DictionaryArrayOf::Remove, "DictionaryArray.Remove", this, id, dfn);
  int i = ContainId(id);
  // The id keeps its slot after its last callback goes, so GetFunctions then gives an empty
  // container, not null.
  if (i >= 0) dfArray[static_cast<size_t>(i)].Remove(dfn);
}

template <class Container, class Callback>
Container* DictionaryArrayOf<Container, Callback>::GetFunctions(int32_t id) {
  VEYRUN_HOTFIX_AS(&DictionaryArrayOf::GetFunctions, "DictionaryArray.GetFunctions", this, id);
  int i = ContainId(id);
  return i < 0 ? nullptr : &dfArray[static_cast<size_t>(i)];
}

template <class Container, class Callback>
void DictionaryArrayOf<Container, Callback>::Clear() {
  VEYRUN_HOTFIX_AS(&DictionaryArrayOf::Clear, "DictionaryArray.Clear", this);
  indexArray.assign(kCapacity, 0);
  dfArray.assign(kCapacity, Container());
  length = 0;
}

template class DelegateArrayOf<CallBackFunctionWithObject>;
template class DelegateArrayOf<CallBackFunction>;
template class DictionaryArrayOf<DelegateFunctionArray, CallBackFunctionWithObject>;
template class DictionaryArrayOf<DelegateArray, CallBackFunction>;

}  // namespace Veyrun
