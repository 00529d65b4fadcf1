#pragma once
// What the game waits for outside its main thread: a server's answer (an HTTP request under way,
// a WebSocket opening, a text sent that nothing has followed yet), a table or asset parse, a path
// search. A host that runs frames faster than real time (the player walking a road) paces them
// while something is under way, so that work taking milliseconds of real time does not finish
// after minutes of game time. Whoever does such work reports it; any thread.

#include <chrono>

namespace Veyrun::Engine {

class OffThread {
 public:
  // Something is under way now; a sent text counts for at most `answerWindow` when nothing
  // follows it (a heartbeat that no server answers).
  static bool Busy(std::chrono::milliseconds answerWindow);

  // One piece of work from its start to its end.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };
  static void Began();
  static void Ended();
  // A text to a server, and any text from it.
  static void Sent();
  static void Received();
};

}  // namespace Veyrun::Engine
