#pragma once
// The objects of a clipped vertical endless list: a soft-clipped panel of `width` by `height` at
// `depth`, its scroll view and the list with its drag content. The screen binds the list's
// EndlessScrollView by path or by member.

#include <string>

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

Prefab::Node EndlessListNode(const std::string& name, int width, int height, int depth = 1);

}  // namespace Veyrun
