/*
 * Serves HTTP or HTTPS through libmicrohttpd: it binds a socket, hands it to the library's threads
 * and turns their callbacks into calls of the request handler. Listen must come before Start;
 * StopAccepting may precede Stop. Each request has an Exchange, made when its target is read,
 * passed along from call to call and freed on completion. A deferred reply suspends the
 * connection, and the library calls again once it is resumed. Meanwhile a sweeper thread ends
 * overdue connections and flushes counted warnings, sharing the watch and the throttle with the
 * callbacks.
 */
#include "server/http/http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace spellspin::server {

// Room for one request's line and headers: the longest request of the game,
// an Apple registration with a 4 KiB token, takes under 5 KiB; anything past the room is answered "414 URI Too Long". The library
// clears this memory for every request, so more room costs time.
namespace {
// Also the farthest CutByNul lets the version lie from the target's end.
constexpr intptr_t kConnectionMemory = 8 * 1024;
}  // namespace

// What one request keeps between the library's calls. Handle tells the stage by two fields:
// `ready` holds a refusal waiting to be sent, `finish` builds a deferred reply, and with neither
// set the handler has yet to run.
struct HttpServer::Exchange {
    std::string target;  // the request target exactly as sent
    std::string method;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::optional<Reply> ready;
    std::function<Reply()> finish;
    bool headersSeen = false;
    // Stays 0 until Send has built a reply; LogCompleted then writes "-".
    unsigned status = 0;
    // Where the library's copy of the target ended when the request line was
    // read, inside the library's buffer; only compared with the version's
    // place in the same buffer, never read past the request.
    const char* targetEnd = nullptr;

    std::string_view Path() const { return std::string_view(target).substr(0, target.find('?')); }
    // For "/play?x=1#top" Path gives "/play" and this gives "x=1". Both are views into `target`,
    // so they hold only while the Exchange lives and `target` stays unchanged.
    std::string_view RawQuery() const {
        const auto mark = target.find('?');
        if (mark == std::string::npos) {
            return {};
        }
        const std::string_view rest = std::string_view(target).substr(mark + 1);
        return rest.substr(0, rest.find('#'));
    }
};

// Static functions, since the library takes plain C function pointers; the closure Start passes
// with them is the HttpServer.
struct HttpCallbacks {
    // Runs once the request line is read, before OnRequest. The pointer returned here is what
    // OnRequest and OnCompleted find in `*context`.
    static void* OnUri(void*, const char* uri, MHD_Connection*) {
        auto exchange = std::make_unique<HttpServer::Exchange>();
        exchange->target = uri ? uri : "";
        exchange->targetEnd = uri ? uri + exchange->target.size() : nullptr;
        return exchange.release();  // owned by the connection until OnCompleted
    }

    // Called several times for one request: with the headers, with each piece of a body, with an
    // upload size of 0 at the end, and again after a suspended connection resumes. MHD_YES without
    // a queued reply means carry on; MHD_NO drops the connection.
    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char*, const char* method,
                                const char* version, const char*, std::size_t* uploadSize, void** context) {
        auto* exchange = static_cast<HttpServer::Exchange*>(*context);
        if (exchange == nullptr) {
            return MHD_NO;
        }
        auto& server = *static_cast<HttpServer*>(self);
        // The first call comes with the headers; answering only on the next,
        // once the whole request is in, lets the connection stay open.
        if (!exchange->headersSeen) {
            exchange->headersSeen = true;
            // From here on the connection no longer counts as waiting, so a slow reply is not held
            // against its request time.
            server.watch_.RequestArrived(connection);
            if (CutByNul(exchange->targetEnd, version)) {
                server.throttle_.Warn("http: dropped a request whose line holds a NUL byte");
                return MHD_NO;
            }
            return MHD_YES;
        }
        // Bytes not marked as taken are offered again, so the size has to be zeroed before the
        // request can reach its last call.
        if (*uploadSize != 0) {
            *uploadSize = 0;  // the game's requests carry no body
            return MHD_YES;
        }
        // An exception must not unwind through the library's C code, so it ends here as a log line
        // and a dropped connection.
        try {
            return server.Handle(connection, *exchange, method) ? MHD_YES : MHD_NO;
        } catch (const std::exception& error) {
            server.log_.Error(std::string("request failed: ") + error.what());
            return MHD_NO;
        }
    }

    // The library reads the request line in place and ends the target with
    // a NUL where its space was, so the version follows the target's end
    // after nothing but spaces. Anything else between them was cut off by
    // a NUL the client sent, which would silently shorten the request.
    static bool CutByNul(const char* end, const char* version) {
        if (end == nullptr || version == nullptr || version <= end || version - end > kConnectionMemory) {
            return false;  // not laid out in one buffer: nothing to judge by
        }
        // For "GET /a HTTP/1.1" the version starts right after the target's NUL and the loop has
        // nothing to check. If the client sent a NUL between "/a" and "b", the target ends at
        // "/a", the loop meets "b" and the request is dropped.
        for (const char* c = end + 1; c < version; ++c) {
            if (*c != ' ' && *c != '\t' && *c != '\0') {
                return true;
            }
        }
        return false;
    }

    // Runs for aborted requests as well as answered ones. It takes back the Exchange that OnUri
    // released and starts the wait for the connection's next request.
    static void OnCompleted(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
        std::unique_ptr<HttpServer::Exchange> exchange(static_cast<HttpServer::Exchange*>(*context));
        *context = nullptr;
        auto& server = *static_cast<HttpServer*>(self);
        server.watch_.Replied(connection, ConnectionWatch::Clock::now());
        if (exchange) {
            server.LogCompleted(*exchange);
        }
    }

    // Tells the watch of each connection's start and end. The entry must be gone before the
    // library closes the socket, or a later shut-down could hit a reused number.
    static void OnConnection(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        auto& server = *static_cast<HttpServer*>(self);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            if (const std::size_t ended =
                    server.watch_.Opened(connection, info ? info->connect_fd : -1, ConnectionWatch::Clock::now())) {
                server.throttle_.Warn("http: connections ran short; closed " + std::to_string(ended) +
                                      " that had waited longest for their request");
            }
        } else {
            server.watch_.Closed(connection);
        }
    }

    // The query is decoded by the handler, never by the library, so "+" keeps
    // its meaning; leaving the library's copy untouched also saves the work.
    static std::size_t KeepEscaped(void*, MHD_Connection*, char* text) { return std::strlen(text); }

    static void OnLibraryMessage(void* self, const char* format, va_list arguments) {
        char buffer[512];
        std::vsnprintf(buffer, sizeof buffer, format, arguments);
        std::string message = WithoutQueries(buffer);
        // The throttle groups warnings by their exact text, so a line break left at the end would
        // be counted and written as part of it.
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
            message.pop_back();
        }
        static_cast<HttpServer*>(self)->throttle_.Warn("http: " + message);
    }
};

namespace {

// Numbers and callbacks travel in `value`, text in `pointer`. For a callback, `pointer` is the
// closure it gets back as its first argument.
MHD_OptionItem Option(MHD_OPTION option, intptr_t value, void* pointer = nullptr) {
    return MHD_OptionItem{option, value, pointer};
}

// The option array has only an integer field for callbacks, so the function pointer is carried as
// an integer of pointer size.
template <typename Function>
intptr_t FunctionValue(Function function) {
    return reinterpret_cast<intptr_t>(function);
}

// A null address gives "unknown"; a family other than IPv4 or IPv6 gives an empty text.
std::string AddressText(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address == nullptr) {
        return "unknown";
    }
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    } else if (address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    }
    return text;
}

// inet_pton writes 4 bytes for IPv4 and 16 for IPv6, so one in6_addr has room for either.
bool IsNumericAddress(const char* text) {
    in6_addr scratch{};
    return inet_pton(AF_INET, text, &scratch) == 1 || inet_pton(AF_INET6, text, &scratch) == 1;
}

}  // namespace

// The watch reads `settings_`, not the parameter, which has been moved from by then. This relies
// on `settings_` being declared before `watch_`, as members are initialised in the order of
// declaration.
HttpServer::HttpServer(HttpSettings settings, RequestHandler handler, Logger& log, LogThrottle& throttle)
    : settings_(std::move(settings)),
      handler_(std::move(handler)),
      log_(log),
      watch_(std::chrono::seconds(settings_.requestTimeoutSeconds), settings_.connectionLimit),
      throttle_(throttle) {}

// The listening socket is still ours here if Start never ran or failed.
HttpServer::~HttpServer() {
    Stop();
    if (listenSocket_ >= 0) {
        close(listenSocket_);
    }
}

void HttpServer::Listen() {
    const sockaddr* address = settings_.address.get();
    const socklen_t length = settings_.address.ipv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    listenSocket_ = socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenSocket_ < 0) {
        throw std::runtime_error(std::string("cannot open a socket: ") + std::strerror(errno));
    }
    const int on = 1;
    // Lets a restarted server bind while connections of the previous run linger in TIME_WAIT.
    setsockopt(listenSocket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Lets several sockets listen on the same port, provided each of them sets this option.
    if (settings_.reusePort) {
        setsockopt(listenSocket_, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    }
    if (settings_.address.ipv6) {
        setsockopt(listenSocket_, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    }
    if (bind(listenSocket_, address, length) != 0 || listen(listenSocket_, 1024) != 0) {
        throw std::runtime_error("cannot listen on " + settings_.address.host + ": " + std::strerror(errno));
    }
    // Asks the system which port was bound, as the settings may have said 0. The port comes in
    // network byte order, hence ntohs.
    sockaddr_storage bound{};
    socklen_t boundLength = sizeof bound;
    getsockname(listenSocket_, reinterpret_cast<sockaddr*>(&bound), &boundLength);
    port_ = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                              : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

// Needs the socket Listen opened. Handle depends on MHD_ALLOW_SUSPEND_RESUME for deferred replies,
// and OnLibraryMessage on MHD_USE_ERROR_LOG for its messages.
void HttpServer::Start() {
    unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
    if (settings_.address.ipv6) {
        flags |= MHD_USE_IPv6;
    }
    if (tls()) {
        if (MHD_is_feature_supported(MHD_FEATURE_TLS) != MHD_YES) {
            throw std::runtime_error("this build of libmicrohttpd has no TLS support");
        }
        flags |= MHD_USE_TLS;
    }
    std::vector<MHD_OptionItem> options = {
        // The logger comes first so the library's own messages go through it too.
        Option(MHD_OPTION_EXTERNAL_LOGGER, FunctionValue(&HttpCallbacks::OnLibraryMessage), this),
        Option(MHD_OPTION_LISTEN_SOCKET, listenSocket_),
        Option(MHD_OPTION_CONNECTION_TIMEOUT, settings_.connectionTimeoutSeconds),
        Option(MHD_OPTION_PER_IP_CONNECTION_LIMIT, settings_.perIpConnectionLimit),
        Option(MHD_OPTION_CONNECTION_LIMIT, settings_.connectionLimit),
        Option(MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory),
        Option(MHD_OPTION_URI_LOG_CALLBACK, FunctionValue(&HttpCallbacks::OnUri), this),
        Option(MHD_OPTION_NOTIFY_COMPLETED, FunctionValue(&HttpCallbacks::OnCompleted), this),
        Option(MHD_OPTION_NOTIFY_CONNECTION, FunctionValue(&HttpCallbacks::OnConnection), this),
        Option(MHD_OPTION_UNESCAPE_CALLBACK, FunctionValue(&HttpCallbacks::KeepEscaped), this),
    };
    // A single thread needs no pool: the library's own internal thread serves alone.
    if (settings_.threads > 1) {
        options.push_back(Option(MHD_OPTION_THREAD_POOL_SIZE, settings_.threads));
    }
    // The library gets pointers into `settings_`, which must stay unchanged while the daemon runs.
    if (tls()) {
        options.push_back(Option(MHD_OPTION_HTTPS_MEM_CERT, 0, settings_.certificatePem.data()));
        options.push_back(Option(MHD_OPTION_HTTPS_MEM_KEY, 0, settings_.keyPem.data()));
    }
    // The array carries its own end mark, besides the one that closes the argument list below.
    options.push_back(Option(MHD_OPTION_END, 0));

    // The port argument of 0 has no effect, as the listening socket is given as an option. The two
    // nulls mean no accept policy, so no client is turned away by address here.
    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &HttpCallbacks::OnRequest, this,
                               MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
    if (daemon_ == nullptr) {
        throw std::runtime_error(tls() ? "cannot start the HTTPS server: check the certificate and the key"
                                       : "cannot start the HTTP server");
    }
    listenSocket_ = -1;  // the daemon closes it when it stops
    // Set before the thread starts; otherwise Sweep could find it false at its first check and end
    // at once.
    sweeping_ = true;
    sweeper_ = std::thread([this] { Sweep(); });
}

// wait_for gives false when 250 ms pass and true once `sweeping_` is cleared, which ends the loop.
// An overdue connection is thus ended up to about 250 ms late: with 10 s allowed, at roughly 10 to
// 10.25 s. The mutex is released only while waiting, so Stop waits for a sweep in progress.
void HttpServer::Sweep() {
    std::unique_lock lock(sweepMutex_);
    while (!sweepStop_.wait_for(lock, std::chrono::milliseconds(250), [this] { return !sweeping_; })) {
        const auto now = ConnectionWatch::Clock::now();
        if (const std::size_t ended = watch_.EndOverdue(now)) {
            throttle_.Warn("http: closed " + std::to_string(ended) + " connection(s) whose request did not arrive within " +
                           std::to_string(settings_.requestTimeoutSeconds) + " s");
        }
        throttle_.Flush(now);
    }
}

// Open connections are still served. The library hands the listening socket back, and holding it
// in `quiescedSocket_` makes a second call do nothing.
void HttpServer::StopAccepting() {
    if (daemon_ != nullptr && quiescedSocket_ < 0) {
        quiescedSocket_ = MHD_quiesce_daemon(daemon_);
    }
}

// Can be called again, as the destructor does: each step checks whether there is anything left to
// stop. Suspended connections must be resumed beforehand, as the library requires.
void HttpServer::Stop() {
    if (daemon_ != nullptr) {
        // Goes first, as the callbacks can still add warnings until the daemon's threads have
        // ended; the last flush below then includes them.
        MHD_stop_daemon(daemon_);
        daemon_ = nullptr;
    }
    if (sweeper_.joinable()) {
        {
            // Changing the flag under the mutex keeps the notification from falling between the
            // sweeper's check and its sleep, where it would be missed until the next time-out.
            std::lock_guard lock(sweepMutex_);
            sweeping_ = false;
        }
        sweepStop_.notify_all();
        sweeper_.join();
        // The largest time point passes the throttle's interval test however recent the last flush
        // was, so remaining counts are written now.
        throttle_.Flush(LogThrottle::Clock::time_point::max());
    }
    // After quiescing, the socket is ours to close; without it, the daemon has closed the socket
    // itself.
    if (quiescedSocket_ >= 0) {
        close(quiescedSocket_);
        quiescedSocket_ = -1;
    }
}

// A plain reply takes one pass. A deferred one takes two: the first runs the handler and suspends,
// the second, after the resume, sends `ready` or the result of `finish`.
bool HttpServer::Handle(MHD_Connection* connection, Exchange& exchange, const char* method) {
    if (exchange.ready) {
        const Reply reply = std::move(*exchange.ready);
        exchange.ready.reset();
        return Send(connection, exchange, reply);
    }
    if (exchange.finish) {
        // Moved out first, so the work and whatever it captured are released when this call
        // returns.
        const auto finish = std::move(exchange.finish);
        exchange.finish = nullptr;
        return Send(connection, exchange, finish());
    }
    exchange.method = method;
    const Query query = Query::Parse(exchange.RawQuery());
    const std::string client = ClientAddress(connection);
    const char* encodings = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_ENCODING);
    const char* etag = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_IF_NONE_MATCH);
    // The request only refers to `query`, `client` and the exchange's texts. Deferred work must
    // copy what it needs, since the two locals are gone when this function returns.
    const Request request{exchange.method, exchange.Path(), query, client, std::time(nullptr),
                          encodings != nullptr ? encodings : "", etag != nullptr ? etag : ""};
    Outcome outcome = handler_(request);
    if (auto* reply = std::get_if<Reply>(&outcome)) {
        return Send(connection, exchange, *reply);
    }
    auto& deferred = std::get<Deferred>(outcome);
    // Suspend before the work can finish, so its resume always finds the
    // connection suspended.
    exchange.finish = std::move(deferred.finish);
    MHD_suspend_connection(connection);
    auto refused = deferred.start([connection] { MHD_resume_connection(connection); });
    // A suspended connection cannot be answered on the spot, so the refusal is parked in `ready`
    // and goes out on the call that follows the resume.
    if (refused) {
        exchange.finish = nullptr;
        exchange.ready = std::move(*refused);
        MHD_resume_connection(connection);
    }
    return true;
}

// The body is copied because `reply` may be a local of Handle, while the library sends it after
// Handle has returned.
bool HttpServer::Send(MHD_Connection* connection, Exchange& exchange, const Reply& reply) {
    MHD_Response* response = MHD_create_response_from_buffer(
        reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) {
        return false;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, reply.cacheControl.c_str());
    for (const auto& [name, value] : reply.headers) {
        MHD_add_response_header(response, name.c_str(), value.c_str());
    }
    // HTTP requires a 405 reply to name the methods that are allowed.
    if (reply.status == MHD_HTTP_METHOD_NOT_ALLOWED) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET");
    }
    const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
    // Drops only our own reference; a queued response lives on until the library has sent it.
    MHD_destroy_response(response);
    exchange.status = reply.status;
    return queued == MHD_YES;
}

// The header counts only when the peer's address equals `trustedProxy` as text, so the setting
// must be spelled as inet_ntop writes it: "::1", not "0:0:0:0:0:0:0:1". If the header is missing
// or not a numeric address, the peer itself is the client.
std::string HttpServer::ClientAddress(MHD_Connection* connection) const {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    std::string peer = AddressText(info ? info->client_addr : nullptr);
    if (!settings_.trustedProxy.empty() && peer == settings_.trustedProxy) {
        const char* forwarded = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "X-Real-IP");
        if (forwarded != nullptr && IsNumericAddress(forwarded)) {
            return forwarded;
        }
    }
    return peer;
}

// Writes a line such as "GET /play 200 1.25 ms", timed from the reading of the target and so
// including any deferred work. A request dropped before Handle has no method or status, and each
// shows as "-".
void HttpServer::LogCompleted(const Exchange& exchange) {
    if (!settings_.accessLog) {
        return;
    }
    const auto elapsed = std::chrono::steady_clock::now() - exchange.started;
    const double milliseconds = std::chrono::duration<double, std::milli>(elapsed).count();
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.2f ms", milliseconds);
    const std::string status = exchange.status != 0 ? std::to_string(exchange.status) : "-";
    const std::string method = exchange.method.empty() ? "-" : LogSafe(exchange.method, 16);
    log_.Info(method + " " + LogSafe(exchange.Path()) + " " + status + " " + duration);
}

}  // namespace spellspin::server
