// The feedback form: a subject and a message mailed to the maker's feedback mailbox with the device and the
// version, or, when the mail cannot go, handed to the device's own mail program as a link. A hidden code typed as
// the message grants gold instead.
#pragma once

#include <string>
#include <string_view>

#include "core/mail_client.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

struct FeedbackSettings;

class EmailUI final : public UILogic<EmailUI> {
public:
    static constexpr int kGmGold = 10000;
    static constexpr float kSentToastDelay = 1;

    void Awake(UIBindingBase& uibase) override;
    void Open();

    void SendEmail();
    void SendEmailUrl();
    // The server's answer: an error is shown in red. Answers whether the mail went.
    bool Client_SendCompleted(const MailReport& report);
    // Form encoding with each space as "%20".
    static std::string MyEscapeURL(std::string_view text);

private:
    bool IsGmCode(const std::string& subject, const std::string& body, const FeedbackSettings& settings) const;
    void GrantGmGold();
    void Close();
    std::string Typed(const char* path);
};

}  // namespace foothill
