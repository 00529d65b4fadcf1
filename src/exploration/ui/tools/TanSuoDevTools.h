#pragma once
// Where a developer build reaches the two exploration tools. The testers' task tool sits on an
// object of its own that the host places in its first scene (from its first frame it survives
// every scene load). The map designers' path copy tool goes on the open exploration map's item
// holder, whose children are the map's placed cells, with the map's walkable-map text, when a
// developer first asks for it. Scripts stand in for the editor's hand: the library "DevTools"
// gives them the tools (DevTools.JumpTaskTool(), DevTools.PathCopyTool(); nil when there is
// none), whose operations and settings are methods:
//
//   local tool = DevTools.JumpTaskTool()
//   tool:SetId(11000004); tool:JumpTask()
//   DevTools.PathCopyTool():FindPath()

#if VEYRUN_DEV_TOOLS

namespace Veyrun {

class InstallScope;
class PathCopyTool;
class TanSuoJumpTaskTool;

namespace Lua {
class State;
}

class TanSuoDevTools {
 public:
  // The name of the task tool's object.
  static constexpr const char* kToolObject = "TanSuoJumpTaskTool";

  // The tools' script classes and the "DevTools" library, until `scope` ends.
  static void Install(InstallScope& scope);
  static void RegisterScripts(Lua::State& state);

  // The placed task tool; a new one on an object of the active scene when none is placed yet.
  static TanSuoJumpTaskTool* PlaceJumpTaskTool();
  // The placed task tool, or null.
  static TanSuoJumpTaskTool* JumpTaskTool();
  // The path copy tool of the open exploration map, holding that map's text (a new map's text
  // replaces the last one's); null, with a warning, while no map is open or its text cannot be
  // read.
  static PathCopyTool* PathCopyToolOnMap();
};

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
