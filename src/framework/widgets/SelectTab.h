#pragma once
// The objects of one captioned tab of a SelectGroup: a button carrying `index`, with an
// unselected and a selected sprite of `atlas` ("tab_ns", "tab_s"), each holding the caption.

#include <cstdint>
#include <string>

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

Prefab::Node SelectTabNode(const std::string& name, int32_t index, float x, const std::string& atlas,
                           const std::string& text);

}  // namespace Veyrun
