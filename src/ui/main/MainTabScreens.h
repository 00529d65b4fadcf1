#pragma once
// The screen classes of the full-screen tabs (0 main character, 3 heroes, 4 formation), which
// the main panel tells apart by exact type when they report opening and closing. The main
// screens' install names them, so the main panel needs none of their headers; a tab without a
// class named counts no screen as its own.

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
