/*
 * Lists the install functions of the framework's parts and hands them to one named layer, which
 * becomes the framework's scope.
 */
#include "framework/FrameworkInstall.h"

#include "base/InstallScope.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/effects/QualityConfig.h"
#include "framework/lua/LegacyScripts.h"
#include "framework/lua/LuaHotFix.h"
#include "framework/lua/LuaRuntime.h"
#include "framework/lua/PackageScriptAssets.h"
#include "framework/lua/XluaCallCsTool.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/panels/CheckDownloadPanel.h"
#include "framework/panels/ScriptedTree.h"
#include "framework/pools/PoolEntryObjects.h"

namespace Veyrun::Framework {
namespace {

// Gives MatPropChanger's script registration the shape of the other entries in Install's list, a
// function that takes the scope.
void InstallEffectScripts(InstallScope& scope) { AddScriptClasses(scope, &MatPropChanger::RegisterScripts); }

}  // namespace

// A new part joins the framework by adding its install function to this list.
InstallScope Install() {
  // None of the parts reads what another installs.
  return InstallScope::Layer(
      "Framework::Install", "framework",
      {&PoolEntryObjects::Install, &LuaRuntime::Install, &PackageScriptAssets::Install, &LegacyScripts::Install,
       &LuaHotFix::Install, &MobileMessageTool::Install, &QualityConfig::Install, &CheckDownloadPanel::Install,
       &ScriptedTree::Install, &InstallEffectScripts});
}

}  // namespace Veyrun::Framework
