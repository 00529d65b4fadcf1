#pragma once
// Keys, touches and the pointer as the host injects them. A key pressed before a frame reads as
// "down" for that one frame and as held until released.

#include <vector>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {

enum class KeyCode {
  None,
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Mouse0,
  Mouse1,
  A,
  S,
  W,
  F1,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static int touchCount();
  static Touch GetTouch(int index);
  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);

  struct Gyroscope {
    bool enabled = true;
  };
  static Gyroscope& gyro();
  // Forgets every held key and button, as the engine does when an application pauses; counted
  // for tests.
  static void ResetInputAxes();
  static int inputAxesResetCount();

  // Host side: what the next frame sees.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void SetTouches(std::vector<Touch> touches);
  static void SetMousePosition(Vector3 position);
};

}  // namespace Veyrun::Engine
