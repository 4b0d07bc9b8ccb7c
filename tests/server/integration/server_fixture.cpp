/*
 * Gives each test its own server process, a client for it and a database that outlives a restart.
 * Start asks DatabaseArguments where the database is, launches the server and points the client at
 * the URL it reports. The mail helpers read the outbox folder directly, so they work whichever
 * server process wrote the message.
 */
#include "server_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace spellspin::server::testing {

std::vector<std::string> ServerTest::DatabaseArguments() {
    if (GetParam() == Backend::Sqlite) {
        return {"--db", folder_.File("server.sqlite3")};
    }
    // The cluster and its configuration file are made on the first call only. Later calls, for a
    // restart or a second server, lead to the same database.
    if (!cluster_) {
        cluster_ = std::make_unique<PostgresCluster>();
        cluster_->CreateDatabase("spellspin");
        folder_.Write("server.toml", "db = \"" + cluster_->UriWithPassword("spellspin") + "\"\noutbox = \"" +
                                         OutboxPath() + "\"\n");
    }
    return {"--config", folder_.File("server.toml")};
}

void ServerTest::Start(std::vector<std::string> arguments) {
    // The old server has to be gone before the new one is built: assigning alone would start the
    // second while the first still ran on the same database.
    client_.reset();
    server_.reset();
    server_ = std::make_unique<ServerProcess>(DatabaseArguments(), arguments);
    client_ = std::make_unique<HttpClient>(server_->url());
}

void ServerTest::AddPlayer(const std::string& key, const std::string& name) {
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(Body("/fb_register_user.php", {{"id", key}, {"username", name}}), "success") << key;
}

std::vector<std::string> ServerTest::Mails() const {
    std::vector<std::filesystem::path> files;
    // Iterating a folder that does not exist throws, and no mail yet is a normal state.
    if (std::filesystem::exists(OutboxPath())) {
        for (const auto& entry : std::filesystem::directory_iterator(OutboxPath())) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return std::filesystem::last_write_time(a) < std::filesystem::last_write_time(b);
    });
    std::vector<std::string> mails;
    for (const auto& file : files) {
        std::ifstream in(file);
        mails.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return mails;
}

std::string ServerTest::LastLink() const {
    const auto mails = Mails();
    if (mails.empty()) {
        return {};
    }
    const std::string& mail = mails.back();
    const auto start = mail.find("http");
    // The link runs to the end of its line. Without a line end the length is huge and substr cuts
    // it at the end of the mail.
    return start == std::string::npos ? std::string() : mail.substr(start, mail.find("\r\n", start) - start);
}

std::string ServerTest::Target(const std::string& link) const {
    const std::string& base = server_->url();
    // A link with another base, such as a second server's port, comes back whole.
    return link.starts_with(base) ? link.substr(base.size()) : link;
}

}  // namespace spellspin::server::testing
