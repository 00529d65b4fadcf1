#pragma once
// Reveals the text of the label beside it one character at a time on the toolkit's real-time
// clock, with longer pauses after sentence ends and line breaks, optionally fading each new
// character in. A run started by ResetToBeginning reports its end through `onFinished`.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class ScrollView;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TypewriterEffect final : public Engine::Behaviour {
 public:
  bool useFrameCenterManager = false;
  // Values under 2 count as 1.
  int charsPerSecond = 20;
  float fadeInTime = 0;
  float delayOnPeriod = 0;
  float delayOnNewLine = 0;
  Engine::Ref<Ui::ScrollView> scrollView;
  bool keepFullDimensions = false;
  std::vector<std::function<void()>> onFinished;
  // The effect whose onFinished is running.
  static TypewriterEffect* current;

  bool isActive() const { return mActive; }
  void ResetToBeginning();
  void Finish(bool blOnFinish);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void FrameStep();

 private:
  struct FadeEntry {
    size_t index = 0;
    std::string text;
    float alpha = 0;
  };
  // The shown part, then the hidden rest holding its place when keepFullDimensions.
  void ShowUpTo(size_t offset);
  void RunOnFinished();

  Engine::Ref<Ui::Label> mLabel;
  std::string mFullText;
  // What this effect last put on the label.
  std::string mWritten;
  size_t mCurrentOffset = 0;
  float mNextChar = 0;
  bool mReset = true;
  bool mActive = false;
  std::vector<FadeEntry> mFade;
  bool hooked_ = false;
};

}  // namespace Veyrun
