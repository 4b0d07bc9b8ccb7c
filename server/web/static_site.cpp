#include "server/web/static_site.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "server/web/content_coding.h"
#include "server/web/entity_tag.h"

namespace spellspin::server {

namespace {

// Browsers check each file again before using it: the build's file names
// stay the same from one build to the next, so a file kept for a while would
// mix two builds. An unchanged file costs a 304 without a body; the service
// worker keeps the whole build for playing offline.
constexpr const char* kCacheControl = "no-cache";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Gzip(const std::string& body) {
    z_stream stream{};
    // 15 window bits plus 16: a gzip wrapper, which every browser takes.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::string out(deflateBound(&stream, body.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string();
}

// A strong tag of the bytes: FNV-1a of the body, with its length.
std::string EtagOf(const std::string& body) {
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : body) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "\"%zx-%016llx\"", body.size(), static_cast<unsigned long long>(hash));
    return text.data();
}

bool Compressible(std::string_view type) {
    return type.starts_with("text/") || type.starts_with("image/svg") || type == "application/wasm" ||
           type == "application/octet-stream" || type == "application/manifest+json" || type == "application/json";
}

Reply Plain(unsigned status, std::string body) { return Reply{status, std::move(body)}; }

}  // namespace

// A compressed form is kept when it is smaller than the plain body.
void StaticSite::AddIfSmaller(File& file, std::string coding, std::string body, std::size_t plainSize) {
    if (!body.empty() && body.size() < plainSize) {
        std::string etag = EtagOf(body);
        file.variants.push_back(Variant{std::move(coding), std::move(etag), std::move(body)});
    }
}

namespace {

}  // namespace

std::string_view ContentTypeOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kTypes{{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".data", "application/octet-stream"},
        {".svg", "image/svg+xml"},
        {".webmanifest", "application/manifest+json"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".css", "text/css; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
    }};
    for (const auto& [ending, type] : kTypes) {
        if (name.ends_with(ending)) {
            return type;
        }
    }
    return "application/octet-stream";
}

std::vector<std::pair<std::string, std::string>> SecurityHeaders(bool https) {
    std::vector<std::pair<std::string, std::string>> headers{
        {"Content-Security-Policy",
         "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self' data: blob:; "
         "connect-src 'self'; object-src 'none'; base-uri 'self'; form-action 'self'; frame-ancestors 'none'"},
        {"Referrer-Policy", "no-referrer"},
        {"Cross-Origin-Opener-Policy", "same-origin"},
        {"X-Content-Type-Options", "nosniff"},
    };
    if (https) {
        headers.emplace_back("Strict-Transport-Security", "max-age=31536000");
    }
    return headers;
}

StaticSite::StaticSite(const std::string& folder, bool https) : https_(https) {
    const std::filesystem::path root(folder);
    if (!std::filesystem::is_regular_file(root / "index.html")) {
        throw std::runtime_error("--web " + folder + " holds no index.html: build it with make web");
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // A .br file is the brotli form of the file beside it, not a file of
        // the site.
        if (!entry.is_regular_file() || entry.path().extension() == ".br") {
            continue;
        }
        const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        File file;
        file.type = ContentTypeOf(name);
        std::string body = ReadFile(entry.path());
        if (Compressible(file.type)) {
            // The build writes brotli beside the files; one older than its
            // file is of an earlier build and left alone.
            std::filesystem::path brotli = entry.path();
            brotli += ".br";
            std::error_code ec;
            if (std::filesystem::is_regular_file(brotli, ec) &&
                std::filesystem::last_write_time(brotli, ec) >= entry.last_write_time()) {
                AddIfSmaller(file, "br", ReadFile(brotli), body.size());
            }
            AddIfSmaller(file, "gzip", Gzip(body), body.size());
        }
        file.variants.insert(file.variants.begin(), Variant{"", EtagOf(body), std::move(body)});
        files_.emplace(name, std::move(file));
    }
}

bool StaticSite::Owns(std::string_view path) const {
    return path == kPrefix || (path.starts_with(kPrefix) && path[kPrefix.size()] == '/');
}

Reply StaticSite::Serve(const Request& request) const {
    Reply reply = Answer(request);
    auto headers = SecurityHeaders(https_);
    reply.headers.insert(reply.headers.begin(), headers.begin(), headers.end());
    return reply;
}

Reply StaticSite::Answer(const Request& request) const {
    if (request.method != "GET" && request.method != "HEAD") {
        return Plain(405, "GET only");
    }
    if (request.path == kPrefix) {
        Reply moved = Plain(301, "moved to /play/");
        moved.headers.emplace_back("Location", "/play/");
        return moved;
    }
    std::string_view name = request.path.substr(kPrefix.size() + 1);
    if (name.empty()) {
        name = "index.html";
    }
    const auto found = files_.find(name);
    if (found == files_.end()) {
        return Plain(404, "no such file");
    }
    const File& file = found->second;
    // A compressed body the client takes, unless it lists the plain one
    // higher; among those, brotli (the smaller) on a tie.
    const Variant* chosen = &file.variants.front();
    double best = ListedWeight(request.acceptEncoding, "identity").value_or(0.0);
    for (std::size_t i = 1; i < file.variants.size(); ++i) {
        const double weight = CodingWeight(request.acceptEncoding, file.variants[i].coding);
        if (weight > 0.0 && weight >= best && (chosen == &file.variants.front() || weight > best)) {
            chosen = &file.variants[i];
            best = weight;
        }
    }
    Reply reply;
    reply.contentType = file.type;
    reply.cacheControl = kCacheControl;
    // Each form has a tag of its own: a cache holding the gzip body must not
    // have it confirmed for a client that asked for brotli.
    reply.headers.emplace_back("ETag", chosen->etag);
    if (file.variants.size() > 1) {
        reply.headers.emplace_back("Vary", "Accept-Encoding");
    }
    if (!chosen->coding.empty()) {
        reply.headers.emplace_back("Content-Encoding", chosen->coding);
    }
    if (NoneMatchHits(request.ifNoneMatch, chosen->etag)) {
        reply.status = 304;
        return reply;
    }
    reply.body = chosen->body;
    return reply;
}

}  // namespace spellspin::server
