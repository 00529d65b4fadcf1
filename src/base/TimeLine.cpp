/*
 * Holds delayed calls as separately allocated entries, each stamped with the game time at which it
 * falls due; Update runs the due ones and then erases them together. Both removal methods and
 * Clear go through Drop, which keeps an entry's memory alive while Update still walks raw pointers
 * to it. The two static pointers do not own their queues, so the destructor withdraws whichever
 * one names the dying object.
 */
#include "base/TimeLine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

TimeLine* TimeLine::_instance = nullptr;
TimeLine* TimeLine::_fixinstance = nullptr;

TimeLine::~TimeLine() {
  if (_instance == this) _instance = nullptr;
  if (_fixinstance == this) _fixinstance = nullptr;
}

TimeLine* TimeLine::GetInstance() {
  VEYRUN_HOTFIX(&TimeLine::GetInstance);
  return _instance;
}

TimeLine* TimeLine::GetFixInstance() {
  VEYRUN_HOTFIX(&TimeLine::GetFixInstance);
  return _fixinstance;
}

void TimeLine::SetInstances(TimeLine* frameQueue, TimeLine* fixedQueue) {
  VEYRUN_HOTFIX(&TimeLine::SetInstances, frameQueue, fixedQueue);
  _instance = frameQueue;
  _fixinstance = fixedQueue;
}

void TimeLine::AddTimeEvent(const TimeLineCall& call, float delayTime, const Payload& param,
                            Engine::Object* callGameObject) {
  VEYRUN_HOTFIX(&TimeLine::AddTimeEvent, this, call, delayTime, param, callGameObject);
  // A NaN delay would give a NaN runTime, for which "runTime <= now" is false at every update, so
  // the entry would sit in the queue until removed.
  if (std::isnan(delayTime)) {
    static bool logged = false;
    if (!logged) {
      logged = true;
      Engine::Debug::LogWarning(
          "TimeLine: a delayed call was given a delay that is not a number; it runs on the next update");
    }
    delayTime = 0;
  }
  auto data = std::make_unique<TimeLineData>();
  data->callback = call;
  data->param = param;
  // The due time is absolute: a delay of 2.5 given at time 10 is stored as 12.5, and the first
  // update at 12.5 or later runs it.
  data->runTime = Engine::Time::time() + delayTime;
  data->callGameObject = Engine::Ref<Engine::Object>(callGameObject);
  list.push_back(std::move(data));
}

void TimeLine::Drop(size_t index) {
  if (updating_) removedDuringUpdate_.push_back(std::move(list[index]));
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void TimeLine::RemoveTimeEvent(const TimeLineCall& call) {
  VEYRUN_HOTFIX(&TimeLine::RemoveTimeEvent, this, call);
  // Walks backwards, so an erase shifts only entries already checked.
  for (size_t i = list.size(); i-- > 0;)
    if (list[i]->callback == call) Drop(i);
}

void TimeLine::RemoveTimeEventByGameobject(Engine::Object* goObj) {
  VEYRUN_HOTFIX(&TimeLine::RemoveTimeEventByGameobject, this, goObj);
  Engine::Ref<Engine::Object> owner(goObj);
  for (size_t i = list.size(); i-- > 0;)
    if (list[i]->callGameObject.Identity() == owner.Identity()) Drop(i);
}

void TimeLine::Clear() {
  VEYRUN_HOTFIX(&TimeLine::Clear, this);
  for (size_t i = list.size(); i-- > 0;) Drop(i);
}

void TimeLine::Update() {
  VEYRUN_HOTFIX(&TimeLine::Update, this);
  if (updating_) return;  // a callback advancing its own queue
  const float now = Engine::Time::time();
  listClone.clear();
  for (auto& data : list) listClone.push_back(data.get());
  updating_ = true;
  bool anyDue = false;
  for (TimeLineData* data : listClone) {
    if (!(data->runTime <= now)) continue;
    anyDue = true;
    // Set before the call, so an entry that throws, has an empty callback or has lost its owner is
    // still erased below and not tried again.
    data->finished = true;
    if (data->callback.Empty() || !data->callGameObject) continue;
    // An exception leaving this loop would skip the other due calls and leave updating_ set, which
    // would turn later updates into no-ops.
    try {
      data->callback(data->param);
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string("TimeLine: a delayed call failed: ") + e.what());
    } catch (...) {
      Engine::Debug::LogError("TimeLine: a delayed call failed");
    }
  }
  updating_ = false;
  if (anyDue) std::erase_if(list, [](const auto& data) { return data->finished; });
  removedDuringUpdate_.clear();
  listClone.clear();
}

}  // namespace Veyrun
