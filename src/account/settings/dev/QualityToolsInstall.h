#pragma once
// The graphics test tools of developer builds: the test panel (5006) and the frame-rate meter.

#if VEYRUN_DEV_TOOLS

namespace Veyrun {
class FrameRateComponent;
class InstallScope;
}  // namespace Veyrun
namespace Veyrun::Engine {
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Account {

// Registers the panel's and the meter's prefabs until `scope` ends; part of the settings' install.
void InstallQualityTools(InstallScope& scope);

// The meter, built from its registered prefab under `parent` (a UI object); null, with the
// registry's log line, when the prefab is not registered.
FrameRateComponent* CreateFrameRateMeter(Engine::Transform* parent);

}  // namespace Veyrun::Account

#endif  // VEYRUN_DEV_TOOLS
