/*
 * Checks the wording of the confirmation mail, its rendering as an internet message, and the
 * mailer that puts messages into a folder as files. The message tests compare strings, while the
 * mailer tests work in a temporary folder and read the real permission bits with stat. A logger on
 * a string stream shows whether sending had anything to report.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/mail/mail_message.h"
#include "server/mail/outbox_mailer.h"
#include "support/temp_folder.h"

namespace spellspin::server {
namespace {

TEST(MailMessage, TheConfirmationMailCarriesTheLink) {
    const MailMessage mail = ConfirmationMail("ann@x.y", "https://game.example/confirm_email?token=abc", 24);
    EXPECT_EQ(mail.to, "ann@x.y");
    // The line break is part of the search: nothing may follow the link on its line, where a mail
    // reader could take it for part of the address.
    EXPECT_NE(mail.body.find("https://game.example/confirm_email?token=abc\n"), std::string::npos);
    EXPECT_NE(mail.body.find("24 hours"), std::string::npos);
}

TEST(MailMessage, FormatsHeadersABlankLineAndCrlfLines) {
    // Time 0 and a given id make the output repeatable; 0 is the epoch, hence the 1970 date below.
    const std::string text = FormatMail(MailMessage{"ann@x.y", "Hello", "line one\nline two\n"},
                                        "game@x.y", 0, "id@host");
    EXPECT_TRUE(text.starts_with("From: Spell Spin <game@x.y>\r\nTo: <ann@x.y>\r\nSubject: Hello\r\n"));
    EXPECT_NE(text.find("Date: Thu, 01 Jan 1970 00:00:00 +0000\r\n"), std::string::npos);
    EXPECT_NE(text.find("Message-ID: <id@host>\r\n"), std::string::npos);
    EXPECT_NE(text.find("charset=utf-8\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n\r\nline one\r\nline two\r\n"));
    // With CRLF throughout, a '\r' stands before each '\n', so two in a row would be a blank line
    // that missed the conversion.
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
}

TEST(OutboxMailer, WritesOnePrivateFilePerMessage) {
    test_support::TempFolder folder;
    std::ostringstream logged;
    Logger log(logged);
    OutboxMailer outbox(folder.File("outbox"), "game@x.y", log);
    ASSERT_TRUE(outbox.Send(ConfirmationMail("ann@x.y", "http://h/l?token=1", 24)));
    ASSERT_TRUE(outbox.Send(ConfirmationMail("bob@x.y", "http://h/l?token=2", 24)));

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.File("outbox"))) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 2u);
    for (const auto& file : files) {
        EXPECT_EQ(file.extension(), ".eml");
        struct stat info {};
        ASSERT_EQ(stat(file.c_str(), &info), 0);
        // The mask drops the file type bits that st_mode also holds, leaving read and write for
        // the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    struct stat folderInfo {};
    ASSERT_EQ(stat(folder.File("outbox").c_str(), &folderInfo), 0);
    EXPECT_EQ(folderInfo.st_mode & 0777, 0700u);
    // A complaint still waiting in the logger would otherwise be missed by the check below.
    log.Flush();
    EXPECT_EQ(logged.str(), "");
}

TEST(OutboxMailer, AFolderThatCannotBeMadeIsAnError) {
    test_support::TempFolder folder;
    // A plain file in the place of the parent folder makes creation fail whatever rights the test
    // runs with.
    std::ofstream(folder.File("plain-file")) << "x";
    std::ostringstream logged;
    Logger log(logged);
    EXPECT_THROW(OutboxMailer(folder.File("plain-file") + "/outbox", "game@x.y", log), std::runtime_error);
}

}  // namespace
}  // namespace spellspin::server
