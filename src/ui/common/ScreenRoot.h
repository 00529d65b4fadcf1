#pragma once
// A screen's root node: its own UI panel and its script, told the name and the id it opens under
// (and, through `more`, whatever else the screen's script is authored with). The screen adds its
// children.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "framework/prefab/Prefab.h"

namespace Veyrun {

template <class P>
Prefab::Node ScreenRoot(const std::string& name, const std::string& idString, int32_t panelId,
                        std::function<void(P&)> more = {}) {
  using namespace Prefab;
  return std::move(Node(name).Add(Panel(0)).Add(Script<P>([idString, panelId, more](P& panel) {
    panel.panelIdString = idString;
    panel.intPanelId = panelId;
    if (more) more(panel);
  })));
}

}  // namespace Veyrun
