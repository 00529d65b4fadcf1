/*
 * Records what happens in a scene for later reading, and makes copies of template objects. The
 * records sit in one shared state, and most Note calls add to it only while recording is enabled.
 * Templates are a separate table from an object's address to its builder: MarkTemplate fills it,
 * and Instantiate looks the original up, runs the builder, places the result and notes the spawn.
 */
#include "platform/engine/Journal.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Debug.h"
#include "platform/engine/detail/State.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Engine {

const std::vector<SpawnRecord>& Journal::Spawns() { return detail::JournalData().spawns; }

const std::vector<NumberRecord>& Journal::Numbers() { return detail::JournalData().numbers; }

const std::vector<CameraRecord>& Journal::CameraMoves() { return detail::JournalData().cameraMoves; }

const std::vector<AnimatorCall>& Journal::AnimatorCalls() { return detail::JournalData().animatorCalls; }

// One line per call: frame 12, time 0.5, object Door, call Play, text Open and value 1 give "12
// 0.5000 Door Play Open 1". An empty text is left out together with its space, so such a line has
// one field fewer.
std::string Journal::AnimatorLines() {
  std::string out;
  char number[64];
  for (const AnimatorCall& c : detail::JournalData().animatorCalls) {
    std::snprintf(number, sizeof number, "%lld %.4f ", static_cast<long long>(c.frame), c.time);
    out += number;
    out += c.objectName + " " + c.call;
    if (!c.text.empty()) out += " " + c.text;
    std::snprintf(number, sizeof number, " %g\n", static_cast<double>(c.value));
    out += number;
  }
  return out;
}

// Time and frame are stored as the caller filled them in, whereas NoteDirectorCall stamps its own.
void Journal::NoteAnimatorCall(AnimatorCall call) {
  if (Enabled()) detail::JournalData().animatorCalls.push_back(std::move(call));
}

const std::vector<DirectorCall>& Journal::DirectorCalls() { return detail::JournalData().directorCalls; }

void Journal::NoteDirectorCall(DirectorCall call) {
  if (!Enabled()) return;
  call.time = Time::timeAsDouble();
  call.frame = Time::frameCount();
  detail::JournalData().directorCalls.push_back(std::move(call));
}

void Journal::Clear() {
  // The reset below replaces the whole state, the switch included, so the switch is saved here and
  // put back afterwards.
  const bool enabled = Enabled();
  detail::JournalData() = {};
  detail::JournalData().enabled = enabled;
}

void Journal::SetEnabled(bool enabled) { detail::JournalData().enabled = enabled; }

bool Journal::Enabled() { return detail::JournalData().enabled; }

void Journal::NoteSpawn(SpawnRecord record) {
  if (Enabled()) detail::JournalData().spawns.push_back(std::move(record));
}

int64_t Journal::LinePointWrites() { return detail::JournalData().linePointWrites; }

// Counts whether or not recording is enabled, unlike the other notes.
void Journal::NoteLinePoint() { ++detail::JournalData().linePointWrites; }

void Journal::NoteNumber(Vector3 position, int64_t damage, int64_t recover, int32_t type) {
  if (!Enabled()) return;
  detail::JournalData().numbers.push_back({Time::timeAsDouble(), Time::frameCount(), position, damage, recover, type});
}

void Journal::NoteCameraMove(Transform* camera, Vector3 localPosition) {
  if (!Enabled()) return;
  detail::JournalData().cameraMoves.push_back({Time::timeAsDouble(), Time::frameCount(), camera, localPosition});
}

// Marking the same object again replaces its builder; a null object is ignored.
void MarkTemplate(GameObject* original, TemplateBuilder builder) {
  if (!original) return;
  detail::TemplateState& templates = detail::Templates();
  // Entries of dead objects are swept only when the table reaches a threshold, then set to twice
  // what survived and at least 64: 100 survivors give 200, 10 give 64. This keeps the cost of
  // sweeping small per mark.
  if (templates.builders.size() >= templates.sweepAt) {
    std::erase_if(templates.builders, [](const auto& entry) { return !entry.second.first; });
    templates.sweepAt = std::max<size_t>(64, 2 * templates.builders.size());
  }
  // The Ref beside the builder lets Instantiate tell whether the object marked at this address is
  // still the one there.
  templates.builders[original] = {Ref<GameObject>(original), std::move(builder)};
}

// Null without a log entry for a null original; null with a logged error when the original is not
// marked or its builder is empty or makes nothing.
GameObject* Instantiate(const GameObject* original, Transform* parent, Vector3 localPosition, Quaternion localRotation,
                        Vector3 localScale) {
  if (!original) return nullptr;
  const auto& builders = detail::Templates().builders;
  // An object made where a dead one stood is not that template.
  if (auto it = builders.find(original); it != builders.end() && it->second.first.Get() == original) {
    // A copy, since the builder may mark the templates it makes.
    const TemplateBuilder builder = it->second.second;
    GameObject* copy = builder ? builder(parent) : nullptr;
    if (copy) {
      Transform* t = copy->transform();
      // The builder may have ignored the parent it was given. Attaching comes before the local
      // values are set, so they end up relative to the final parent.
      if (t->parent() != parent) t->SetParent(parent, false);
      t->SetLocalPosition(localPosition);
      t->SetLocalRotation(localRotation);
      t->SetLocalScale(localScale);
      // Noted after placement, and only for a copy that was really made.
      Journal::NoteSpawn({original->name(), copy, parent, localPosition, localRotation, localScale});
      return copy;
    }
  }
  Debug::LogError("Instantiate: \"" + original->name() + "\" is not a template");
  return nullptr;
}

}  // namespace Veyrun::Engine
