#pragma once
// The one untyped value an event, a delayed call or a dialog button hands to its listener.
//
// Integers of every width are held as int64_t, floats as double, texts as std::string and
// JSON as a shared immutable tree or a server message (whose tree is built when a listener first
// asks for it), so a listener can tell them apart without knowing who raised the event. Anything
// else travels as itself (Of / As).

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Json.h"

namespace Veyrun {

class JsonMessage;
// The message's tree, built on first use (base/JsonMessage.h).
const Json& MessageTree(const JsonMessage& message);

class Payload {
 public:
  Payload() = default;
  Payload(bool value) : value_(value) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  Payload(T value) : value_(static_cast<int64_t>(value)) {}
  template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
  Payload(T value) : value_(static_cast<double>(value)) {}
  Payload(const char* text) : value_(std::string(text ? text : "")) {}
  Payload(std::string text) : value_(std::move(text)) {}
  Payload(std::string_view text) : value_(std::string(text)) {}
  Payload(JsonPtr json) : value_(std::move(json)) {}
  Payload(std::shared_ptr<const JsonMessage> message) : value_(std::move(message)) {}

  template <class T>
  static Payload Of(T value) {
    Payload p;
    p.value_ = std::move(value);
    return p;
  }

  bool IsNone() const noexcept { return !value_.has_value(); }
  bool IsBool() const noexcept { return Is<bool>(); }
  bool IsInt() const noexcept { return Is<int64_t>(); }
  bool IsNumber() const noexcept { return Is<double>(); }
  bool IsString() const noexcept { return Is<std::string>(); }
  bool IsJson() const noexcept { return Is<JsonPtr>() || Is<std::shared_ptr<const JsonMessage>>(); }

  bool AsBool(bool fallback = false) const { return Is<bool>() ? *As<bool>() : fallback; }
  int64_t AsInt(int64_t fallback = 0) const { return Is<int64_t>() ? *As<int64_t>() : fallback; }
  double AsNumber(double fallback = 0) const {
    if (Is<double>()) return *As<double>();
    if (Is<int64_t>()) return static_cast<double>(*As<int64_t>());
    return fallback;
  }
  std::string AsString(std::string_view fallback = "") const {
    return Is<std::string>() ? *As<std::string>() : std::string(fallback);
  }
  const Json* AsJson() const {
    if (const JsonPtr* p = As<JsonPtr>()) return p->get();
    const auto* m = As<std::shared_ptr<const JsonMessage>>();
    return m && *m ? &MessageTree(**m) : nullptr;
  }

  template <class T>
  bool Is() const noexcept {
    return value_.type() == typeid(T);
  }
  template <class T>
  const T* As() const noexcept {
    return std::any_cast<T>(&value_);
  }

 private:
  std::any value_;
};

}  // namespace Veyrun
