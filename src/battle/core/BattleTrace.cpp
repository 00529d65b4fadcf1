/*
 * Turns the pieces passed to Add into bytes, which all go through one funnel that extends the
 * running hash and, in text mode, the kept text.
 */
#include "battle/core/BattleTrace.h"

#include <charconv>

namespace Veyrun {

void BattleTrace::Clear() {
  text_.clear();
  hash_ = kFnvOffset;
}

void BattleTrace::SetMode(BattleTraceMode mode) {
  mode_ = mode;
  Clear();
}

uint64_t BattleTrace::HashOf(std::string_view bytes, uint64_t start) noexcept {
  uint64_t h = start;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

void BattleTrace::Bytes(std::string_view bytes) {
  if (mode_ == BattleTraceMode::Text) text_.append(bytes);
  // Continuing from the previous hash makes the split between pieces irrelevant: "ab" then "c"
  // hashes like "abc".
  hash_ = HashOf(bytes, hash_);
}

template <class Number>
void BattleTrace::PutNumber(Number value) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  Bytes(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

void BattleTrace::Put(float value) { PutNumber(value); }
void BattleTrace::Put(double value) { PutNumber(value); }
void BattleTrace::PutInt(int64_t value) { PutNumber(value); }
void BattleTrace::PutUInt(uint64_t value) { PutNumber(value); }

}  // namespace Veyrun
