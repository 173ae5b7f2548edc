// SPDX-License-Identifier: GPL-3.0-or-later
#include "rank/server.h"
#include "rank/page.h"
#include "core/numbers.h"
#include <QFile>
#include <QRegularExpression>
#include <arpa/inet.h>
#include <condition_variable>
#include <cstring>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using httplib::Request;
using httplib::Response;

// kRequestsPerConnection caps how many requests one kept-alive connection is served. kBacklog is
// the listen queue length that bindTo sets.
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr int kRequestsPerConnection = 100;
constexpr int kBacklog = 512;

const QString kTooLarge = QStringLiteral("the file is larger than 16 KiB");
// %1 is filled with settings.submissionsPerMinute where the text is used.
const QString kTooMany = QStringLiteral("too many submissions from your address: at most %1 a minute");
const QString kNoFile = QStringLiteral("no score file was chosen");
const QString kDatabaseDown = QStringLiteral("the ranking cannot reach its database just now; please try again later");

// The pictures and the style sheet, read once.
struct StaticFile {
    std::string bytes;
    const char* type;
};

// The ":/" names come from Qt's resource system. The whole file is held in memory, read once when
// the server is built.
StaticFile resource(const char* name, const char* type)
{
    QFile file(QString::fromLatin1(name));
    file.open(QIODevice::ReadOnly);
    return {file.readAll().toStdString(), type};
}

// What each address takes; an address not here is not found.
std::string allowedMethods(const std::string& path)
{
    if (path == "/")
        return "GET, HEAD, POST";
    if (path == "/api/scores")
        return "POST";
    if (path == "/api/top" || path == "/style.css" || path == "/logo.jpg" || path == "/logo@2x.jpg" ||
        path == "/icon.png")
        return "GET, HEAD";
    return {};
}

// The buffer is sized for IPv6, which also fits IPv4. Only literal address text passes; host names
// do not.
bool isAddress(const std::string& text)
{
    unsigned char buf[sizeof(in6_addr)];
    return inet_pton(AF_INET, text.c_str(), buf) == 1 || inet_pton(AF_INET6, text.c_str(), buf) == 1;
}

// Strips spaces and tabs only. A value of nothing but those gives an empty string.
std::string trim(const std::string& s)
{
    const auto from = s.find_first_not_of(" \t");
    if (from == std::string::npos)
        return {};
    return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

// The peer's or our own address as text.
void addressOf(int sock, bool peer, std::string& ip, int& port)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int got = peer ? getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len)
                         : getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    if (got != 0)
        return;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
        // An IPv4 client of an IPv6 socket is the IPv4 address.
        if (ip.rfind("::ffff:", 0) == 0 && ip.find('.') != std::string::npos)
            ip = ip.substr(7);
    }
}

// One connection's bytes, read through a buffer, with a deadline for each
// request: whatever the client does, reading and answering a request ends by then.
class DeadlineStream : public httplib::Stream {
public:
    explicit DeadlineStream(int sock) : sock_(sock) {}

    void startRequest(Clock::time_point deadline) { deadline_ = deadline; }
    bool expired() const { return Clock::now() >= deadline_; }
    // Lets the connection loop skip waiting when a pipelined request already sits in the buffer.
    bool buffered() const { return pos_ < len_; }

    bool is_readable() const override { return buffered() || wait(POLLIN); }
    bool is_writable() const override { return wait(POLLOUT); }

    // Returns -1 when the deadline passes first and 0 when the peer has closed. Reads of 4096
    // bytes or more go straight to the caller. A small read fills the buffer with one recv, so
    // later small reads are served from it without a poll.
    ssize_t read(char* ptr, size_t size) override
    {
        if (!buffered()) {
            if (!wait(POLLIN))
                return -1;
            if (size >= sizeof buffer_)
                return receive(ptr, size);
            const ssize_t n = receive(buffer_, sizeof buffer_);
            if (n <= 0)
                return n;
            pos_ = 0;
            len_ = size_t(n);
        }
        const size_t n = std::min(size, len_ - pos_);
        std::memcpy(ptr, buffer_ + pos_, n);
        pos_ += n;
        return ssize_t(n);
    }

    // One send, which may write fewer than `size` bytes. MSG_NOSIGNAL turns a send to a closed
    // peer into an error return instead of SIGPIPE.
    ssize_t write(const char* ptr, size_t size) override
    {
        if (!wait(POLLOUT))
            return -1;
        for (;;) {
            const ssize_t n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            return n;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(sock_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(sock_, false, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    // Waits for `events` until the deadline; false when it passed first.
    bool wait(short events) const
    {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd p{sock_, events, 0};
            const int n = ::poll(&p, 1, int(std::min<long long>(left, 1000 * 1000)));
            if (n < 0 && errno == EINTR)
                continue;
            return n > 0;
        }
    }

    ssize_t receive(char* ptr, size_t size)
    {
        for (;;) {
            const ssize_t n = ::recv(sock_, ptr, size, 0);
            if (n < 0 && errno == EINTR)
                continue;
            return n;
        }
    }

    int sock_;
    // Zero, the clock's epoch, until startRequest sets it.
    Clock::time_point deadline_{};
    char buffer_[4096];
    size_t pos_ = 0;
    size_t len_ = 0;
};

// The worker threads. Each keeps its own database connection; it closes it
// before it ends.
class Workers : public httplib::TaskQueue {
public:
    // Called by httplib through new_task_queue; each worker runs work() until shutdown.
    explicit Workers(int count)
    {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this] { work(); });
    }

    void enqueue(std::function<void()> job) override
    {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            // waiting_ is updated under the mutex but read without it by othersWaiting, hence the
            // atomic.
            waiting_ = int(jobs_.size());
        }
        wake_.notify_one();
    }

    // Workers leave only once the queue is empty, so every queued connection is still served
    // before the joins return.
    void shutdown() override
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

    // Connections that wait for a worker.
    int waiting() const { return waiting_.load(); }

private:
    void work()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty())
                    break;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                waiting_ = int(jobs_.size());
            }
            job();
        }
        // Each worker closes its own database connections before its thread ends.
        RankingStore::closeThreadConnections();
    }

    std::vector<std::thread> threads_;
    std::deque<std::function<void()>> jobs_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<int> waiting_{0};
};

// Set by a response that leaves the connection unusable (a body not read,
// a request cut off): the connection closes after it.
thread_local bool closeAfterResponse = false;

} // namespace

// A sliding one-minute window for each key. With perMinute 3 and requests at 0 s, 10 s and 20 s,
// one at 30 s is refused; at 61 s the 0 s time has dropped out and the request is allowed. A limit
// of zero or less lets everything through. The sweep runs at most once a minute, so the map does
// not grow with addresses seen only once.
bool RateLimiter::allow(const std::string& key, Clock::time_point now)
{
    if (perMinute_ <= 0)
        return true;
    const auto minute = std::chrono::minutes(1);
    std::lock_guard lock(mutex_);
    if (now - lastSweep_ > minute) {
        // Addresses quiet for a minute are forgotten.
        for (auto it = seen_.begin(); it != seen_.end();)
            it = it->second.empty() || now - it->second.back() >= minute ? seen_.erase(it) : std::next(it);
        lastSweep_ = now;
    }
    auto& times = seen_[key];
    while (!times.empty() && now - times.front() >= minute)
        times.pop_front();
    if (int(times.size()) >= perMinute_)
        return false;
    times.push_back(now);
    return true;
}

class RankServer::Http : public httplib::Server {
public:
    Http(Ranking& ranking, const ServerSettings& settings)
        : ranking_(ranking), settings_(settings), limiter_(settings.submissionsPerMinute)
    {
        // httplib calls this when listening starts. The pointer is kept atomically because
        // connection threads read it through othersWaiting.
        new_task_queue = [this] {
            auto* workers = new Workers(settings_.threads);
            workers_ = workers;
            return workers;
        };
        // httplib answers a larger body with 413, which the error handler turns into a page or
        // JSON.
        set_payload_max_length(size_t(kMaxScoreFileBytes));
        set_keep_alive_max_count(kRequestsPerConnection);
        // Sent with every response: no scripts, only this server's own images and styles, and
        // forms that post only to itself.
        set_default_headers({
            {"Content-Security-Policy", "default-src 'none'; img-src 'self'; style-src 'self'; form-action 'self'; "
                                        "base-uri 'none'; frame-ancestors 'none'"},
            {"X-Content-Type-Options", "nosniff"},
            {"Referrer-Policy", "no-referrer"},
        });
        // The routes made in route() keep pointers into files_. std::map nodes do not move, so the
        // entries must all be in place before route() runs.
        files_.emplace("/style.css", StaticFile{styleSheet(), "text/css; charset=utf-8"});
        files_.emplace("/logo.jpg", resource(":/rank/logo0.jpg", "image/jpeg"));
        files_.emplace("/logo@2x.jpg", resource(":/rank/logo0@2x.jpg", "image/jpeg"));
        files_.emplace("/icon.png", resource(":/rank/icons/herbhustle-48.png", "image/png"));
        route();
    }

    // Port 0 asks httplib for any free port; the chosen one is returned in `bound`. The extra
    // listen call resets the backlog on the already-listening socket.
    bool bindTo(const std::string& host, int port, std::string& error, int& bound)
    {
        if (port == 0) {
            bound = bind_to_any_port(host);
        } else {
            bound = bind_to_port(host, port) ? port : -1;
        }
        if (bound < 0) {
            error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + std::strerror(errno);
            return false;
        }
        // Room for many connections arriving at once.
        ::listen(svr_sock_, kBacklog);
        return true;
    }

private:
    bool running() const { return svr_sock_ != INVALID_SOCKET; }

    bool othersWaiting() const
    {
        const Workers* workers = workers_.load();
        return workers && workers->waiting() > 0;
    }

    // Waits for the next request on a connection, at most the keep-alive
    // time. A connection that is idle while others wait for a worker gives
    // its worker up.
    bool awaitRequest(int sock, bool first)
    {
        const auto until = Clock::now() + settings_.keepAlive;
        while (running() && Clock::now() < until) {
            pollfd p{sock, POLLIN, 0};
            const int n = ::poll(&p, 1, 100);
            if (n > 0)
                return true;
            if (n < 0 && errno != EINTR)
                return false;
            if (!first && othersWaiting())
                return false;
        }
        return false;
    }

    // Serves up to kRequestsPerConnection requests on one connection. A request is the last one
    // when the cap is reached, the server stops or connections wait for a worker; httplib then
    // tells the client the connection closes. A request that used its whole time also ends the
    // connection.
    bool process_and_close_socket(socket_t sock) override
    {
        // An answer goes out in pieces (head, body); none waits for the
        // client's acknowledgement of the one before.
        const int on = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        DeadlineStream stream(sock);
        bool ok = true;
        for (int served = 0; served < kRequestsPerConnection; ++served) {
            if (!stream.buffered() && !awaitRequest(sock, served == 0))
                break;
            stream.startRequest(Clock::now() + settings_.requestTimeout);
            closeAfterResponse = false;
            const bool last = served + 1 == kRequestsPerConnection || !running() || othersWaiting();
            bool closed = false;
            ok = process_request(stream, last, closed, nullptr);
            if (!ok || closed || last || closeAfterResponse || stream.expired())
                break;
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return ok;
    }

    // The forwarded header is read only from the configured proxy, and only its last header's last
    // element is taken, so "a, b" gives "b". Anything that is not a literal address falls back to
    // the proxy's own address.
    std::string clientOf(const Request& req) const
    {
        if (!settings_.trustedProxy.empty() && req.remote_addr == settings_.trustedProxy) {
            const size_t count = req.get_header_value_count("X-Forwarded-For");
            if (count > 0) {
                // The proxy adds the address it saw at the end.
                const std::string value = req.get_header_value("X-Forwarded-For", count - 1);
                const size_t comma = value.rfind(',');
                const std::string last = trim(comma == std::string::npos ? value : value.substr(comma + 1));
                if (isAddress(last))
                    return last;
            }
        }
        return req.remote_addr;
    }

    // Logs one line per submission, and does nothing without a log callback.
    void tell(const std::string& client, const Submission& s) const
    {
        if (!settings_.log)
            return;
        if (s.entered())
            settings_.log(client + " entered \"" + s.entry.name.toStdString() + "\" " +
                          QString::number(s.entry.score, 'g', 15).toStdString() + " at rank " +
                          std::to_string(s.entry.rank));
        else
            settings_.log(client + " refused: " + s.reason.toStdString());
    }

    // Renders from the current board with the note, rather than using the cached page.
    void sendPage(Response& res, const PageNote& note, int status = 200)
    {
        res.status = status;
        res.set_header("Cache-Control", "no-cache");
        res.set_content(renderPage(*ranking_.board(), note), kHtml);
    }

    static void sendJson(Response& res, int status, const std::string& body)
    {
        res.status = status;
        res.set_header("Cache-Control", "no-store");
        res.set_content(body, kJson);
    }

    // The file of a form or of a body, as sent.
    static std::optional<std::string> fileOf(const Request& req, const char* field)
    {
        if (!req.is_multipart_form_data())
            return req.body;
        if (req.has_file(field))
            return req.get_file_value(field).content;
        if (!req.files.empty())
            return req.files.begin()->second.content;
        return std::nullopt;
    }

    void route()
    {
        set_pre_routing_handler([](const Request& req, Response& res) {
            const std::string allowed = allowedMethods(req.path);
            // Worked example: allowed "GET, HEAD" and method "HEAD" gives ", GET, HEAD," which
            // contains ", HEAD,". The commas keep "GE" from matching "GET".
            if (allowed.empty() || (", " + allowed + ",").find(", " + req.method + ",") != std::string::npos)
                return HandlerResponse::Unhandled;
            res.set_header("Allow", allowed);
            closeAfterResponse = true; // its body, if any, was not read
            sendJson(res, 405, errorJson(QStringLiteral("this address takes %1 only").arg(QString::fromStdString(allowed))));
            return HandlerResponse::Handled;
        });

        set_error_handler(HandlerWithResponse([this](const Request& req, Response& res) {
            // Only 404, 409, 422 and 429 keep the connection open; any other error status closes
            // it.
            if (res.status != 404 && res.status != 409 && res.status != 422 && res.status != 429) {
                closeAfterResponse = true;
                res.set_header("Connection", "close");
            }
            // A non-empty body means a handler already wrote its answer, so it is kept.
            if (!res.body.empty())
                return HandlerResponse::Unhandled;
            QString reason;
            switch (res.status) {
            case 413: reason = kTooLarge; break;
            case 404: reason = QStringLiteral("there is nothing at this address"); break;
            case 400: reason = QStringLiteral("the request cannot be read"); break;
            default: reason = QStringLiteral("the request cannot be served (%1)").arg(res.status); break;
            }
            // The form on "/" expects a page back, so it gets HTML; every other address gets JSON.
            if (req.method == "POST" && req.path == "/") {
                // The form's answer is a page, whatever stopped it.
                PageNote note{PageNote::Kind::Refused, QStringLiteral("Your file was not entered: %1.").arg(reason), {}};
                res.set_content(renderPage(*ranking_.board(), note), kHtml);
            } else {
                res.set_content(errorJson(reason), kJson);
            }
            return HandlerResponse::Handled;
        }));

        // Any uncaught exception from a handler gives 500 and closes the connection.
        set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
            closeAfterResponse = true;
            sendJson(res, 500, errorJson(QStringLiteral("the ranking failed to answer")));
        });

        // The mark must be exactly 31 capital letters before the store is asked about it. An
        // unknown mark or a database error gives the cached page with no note.
        Get("/", [this](const Request& req, Response& res) {
            const std::string mark = req.get_param_value("new");
            static const QRegularExpression codedLine(QStringLiteral("^[A-Z]{31}$"));
            if (mark.empty() || !codedLine.match(QString::fromStdString(mark)).hasMatch()) {
                res.set_header("Cache-Control", "no-cache");
                res.set_content(*ranking_.page(), kHtml);
                return;
            }
            try {
                const auto entry = ranking_.store().find(QString::fromStdString(mark));
                if (!entry) {
                    res.set_content(*ranking_.page(), kHtml);
                    return;
                }
                // Ranks above kTopSize are still reported, just without the Top 100 wording.
                const QString where = entry->rank <= kTopSize ? QStringLiteral("in the Internet Top 100 at rank %1")
                                                              : QStringLiteral("in the ranking at rank %1");
                sendPage(res, {PageNote::Kind::Entered,
                               QStringLiteral("Well done: your score of %1 Gulden is %2.")
                                   .arg(num(entry->score), where.arg(entry->rank)),
                               entry->scoreLine});
            } catch (const DatabaseError&) {
                res.set_content(*ranking_.page(), kHtml);
            }
        });

        // The rate limit is checked before the file is looked at. A non-multipart POST here counts
        // as no file. An entered score answers 303 to a GET with the coded line, so reloading the
        // result does not post the file again; "#note" scrolls to the message.
        Post("/", [this](const Request& req, Response& res) {
            const std::string client = clientOf(req);
            if (!limiter_.allow(client)) {
                sendPage(res, {PageNote::Kind::Refused,
                               QStringLiteral("Your file was not entered: %1. Please try again in a minute.")
                                   .arg(kTooMany.arg(settings_.submissionsPerMinute)),
                               {}});
                return;
            }
            const auto file = req.is_multipart_form_data() ? fileOf(req, "scorefile") : std::nullopt;
            if (!file) {
                sendPage(res, {PageNote::Kind::Refused, QStringLiteral("Your file was not entered: %1.").arg(kNoFile), {}});
                return;
            }
            try {
                const Submission s = ranking_.submit(QByteArray::fromStdString(*file));
                tell(client, s);
                if (s.entered()) {
                    res.status = 303;
                    res.set_header("Location", "/?new=" + s.entry.scoreLine.toStdString() + "#note");
                    return;
                }
                sendPage(res, {PageNote::Kind::Refused, QStringLiteral("Your file was not entered: %1.").arg(s.reason), {}});
            } catch (const DatabaseError& e) {
                if (settings_.log)
                    settings_.log(e.what());
                sendPage(res, {PageNote::Kind::Refused, kDatabaseDown + QLatin1Char('.'), {}}, 503);
            }
        });

        // Accepts a raw body as well as a form. The status is the Submission's own: 201, 409, 413
        // or 422.
        Post("/api/scores", [this](const Request& req, Response& res) {
            const std::string client = clientOf(req);
            if (!limiter_.allow(client)) {
                res.set_header("Retry-After", "60");
                sendJson(res, 429, errorJson(kTooMany.arg(settings_.submissionsPerMinute)));
                return;
            }
            const auto file = fileOf(req, "scorefile");
            if (!file) {
                sendJson(res, 422, errorJson(kNoFile));
                return;
            }
            try {
                const Submission s = ranking_.submit(QByteArray::fromStdString(*file));
                tell(client, s);
                sendJson(res, s.status, s.entered() ? enteredJson(s.entry) : errorJson(s.reason));
            } catch (const DatabaseError& e) {
                if (settings_.log)
                    settings_.log(e.what());
                sendJson(res, 503, errorJson(kDatabaseDown));
            }
        });

        // Non-numbers give 400. Numbers are clamped: "0" gives 1 and "500" gives 100. A limit of
        // 100 uses the cached JSON; any other is rendered from the current board.
        Get("/api/top", [this](const Request& req, Response& res) {
            int limit = kTopSize;
            if (req.has_param("limit")) {
                bool ok = false;
                const long long asked = QString::fromStdString(req.get_param_value("limit")).toLongLong(&ok);
                if (!ok) {
                    sendJson(res, 400, errorJson(QStringLiteral("limit is a whole number from 1 to 100")));
                    return;
                }
                limit = int(std::clamp<long long>(asked, 1, kTopSize));
            }
            res.set_header("Cache-Control", "no-cache");
            if (limit == kTopSize)
                res.set_content(*ranking_.topJson(), kJson);
            else
                res.set_content(renderTopJson(ranking_.board()->best, limit), kJson);
        });

        // One route per static file, each answered from memory and cacheable for a day.
        for (const auto& [path, file] : files_) {
            const StaticFile* f = &file;
            Get(path, [f](const Request&, Response& res) {
                res.set_header("Cache-Control", "public, max-age=86400");
                res.set_content(f->bytes, f->type);
            });
        }
    }

    Ranking& ranking_;
    const ServerSettings& settings_;
    RateLimiter limiter_;
    std::map<std::string, StaticFile> files_;
    std::atomic<Workers*> workers_{nullptr};
};

RankServer::RankServer(Ranking& ranking, ServerSettings settings)
    : ranking_(ranking), settings_(std::move(settings)), http_(std::make_unique<Http>(ranking_, settings_))
{
}

RankServer::~RankServer()
{
    stop();
}

// port_ receives the port actually bound, which differs from the setting when that was 0.
bool RankServer::bind(std::string& error)
{
    return http_->bindTo(settings_.host, settings_.port, error, port_);
}

// Blocks, serving connections, until stop is called.
bool RankServer::run()
{
    return http_->listen_after_bind();
}

void RankServer::stop()
{
    if (http_)
        http_->stop();
}
