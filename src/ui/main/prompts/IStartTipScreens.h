#pragma once
// What the login-time prompt queue asks of screens of later layers: the idle-reward screen's
// forced mode, the classes whose closing moves a chain on, and whether the exploration screen
// shows its own widgets. The mail screens are in this layer and are reached directly. The
// exploration screen, the tower and the economy layer each wrap their answer around the one
// before; where nothing is installed (a test of the queue alone) the stand-in records the calls
// in `calls`, knows only the classes a test names in `classes`, and reports the exploration
// widgets as `tanSuoGroupUI`.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}
class BasePanel;

class IStartTipScreens {
 public:
  virtual ~IStartTipScreens() = default;
  // WuJinGuaJiPanel.InitForce on the opened idle-reward screen (435).
  virtual void WuJinGuaJiInitForce(Engine::GameObject* panel) = 0;
  // The class of the screen of that id (435 WuJinGuaJiPanel, 304 QiYueTipPanel); none for an
  // id no installed screen answers for, and a chain waiting on none waits for good.
  virtual std::optional<std::type_index> ScreenClass(int32_t panelId) = 0;
  // Whether the exploration screen (TanSuoPanel2, -93) shows its own widgets (its `groupUI`).
  virtual bool TanSuoGroupUI(const BasePanel& tanSuoPanel) = 0;
};

namespace StandIns {
class StartTipScreens final : public IStartTipScreens {
 public:
  void WuJinGuaJiInitForce(Engine::GameObject*) override { calls.emplace_back("WuJinGuaJiPanel.InitForce"); }
  std::optional<std::type_index> ScreenClass(int32_t panelId) override {
    auto found = classes.find(panelId);
    if (found == classes.end()) return std::nullopt;
    return found->second;
  }
  bool TanSuoGroupUI(const BasePanel&) override { return tanSuoGroupUI; }

  std::map<int32_t, std::type_index> classes;
  bool tanSuoGroupUI = true;
  std::vector<std::string> calls;
};
}  // namespace StandIns

using StartTipScreensSeam = Seam<IStartTipScreens, StandIns::StartTipScreens>;
extern template class Seam<IStartTipScreens, StandIns::StartTipScreens>;

}  // namespace Veyrun
