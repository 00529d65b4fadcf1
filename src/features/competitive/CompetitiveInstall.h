#pragma once
// The competitive screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Competitive {

}  // namespace Veyrun::Competitive
