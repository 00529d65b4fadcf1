#pragma once
// What the desktop player sets up before the game boots, from its options: the settings, the
// preferences store and the engine scenes: the login road's, or the bare ones of a run straight
// to a logic server.

#include <memory>

#include "base/InstallScope.h"
#include "player/PlayerOptions.h"

namespace Veyrun {
class Settings;
namespace Store {
class PrefsStore;
}
}  // namespace Veyrun

namespace Veyrun::PlayerHost {

// Development builds: the defaults of what this build ships, before a settings file may override
// them: the packages (their folder and the public key they are signed with) and the stand-in
// server programs.
void UseShippedPackages(Settings& settings);
// The engine as the player runs it, before the first scene: its journal off. Nothing in a run
// reads the journal, which would otherwise keep a record of every copy, animator and timeline
// call for the whole run (a shown battle alone adds over a hundred kilobytes).
void ConfigureEngine();
// The file of --config, else ./veyrun.conf when it exists. False, logged, when that file is
// not a readable text file.
bool LoadSettings(const Options& options, Settings& settings);
// The store of --prefs, else of the prefs.path setting; null, logged, when it cannot be opened
// (the player then saves nowhere, so it does not run).
std::unique_ptr<Store::PrefsStore> OpenPrefs(const Options& options, const Settings& settings);
// Every layer the player runs with, in the layer order: each puts its answers in the seams of
// the layers before it. The one list of them: the player and its tests call it and keep the
// scope for the run; its end undoes the layers in the reverse order.
InstallScope InstallLayers();
// The bare scenes of a run straight to a logic server: "StartScene" holds the entry object alone,
// "PreLoadScene" only logs, and "RestartScene" (a logout) ends the run.
void RegisterScenes();
// The login road: "StartScene" is the entry object and the login scene, which "RestartScene"
// loads again; the loading scenes; "MainScene", the main screen, which ends the run once its main
// panel has started when `quitInMainScene` (a run that walks no road).
void RegisterLoginScenes(bool quitInMainScene);

}  // namespace Veyrun::PlayerHost
