#pragma once
// The collections screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Collections {

// The achievement overview (109) and group list (108), the title screen (177) and the two title
// popups (1049, 1045), with their rows.
void InstallTitles(InstallScope& scope);

}  // namespace Veyrun::Collections
