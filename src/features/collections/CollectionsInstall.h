#pragma once
// The collections screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Collections {

// The hero-spirit altar (152) with its hero rows, hero detail (153), slot popup (154) and rules
// (165); the MuShen altar (195) with its exhibit rows, level-up popup (196) and rules (197).
void InstallAltars(InstallScope& scope);

}  // namespace Veyrun::Collections
