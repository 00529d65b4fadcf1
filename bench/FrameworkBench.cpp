// Per-frame costs of the event bus, the delayed-call queue, frame hooks, hot-fix slots and seams.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/Seam.h"
#include "base/SeamStandIn.h"
#include "base/TimeLine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"

namespace {

using namespace Veyrun;

// The target of the callbacks below. The counter gives a callback an effect, and the payload's
// address is handed to the optimiser so that the argument has to exist.
struct Listener : Engine::Trackable {
  void On(const Payload& p) {
    benchmark::DoNotOptimize(&p);
    ++calls;
  }
  void Tick() { ++calls; }
  int64_t calls = 0;
};

// The harness multiplies the value by the iterations and divides by the time, and kInvert turns
// that rate into seconds per item: 100 items in a 2 us iteration read as 20 ns.
benchmark::Counter PerItem(double items) {
  return benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EventBusCall(benchmark::State& state) {
  EventCenter& bus = EventCenter::instance();
  bus.Clear();
  const int n = static_cast<int>(state.range(0));
  // The bus is given raw pointers, so each listener is allocated on its own and keeps its address
  // while the vector grows.
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < n; ++i) {
    listeners.push_back(std::make_unique<Listener>());
    bus.AddListener(1000, CallBackFunctionWithObject::Make(listeners.back().get(), &Listener::On));
  }
  Payload payload(int64_t{42});
  for (auto _ : state) bus.CallEvent(1000, payload);
  state.counters["per_listener"] = PerItem(n);
  // The bus is shared by the whole process and the listeners die on return, so their callbacks are
  // dropped first.
  bus.Clear();
}
BENCHMARK(BM_EventBusCall)->Arg(1)->Arg(100)->Arg(10000);

void BM_TimeLineUpdatePending(benchmark::State& state) {
  Engine::Player::ResetEngine();
  Engine::GameObject* owner = Engine::GameObject::Create("owner");
  Listener target;
  TimeLine queue;
  const int n = static_cast<int>(state.range(0));
  auto call = TimeLineCall::Named(&target, "later", [](const Payload&) {});
  for (int i = 0; i < n; ++i) queue.AddTimeEvent(call, 1000.0f, {}, owner);
  // The calls are queued once, outside the timing, so an iteration is a single Update with n calls
  // waiting.
  for (auto _ : state) queue.Update();
  state.counters["per_pending_call"] = PerItem(n);
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_TimeLineUpdatePending)->Arg(10000);

void BM_TimeLineAddAndRun(benchmark::State& state) {
  Engine::Player::ResetEngine();
  Engine::GameObject* owner = Engine::GameObject::Create("owner");
  Listener target;
  TimeLine queue;
  const int n = static_cast<int>(state.range(0));
  auto call = TimeLineCall::Named(&target, "now", [&target](const Payload&) { ++target.calls; });
  // The adds are timed together with the Update, so per_call is the cost of queueing a call and
  // running it, not of running it alone.
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) queue.AddTimeEvent(call, 0.0f, {}, owner);
    queue.Update();
  }
  state.counters["per_call"] = PerItem(n);
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_TimeLineAddAndRun)->Arg(10000);

void BM_FrameHookDispatch(benchmark::State& state) {
  Engine::Player::ResetEngine();
  const int n = static_cast<int>(state.range(0));
  FrameCenterManager hooks;
  std::vector<std::unique_ptr<Listener>> targets;
  // Each hook gets a target and an owner object of its own: n hooks mean n owners, not one owner
  // with n hooks.
  for (int i = 0; i < n; ++i) {
    targets.push_back(std::make_unique<Listener>());
    Engine::GameObject* owner = Engine::GameObject::Create("hook");
    hooks.AddListener(owner, FrameAction::Make(targets.back().get(), &Listener::Tick));
  }
  for (auto _ : state) hooks.Update();
  state.counters["per_hook"] = PerItem(n);
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_FrameHookDispatch)->Arg(100)->Arg(1000);

class Adder {
 public:
  // Both methods are kept out of line, so the loops make real calls and the difference between the
  // two is the slot's check.
  [[gnu::noinline]] int WithSlot(int a) {
    VEYRUN_HOTFIX(&Adder::WithSlot, this, a);
    return a + bias;
  }
  [[gnu::noinline]] int Plain(int a) { return a + bias; }
  int bias = 1;
};

void BM_MethodPlain(benchmark::State& state) {
  Adder adder;
  int x = 0;
  for (auto _ : state) {
    x = adder.Plain(x);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_MethodPlain);

void BM_MethodThroughEmptySlot(benchmark::State& state) {
  Adder adder;
  int x = 0;
  for (auto _ : state) {
    x = adder.WithSlot(x);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_MethodThroughEmptySlot);

void BM_MethodThroughFilledSlot(benchmark::State& state) {
  Adder adder;
  // The replacement adds 2 where the body adds 1, so x runs 0, 2, 4 instead of 0, 1, 2 when the
  // slot answers.
  VEYRUN_HOTFIX_FILL(&Adder::WithSlot, [](Adder*, int a) { return a + 2; });
  int x = 0;
  for (auto _ : state) {
    x = adder.WithSlot(x);
    benchmark::DoNotOptimize(x);
  }
  // The registry outlives this function; a slot left filled would also answer in
  // BM_MethodThroughEmptySlot.
  HotFix::Registry::Instance().ClearAll();
}
BENCHMARK(BM_MethodThroughFilledSlot);

// A seam's call, installed and on its stand-in, against the same virtual call through a plain
// pointer: the seam's own cost is the difference.
class IProbe {
 public:
  virtual ~IProbe() = default;
  virtual int Step(int a) = 0;
};

class ProbeImpl : public IProbe {
 public:
  int Step(int a) override { return a + 1; }
};

namespace StandIns {
class Probe : public IProbe {
 public:
  int Step(int a) override { return a + 2; }
};
}  // namespace StandIns

using ProbeSeam = Seam<IProbe, StandIns::Probe>;

// Taking the callable as a template parameter lets the compiler inline it, so no extra indirect
// call is timed. The mask keeps x within 0 to 65535 however long the loop runs: 65535 + 1 wraps to
// 0.
template <class Call>
void StepLoop(benchmark::State& state, Call call) {
  int x = 0;
  for (auto _ : state) {
    x = call(x) & 0xffff;
    benchmark::DoNotOptimize(x);
  }
}

void BM_SeamPeerPointer(benchmark::State& state) {
  ProbeImpl impl;
  // The pointer itself is volatile, so it is read again for each call and the compiler cannot
  // assume which object it names and turn the virtual call into a direct one.
  IProbe* volatile raw = &impl;
  StepLoop(state, [&](int x) { return raw->Step(x); });
}
BENCHMARK(BM_SeamPeerPointer);

void BM_SeamGetInstalled(benchmark::State& state) {
  ProbeImpl impl;
  ProbeSeam::Set(&impl);
  StepLoop(state, [](int x) { return ProbeSeam::Get().Step(x); });
  // The seam was given the address of a local, so it is reset before impl goes out of scope.
  ProbeSeam::Set(nullptr);
}
BENCHMARK(BM_SeamGetInstalled);

void BM_SeamGetStandIn(benchmark::State& state) {
  ProbeSeam::Set(nullptr);
  StepLoop(state, [](int x) { return ProbeSeam::Get().Step(x); });
}
BENCHMARK(BM_SeamGetStandIn);

}  // namespace
