#pragma once
// The tutorial's mask and icon fly screens, registered for the panel manager, and the icon
// screen's set-up for the daily dungeon result's system unlock.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Tutorial {

void InstallMask(InstallScope& scope);

}  // namespace Veyrun::Tutorial
