#pragma once
// Components whose behaviour is empty or test scaffolding: a talk player that plays nothing, a
// chat log that listens but keeps nothing, a sprite set to a fixed name and a single instance
// that writes one log line.

#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Sprite;
}

namespace Veyrun {

class RandomTalk : public Engine::Behaviour {
 public:
  std::vector<Engine::AudioClip> audioClip;
  Engine::Ref<Engine::AudioSource> audioSource;

  // Takes the object's audio source when none is set; plays nothing.
  void PlaySound();
};

// Kept across scene loads; hears SaveChatLog and chat responses while it lives.
class ChatLog : public Engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnSaveChatLog(const Payload& obj);
  void OnChat(const Payload& obj);
  std::string GetChatString();
};

class TestCs : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Sprite> sp;
  void Start() override;
};

class TestInstance {
 public:
  static TestInstance& GetInstance();
  void CallData();
};

}  // namespace Veyrun
