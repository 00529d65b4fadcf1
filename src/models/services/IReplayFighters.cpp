#include "models/services/IReplayFighters.h"

#include <nlohmann/json.hpp>

#include "base/SeamStandIn.h"

namespace Veyrun::ModelServices {
namespace {

// A fighter held as the JSON object it was read from.
class KeptFighter final : public IReplayFighter {
 public:
  explicit KeptFighter(Json value) : value_(std::move(value)) {}
  Json GetJsonData() const override { return value_; }

 private:
  Json value_;
};

}  // namespace

// Takes any JSON object.
class ReplayFightersStandIn final : public IReplayFighters {
 public:
  std::shared_ptr<IReplayFighter> CreateByJsonData(const Json& obj, std::string* reason) override {
    if (!obj.is_object()) {
      if (reason) *reason = "a fighter is not a JSON object";
      return nullptr;
    }
    return std::make_shared<KeptFighter>(obj);
  }
};

}  // namespace Veyrun::ModelServices

template class Veyrun::Seam<Veyrun::IReplayFighters, Veyrun::ModelServices::ReplayFightersStandIn>;
