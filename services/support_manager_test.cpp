/*
 * Follows the support mail from its pieces to the finished link: the escaping of the mailto
 * address, the Base64 coding of the log, the composed body, and the cut of a log too long to fit.
 * The session log is static state that outlives a single test, so expected values are read from
 * the log itself rather than written out. The two fixture tests fill the log first, then compare
 * what SupportManager builds with what platform::UrlOpener recorded as opened.
 */
#include "services/support_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/session_logger.h"
#include "platform/scene_manager.h"
#include "services/base64.h"
#include "services/info_utils.h"
#include "services/mail_sender.h"
#include "services/services_test_support.h"

namespace services {
namespace {

TEST(InfoUtilsTest, AnEmptyLogIsTheWordAndALineBreak) {
    // The log cannot be assumed empty, since another test may have written to it in the same
    // process; the check is skipped then instead of failing.
    if (!foundation::SessionLogger::GetLog().empty()) GTEST_SKIP() << "the log has lines already";
    EXPECT_EQ(InfoUtils::GetSessionGameInfo(), "LOG\n");
}

TEST(MailSenderTest, EscapesSubjectAndBodyAsUriData) {
    // Bytes are escaped one by one, so the two UTF-8 bytes of "é" become %C3%A9, while the
    // unreserved "~-._" stay as they are.
    EXPECT_EQ(
        MailSender::BuildLink("help@spades.example.com", "Contact Us", "a b\nc&d=é~-._"),
        "mailto:help@spades.example.com?subject=Contact%20Us&body=a%20b%0Ac%26d%3D%C3%A9~-._");
    // A subject cannot add fields of its own to the mail.
    EXPECT_EQ(MailSender::BuildLink("a@b.example", "x&cc=evil@example.com", ""),
              "mailto:a@b.example?subject=x%26cc%3Devil%40example.com&body=");
}

TEST(Base64Test, EncodesAndDecodesTheStandardAlphabetWithPadding) {
    // Lengths of one to four bytes cover each kind of padding: one byte over a group of three
    // gives "==", two give "=", none gives no padding. The last case holds bytes above 127 and
    // needs the "/" of the alphabet.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe\n", "//4K"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), plain);
    }
    // In turn: a length that is no multiple of four, a lone digit too short for a byte, a
    // character outside the alphabet, data after the padding, and padding in front. Each must give
    // no value at all, not a partly decoded one.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zm9"})
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

class SupportManagerTest : public testing::ServicesTest {};

TEST_F(SupportManagerTest, TheMailCarriesTheAppTheSystemAndTheSessionLog) {
    // The app info ends its version with the scene name, here "_Board", so the scene is loaded
    // before the body is composed.
    platform::SceneManager::Register("Board", [] {});
    platform::SceneManager::LoadScene("Board");
    RunFrame();
    foundation::SessionLogger::Log("hand 1: South bids 3");
    auto* support = platform::GameObject::Create("Support")->AddComponent<SupportManager>();
    support->supportEmail = "help@spades.example.com";

    const std::string body = SupportManager::ComposeBody();
    const std::string head = std::string("Please Enter your message here:\n\n\n\n\n") +
                             "----------------------PLEASE DO NOT MODIFY THIS "
                             "INFORMATION----------------------\nAPP INFO\n[version] " +
                             SPADES_VERSION + "_Board\n[internetReachability] ";
    // rfind from position 0 can match only at the very start, which makes this a prefix check.
    EXPECT_EQ(body.rfind(head, 0), 0u) << body;
    EXPECT_NE(body.find("\n-------------------------\nSYSTEM INFO\n[system info] "),
              std::string::npos);
    for (const char* label :
         {"\n[type] Desktop", "\n[os version] ", "\n[system memory size] ",
          "\n[graphic device name] ", "\n[graphic max texSize] ", "\n[processor count] ",
          "\n[platform] ", "\n[screen size] ", "\n[screen pixel density dpi] "})
        EXPECT_NE(body.find(label), std::string::npos) << label;
    // The encoded log must be the last thing in the body, with nothing after it.
    const std::string tail =
        "\n-------------------------\nLOG\n" + Base64::Encode(foundation::SessionLogger::GetLog());
    EXPECT_EQ(body.substr(body.size() - tail.size()), tail);

    // SendMail reads the log again, so the link equals one built from `body` only while nothing is
    // logged in between and the log is short enough to go uncut.
    support->SendMail("Contact Us");
    ASSERT_EQ(platform::UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(platform::UrlOpener::Opened()[0],
              MailSender::BuildLink("help@spades.example.com", "Contact Us", body));
}

// What a mailto body escapes, undone.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two characters after it is copied as it is. In "a%20b" the "%" is at 1,
        // "20" becomes the byte 32, and the index skips to 3 so that the loop goes on at "b".
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST_F(SupportManagerTest, ALongSessionLogIsCutToItsNewestLinesToFitTheLink) {
    // A line with a four-digit number is 52 bytes, so about 200 KB are logged, well past the 65536
    // bytes allowed even before Base64 lengthens them.
    for (int hand = 0; hand < 4000; ++hand)
        foundation::SessionLogger::Log("\nhand " + std::to_string(hand) +
                                       ": South bids 3 / West plays S10 + North H2");
    auto* support = platform::GameObject::Create("Support")->AddComponent<SupportManager>();
    support->supportEmail = "help@spades.example.com";

    const std::string link = support->BuildMailLink("Contact Us");
    EXPECT_LE(link.size(), SupportManager::kMaxLinkBytes);
    // At least 58982 of the 65536 bytes must be used, so a cut that throws away far too much also
    // fails.
    EXPECT_GT(link.size(), SupportManager::kMaxLinkBytes * 9 / 10) << "cut no more than needed";
    // The "&" of a subject is escaped, so the first "&body=" is the real field; 6 is its length.
    const std::string body = Unescape(link.substr(link.find("&body=") + 6));
    const std::size_t at = body.rfind("\nLOG\n");
    ASSERT_NE(at, std::string::npos);
    const std::optional<std::string> sent = Base64::Decode(body.substr(at + 5));
    ASSERT_TRUE(sent.has_value());
    // The newest lines, from the start of a line.
    const std::string& log = foundation::SessionLogger::GetLog();
    // Must stop the test when nothing was cut: with equal sizes the index of the preceding byte
    // below would wrap around.
    ASSERT_LT(sent->size(), log.size());
    EXPECT_EQ(log.substr(log.size() - sent->size()), *sent);
    // The byte just before the sent part is a line break, so the cut fell between two lines.
    EXPECT_EQ(log[log.size() - sent->size() - 1], '\n');
    EXPECT_NE(sent->find("hand 3999:"), std::string::npos);

    EXPECT_TRUE(support->SendMail("Contact Us"));
    EXPECT_EQ(platform::UrlOpener::Opened().back(), link);
}

}  // namespace
}  // namespace services
