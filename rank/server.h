// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking's HTTP side: the page, its form, the JSON interface, built on
// cpp-httplib (its request parsing, multipart forms and payload limit) with
// our own worker threads and a deadline for every request.
#pragma once
#include "rank/ranking.h"
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 8080;                 // 0: any free port
    // The reverse proxy in front, if any: only from its address is the
    // client's address in X-Forwarded-For believed.
    std::string trustedProxy;
    int submissionsPerMinute = 10;   // per client address; 0: no limit
    // A request must come in, and its answer go out, within this time: a
    // client that sends a byte now and then cannot hold a worker.
    std::chrono::milliseconds requestTimeout{10000};
    std::chrono::milliseconds keepAlive{5000};
    // Workers: a connection holds one while it is open (kept open between
    // requests while no other waits), so as many as the busiest clients bring.
    int threads = 64;
    // Where the submissions are told (the service's log); none by default.
    std::function<void(const std::string&)> log;
};

// At most `perMinute` events a minute for each key, over a sliding minute.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;
    explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}
    bool allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    int perMinute_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<Clock::time_point>> seen_;
    Clock::time_point lastSweep_{};
};

class RankServer {
public:
    RankServer(Ranking& ranking, ServerSettings settings);
    ~RankServer();

    // Takes the address (a low port needs root: before the switch of user).
    bool bind(std::string& error);
    int port() const { return port_; }
    // Serves until stop(); false when it could not.
    bool run();
    void stop();

    class Http;

private:
    Ranking& ranking_;
    ServerSettings settings_;
    std::unique_ptr<Http> http_;
    int port_ = 0;
};
