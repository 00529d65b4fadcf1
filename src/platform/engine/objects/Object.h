#pragma once
// Base of every engine object: a name, an instance id and a life that ends in Destroy.
//
// Destroy only marks the object; it goes away at the end of the frame (or after the given
// delay of game time), as engines do. DestroyImmediate ends it at once. Until then the object
// stays alive and Ref<T> to it stays set.

#include <cstdint>
#include <string>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {

class Object : public Trackable {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  const std::string& name() const noexcept { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int32_t GetInstanceID() const noexcept { return instanceId_; }
  bool IsDestroyPending() const noexcept { return destroyPending_; }

  static void Destroy(Object* object, float delaySeconds = 0.0f);
  static void DestroyImmediate(Object* object);

 protected:
  explicit Object(std::string name);
  // Runs the destruction callbacks and frees the object.
  virtual void DestroyNow() = 0;

 private:
  friend class World;
  std::string name_;
  int32_t instanceId_;
  bool destroyPending_ = false;
};

}  // namespace Veyrun::Engine
