#pragma once
// The first screen's prefabs: its UI, the quality-test scene and the forced-update prompt.

namespace Veyrun::Account {

void InstallFirst();
void UninstallFirst();

}  // namespace Veyrun::Account
