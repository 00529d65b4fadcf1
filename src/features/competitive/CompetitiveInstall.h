#pragma once
// The competitive screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Competitive {

// The arena with its result, season and tier screens, and every ranking screen with its rows.
void InstallArena(InstallScope& scope);

}  // namespace Veyrun::Competitive
