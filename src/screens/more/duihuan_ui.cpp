/*
 * Looks the typed text up in the list from RedeemCodes and pops a red message when a non-empty
 * code is not there.
 */
#include "screens/more/duihuan_ui.h"

#include <algorithm>

#include "screens/more/redeem_codes.h"
#include "screens/more/screen_moves.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/input_field.h"

namespace foothill {
namespace {

constexpr char kInput[] = "info/Input";
constexpr char kBody[] = "info";
constexpr char kWrongCode[] = "兑换码错误";

}  // namespace

void DuihuanUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &DuihuanUI::close);
    OnClick("info/ButtonOK/Button", &DuihuanUI::Duihuan);
}

bool DuihuanUI::IsAccepted(std::string_view code) {
    const auto& codes = RedeemCodes::Accepted();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Exact match, case included. An accepted code has no reward behind it in this edition.
void DuihuanUI::Duihuan() {
    // The text is read at the moment of the click, so it can be corrected and confirmed again
    // after a refusal.
    const std::string& code = Find<InputField>(kInput).Value();
    if (code.empty() || IsAccepted(code)) return;
    PopWordUI::Instance().Pop(kWrongCode, colors::kRed, 0);
}

void DuihuanUI::close() {
    ShrinkAway(Child(kBody));
    // The panel outlives this call by kCloseDelay, which leaves the body 0.2 s to shrink.
    CloseAfter(*this, kCloseDelay);
}

}  // namespace foothill
