#pragma once
// What the desktop player sets up before the game boots, from its options: the settings, the
// preferences store and the engine scenes that stand in for those of the later layers.

#include <memory>

#include "player/PlayerOptions.h"

namespace Veyrun {
class Settings;
namespace Store {
class PrefsStore;
}
}  // namespace Veyrun

namespace Veyrun::PlayerHost {

// The file of --config, else ./veyrun.conf when it exists. False, logged, when that file is
// not a readable text file.
bool LoadSettings(const Options& options, Settings& settings);
// The store of --prefs, else of the prefs.path setting; null, logged, when it cannot be opened
// (the player then saves nowhere, so it does not run).
std::unique_ptr<Store::PrefsStore> OpenPrefs(const Options& options, const Settings& settings);
// "StartScene" holds the entry object. "PreLoadScene" and "RestartScene" log that their screens
// come with the account layer; with no login screen to follow, "RestartScene" (logout) ends
// the run.
void RegisterScenes();

}  // namespace Veyrun::PlayerHost
