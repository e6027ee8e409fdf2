/*
 * Fills in the feedback form, presses send and follows the message along its routes: over TLS to a
 * local SMTP server, through a mailto link when that fails, or to a gold grant for the GM code.
 * The fixture puts the feedback settings into environment variables, and a test changes them
 * before it calls Send. What happened is read from the server's record, the opened links, the
 * toasts and the log. The last tests call MailClient and MyEscapeURL without the form.
 */
#include "screens/system/email_ui.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mail_client.h"
#include "data/player/game_data.h"
#include "engine/platform/device.h"
#include "screens/more/more_screen_test.h"
#include "screens/system/smtp_test_server.h"
#include "support/temporary_folder.h"
#include "widgets/input_field.h"

namespace foothill {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kMailbox[] = "feedback@example.org";
constexpr char kPassword[] = "qwertyuiopasdfgh";
constexpr char kGmCode[] = "k3y9code4you";

// The form bound to its logic, with the feedback settings of a build that has them.
class EmailUITest : public MoreScreenTest {
protected:
    // Every setting is given a value before the form is staged, so values from the surrounding
    // environment do not reach the tests.
    EmailUITest() {
        Settle("FOOTHILL_FEEDBACK_MAILBOX", kMailbox);
        Settle("FOOTHILL_FEEDBACK_PASSWORD", kPassword);
        Settle("FOOTHILL_FEEDBACK_GM_CODE", kGmCode);
        Settle("FOOTHILL_FEEDBACK_SERVER", "");
        Settle("FOOTHILL_FEEDBACK_CERTIFICATES", "");
        Script("stage EmailUI-form\n");
    }
    // Environment variables belong to the whole process and would otherwise carry over into later
    // tests.
    ~EmailUITest() override {
        for (const char* name : {"FOOTHILL_FEEDBACK_MAILBOX", "FOOTHILL_FEEDBACK_PASSWORD", "FOOTHILL_FEEDBACK_GM_CODE",
                                 "FOOTHILL_FEEDBACK_SERVER", "FOOTHILL_FEEDBACK_CERTIFICATES"}) {
            unsetenv(name);
        }
    }
    static void Settle(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

    // The text goes straight into the fields, without simulated typing, so it can hold spaces and
    // line breaks at its ends.
    void Send(const std::string& subject, const std::string& body) {
        At("EmailUI", "info/zhuti/Input")->Get<InputField>().SetValue(subject);
        At("EmailUI", "info/neirong/Input")->Get<InputField>().SetValue(body);
        Tap("EmailUI/info/Sprite1/Button");
    }
    const std::vector<std::string>& Links() { return driver.Platform().opened_urls; }
    // The subject header that a mail with this subject carries.
    static std::string SubjectLine(const std::string& subject) {
        const std::string composed = MailClient::Compose({.subject = subject});
        // The search for the end starts two characters on, past the line break that opens the
        // match, and the final + 2 keeps the closing one. For a header reading Subject: hi that
        // starts at 0, the end is found at 13 and 15 characters are returned. With a line break on
        // both sides, the match in a mail covers the whole line.
        const std::size_t start = composed.find("\r\nSubject: ");
        return composed.substr(start, composed.find("\r\n", start + 2) - start + 2);
    }
};

TEST_F(EmailUITest, SendsTheTrimmedFormOverTlsWithTheDeviceAndVersion) {
    SmtpTestServer server(data.Path());
    // The form is already open here, so these settings take effect only because they are read when
    // the mail is sent.
    Settle("FOOTHILL_FEEDBACK_SERVER", server.Address());
    Settle("FOOTHILL_FEEDBACK_CERTIFICATES", server.Certificate().string());
    LogCapture log;

    Send("  庄稼长得慢 ", "  夜里也该长 ");
    const SmtpTestServer::Received mail = server.Wait();

    EXPECT_TRUE(mail.handshake);
    EXPECT_EQ(mail.login, std::string(kMailbox) + " " + kPassword);
    EXPECT_EQ(mail.from, "<feedback@example.org>");
    EXPECT_THAT(mail.to, ElementsAre("<feedback@example.org>"));
    // The blank line ends the headers, so this shows that the body is the trimmed text and nothing
    // more. On this route the device and the version travel in the subject.
    EXPECT_THAT(mail.mail, testing::EndsWith("\r\n\r\n夜里也该长\r\n"));
    const std::string subject = "庄稼长得慢 dral5 安卓 " + Device::Name() + Device::AppVersion();
    EXPECT_THAT(mail.mail, HasSubstr(SubjectLine(subject)));
    // The form closes first and the success toast comes later, within the 70 frames below.
    EXPECT_FALSE(IsOpen("EmailUI"));
    EXPECT_THAT(Toasts(), IsEmpty());
    Script("frames 70\n");
    EXPECT_THAT(Toasts(), ElementsAre("发送成功"));
    EXPECT_THAT(Links(), IsEmpty());
    for (const auto& line : log.Lines()) EXPECT_THAT(line.text, Not(HasSubstr(kPassword)));
}

TEST_F(EmailUITest, AServerWhoseCertificateIsNotTrustedGetsNothingAndTheMailLinkOpens) {
    // The server's certificate is not handed to the client here, unlike in the test above, so the
    // client must give up before it logs in.
    SmtpTestServer server(data.Path());
    Settle("FOOTHILL_FEEDBACK_SERVER", server.Address());
    LogCapture log;

    Send("Crops wilt", "Too fast at night");
    EXPECT_TRUE(server.Wait().login.empty());
    EXPECT_TRUE(IsOpen("EmailUI"));
    ASSERT_EQ(Links().size(), 1u);
    // The link carries the device and the version in the body instead of the subject, and its
    // subject is tagged dral3 where the direct mail has dral5.
    EXPECT_EQ(Links()[0],
              "mailto:feedback@example.org?subject=Crops%20wilt%20dral3&body=Too%20fast%20at%20night%20device%3D" +
                  EmailUI::MyEscapeURL(Device::Name()) + "%20version%3D" + EmailUI::MyEscapeURL(Device::AppVersion()));
    EXPECT_EQ(Toasts().size(), 1u) << "the error, in red";
    Script("frames 70\n");
    EXPECT_THAT(Toasts(), Not(testing::Contains("发送成功")));
    for (const auto& line : log.Lines()) EXPECT_THAT(line.text, Not(HasSubstr(kPassword)));
}

TEST_F(EmailUITest, EmptyFieldsAreRefusedAndChangeNothing) {
    struct Case {
        std::string subject, body, toast;
    };
    // Spaces and line breaks count as empty. The form stays open after a refusal, so the three
    // cases run one after the other on the same panel.
    for (const Case& refused :
         {Case{"", "body", "请填写主题"}, Case{"   ", "body", "请填写主题"}, Case{"subject", " \n ", "请填写内容"}}) {
        Send(refused.subject, refused.body);
        EXPECT_THAT(Toasts(), testing::Contains(refused.toast)) << refused.subject;
        EXPECT_TRUE(IsOpen("EmailUI"));
    }
    EXPECT_THAT(Links(), IsEmpty());
}

TEST_F(EmailUITest, TheGmCodeGrantsGoldOnceWithoutMailAndOnlyUnderTheExactSubject) {
    const int gold = GameData::Instance().GetGold();
    // The code is trimmed and compared without regard to case, so this equals kGmCode. The subject
    // gets no such leniency: Gm below is treated as ordinary mail.
    Send("gm", "  K3Y9CODE4YOU ");
    EXPECT_EQ(GameData::Instance().GetGold(), gold + EmailUI::kGmGold);
    EXPECT_THAT(Toasts(), ElementsAre("金币+10000"));
    EXPECT_FALSE(IsOpen("EmailUI"));
    EXPECT_THAT(Links(), IsEmpty());

    // The grant closed the form, so it has to be staged again.
    Script("stage EmailUI-form\n");
    Send("Gm", kGmCode);
    EXPECT_EQ(GameData::Instance().GetGold(), gold + EmailUI::kGmGold);
    ASSERT_EQ(Links().size(), 1u) << "no server is set, so the mail goes by the link";
    EXPECT_TRUE(IsOpen("EmailUI"));
}

TEST_F(EmailUITest, WithoutAMailboxNoLinkOpens) {
    Settle("FOOTHILL_FEEDBACK_MAILBOX", "");
    Send("subject", "body");
    EXPECT_THAT(Links(), IsEmpty());
    EXPECT_TRUE(IsOpen("EmailUI"));
}

// The form keeps to one line, but the mail itself must hold whatever it is given.
TEST(MailClientTest, LineBreaksCannotAddAHeaderAndALoneDotDoesNotEndTheMail) {
    TemporaryFolder folder;
    SmtpTestServer server(folder.Path());
    const MailReport report = MailClient::Send(
        {.host = server.Address(), .user = kMailbox, .password = kPassword, .certificates = server.Certificate()},
        {.from = kMailbox, .to = {kMailbox}, .subject = "hi\r\nBcc: someone@example.com", .body = "first\n.\nlast"});
    const SmtpTestServer::Received mail = server.Wait();
    EXPECT_FALSE(report.Failed()) << report.error;
    // In SMTP a line with a single dot ends the message, so such a line is sent with a second dot.
    // data holds the text as it was sent and mail the text after the extra dot is removed.
    EXPECT_THAT(mail.data, HasSubstr("\r\n..\r\n"));
    EXPECT_THAT(mail.mail, testing::EndsWith("\r\n\r\nfirst\r\n.\r\nlast\r\n"));
    // A line break kept from the subject would put Bcc at the start of a line, where it counts as
    // a header.
    EXPECT_THAT(mail.mail, Not(HasSubstr("\nBcc:")));
    EXPECT_THAT(MailClient::Compose({.subject = "a\nb"}), HasSubstr("Subject: =?UTF-8?B?YSBi?=\r\n"));
}

TEST(EmailEscapeTest, SpacesBecomePercentTwentyAndTextIsUtf8) {
    // A space becomes %20 and not a plus sign, a real plus becomes %2B, and é becomes its two
    // UTF-8 bytes.
    EXPECT_EQ(EmailUI::MyEscapeURL("a b+c&d=é"), "a%20b%2Bc%26d%3D%C3%A9");
}

}  // namespace
}  // namespace foothill
