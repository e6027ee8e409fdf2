// The town screens' link: the screens of other folders that the HUD opens.
#pragma once

#include "screens/town/town_link.h"

namespace foothill {

class TownLinkWiring : public TownLink {
public:
    void OpenStory() override;
    void OpenTutorial() override;
    void OpenExpeditionBoard() override;
    void OpenExpeditionNotice(int id) override;
    void OpenHeroMessage(const std::shared_ptr<HeroMsgData>& message) override;
};

}  // namespace foothill
