// The dialogue of the town's figures: a face and a name, a chain of lines typed out one after another, and after
// the last line the figure's service, or only leaving.
#pragma once

#include "data/tables/row.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

struct NpcConfig;

class NpcTalkUI final : public UILogic<NpcTalkUI> {
public:
    static constexpr float kCloseDelay = 0.25f;

    void Awake(UIBindingBase& uibase) override;
    void Open(int id);
    void ShowTalk();
    void initFuncClick();
    // The text of the service button, none for a figure without a service.
    static int ServiceText(int functype);

    int NpcID = 0;
    int talkid = 0;
    Row<NpcConfig> nconfig;

private:
    void FuncClick();
    void Close();
};

}  // namespace foothill
