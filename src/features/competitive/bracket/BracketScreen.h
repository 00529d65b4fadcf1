#pragma once
// What the bracket screens of every knockout tournament build alike: their square buttons and
// block tabs, the decided state of a round list, and the support times of the shown round.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/competitive/bracket/BracketSchedule.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Widget.h"
#include "ui/common/ScreenRoot.h"

namespace Veyrun::Bracket {

// A screen's root under `name`: its panel, and its script told its panel id.
template <class Screen>
Prefab::Node ScreenRoot(const std::string& name, int32_t panelId) {
  return Veyrun::ScreenRoot<Screen>(name, name, panelId);
}

// The close button of a full screen, top right; and of a popup, at (x, y).
Prefab::Node ScreenClose();
Prefab::Node PopupClose(float x, float y);

template <class Panel>
Prefab::Node ScreenButton(const char* name, float x, float y, Engine::Ref<Engine::GameObject> Panel::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(90, 60)).Add(BoxCollider({90, 60, 0})).Add(Button()).Bind(field));
}

// A tab of a block group, `width` wide, selecting `value`.
Prefab::Node BlockTab(const std::string& name, float x, int32_t value, int width);

// Whether the last match of a round list is decided, or its first one is not.
template <class Round>
bool LastDecided(const Round& round) {
  return !round.empty() && round.back() && !round.back()->winId.empty();
}
template <class Round>
bool FirstUndecided(const Round& round) {
  return !round.empty() && round.front() && round.front()->winId.empty();
}

// The support dots (shown while the round's window is open and `dotWanted`), and the round's
// support close and battle times.
void ShowRoundTimes(const Calendar& calendar, int32_t round, int64_t now, bool dotWanted,
                    const std::vector<Engine::Ref<Engine::GameObject>>& dots, const Engine::Ref<Ui::Label>& closeTime,
                    const Engine::Ref<Ui::Label>& battleTime);

}  // namespace Veyrun::Bracket
