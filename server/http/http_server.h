#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "server/http/connection_watch.h"
#include "server/http/exchange.h"
#include "server/http/listen_address.h"
#include "server/log/log_throttle.h"
#include "server/log/logger.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace spellspin::server {

struct HttpSettings {
    ListenAddress address;
    unsigned threads = 2;
    unsigned connectionTimeoutSeconds = 15;
    unsigned requestTimeoutSeconds = 10;  // for a whole request to arrive
    unsigned perIpConnectionLimit = 32;
    unsigned connectionLimit = 1024;
    bool reusePort = false;
    std::string certificatePem;  // both empty: plain HTTP
    std::string keyPem;
    std::string trustedProxy;  // a peer whose X-Real-IP header names the client
    bool accessLog = false;
};

// The event-driven HTTP front: a few threads each watch many connections, so
// a slow or half-open client holds a socket, never a thread. Every request is
// handed to the handler with its raw query; nothing but the path is logged.
class HttpServer {
public:
    // `throttle` counts the warnings a client can cause; this server writes
    // what it counted a few times a second.
    HttpServer(HttpSettings settings, RequestHandler handler, Logger& log, LogThrottle& throttle);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds the listening socket, so the port is known (also when port 0
    // asked for any free one) before the first request can arrive; then
    // Start() serves. Both throw std::runtime_error with a message for the
    // operator.
    void Listen();
    void Start();
    std::uint16_t port() const { return port_; }
    bool tls() const { return !settings_.certificatePem.empty(); }

    // Shutting down takes two steps so deferred work can be drained between
    // them: first no new connections, then the end of the open ones.
    void StopAccepting();
    void Stop();

private:
    friend struct HttpCallbacks;
    struct Exchange;

    // Each returns false when the connection should be dropped.
    bool Handle(MHD_Connection* connection, Exchange& exchange, const char* method);
    bool Send(MHD_Connection* connection, Exchange& exchange, const Reply& reply);
    std::string ClientAddress(MHD_Connection* connection) const;
    void LogCompleted(const Exchange& exchange);
    // Ends overdue connections and writes the counted warnings, a few times a second.
    void Sweep();

    HttpSettings settings_;
    RequestHandler handler_;
    Logger& log_;
    MHD_Daemon* daemon_ = nullptr;
    int listenSocket_ = -1;  // ours until Start() hands it to the daemon
    int quiescedSocket_ = -1;
    std::uint16_t port_ = 0;
    ConnectionWatch watch_;
    LogThrottle& throttle_;
    std::mutex sweepMutex_;
    std::condition_variable sweepStop_;
    bool sweeping_ = false;
    std::thread sweeper_;
};

}  // namespace spellspin::server
