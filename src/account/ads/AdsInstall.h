#pragma once
// Puts the advertising reporters behind the seams that the payment model, the registration and
// the native callbacks call, and the analytics facade into the entry object's factory.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun
namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Account {

// Part of Account::Install: undone when `scope` ends.
void InstallAds(InstallScope& scope);

// The object holding the three reporters, made once; it survives scene loads. The login
// scene makes it next to the entry object.
Engine::GameObject* CreateAdManagers();

}  // namespace Veyrun::Account
