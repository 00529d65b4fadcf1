#pragma once
// Small array-backed listener containers kept for scripts. Unlike the bus they de-duplicate,
// and removal moves the last element into the freed place.

#include <cstdint>
#include <vector>

#include "base/BoundCallback.h"

namespace Veyrun {

template <class Callback>
class DelegateArrayOf {
 public:
  DelegateArrayOf() { Clear(); }

  void Add(const Callback& fc);
  int Contain(const Callback& fc) const;
  void Remove(const Callback& fc);
  void Clear();

  std::vector<Callback> list;
  int length = 0;
};

using DelegateFunctionArray = DelegateArrayOf<CallBackFunctionWithObject>;
using DelegateArray = DelegateArrayOf<CallBackFunction>;

template <class Container, class Callback>
class DictionaryArrayOf {
 public:
  static constexpr int kCapacity = 1000;
  DictionaryArrayOf() { Clear(); }

  int ContainId(int32_t id) const;
  // false (and a log line) when a new id finds the table full.
  bool Add(int32_t id, const Callback& dfn);
  void Remove(int32_t id, const Callback& dfn);
  Container* GetFunctions(int32_t id);
  void Clear();

  std::vector<int32_t> indexArray;
  std::vector<Container> dfArray;
  int length = 0;
};

using DictionaryArray = DictionaryArrayOf<DelegateFunctionArray, CallBackFunctionWithObject>;
using DictionaryArrayWithId = DictionaryArrayOf<DelegateArray, CallBackFunction>;

extern template class DelegateArrayOf<CallBackFunctionWithObject>;
extern template class DelegateArrayOf<CallBackFunction>;
extern template class DictionaryArrayOf<DelegateFunctionArray, CallBackFunctionWithObject>;
extern template class DictionaryArrayOf<DelegateArray, CallBackFunction>;

}  // namespace Veyrun
