#include "ui/main/IStartTipScreens.h"

#include "base/SeamStandIn.h"
#include "models/social/EmailVo.h"

namespace Veyrun {

// A null mail is recorded as "none"; a mail with id 7 as "EmailSpecialInfoPanel.Create(7)".
void StandIns::StartTipScreens::EmailSpecialInfoCreate(Engine::GameObject*, const std::shared_ptr<EmailVo>& mail) {
  calls.push_back("EmailSpecialInfoPanel.Create(" + (mail ? std::to_string(mail->id) : std::string("none")) + ")");
}

template class Seam<IStartTipScreens, StandIns::StartTipScreens>;

}  // namespace Veyrun
