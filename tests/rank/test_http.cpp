// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking over real sockets: a server on a free loopback port, clients
// that submit, repeat, send too much, use the wrong method, send one byte a
// second, submit too often, or come two hundred at once.
#include "rank/page.h"
#include "rank/server.h"
#include "tests/rank/rankfixture.h"
#include "tests/rank/scorefilemaker.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Parses a response body as JSON. A body that is not JSON gives a null document, whose object()
// and array() are empty, so the checks on it fail instead of crashing the test.
QJsonDocument json(const std::string& body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body));
}

// A plain TCP connection to the server, for what httplib's client will not do.
int connectTo(int port)
{
    // Opens a blocking IPv4 stream socket to the loopback address. The caller owns the returned
    // descriptor and must close it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The port goes into the address in network byte order. The uint16_t cast narrows it, so only
    // 0 to 65535 come through unchanged.
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        // On failure the socket is already closed, so a caller that gets -1 has nothing to
        // release.
        return -1;
    }
    return fd;
}

} // namespace

// Each test may change `settings` first and then calls start(). The store, ranking, server and
// serving thread are members, so they live until TearDown has stopped the server.
class Http : public RankTest {
protected:
    void SetUp() override
    {
        RankTest::SetUp();
        // Port 0 makes the system pick a free port at bind time. Clients read the chosen one back
        // through server->port().
        settings.port = 0;
        settings.requestTimeout = 2s;
        settings.threads = 8;
    }

    void TearDown() override
    {
        // `server` is only set once start() has run, so tests that never start a server tear down
        // without stopping or joining anything.
        if (server) {
            // stop() must come before join(): run() blocks in the serving thread until it is
            // stopped, so joining first would wait forever.
            server->stop();
            serving.join();
        }
    }

    // Starts the server with `settings` on a free port.
    void start()
    {
        // The order matters: the store is opened, the ranking is built on it, and refresh() loads
        // what the store holds before the server is made to answer readers.
        store = openStore();
        ranking = std::make_unique<Ranking>(*store);
        ranking->refresh();
        server = std::make_unique<RankServer>(*ranking, settings);
        std::string error;
        // A fatal assertion in this helper returns only from start(). The bind error text is
        // printed with the failure.
        ASSERT_TRUE(server->bind(error)) << error;
        // run() blocks, so it gets a thread of its own. TearDown later stops it and joins it.
        serving = std::thread([this] { server->run(); });
    }

    httplib::Client client() const
    {
        // Each call makes a new client on the bound port. Its 10 s read timeout is longer than any
        // request timeout the tests set, so the server's answer, not the client, decides each
        // case.
        httplib::Client c("127.0.0.1", server->port());
        c.set_read_timeout(10, 0);
        return c;
    }

    httplib::Result submit(const std::string& body, httplib::Headers headers = {}) const
    {
        // Posts the raw bytes to the JSON API as text/plain. The optional headers let a test pose
        // as a client behind a proxy.
        return client().Post("/api/scores", headers, body, "text/plain");
    }

    ServerSettings settings;
    std::unique_ptr<RankingStore> store;
    std::unique_ptr<Ranking> ranking;
    std::unique_ptr<RankServer> server;
    std::thread serving;
};

TEST_F(Http, AScoreEntersOnceAndShowsInTheList)
{
    start();
    const QByteArray file = makeScoreFile(QStringLiteral("Jan"), 1234.56, 12345, 21);
    auto res = submit(file.toStdString());
    ASSERT_TRUE(res);
    // A new entry is answered with 201 and the entry as JSON, including its rank.
    EXPECT_EQ(res->status, 201);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
    const QJsonObject entered = json(res->body).object();
    EXPECT_EQ(entered.value(QStringLiteral("rank")).toInt(), 1);
    EXPECT_EQ(entered.value(QStringLiteral("name")).toString(), QStringLiteral("Jan"));
    EXPECT_EQ(entered.value(QStringLiteral("score")).toDouble(), 1234.56);

    // The same bytes a second time are refused with 409 and the kAlreadyRanked reason.
    res = submit(file.toStdString());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 409);
    EXPECT_EQ(json(res->body).object().value(QStringLiteral("error")).toString(), kAlreadyRanked);

    // A forged copy does not check out, and that comes first.
    QByteArray forged = file;
    // Only the score line changes, so the file still has its layout but its check lines no longer
    // fit. The answer is 422, not the 409 a duplicate would get.
    forged.replace("Score : 1234.56", "Score : 9234.56");
    res = submit(forged.toStdString());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422);
    EXPECT_EQ(json(res->body).object().value(QStringLiteral("error")).toString(),
              QStringLiteral("the check lines do not match the score"));

    // Sent as a form by a script, with curl -F.
    httplib::MultipartFormDataItems form = {
        {"scorefile", makeScoreFile(QStringLiteral("Kim"), 99.5, 10, 22).toStdString(), "nistory.txt", "text/plain"}};
    // The same API also takes a multipart form whose file field is named "scorefile"; the file
    // name and type given with it are not what the test checks.
    res = client().Post("/api/scores", form);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 201);

    // A limit of 100 returns both entries, best first.
    res = client().Get("/api/top?limit=100");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const QJsonArray top = json(res->body).array();
    ASSERT_EQ(top.size(), 2);
    const QJsonObject first = top[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("rank")).toInt(), 1);
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), QStringLiteral("Jan"));
    EXPECT_EQ(first.value(QStringLiteral("score")).toDouble(), 1234.56);
    // The 12345 passed to makeScoreFile comes back as 12.345, a factor of 1000.
    EXPECT_EQ(first.value(QStringLiteral("dopeSold")).toDouble(), 12.345);
    EXPECT_EQ(first.value(QStringLiteral("date")).toString(), QStringLiteral("12.12.2026 14:52:01"));
    // The entry time is written as a UTC timestamp ending in 'Z'.
    EXPECT_TRUE(first.value(QStringLiteral("entered")).toString().endsWith(QLatin1Char('Z')));
    EXPECT_EQ(top[1].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Kim"));
}

TEST_F(Http, TheListTakesALimitFromOneToAHundred)
{
    start();
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(submit(makeScoreFile(QStringLiteral("P%1").arg(i), 10 + i, 10, 30 + i).toStdString())->status, 201);
    const struct {
        const char* query;
        int status;
        int entries;
    } cases[] = {{"", 200, 3}, {"?limit=2", 200, 2}, {"?limit=0", 200, 1}, {"?limit=-5", 200, 1},
                 {"?limit=100000", 200, 3}, {"?limit=two", 400, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        auto res = client().Get((std::string("/api/top") + c.query).c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.entries >= 0)
            EXPECT_EQ(json(res->body).array().size(), c.entries);
        else
            EXPECT_TRUE(json(res->body).object().contains(QStringLiteral("error")));
    }
}

TEST_F(Http, TooLargeIsRefusedWithJsonWhoeverStopsIt)
{
    start();
    // One byte over kMaxScoreFileBytes, the smallest size that must be refused.
    const std::string large(kMaxScoreFileBytes + 1, 'a');
    // Stopped by the HTTP library's own limit, before the body is read.
    auto res = submit(large);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(json(res->body).object().value(QStringLiteral("error")).toString(),
              QStringLiteral("the file is larger than 16 KiB"));
    // The same in chunks, without a length up front.
    httplib::Client c = client();
    // A content provider with no length makes httplib send the body in chunks. Each call writes at
    // most 4096 bytes from `offset`, which httplib advances by what was written, and done() ends
    // the body once all bytes are out; 16385 bytes would go as four chunks of 4096 and one of 1.
    res = c.Post("/api/scores", [&](size_t offset, httplib::DataSink& sink) {
        if (offset < large.size())
            sink.write(large.data() + offset, std::min<size_t>(4096, large.size() - offset));
        else
            sink.done();
        return true;
    }, "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    // The chunked upload must also end as a JSON error, even though its size was not known when
    // the request began.
    EXPECT_TRUE(json(res->body).object().contains(QStringLiteral("error")));
    // As large as allowed but not a score file.
    res = submit(std::string(kMaxScoreFileBytes, 'a'));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422);
    // The form answers with the page.
    httplib::MultipartFormDataItems form = {{"scorefile", large, "nistory.txt", "text/plain"}};
    // The same oversized file sent as a form to the page gets 413 as well, but with the HTML page
    // carrying the reason instead of JSON.
    res = client().Post("/", form);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    EXPECT_NE(res->body.find("larger than 16 KiB"), std::string::npos);
    EXPECT_NE(res->body.find("<!DOCTYPE html>"), std::string::npos);
    // The server goes on.
    EXPECT_EQ(client().Get("/")->status, 200);
}

TEST_F(Http, AWrongMethodIsRefusedAndAnUnknownAddressIsNotFound)
{
    start();
    const struct {
        const char* method;
        const char* path;
        int status;
        const char* allow;
    } cases[] = {
        {"GET", "/api/scores", 405, "POST"},         {"PUT", "/api/scores", 405, "POST"},
        {"DELETE", "/", 405, "GET, HEAD, POST"},     {"POST", "/api/top", 405, "GET, HEAD"},
        {"PATCH", "/style.css", 405, "GET, HEAD"},   {"GET", "/nothing", 404, ""},
        {"POST", "/api/nothing", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        httplib::Request req;
        req.method = c.method;
        req.path = c.path;
        // Every request carries a one-byte body, so methods that take a body and those that do not
        // are refused alike.
        req.body = "x";
        auto res = client().send(req);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->get_header_value("Allow"), c.allow);
        EXPECT_TRUE(json(res->body).object().contains(QStringLiteral("error"))) << res->body;
    }
    // HEAD on the page is answered like GET, with 200 and an empty body.
    auto head = client().Head("/");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->body.empty());
}

TEST_F(Http, AClientSendingAByteASecondIsCutOff)
{
    // With two workers and a 1.5 s request timeout, the two slow clients below hold every worker
    // until the server cuts them off.
    settings.requestTimeout = 1500ms;
    settings.threads = 2;
    start();
    // Two slow clients, as many as there are workers.
    std::vector<std::thread> slow;
    std::atomic<int> cutOff{0};
    for (int n = 0; n < 2; ++n) {
        slow.emplace_back([&] {
            const int fd = connectTo(server->port());
            ASSERT_GE(fd, 0);
            const std::string request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(30, 'a') + "\r\n\r\n";
            const auto from = std::chrono::steady_clock::now();
            for (char byte : request) {
                // MSG_NOSIGNAL makes a send on a connection the server has closed return an error
                // instead of raising SIGPIPE, which would end the whole test process.
                if (::send(fd, &byte, 1, MSG_NOSIGNAL) != 1)
                    break;
                // The server closed: nothing more to read.
                pollfd p{fd, POLLIN, 0};
                // Waiting up to 1000 ms for input paces the bytes at about one a second. Input
                // arriving early means a reply or a close; recv returning 0 or less means the
                // connection is gone.
                if (::poll(&p, 1, 1000) > 0) {
                    char buf[512];
                    if (::recv(fd, buf, sizeof buf, 0) <= 0)
                        break;
                }
            }
            // The window runs from 1400 ms to 6 s. A cut counts only if it came near the 1.5 s
            // timeout, and not after the client had sent its whole request slowly.
            const auto took = std::chrono::steady_clock::now() - from;
            // Cut off after the request's time, long before its 50 bytes were in.
            if (took >= 1400ms && took < 6s)
                ++cutOff;
            ::close(fd);
        });
    }
    // The pause lets both slow clients take the two workers before the normal reader connects.
    std::this_thread::sleep_for(200ms);
    // Meanwhile a normal reader is served as soon as a worker is free again.
    const auto from = std::chrono::steady_clock::now();
    auto res = client().Get("/");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // The normal reader must be served within 4 s, that is once the timeout has freed a worker.
    // Waiting for the slow clients to finish would take far longer.
    EXPECT_LT(std::chrono::steady_clock::now() - from, 4s);
    for (std::thread& t : slow)
        t.join();
    // Both slow clients must have been cut inside the window.
    EXPECT_EQ(cutOff, 2);
}

TEST_F(Http, SubmissionsAreLimitedPerAddressAndReadsAreNot)
{
    settings.submissionsPerMinute = 10;
    // With the loopback address as the proxy, the test's own connections count as the proxy, so
    // their X-Forwarded-For header is believed.
    settings.trustedProxy = "127.0.0.1";
    start();
    const QByteArray good = makeScoreFile(QStringLiteral("Ten"), 500, 10, 41);
    const httplib::Headers fromA = {{"X-Forwarded-For", "203.0.113.7"}};
    // Ten submissions, entered or not, all count.
    EXPECT_EQ(submit(good.toStdString(), fromA)->status, 201);
    EXPECT_EQ(submit(good.toStdString(), fromA)->status, 409);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(submit("nonsense", fromA)->status, 422);
    // The eleventh is refused with 429 before it is read, even though the file is valid.
    // Retry-After says 60 seconds.
    auto res = submit(makeScoreFile(QStringLiteral("Eleven"), 600, 10, 42).toStdString(), fromA);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 429);
    EXPECT_EQ(res->get_header_value("Retry-After"), "60");
    EXPECT_TRUE(json(res->body).object().value(QStringLiteral("error")).toString().contains(QStringLiteral("10 a minute")));
    // The form counts too.
    httplib::MultipartFormDataItems form = {{"scorefile", "x", "nistory.txt", "text/plain"}};
    // A submission through the page form counts against the same limit and gets the refusal in
    // HTML.
    res = client().Post("/", fromA, form);
    ASSERT_TRUE(res);
    EXPECT_NE(res->body.find("too many submissions"), std::string::npos);
    // Another client behind the proxy is not held up; the proxy's own
    // forwarding list is read from its end.
    EXPECT_EQ(submit(makeScoreFile(QStringLiteral("Other"), 700, 10, 43).toStdString(),
                     {{"X-Forwarded-For", "203.0.113.7, 198.51.100.1"}})->status, 201);
    // Reads are never limited.
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(client().Get("/api/top")->status, 200);
}

TEST_F(Http, AForwardedAddressIsBelievedOnlyFromTheProxy)
{
    settings.submissionsPerMinute = 3;
    // The trusted proxy is some other address, so the forwarded header is ignored and every
    // submission counts against the loopback address.
    settings.trustedProxy = "192.0.2.1"; // not us
    start();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(submit("x", {{"X-Forwarded-For", "203.0.113." + std::to_string(i)}})->status, 422);
    // Each claimed a new address, but all came from 127.0.0.1.
    EXPECT_EQ(submit("x", {{"X-Forwarded-For", "203.0.113.99"}})->status, 429);
}

TEST_F(Http, TwoHundredConnectionsAtOnceAreAllAnswered)
{
    settings.threads = 16;
    // With 0 here, all twenty submissions, which come from the one loopback address, must be
    // entered.
    settings.submissionsPerMinute = 0;
    start();
    constexpr int kClients = 200;
    // Some of them submit while the others read.
    std::vector<std::string> files;
    for (int i = 0; i < 20; ++i)
        files.push_back(makeScoreFile(QStringLiteral("C%1").arg(i), 1000 + i, 10, 500 + i).toStdString());
    std::atomic<int> ready{0};
    std::atomic<int> answered{0};
    std::atomic<int> entered{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&, i] {
            httplib::Client c("127.0.0.1", server->port());
            c.set_connection_timeout(20, 0);
            c.set_read_timeout(30, 0);
            // Each thread counts itself ready and spins until all 200 clients are made, so the
            // requests reach the server together rather than one by one.
            ++ready;
            while (ready < kClients)
                std::this_thread::yield();
            // Threads 0, 10, …, 190 submit, twenty in all. Thread i sends file i/10, so each file
            // is sent once.
            if (i % 10 == 0) {
                auto res = c.Post("/api/scores", files[size_t(i / 10)], "text/plain");
                if (res && res->status == 201)
                    ++entered, ++answered;
            } else {
                auto res = c.Get("/");
                // A read counts only if the whole page arrived, ending with the closing html tag.
                if (res && res->status == 200 && res->body.find("</html>") != std::string::npos)
                    ++answered;
            }
        });
    }
    for (std::thread& t : clients)
        t.join();
    EXPECT_EQ(answered, kClients);
    EXPECT_EQ(entered, 20);
    // After the rush the list holds exactly the twenty entries.
    EXPECT_EQ(json(client().Get("/api/top")->body).array().size(), 20);
}

TEST_F(Http, TheFormEntersAndThePageMarksTheNewRow)
{
    start();
    // A name made of HTML tags checks that the page escapes it.
    const QByteArray file = makeScoreFile(QStringLiteral("<script>alert(1)</script>"), 777.77, 77, 51);
    httplib::MultipartFormDataItems form = {{"scorefile", file.toStdString(), "nistory.txt", "text/plain"}};
    auto res = client().Post("/", form);
    ASSERT_TRUE(res);
    // A form that enters a file is answered with 303, a redirect to the page with a query naming
    // the new entry.
    ASSERT_EQ(res->status, 303);
    const std::string location = res->get_header_value("Location");
    // rfind with position 0 can only match at the start, so this is a prefix test.
    ASSERT_EQ(location.rfind("/?new=", 0), 0u) << location;

    // The fragment after '#' is cut off before the request, since a browser never sends it to the
    // server.
    res = client().Get(location.substr(0, location.find('#')).c_str());
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const std::string& page = res->body;
    // The new row is marked with class "new" and holds rank 1.
    EXPECT_NE(page.find("<tr class=\"new\"><td class=\"num\">1</td>"), std::string::npos) << page;
    EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    // No raw "<script" appears anywhere, so the name was only shown escaped and the page has no
    // script tags of its own.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_NE(page.find("at rank 1"), std::string::npos);
    // The Content-Security-Policy header starts from a default-src of 'none'.
    EXPECT_NE(res->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos);

    // The same again, a forged file, and no file at all: the page says why.
    const struct {
        std::string content;
        const char* said;
    } refused[] = {{file.toStdString(), "already in the ranking"},
                   {QByteArray(file).replace("Score : 777.77", "Score : 977.77").toStdString(),
                    "the check lines do not match the score"},
                   {"", "this is not a score file of the game"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.said);
        form = {{"scorefile", r.content, "nistory.txt", "text/plain"}};
        res = client().Post("/", form);
        ASSERT_TRUE(res);
        // Refusals through the form answer 200 with the page, the reason and a note of class
        // "refused", not with an error status.
        EXPECT_EQ(res->status, 200);
        EXPECT_NE(res->body.find(r.said), std::string::npos) << res->body;
        EXPECT_NE(res->body.find("class=\"note refused\""), std::string::npos);
    }
    // A urlencoded field named scorefile is not an uploaded file, so the page says none was
    // chosen.
    res = client().Post("/", "scorefile=abc", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_NE(res->body.find("no score file was chosen"), std::string::npos);

    // The page's pieces are there, with the game's colours.
    auto css = client().Get("/style.css");
    ASSERT_TRUE(css);
    EXPECT_EQ(css->get_header_value("Content-Type"), "text/css; charset=utf-8");
    EXPECT_NE(css->body.find("#5a3b22"), std::string::npos);
    for (const char* picture : {"/logo.jpg", "/logo@2x.jpg", "/icon.png"}) {
        auto pic = client().Get(picture);
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->status, 200) << picture;
        // Each picture must be served with more than 1000 bytes, so an empty or stub file fails.
        EXPECT_GT(pic->body.size(), 1000u) << picture;
    }
}

TEST_F(Http, ADatabaseThatFailsIsNeverTakenForAnEntry)
{
    start();
    ASSERT_EQ(submit(makeScoreFile(QStringLiteral("Before"), 50, 10, 61).toStdString())->status, 201);
    // The table goes away under the running server.
    runOnDatabase({"DROP TABLE scores"});
    auto res = submit(makeScoreFile(QStringLiteral("During"), 60, 10, 62).toStdString());
    ASSERT_TRUE(res);
    // A failing database is reported as 503 with a reason that mentions the database, never as an
    // entry or as a refused file.
    EXPECT_EQ(res->status, 503);
    EXPECT_TRUE(json(res->body).object().value(QStringLiteral("error")).toString().contains(QStringLiteral("database")));
    httplib::MultipartFormDataItems form = {
        {"scorefile", makeScoreFile(QStringLiteral("Form"), 70, 10, 63).toStdString(), "nistory.txt", "text/plain"}};
    res = client().Post("/", form);
    ASSERT_TRUE(res);
    // The form path answers 503 too, with the page's own wording.
    EXPECT_EQ(res->status, 503);
    EXPECT_NE(res->body.find("cannot reach its database"), std::string::npos);
    // Readers still get the page and the list as they were.
    res = client().Get("/");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // The entry made before the drop is still on the page.
    EXPECT_NE(res->body.find("Before"), std::string::npos);
}
