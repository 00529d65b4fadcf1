#pragma once
// What the side task list, its rows and the task list panel share: the model they read, making a
// task the tracked one, opening a panel by id with a typed completion, and the layout setting.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class TanSuo3DScene;
class TanSuoModel;
class TanSuoTaskVo;
struct StaticTanSuoTaskVo;

class TanSuoTaskTool {
 public:
  // The exploration model of the login; null before one.
  static TanSuoModel* Model();
  // The static row of a task, held; null (logged once per id) without one.
  static std::shared_ptr<const StaticTanSuoTaskVo> StaticRow(TanSuoTaskVo& task);
  // Chosen by hand: the model tracks this task and `TanSuoTrackingTask` is raised with its row.
  static void TrackTask(const std::shared_ptr<TanSuoTaskVo>& task, const std::shared_ptr<const StaticTanSuoTaskVo>& row);
  // Opens the panel on its own layer; `onOpened` gets its object (null when it did not open).
  static void Open(int32_t panelId, std::function<void(Engine::GameObject*)> onOpened = nullptr);
  // The left-hand layout of the player's settings (left when nothing is loaded).
  static bool LeftHand();
  // The open exploration scene (3D scene 6); null when it is not open.
  static TanSuo3DScene* OpenScene();
  // The goal guide with a guide of the step table.
  static void OpenGuide(int32_t guideId, int32_t param1, int32_t param2);
  // Once per key: an error line for bad data the screens show around.
  static void LogOnce(const std::string& key, const std::string& line);
  static void ForgetLogged();
};

}  // namespace Veyrun
