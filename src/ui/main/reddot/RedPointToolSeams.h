#pragma once
// The red-dot rules as the model records ask them: thin adapters over RedPointTool, installed on
// the model layer's seams with the red-dot state on the state root's.

namespace Veyrun {

class InstallScope;

namespace UiMain {

void InstallRedPoints(InstallScope& scope);

}  // namespace UiMain
}  // namespace Veyrun
