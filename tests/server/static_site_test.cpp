/*
 * Runs the static site over a small made-up web build in a temporary folder and checks paths,
 * content types, the choice of compressed form, tags and security headers. The fixture writes the
 * files first and builds the site at its first use, so a test can add or age files before that.
 * Requests go straight to the site with the accepted encodings and the client's tag as plain
 * arguments, and no network is involved.
 */
#include "server/web/static_site.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

namespace spellspin::server {
namespace {

std::string Gunzip(const std::string& data) {
    z_stream stream{};
    // 15 is zlib's largest window, and adding 16 makes it expect a gzip header and trailer instead
    // of its own format.
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    // Everything is unpacked in one call, so this 1 MiB has to hold the whole result; a longer
    // text would not reach Z_STREAM_END and would fail the check.
    std::string out(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer to the bytes really produced, or the comparison with the original would see
    // the zeros behind them.
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// A missing header gives "(none)", which keeps it apart from a header with an empty value. Names
// are compared with their case.
std::string HeaderOf(const Reply& reply, const std::string& name) {
    for (const auto& [key, value] : reply.headers) {
        if (key == name) {
            return value;
        }
    }
    return "(none)";
}

class StaticSiteTest : public ::testing::Test {
protected:
    StaticSiteTest() {
        folder_.Write("index.html", "<!doctype html><title>Spell Spin</title>");
        folder_.Write("spellspin.js", std::string(4000, 'a') + "var Module;");
        // The length is given because the text starts with a NUL byte, at which a string made from
        // the bare literal would end.
        folder_.Write("spellspin.wasm", std::string("\0asm", 4) + std::string(4000, '\0'));
        folder_.Write("art/jewelSprite.svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>");
        folder_.Write("words.txt", "# the word list\ncat\n");
    }

    Reply Get(std::string_view path, std::string_view encodings = "", std::string_view etag = "") {
        const Query query = Query::Parse("");
        return site().Serve(Request{"GET", path, query, "127.0.0.1", 0, encodings, etag});
    }
    StaticSite& site() {
        if (!site_) {
            site_.emplace(folder_.path().string());
        }
        return *site_;
    }

    test_support::TempFolder folder_;
    std::optional<StaticSite> site_;
};

TEST_F(StaticSiteTest, ServesTheBuildUnderPlayWithItsTypes) {
    EXPECT_TRUE(site().Owns("/play"));
    EXPECT_TRUE(site().Owns("/play/spellspin.wasm"));
    // Sharing the first letters is not enough; "/play" has to be the whole first part of the path.
    EXPECT_FALSE(site().Owns("/playground"));
    EXPECT_FALSE(site().Owns("/getTotals"));

    const Reply index = Get("/play/");
    EXPECT_EQ(index.status, 200u);
    EXPECT_EQ(index.contentType, "text/html; charset=utf-8");
    EXPECT_EQ(index.body, "<!doctype html><title>Spell Spin</title>");
    EXPECT_EQ(Get("/play/spellspin.wasm").contentType, "application/wasm");
    EXPECT_EQ(Get("/play/spellspin.js").contentType, "text/javascript; charset=utf-8");
    EXPECT_EQ(Get("/play/art/jewelSprite.svg").contentType, "image/svg+xml");
    EXPECT_EQ(Get("/play/words.txt").contentType, "text/plain; charset=utf-8");
    EXPECT_EQ(Get("/play/missing.js").status, 404u);
    EXPECT_EQ(Get("/play/../CMakeLists.txt").status, 404u);

    // Without the final slash a browser would resolve the page's relative links against "/" and
    // miss the files under "/play/", hence the redirect.
    const Reply moved = Get("/play");
    EXPECT_EQ(moved.status, 301u);
    EXPECT_EQ(HeaderOf(moved, "Location"), "/play/");
}

TEST_F(StaticSiteTest, CompressesForBrowsersThatTakeGzip) {
    // The client takes brotli, but this folder has no ".br" file, and gzip is not on offer, so the
    // plain form is the one left.
    const Reply plain = Get("/play/spellspin.js", "br");
    EXPECT_EQ(HeaderOf(plain, "Content-Encoding"), "(none)");
    // 4000 letters and the 11 characters of "var Module;".
    EXPECT_EQ(plain.body.size(), 4011u);

    const Reply packed = Get("/play/spellspin.js", "br, gzip, deflate");
    EXPECT_EQ(HeaderOf(packed, "Content-Encoding"), "gzip");
    // Tells caches that the body depends on the request's Accept-Encoding, so a gzip copy is not
    // handed to a client that cannot read it.
    EXPECT_EQ(HeaderOf(packed, "Vary"), "Accept-Encoding");
    EXPECT_LT(packed.body.size(), 200u);
    EXPECT_EQ(Gunzip(packed.body), plain.body);

    // A weight of 0 refuses a coding, while any weight above it, such as the 0.5 below, allows it.
    EXPECT_EQ(HeaderOf(Get("/play/spellspin.js", "gzip;q=0"), "Content-Encoding"), "(none)");
    EXPECT_EQ(HeaderOf(Get("/play/spellspin.wasm", "gzip;q=0.5"), "Content-Encoding"), "gzip");
}

TEST_F(StaticSiteTest, ABrowserChecksItsCopyAndAnUnchangedOneCostsNoBody) {
    const Reply first = Get("/play/spellspin.wasm");
    // Despite its name, "no-cache" lets the browser keep a copy; it must ask before using it,
    // which the tag makes cheap.
    EXPECT_EQ(first.cacheControl, "no-cache");
    const std::string etag = HeaderOf(first, "ETag");
    ASSERT_NE(etag, "(none)");
    EXPECT_NE(etag, HeaderOf(Get("/play/spellspin.js"), "ETag"));

    const Reply again = Get("/play/spellspin.wasm", "", etag);
    EXPECT_EQ(again.status, 304u);
    EXPECT_TRUE(again.body.empty());
    // A tag that does not match brings the full file again.
    EXPECT_EQ(Get("/play/spellspin.wasm", "", "\"stale\"").status, 200u);
}

// The build's brotli files are served to clients that take brotli, each form
// of a file under a tag of its own, and a 304 only for the form asked for.
TEST_F(StaticSiteTest, ServesTheBuildsBrotliAndTagsEachFormApart) {
    // Written after the script, so it does not count as older, and before the first Get. The text
    // is not real brotli: the site sends the file as it is.
    folder_.Write("spellspin.js.br", "brotli form");
    const Reply plain = Get("/play/spellspin.js", "identity");
    const Reply gzipped = Get("/play/spellspin.js", "gzip");
    // At equal weights brotli is preferred, though it is named last.
    const Reply brotli = Get("/play/spellspin.js", "gzip, deflate, br");
    EXPECT_EQ(HeaderOf(plain, "Content-Encoding"), "(none)");
    EXPECT_EQ(HeaderOf(gzipped, "Content-Encoding"), "gzip");
    EXPECT_EQ(HeaderOf(brotli, "Content-Encoding"), "br");
    EXPECT_EQ(brotli.body, "brotli form");
    // Coding names ignore case, and the higher weight wins: gzip at 0.9 beats brotli at 0.5.
    EXPECT_EQ(HeaderOf(Get("/play/spellspin.js", "BR;q=0.5, GZIP;q=0.9"), "Content-Encoding"), "gzip");
    EXPECT_EQ(HeaderOf(Get("/play/spellspin.js", "*"), "Content-Encoding"), "br");
    // The star stands for the codings not named, so it does not bring back the refused brotli, and
    // gzip is next.
    EXPECT_EQ(HeaderOf(Get("/play/spellspin.js", "br;q=0, *"), "Content-Encoding"), "gzip");
    // A coding without a weight counts as 1, so the plain form beats gzip at 0.5.
    EXPECT_EQ(HeaderOf(Get("/play/spellspin.js", "gzip;q=0.5, identity"), "Content-Encoding"), "(none)");
    // The compressed file has no address of its own; it is reached through the script's.
    EXPECT_EQ(Get("/play/spellspin.js.br").status, 404u);

    const std::string plainTag = HeaderOf(plain, "ETag");
    const std::string gzipTag = HeaderOf(gzipped, "ETag");
    const std::string brotliTag = HeaderOf(brotli, "ETag");
    EXPECT_NE(plainTag, gzipTag);
    EXPECT_NE(plainTag, brotliTag);
    EXPECT_NE(gzipTag, brotliTag);
    EXPECT_EQ(Get("/play/spellspin.js", "br", brotliTag).status, 304u);
    // The "W/" mark of a weak tag is ignored in the comparison. A list matches if one of its tags
    // does, and a star matches whatever form is current.
    EXPECT_EQ(Get("/play/spellspin.js", "br", "W/" + brotliTag).status, 304u);
    EXPECT_EQ(Get("/play/spellspin.js", "br", "\"other\", " + brotliTag).status, 304u);
    EXPECT_EQ(Get("/play/spellspin.js", "br", "*").status, 304u);
    // The gzip form's tag does not confirm the brotli form a client now asks for.
    const Reply changed = Get("/play/spellspin.js", "br", gzipTag);
    EXPECT_EQ(changed.status, 200u);
    EXPECT_EQ(HeaderOf(changed, "ETag"), brotliTag);
}

// A brotli file older than its file is of an earlier build: it is not sent.
TEST_F(StaticSiteTest, AStaleBrotliFileIsLeftAlone) {
    folder_.Write("spellspin.js.br", "an old build");
    const auto js = folder_.path() / "spellspin.js";
    // The time is set by hand, since two files written one after the other would be too close in
    // age to tell apart reliably.
    std::filesystem::last_write_time(folder_.path() / "spellspin.js.br",
                                     std::filesystem::last_write_time(js) - std::chrono::hours(1));
    EXPECT_EQ(HeaderOf(Get("/play/spellspin.js", "br, gzip"), "Content-Encoding"), "gzip");
}

// Every reply, a file, a 304, a 404 or a redirect, carries the page's
// security policy; only HTTPS adds Strict-Transport-Security.
TEST_F(StaticSiteTest, EveryReplyCarriesTheSecurityHeaders) {
    const std::string etag = HeaderOf(Get("/play/"), "ETag");
    // In order a 200, a 304, a 404 and a 301.
    for (const Reply& reply : {Get("/play/"), Get("/play/", "", etag), Get("/play/missing.js"), Get("/play")}) {
        const std::string policy = HeaderOf(reply, "Content-Security-Policy");
        EXPECT_NE(policy.find("default-src 'self'"), std::string::npos) << reply.status;
        // 'wasm-unsafe-eval' lets the page compile WebAssembly without also allowing eval of
        // JavaScript text.
        EXPECT_NE(policy.find("script-src 'self' 'wasm-unsafe-eval'"), std::string::npos) << reply.status;
        EXPECT_NE(policy.find("frame-ancestors 'none'"), std::string::npos) << reply.status;
        EXPECT_EQ(policy.find("unsafe-inline"), std::string::npos) << reply.status;
        EXPECT_EQ(HeaderOf(reply, "Referrer-Policy"), "no-referrer") << reply.status;
        EXPECT_EQ(HeaderOf(reply, "Cross-Origin-Opener-Policy"), "same-origin") << reply.status;
        EXPECT_EQ(HeaderOf(reply, "X-Content-Type-Options"), "nosniff") << reply.status;
        EXPECT_EQ(HeaderOf(reply, "Strict-Transport-Security"), "(none)") << reply.status;
    }
    // The second argument switches on the HTTPS header; its max-age is in seconds, and 31536000 /
    // 86400 is 365 days.
    const StaticSite https(folder_.path().string(), true);
    const Query query = Query::Parse("");
    const Reply secure = https.Serve(Request{"GET", "/play/", query, "127.0.0.1", 0, "", ""});
    EXPECT_EQ(HeaderOf(secure, "Strict-Transport-Security"), "max-age=31536000");
}

TEST_F(StaticSiteTest, AFolderWithoutThePageIsRefusedWithAReason) {
    test_support::TempFolder empty;
    try {
        StaticSite site(empty.path().string());
        // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "an empty folder was taken";
    } catch (const std::runtime_error& error) {
        // The message has to name the command that makes the missing build.
        EXPECT_NE(std::string(error.what()).find("make web"), std::string::npos) << error.what();
    }
}

TEST(GameReplies, StayUncachedPlainText) {
    // With just a status and a body the other fields keep their defaults, which suit the game's
    // answers: a total must not come from a cache. The site replaces both for its files.
    const Reply reply{200, "ok"};
    EXPECT_EQ(reply.contentType, "text/plain; charset=utf-8");
    EXPECT_EQ(reply.cacheControl, "no-store");
}

}  // namespace
}  // namespace spellspin::server
