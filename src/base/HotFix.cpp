#include "base/HotFix.h"

#include <cmath>

#include "platform/engine/Debug.h"

namespace Veyrun::HotFix {

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

SlotBase::SlotBase(std::string_view text, bool isExpression, std::type_index signature)
    : name_(isExpression ? SlotName(text) : std::string(text)), signature_(signature) {
  Registry::Instance().Register(this);
}

SlotBase::~SlotBase() { Registry::Instance().Unregister(this); }

void Registry::Register(SlotBase* slot) {
  std::lock_guard lock(mutex_);
  slots_[slot->name()].push_back(slot);
}

void Registry::Unregister(SlotBase* slot) {
  std::lock_guard lock(mutex_);
  auto it = slots_.find(slot->name());
  if (it != slots_.end()) std::erase(it->second, slot);
}

std::vector<SlotBase*> Registry::Find(std::string_view name) {
  std::lock_guard lock(mutex_);
  auto it = slots_.find(name);
  return it == slots_.end() ? std::vector<SlotBase*>() : it->second;
}

std::vector<std::string> Registry::Names() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (auto& [name, list] : slots_) names.push_back(name);
  return names;
}

void Registry::ClearAll() {
  std::lock_guard lock(mutex_);
  for (auto& [name, list] : slots_)
    for (SlotBase* slot : list) slot->Clear();
}

namespace Dynamic {

bool IntegerOf(const DynamicValue& v, int64_t& out) {
  if (const int64_t* i = std::get_if<int64_t>(&v)) {
    out = *i;
    return true;
  }
  // A script's 3.0 is an integer to an integer method; 3.5 is not.
  if (const double* d = std::get_if<double>(&v)) {
    if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0) {
      out = static_cast<int64_t>(*d);
      return true;
    }
  }
  return false;
}

bool InRange(int64_t v, int64_t lo, uint64_t hi) { return v >= lo && (v < 0 || static_cast<uint64_t>(v) <= hi); }

void ReportBadResult(const std::string& slot, std::string_view expected) {
  std::string line = "hot-fix " + slot + ": the replacement did not return ";
  line += expected;
  line += "; the method runs instead";
  Engine::Debug::LogError(line);
}

void ReportUnsupported(const std::string& slot) {
  Engine::Debug::LogError("hot-fix " + slot + ": a parameter or the result cannot cross to a script");
}

}  // namespace Dynamic

std::string SlotName(std::string_view expression) {
  while (!expression.empty() && (expression.front() == '&' || expression.front() == ' ')) expression.remove_prefix(1);
  while (!expression.empty() && expression.back() == ' ') expression.remove_suffix(1);
  size_t last = expression.rfind("::");
  if (last == std::string_view::npos) return std::string(expression);
  std::string_view method = expression.substr(last + 2);
  std::string_view owner = expression.substr(0, last);
  size_t prev = owner.rfind("::");
  if (prev != std::string_view::npos) owner = owner.substr(prev + 2);
  std::string name(owner);
  name += '.';
  name += method;
  return name;
}

}  // namespace Veyrun::HotFix
