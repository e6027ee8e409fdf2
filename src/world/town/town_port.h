// What the town asks of the screens above it; each operation does nothing until app/ wires it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/unit_enums.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill {

class BuildItem;
class MapItemBase;
class HeroData;

class TownPort {
public:
    virtual ~TownPort() = default;

    // The offer of the offline income (`index` counts the offers since start-up).
    virtual void OfferBackGold(int /*gold*/, int /*index*/) {}
    // Whether the top bar's news ticker is scrolling a line at this moment.
    virtual bool NewsScrolling() { return false; }
    // The shop and inn screens follow their building: its queue or beds changed, a piece was sold, a sleeper woke.
    virtual void BuildUpdateHero(const std::shared_ptr<BuildItem>& /*shop*/) {}
    virtual void CreateOk(const std::shared_ptr<BuildItem>& /*shop*/, int /*itemId*/, int /*slot*/, bool /*leaving*/) {}
    virtual void LvguanUpdateHero(const std::shared_ptr<BuildItem>& /*inn*/, int /*bed*/) {}
    virtual void LvguanCreateOk(const std::shared_ptr<BuildItem>& /*inn*/, const std::shared_ptr<HeroData>& /*hero*/,
                                int /*bed*/) {}
    // Screens and the HUD.
    virtual void SetHeroNum(int /*count*/) {}
    virtual void SetGaoshibanBtn() {}
    virtual void SetHudNormal(bool /*normal*/) {}
    virtual void OpenNewLife() {}
    virtual void SetBuildShopTab(int /*tab*/) {}
    virtual void CloseBuildShop() {}
    virtual void HideHud() {}
    virtual void ShowHud() {}
    virtual void OpenInn(const std::shared_ptr<BuildItem>& /*inn*/) {}
    virtual void OpenShopBuilding(const std::shared_ptr<BuildItem>& /*shop*/) {}
    virtual void GaoshibanClick() {}
    // Other map modes and the NPC talk; the town has been cleared when a mode's HUD opens.
    virtual void OpenHouseHud() {}
    virtual void OpenNpcTalk(int /*npcId*/) {}
    // The town's music, HUD, top bar and camera, back after a game played over the town.
    virtual void RestoreTownView() {}
    // The placement bar.
    virtual void OpenEditBar(int /*buildId*/) {}
    virtual void UpdateEditGold() {}
    virtual void CloseEditBar() {}
    virtual void CloseFishTank() {}
    // The arrange mode's hint (0 none, 1 nothing selected, 2 a selection) and its buttons.
    virtual void UpdateBianjiTip(int /*type*/) {}
    virtual void SetPLBtn(bool /*shown*/) {}
    virtual void SetDelBtn(bool /*shown*/) {}
    virtual void SetChangeBtn(bool /*shown*/) {}
    // One of the HUD's buttons, by its path on the HUD.
    virtual void ShowHudButton(const std::string& /*path*/, bool /*shown*/) {}
    // The delete button's picture; a size of 0 keeps the sprite's size. The second picture, a crop, is shown only
    // for a field.
    virtual void SetDelSprite(const std::string& /*sprite*/, Vec2 /*size*/, std::optional<Vec2> /*at*/) {}
    virtual void SetDelSprite2(bool /*shown*/, const std::string& /*sprite*/, Vec2 /*size*/) {}
    // Coins fly to the top bar's gold.
    virtual void ShowAddGoldEff(int /*coins*/) {}
    // The detail card of the hero of that unique id, tapped in the town.
    virtual void OpenHeroDetail(int /*uid*/) {}
    // The look of the exploration map in use, which names its way-on arrow; the first map's until app/ wires it.
    virtual int ExplorationMapLook() { return 2; }
};

// The port in use; app/ replaces it at start-up.
TownPort& GetTownPort();
void SetTownPort(TownPort* port);

}  // namespace foothill
