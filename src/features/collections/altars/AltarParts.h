#pragma once
// What the two altar screens share: the rank text, a fill that never reaches the widget as NaN or
// beyond its ends, a list refill that keeps the player's place, the attribute values of a level
// row, a screen's listening and buttons while it shows, the rows of five cells a list shows, following the heroes'
// total power, and opening a screen or the power-rise popup.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/EventSubscriptions.h"
#include "base/Payload.h"
#include "core/defines/AttributeDefine.h"
#include "framework/prefab/Prefab.h"
#include "platform/ui/Widget.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

namespace AltarParts {

// The four attributes a level row carries, in label order: attack, physical and magic defence, HP.
inline constexpr int32_t kAttributes[] = {AttributeDefine::Core_Attack, AttributeDefine::Phy_Defence,
                                          AttributeDefine::Magic_Defence, AttributeDefine::HP};

// Tier name, step and "阶".
std::string RankText(int32_t lLevel, int32_t sLevel);

// `part` of `whole` as a fill: full when `whole` is 0 or less, held within 0 to 1.
float Fill(int64_t part, int64_t whole);

// The value of that attribute code in the list; 0 when absent.
double AttValue(const std::vector<AttributeVo>& atts, int32_t code);

// "+" and the value's number text, "+0" when absent.
std::string PlusText(const std::vector<AttributeVo>& atts, int32_t code);

// `items` in rows of `perRow` cells, the last one filled up with empty cells; each row is a copy
// of `blank` with its cells in `cells`.
template <class Row, class T>
std::vector<Payload> Rows(const std::vector<T>& items, size_t perRow, std::vector<T> Row::*cells,
                          const Row& blank = {}) {
  std::vector<Payload> rows;
  for (size_t i = 0; i < items.size(); i += perRow) {
    Row row = blank;
    for (size_t j = i; j < i + perRow; ++j) (row.*cells).push_back(j < items.size() ? items[j] : T{});
    rows.push_back(Payload::Of(std::move(row)));
  }
  return rows;
}

// The screen hears `events` (once, `listening` says so) and its `buttons` answer to its BtnClick.
template <class P, size_t N>
void Listen(P* panel, const EventSubscription<P> (&events)[N], bool& listening,
            std::initializer_list<Engine::GameObject*> buttons) {
  if (!listening) {
    listening = true;
    SubscribeAll(panel, events, true);
  }
  Engine::Ref<P> self(panel);
  for (Engine::GameObject* button : buttons)
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* p = self.Get()) p->BtnClick(clicked);
    });
}

// The home city hides while an altar screen shows.
void HideHomeCity(bool hidden);

// The screen stops hearing `events` and the home city shows again, once.
template <class P, size_t N>
void StopListening(P* panel, const EventSubscription<P> (&events)[N], bool& listening) {
  if (!listening) return;
  listening = false;
  SubscribeAll(panel, events, false);
  HideHomeCity(false);
}

// A list row of the bar's cells cell0 … cell4, `cellWidth` apart around the middle.
template <class Bar, class Cell>
Prefab::Node BarNode(const char* name, int cellWidth, int height) {
  using namespace Prefab;
  Engine::Ref<Cell> Bar::*cells[] = {&Bar::cell0, &Bar::cell1, &Bar::cell2, &Bar::cell3, &Bar::cell4};
  std::vector<Node> children;
  for (int i = 0; i < Bar::kCells; ++i)
    children.push_back(Cell::Describe("cell" + std::to_string(i))
                           .At(static_cast<float>(cellWidth) * (static_cast<float>(i) - 2.0f), 0)
                           .Add(Script<Cell>(), cells[i]));
  return std::move(Node(name)
                       .Add(Widget().Size(cellWidth * Bar::kCells, height), &EndlessScrollBar::widget)
                       .Add(Script<Bar>())
                       .Children(std::move(children)));
}

// Removes every row and adds `rows` from `path`, back at the offset the list had.
void Refill(EndlessScrollView* list, const char* path, const std::vector<Payload>& rows);

// Opens the power-rise popup; once it has arrived it is given both powers and `shown` runs.
void OpenPowerRise(int64_t previous, int64_t now, std::function<void()> shown);

// The heroes' total power against `last` (-1 before the first look): a rise opens the popup and
// `onShown` gets the new total once it is shown (the caller keeps it then); otherwise `last`
// takes it at once.
void TrackPower(int64_t& last, std::function<void(int64_t now)> onShown);

// Opens a screen by id on its default layer; `setUp` gets its object once it has arrived.
void Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp = nullptr);

}  // namespace AltarParts
}  // namespace Veyrun
