// The screens that have no opener of their own in this edition, each bound to its logic over the grass.
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "screens/more/duihuan_ui.h"
#include "ui/framework/pop_word_ui.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;

// With the toast panel, which these screens answer through.
void StageWithToasts(Driver& driver, const std::string& name, UILogicBase& logic) {
    StageScreen(driver, name, logic, 1);
    PopWordUI::Instance().Open();
    driver.Frames(kFramesToSettle);
}

const StageEntry kDuihuan("DuihuanUI", [](Driver& driver) {
    StageWithToasts(driver, DuihuanUI::kPanelName, DuihuanUI::Instance());
});

}  // namespace
}  // namespace foothill
