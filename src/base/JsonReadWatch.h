#pragma once
// What the readers of outside JSON ask of a value, told to a watcher while one is installed: the
// keys they look up, the kind they read a key or a value as, whether they want an array or an
// object. A test learns from it the shape of the messages each reader takes (and so which of their
// values are integers) without a sample message per reader; the player installs none. The values
// are those of the tree the reader was given, so a watcher can find them in it by address.
// Main thread only, as the readers are.

#include <string_view>

#include "base/Json.h"
#include "base/JsonLayout.h"
#include "base/Seam.h"

namespace Veyrun {

class JsonReadWatch {
 public:
  virtual ~JsonReadWatch() = default;
  // `key` was looked up in `obj` (which may be no object).
  virtual void Looked(const Json& obj, std::string_view key) = 0;
  // `key` of `obj` is read as `kind`, whether present or not.
  virtual void Expected(const Json& obj, std::string_view key, JsonKind kind) = 0;
  // `value` was checked for `kind`.
  virtual void Checked(const Json& value, JsonKind kind) = 0;
  // `value` was asked whether it is an array (else an object).
  virtual void Shaped(const Json& value, bool array) = 0;
};

namespace StandIns {
// Nobody watches: the readers never call it (they test for an installed watcher first).
class JsonReadWatch final : public Veyrun::JsonReadWatch {
 public:
  void Looked(const Json&, std::string_view) override {}
  void Expected(const Json&, std::string_view, JsonKind) override {}
  void Checked(const Json&, JsonKind) override {}
  void Shaped(const Json&, bool) override {}
};
}  // namespace StandIns

using JsonReadWatchSeam = Seam<JsonReadWatch, StandIns::JsonReadWatch>;
extern template class Seam<JsonReadWatch, StandIns::JsonReadWatch>;

}  // namespace Veyrun
