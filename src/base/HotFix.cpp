#include "base/HotFix.h"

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
