#pragma once
// The PvE mode screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Pve {

}  // namespace Veyrun::Pve
