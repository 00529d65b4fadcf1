#include "platform/ui/Atlases.h"

#include <functional>
#include <set>

namespace Veyrun::Ui {
namespace {

std::set<std::string, std::less<>>& Names() {
  static std::set<std::string, std::less<>> names;
  return names;
}

}  // namespace

void Atlases::Declare(std::string name) {
  if (!name.empty()) Names().insert(std::move(name));
}

void Atlases::Forget(std::string_view name) {
  auto it = Names().find(name);
  if (it != Names().end()) Names().erase(it);
}

bool Atlases::Known(std::string_view name) { return Names().find(name) != Names().end(); }

void Atlases::Clear() { Names().clear(); }

}  // namespace Veyrun::Ui
