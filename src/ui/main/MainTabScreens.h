#pragma once
// The screen classes of the full-screen tabs (0 main character, 3 heroes, 4 formation), which
// the main panel tells apart by exact type when they report opening and closing. The layers that
// build those screens name their class here from their Install, so the main screen needs none of
// their headers; until one does, nothing counts as that tab's screen.

#include <cstdint>
#include <typeinfo>

namespace Veyrun {

class BasePanel;
class InstallScope;

class MainTabScreens {
 public:
  // `type` is tab `tab`'s screen class until the scope ends. A tab that is no full-screen tab
  // is refused with a log line.
  static void Register(InstallScope& scope, int32_t tab, const std::type_info& type);
  // Whether `panel` is exactly tab `tab`'s screen (a subclass does not count).
  static bool IsScreenOf(int32_t tab, const BasePanel& panel);
};

}  // namespace Veyrun
