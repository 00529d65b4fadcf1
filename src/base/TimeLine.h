#pragma once
// Delayed one-shot calls on game time, each bound to an owner object: a call whose owner is
// gone by the time it falls due is dropped without running. One queue is advanced every
// rendered frame, one every fixed step; the entry object owns and advances both.
//
// Update walks a snapshot: a call added while the queue runs waits for the next update, and a
// due call removed meanwhile still runs in this one. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/BoundCallback.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun {

struct TimeLineData {
  TimeLineCall callback;
  Payload param;
  float runTime = 0;
  Engine::Ref<Engine::Object> callGameObject;
  bool finished = false;  // ran or was dropped by the update walking it
};

// Kept for scripts; nothing in the client fills it.
struct TimeListData {
  std::vector<int64_t> datas;
};

using EndTimeCallBack = std::function<void()>;

class TimeLine {
 public:
  TimeLine() = default;
  TimeLine(const TimeLine&) = delete;
  TimeLine& operator=(const TimeLine&) = delete;
  ~TimeLine();

  static TimeLine* GetInstance();
  static TimeLine* GetFixInstance();
  // Published by the entry object when it first activates.
  static void SetInstances(TimeLine* frameQueue, TimeLine* fixedQueue);

  void AddTimeEvent(const TimeLineCall& call, float delayTime, const Payload& param, Engine::Object* callGameObject);
  void RemoveTimeEvent(const TimeLineCall& call);
  void RemoveTimeEventByGameobject(Engine::Object* goObj);
  void Clear();
  void Update();

  size_t Count() const noexcept { return list.size(); }

 private:
  void Drop(size_t index);

  std::vector<std::unique_ptr<TimeLineData>> list;
  std::vector<TimeLineData*> listClone;
  // Entries removed while an update walks them; freed when it ends.
  std::vector<std::unique_ptr<TimeLineData>> removedDuringUpdate_;
  bool updating_ = false;

  static TimeLine* _instance;
  static TimeLine* _fixinstance;
};

}  // namespace Veyrun
