/*
 * Sends the player's feedback by mail, or opens a mail link when that cannot be done. SendEmail
 * trims and checks the two fields, then looks for the GM code, then for complete server settings,
 * and sends only after that. Client_SendCompleted turns the report into a yes or no and shows the
 * error. SendEmailUrl reads the input fields again, so it needs the panel still open.
 */
#include "screens/system/email_ui.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "data/language.h"
#include "data/player/game_data.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "screens/system/feedback_settings.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_timing.h"
#include "widgets/input_field.h"

namespace foothill {
namespace {

constexpr char kSubjectInput[] = "info/zhuti/Input";
constexpr char kBodyInput[] = "info/neirong/Input";
constexpr int kNoSubjectText = 2020;
constexpr int kNoBodyText = 2021;
constexpr int kSentText = 2022;
constexpr char kSubjectTag[] = " dral5 安卓 ";
constexpr char kLinkSubjectTag[] = " dral3";

// A text of nothing but blanks becomes empty, so SendEmail treats it as missing. The cast matters
// because isspace must not be given a negative value, which a byte of a UTF-8 character can be.
std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void EmailUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &EmailUI::Close);
    OnClick("info/close", &EmailUI::Close);
    OnClick("info/Sprite1/Button", &EmailUI::SendEmail);
}

void EmailUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::EmailUI);
}

std::string EmailUI::Typed(const char* path) {
    return Find<InputField>(path).Value();
}

void EmailUI::SendEmail() {
    const std::string subject = Trimmed(Typed(kSubjectInput));
    const std::string body = Trimmed(Typed(kBodyInput));
    if (subject.empty()) {
        PopWordUI::Instance().Pop(Language::GetLanguage(kNoSubjectText), colors::kRed, 0);
        return;
    }
    if (body.empty()) {
        PopWordUI::Instance().Pop(Language::GetLanguage(kNoBodyText), colors::kRed, 0);
        return;
    }
    const FeedbackSettings settings = FeedbackSettings::Current();
    // Checked ahead of the server settings, so the code also works in a build that has no mail
    // server.
    if (IsGmCode(subject, body, settings)) {
        GrantGmGold();
        return;
    }
    // One missing setting is enough to fall back to the link; the panel stays open.
    if (settings.server.empty() || settings.password.empty() || settings.mailbox.empty()) {
        SendEmailUrl();
        Log::Warning("The feedback mail has no server to go through");
        return;
    }
    // The mailbox is both sender and receiver, so the player's own address is not part of the
    // mail.
    const MailMessage mail{.from = settings.mailbox,
                           .to = {settings.mailbox},
                           .subject = subject + kSubjectTag + Device::Name() + Device::AppVersion(),
                           .body = body};
    const MailServer server{.host = settings.server,
                            .user = settings.mailbox,
                            .password = settings.password,
                            .certificates = settings.certificates};
    // On failure the error has already been popped up by the time the link opens, and the panel
    // keeps what was typed.
    if (!Client_SendCompleted(MailClient::Send(server, mail))) {
        SendEmailUrl();
        return;
    }
    Close();
    // The callback captures nothing, so it can run after the panel has closed.
    RunOnceAfter(kSentToastDelay,
                 [] { PopWordUI::Instance().Pop(Language::GetLanguage(kSentText), colors::kGreen, 0); });
}

bool EmailUI::IsGmCode(const std::string& subject, const std::string& body, const FeedbackSettings& settings) const {
    // An empty gmCode turns this off. The body is lowered but the code is not, so the code has to
    // be set in lower case; the subject "Gm" does not match.
    return (subject == "GM" || subject == "gm") && !settings.gmCode.empty() && Lowered(body) == settings.gmCode;
}

void EmailUI::GrantGmGold() {
    PopWordUI::Instance().Pop(fmt::format("金币+{}", kGmGold), colors::kWhite, 0);
    GameData::Instance().AddGold(kGmGold);
    PanelManager::Instance().ClosePanel(EUILogicType::EmailUI);
    // The settings panel is closed as well, not just this one.
    PanelManager::Instance().ClosePanel(EUILogicType::GameSetUI);
}

bool EmailUI::Client_SendCompleted(const MailReport& report) {
    if (!report.Failed()) return true;
    Log::Error("The feedback mail was not sent: " + report.error);
    PopWordUI::Instance().Pop(report.error, colors::kRed, 0);
    return false;
}

// With no mailbox there is nowhere for the link to lead, so nothing opens.
void EmailUI::SendEmailUrl() {
    const std::string mailbox = FeedbackSettings::Current().mailbox;
    if (mailbox.empty()) return;
    // Uses the text as typed, not the trimmed one. Escaping keeps a typed & from starting another
    // field of the link.
    const std::string subject = MyEscapeURL(Typed(kSubjectInput) + kLinkSubjectTag);
    const std::string body =
        MyEscapeURL(Typed(kBodyInput) + " device=" + Device::Name() + " version=" + Device::AppVersion());
    Device::OpenUrl("mailto:" + mailbox + "?subject=" + subject + "&body=" + body);
    Log::Info("SendEmailUrl");
}

// Works byte by byte: "a b" becomes "a%20b", and é, two bytes in UTF-8, becomes "%C3%A9".
std::string EmailUI::MyEscapeURL(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Without the cast a byte above 127 could be negative, which isalnum does not allow and
        // which would spoil the two hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += c;
        } else {
            out += fmt::format("%{:02X}", byte);
        }
    }
    return out;
}

void EmailUI::Close() {
    PanelManager::Instance().ClosePanel(EUILogicType::EmailUI);
}

}  // namespace foothill
