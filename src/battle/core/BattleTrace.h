#pragma once
// The battle trace: the diagnostic lines the battle rules write (random draws, casts, formula
// steps). Nothing decides anything from it, so it can be off, kept as a hash, or kept as text:
//   off  - nothing is formatted;
//   hash - FNV-1a 64 over exactly the bytes text mode would keep, without allocating;
//   text - the lines themselves.
// A battle gives the same result in every mode.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Veyrun {

enum class BattleTraceMode { Off, Hash, Text };

class BattleTrace {
 public:
  static constexpr uint64_t kFnvOffset = 14695981039346656037ull;

  explicit BattleTrace(BattleTraceMode mode = BattleTraceMode::Off) : mode_(mode) {}

  BattleTraceMode mode() const noexcept { return mode_; }
  bool on() const noexcept { return mode_ != BattleTraceMode::Off; }
  // Empties the trace; the mode stays.
  void Clear();
  void SetMode(BattleTraceMode mode);

  // Appends the pieces in order: texts as they are, integers in decimal, reals in their
  // shortest round-trip form.
  template <class... Pieces>
  void Add(const Pieces&... pieces) {
    if (mode_ == BattleTraceMode::Off) return;
    (Put(pieces), ...);
  }

  const std::string& text() const noexcept { return text_; }
  uint64_t hash() const noexcept { return hash_; }

  static uint64_t HashOf(std::string_view bytes, uint64_t start = kFnvOffset) noexcept;

 private:
  void Bytes(std::string_view bytes);
  void Put(std::string_view s) { Bytes(s); }
  void Put(const char* s) { Bytes(s); }
  void Put(const std::string& s) { Bytes(s); }
  void Put(char c) { Bytes(std::string_view(&c, 1)); }
  void Put(bool b) { Bytes(b ? "True" : "False"); }
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) void Put(T value) {
    if constexpr (std::is_signed_v<T>)
      PutInt(static_cast<int64_t>(value));
    else
      PutUInt(static_cast<uint64_t>(value));
  }
  void Put(float value);
  void Put(double value);
  void PutInt(int64_t value);
  void PutUInt(uint64_t value);
  template <class Number>
  void PutNumber(Number value);

  BattleTraceMode mode_;
  std::string text_;
  uint64_t hash_ = kFnvOffset;
};

}  // namespace Veyrun
