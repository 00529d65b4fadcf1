#pragma once
// What the engine was asked to make, kept for tests to read: every copy of a template object
// (Instantiate) with its template's name, parent and the transform it was given, every call
// that changed an animator, every play, stop and binding of a timeline director, the floating
// numbers a screen was asked to show and cameras moved by code (shakes), the last four stamped
// with the engine's clocks. Copies made by a template's builder are fresh builds, as prefab
// copies are. Audio sources and particles keep their own state records. Line renderers count
// each point they are given here. Reset (and switched on) with the engine.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {

class GameObject;
class Transform;

struct SpawnRecord {
  std::string templateName;
  Ref<GameObject> object;
  Ref<Transform> parent;
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::one();
};

struct NumberRecord {
  double time = 0;
  int64_t frame = 0;
  Vector3 position;
  int64_t damage = 0;
  int64_t recover = 0;
  int32_t type = 0;
};

struct CameraRecord {
  double time = 0;
  int64_t frame = 0;
  Ref<Transform> camera;
  Vector3 localPosition;
};

// One call on an animator (SetFloat, SetTrigger, ResetTrigger, Play, CrossFade, Stop, Update,
// SetSpeed): the state or parameter it names, and its number (the value, seconds, speed or
// normalized time; 0 for none).
struct AnimatorCall {
  Ref<GameObject> object;
  std::string objectName;
  std::string call;
  std::string text;
  float value = 0;
  int64_t frame = 0;
  double time = 0;
};

// One play, stop or binding of a timeline director: the call ("Play", "Stop", "End" on
// reaching the end, "Bind"), for a binding the stream and the bound object's name (empty when
// cleared), and the director's time then.
struct DirectorCall {
  Ref<GameObject> object;
  std::string objectName;
  std::string call;
  std::string stream;
  std::string target;
  double directorTime = 0;
  int64_t frame = 0;
  double time = 0;
};

class Journal {
 public:
  static const std::vector<SpawnRecord>& Spawns();
  static const std::vector<NumberRecord>& Numbers();
  static const std::vector<CameraRecord>& CameraMoves();
  static const std::vector<AnimatorCall>& AnimatorCalls();
  static const std::vector<DirectorCall>& DirectorCalls();
  // One line per animator call, "frame time object call [text] value", for golden files.
  static std::string AnimatorLines();
  static void Clear();
  // Points set on line renderers since the last clear.
  static int64_t LinePointWrites();
  // Off, nothing is noted (hosts and benchmarks that keep no record); on again with the engine.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  // For the engine's own calls.
  static void NoteSpawn(SpawnRecord record);
  static void NoteLinePoint();
  // The time and frame are the clocks' now.
  static void NoteNumber(Vector3 position, int64_t damage, int64_t recover, int32_t type);
  static void NoteCameraMove(Transform* camera, Vector3 localPosition);
  static void NoteAnimatorCall(AnimatorCall call);
  // The time and frame are the clocks' now.
  static void NoteDirectorCall(DirectorCall call);
};

// A template object builds its copies with the builder it was marked with; null (logged) for
// an object that is not a template.
using TemplateBuilder = std::function<GameObject*(Transform* parent)>;
void MarkTemplate(GameObject* original, TemplateBuilder builder);
GameObject* Instantiate(const GameObject* original, Transform* parent, Vector3 localPosition,
                        Quaternion localRotation = Quaternion::identity(), Vector3 localScale = Vector3::one());

}  // namespace Veyrun::Engine
