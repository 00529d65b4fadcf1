#pragma once
// Puts the SDK bridges behind the seams the earlier layers call: the entry object's account
// services, the role record's level report and the login road's channel and games-platform
// SDKs. Each bridge decides by the build when it is started, so installing is the same
// everywhere. Uninstall puts the stand-ins back and forgets the bridges' state.

namespace Veyrun::Account {

void InstallSdk();
void UninstallSdk();

}  // namespace Veyrun::Account
