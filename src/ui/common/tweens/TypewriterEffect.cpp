/*
 * Types out a label's text by rewriting the label with a growing prefix of the full string.
 * FrameStep does the work, called from Update or from the frame dispatcher: it reads the text
 * after a reset, adds the characters that are due, then advances the fades. ResetToBeginning arms
 * a run that reports its end, and Finish cuts such a run short. `mWritten` keeps the effect's own
 * last output, so a partly typed label can be told from one given new text.
 */
#include "ui/common/tweens/TypewriterEffect.h"

#include <algorithm>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

TypewriterEffect* TypewriterEffect::current = nullptr;

namespace {

// Every text the effect puts on its label, remembered in `written`.
void Write(Ui::Label& label, std::string& written, std::string text) {
  label.text = std::move(text);
  written = label.text;
}

}  // namespace

void TypewriterEffect::Start() {
  VEYRUN_HOTFIX(&TypewriterEffect::Start, this);
  if (!useFrameCenterManager) return;
  if (FrameCenterManager* d = FrameCenterManager::instance) {
    d->AddListener(this, FrameAction::Make(this, &TypewriterEffect::FrameStep));
    hooked_ = true;
  }
}

void TypewriterEffect::Update() {
  if (!useFrameCenterManager) FrameStep();
}

void TypewriterEffect::OnDestroy() {
  VEYRUN_HOTFIX(&TypewriterEffect::OnDestroy, this);
  if (hooked_ && FrameCenterManager::instance)
    FrameCenterManager::instance->RemoveListener(this, FrameAction::Make(this, &TypewriterEffect::FrameStep));
}

void TypewriterEffect::ShowUpTo(size_t offset) {
  Ui::Label* label = mLabel.Get();
  if (!label) return;
  std::string shown = mFullText.substr(0, offset);
  // The tag gives the rest zero alpha while keeping it in the layout: "Hello" at offset 2 becomes
  // "He[00]llo".
  if (keepFullDimensions) shown += "[00]" + mFullText.substr(offset);
  Write(*label, mWritten, std::move(shown));
}

void TypewriterEffect::RunOnFinished() {
  current = this;
  auto callbacks = onFinished;  // a callback may add others
  for (auto& callback : callbacks)
    if (callback) callback();
  current = nullptr;
}

void TypewriterEffect::FrameStep() {
  VEYRUN_HOTFIX(&TypewriterEffect::FrameStep, this);
  if (!enabled()) return;
  // The text is read here rather than in Start, so the run types what the label holds at its first
  // enabled step.
  if (mReset) {
    mCurrentOffset = 0;
    mReset = false;
    mLabel = gameObject()->GetComponent<Ui::Label>();
    mFullText = mLabel ? mLabel->processedText() : std::string();
    mFade.clear();
    if (keepFullDimensions)
      if (Ui::ScrollView* view = scrollView.Get()) view->UpdatePosition();
  }
  if (mFullText.empty()) return;
  const size_t length = mFullText.size();
  Ui::Label* label = mLabel.Get();
  const float now = Engine::Time::realtimeSinceStartup();
  // Several characters can fall due in one frame. At 20 per second, a frame 0.12 s after the first
  // character adds two more, since each one moves mNextChar on by 0.05 from its own due time, not
  // from now.
  while (mCurrentOffset < length && mNextChar <= now) {
    charsPerSecond = std::max(1, charsPerSecond);
    // Markup is stepped over without a delay, so a tag is never shown half typed. Tags at the very
    // end can use up the text, hence the check that follows.
    if (label && label->supportEncoding)
      while (size_t n = Ui::Label::SymbolLength(mFullText, mCurrentOffset)) mCurrentOffset += n;
    if (mCurrentOffset >= length) break;
    const size_t passed = mCurrentOffset;
    // Offsets count bytes, so this moves by the whole UTF-8 character and never splits one.
    mCurrentOffset += Ui::Utf8Length(mFullText, passed);
    float delay = 1.0f / static_cast<float>(charsPerSecond);
    char c = mFullText[passed];
    // A stop counts as a sentence end only before a space, a control character or the end of the
    // text, so "3.5" does not pause. The unsigned cast keeps the bytes of multi-byte characters
    // from comparing as negative.
    if (c == '\n') {
      delay += delayOnNewLine;
    } else if ((c == '.' || c == '!' || c == '?') &&
               (mCurrentOffset >= length || static_cast<unsigned char>(mFullText[mCurrentOffset]) <= 32)) {
      delay += delayOnPeriod;
    }
    mNextChar = (mNextChar == 0 ? now : mNextChar) + delay;
    if (fadeInTime != 0) {
      mFade.push_back({passed, mFullText.substr(passed, mCurrentOffset - passed), 0});
    } else {
      ShowUpTo(mCurrentOffset);
      if (!keepFullDimensions)
        if (Ui::ScrollView* view = scrollView.Get()) view->UpdatePosition();
    }
  }

  if (mCurrentOffset >= length && mFade.empty()) {
    if (label) Write(*label, mWritten, mFullText);
    if (mActive) RunOnFinished();
    mActive = false;
    return;
  }
  if (mFade.empty()) return;
  // With a fade of 0.5 s, a frame of 0.125 s adds 0.25, so a character is solid after four such
  // frames.
  const float step = Engine::Time::unscaledDeltaTime() / fadeInTime;
  for (FadeEntry& e : mFade) e.alpha += step;
  std::erase_if(mFade, [](const FadeEntry& e) { return e.alpha >= 1; });
  if (mFade.empty()) {
    ShowUpTo(mCurrentOffset);
    return;
  }
  if (!label) return;
  // Entries are in typing order and gain alpha at the same rate, so whatever lies before the first
  // one is already solid.
  std::string shown = mFullText.substr(0, mFade.front().index);
  for (const FadeEntry& e : mFade) shown += "[" + Ui::Label::EncodeAlpha(e.alpha) + "]" + e.text;
  if (keepFullDimensions) shown += "[00]" + mFullText.substr(mCurrentOffset);
  Write(*label, mWritten, std::move(shown));
}

void TypewriterEffect::ResetToBeginning() {
  VEYRUN_HOTFIX(&TypewriterEffect::ResetToBeginning, this);
  // Puts the whole text of a reported run back on the label without callbacks, because the reset
  // below makes FrameStep read the label again.
  Finish(false);
  // A typing that was not a reported run still shows part of the text: the re-read must see all
  // of it. A text put on the label since then is the one to type.
  if (!mReset)
    if (Ui::Label* label = mLabel.Get(); label && label->text == mWritten) label->text = mFullText;
  mReset = true;
  mActive = true;
  mCurrentOffset = 0;
  mNextChar = 0;
  // With mNextChar at 0 the first character is due at once, so an enabled effect shows it without
  // waiting for the next frame.
  FrameStep();
}

void TypewriterEffect::Finish(bool blOnFinish) {
  VEYRUN_HOTFIX(&TypewriterEffect::Finish, this, blOnFinish);
  if (!mActive) return;
  mActive = false;
  // While a reset is pending the label has not been read yet and mFullText may belong to an
  // earlier text, so the label is left as it is.
  if (!mReset) {
    mCurrentOffset = mFullText.size();
    mFade.clear();
    if (Ui::Label* label = mLabel.Get()) Write(*label, mWritten, mFullText);
  }
  if (keepFullDimensions)
    if (Ui::ScrollView* view = scrollView.Get()) view->UpdatePosition();
  // mActive is already false here, so a callback may start a new run with ResetToBeginning and it
  // stays active.
  if (blOnFinish) RunOnFinished();
}

}  // namespace Veyrun
