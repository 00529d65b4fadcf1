#pragma once
// Puts the SDK bridges behind the seams the earlier layers call: the entry object's account
// services, the role record's level report and the login road's channel and games-platform
// SDKs. Each bridge decides by the build when it is started, so installing is the same
// everywhere. The scope's end puts the stand-ins back and forgets the bridges' state.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Account {

// Part of Account::Install: undone when `scope` ends.
void InstallSdk(InstallScope& scope);
// Forgets the bridges' state: the channel SDK's helper and handle object, the games-platform
// SDK's object. The end of InstallSdk's scope does it.
void ForgetSdkBridges();

}  // namespace Veyrun::Account
