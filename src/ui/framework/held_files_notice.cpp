/*
 * Shows a tip box, with no callback, for the first of the newly held files, and does nothing when
 * there is none.
 */
#include "ui/framework/held_files_notice.h"

#include "engine/base/files.h"
#include "ui/framework/message_box_ui.h"

namespace foothill {
namespace {

constexpr char kUnreadableSaveText[] = "存档无法读取：";

}  // namespace

void TellOfHeldFiles() {
    const auto held = NewlyHeldFiles();
    if (held.empty()) return;
    MessageBoxUI::Instance().OpenMassageTip(kUnreadableSaveText + held.front().parent_path().string(), nullptr);
}

}  // namespace foothill
