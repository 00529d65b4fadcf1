#pragma once
// The tutorial's mask and icon fly screens, registered for the panel manager.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Tutorial {

void InstallMask(InstallScope& scope);

}  // namespace Veyrun::Tutorial
