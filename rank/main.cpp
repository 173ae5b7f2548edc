// SPDX-License-Identifier: GPL-3.0-or-later
// herbrank: the Internet Top 100 of HerbHustle.
//
//   herbrank serve [--listen HOST:PORT] [--database URL] [--user NAME] [--proxy ADDRESS]
//   herbrank import [--database URL] [--user NAME] FILE...
#include "rank/ranking.h"
#include "rank/server.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The usage text, printed to stdout for --help and to stderr after any problem.
const char* const kUsage =
    "usage: herbrank serve [--listen HOST:PORT] [--database URL] [--user NAME] [--proxy ADDRESS]\n"
    "       herbrank import [--database URL] [--user NAME] FILE...\n"
    "\n"
    "  --listen HOST:PORT  where to serve the page (default 127.0.0.1:8080)\n"
    "  --database URL      sqlite:PATH, or postgresql://user@host/db (a Unix socket:\n"
    "                      postgresql://user@/db?host=/run/postgresql); default an SQLite\n"
    "                      file in ${XDG_DATA_HOME:-~/.local/share}/herbhustle-ranking/\n"
    "  --user NAME         started as root, run as this user (before the database opens)\n"
    "  --proxy ADDRESS     the reverse proxy in front: its X-Forwarded-For names the client\n";

// Filled by parse. An empty database means the default SQLite file is chosen later, and files
// gathers only import's paths.
struct Options {
    std::string command;
    std::string listen = "127.0.0.1:8080";
    QString database;
    std::string user;
    std::string proxy;
    QStringList files;
};

// Prints the problem if there is one, then the usage text; returns 2 for a problem and 0 for a
// plain help request, so main can return it as the exit status.
int usage(const char* problem)
{
    if (problem)
        std::fprintf(stderr, "herbrank: %s\n", problem);
    std::fputs(kUsage, problem ? stderr : stdout);
    return problem ? 2 : 0;
}

// The command must be argv[1]. After it each option is checked against that command, so --listen
// or --proxy given to import counts as an unknown option; on failure problem holds the reason and
// false is returned.
bool parse(int argc, char** argv, Options& o, std::string& problem)
{
    if (argc < 2) {
        problem = "say serve or import";
        return false;
    }
    o.command = argv[1];
    if (o.command != "serve" && o.command != "import") {
        problem = "unknown command " + o.command;
        return false;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it; a flag at the end of
        // the line has none, e.g. "serve --listen" fails with "--listen needs a value".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                problem = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--database") {
            if (!value(text))
                return false;
            o.database = QString::fromStdString(text);
        } else if (arg == "--user") {
            if (!value(o.user))
                return false;
        } else if (o.command == "serve" && arg == "--listen") {
            if (!value(o.listen))
                return false;
        } else if (o.command == "serve" && arg == "--proxy") {
            if (!value(o.proxy))
                return false;
        } else if (o.command == "import" && (arg.rfind("--", 0) != 0 || arg == "--")) {
            if (arg == "--")
                while (++i < argc)
                    o.files << QString::fromLocal8Bit(argv[i]);
            else
                o.files << QString::fromLocal8Bit(argv[i]);
        } else {
            problem = "unknown option " + arg;
            return false;
        }
    }
    // An import with no files is refused here rather than finishing with nothing done.
    if (o.command == "import" && o.files.isEmpty()) {
        problem = "import needs the files to enter";
        return false;
    }
    return true;
}

// HOST:PORT or [IPv6]:PORT.
bool splitListen(const std::string& text, ServerSettings& settings)
{
    // The last colon splits off the port, so an IPv6 address keeps its own colons: "[::1]:8080"
    // gives host "[::1]", unbracketed to "::1", and port 8080. A trailing colon, as in "host:",
    // fails.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon + 1 == text.size())
        return false;
    std::string host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    bool ok = false;
    // toInt fails on anything but a number, the range check keeps 0..65535, and an empty host such
    // as ":8080" is refused.
    const int port = QString::fromStdString(text.substr(colon + 1)).toInt(&ok);
    if (!ok || port < 0 || port > 65535 || host.empty())
        return false;
    settings.host = host;
    settings.port = port;
    return true;
}

// Who the program runs as: root only long enough to take its address, then
// the user --user names. Never root with the database open.
struct RunAs {
    // switching is set only when started as root with --user; the ids, name and home then come
    // from that user's password entry.
    bool switching = false;
    uid_t uid = 0;
    gid_t gid = 0;
    std::string name;
    std::string home;
};

// No --user is allowed only when not root; a named user must exist and not be uid 0; a non-root
// caller may name only itself, which needs no switch; only root naming another user records a
// switch for later.
bool checkUser(const Options& o, RunAs& as, std::string& problem)
{
    if (o.user.empty()) {
        if (geteuid() == 0) {
            problem = "herbrank does not run as root: give --user NAME, the user to run as";
            return false;
        }
        return true;
    }
    const passwd* pw = getpwnam(o.user.c_str());
    if (!pw) {
        problem = "there is no user " + o.user;
        return false;
    }
    if (pw->pw_uid == 0) {
        problem = "--user must name a user other than root";
        return false;
    }
    if (geteuid() != 0) {
        if (geteuid() != pw->pw_uid) {
            problem = "only root can run herbrank as another user";
            return false;
        }
        return true;
    }
    as.switching = true;
    as.uid = pw->pw_uid;
    as.gid = pw->pw_gid;
    as.name = pw->pw_name;
    as.home = pw->pw_dir;
    return true;
}

// Does nothing unless checkUser set switching. Groups first, then gid, then uid: once the uid is
// dropped the process can no longer change its groups or gid.
bool becomeUser(const RunAs& as, std::string& problem)
{
    if (!as.switching)
        return true;
    if (initgroups(as.name.c_str(), as.gid) != 0 || setgid(as.gid) != 0 || setuid(as.uid) != 0) {
        problem = "cannot switch to the user " + as.name + ": " + std::strerror(errno);
        return false;
    }
    // If setuid(0) succeeds, root could still be regained, so the switch counts as failed.
    if (setuid(0) == 0) {
        problem = "could not give up root";
        return false;
    }
    // The data folder is the user's own, not root's.
    setenv("HOME", as.home.c_str(), 1);
    // Unsetting XDG_DATA_HOME keeps a value inherited from root's environment from choosing the
    // data folder.
    unsetenv("XDG_DATA_HOME");
    return true;
}

std::optional<DatabaseUrl> databaseOf(const Options& o, const RunAs& as)
{
    QString text = o.database;
    if (text.isEmpty()) {
        // With no --database and a switch pending, the path is built from the target user's home,
        // because the environment may still be root's when this runs; otherwise
        // defaultDatabasePath gives it.
        if (as.switching)
            text = QStringLiteral("sqlite:") + QString::fromStdString(as.home) +
                   QStringLiteral("/.local/share/herbhustle-ranking/ranking.sqlite");
        else
            text = QStringLiteral("sqlite:") + defaultDatabasePath();
    }
    QString error;
    auto url = parseDatabaseUrl(text, error);
    // A bad URL is reported here; callers only see the empty optional and exit with 2.
    if (!url)
        std::fprintf(stderr, "herbrank: %s\n", qPrintable(error));
    return url;
}

// Reads a file to enter: a regular file, at most one byte more than the
// ranking takes (so that a larger one is told as such).
std::optional<QByteArray> readSubmitted(const QString& path, QString& problem)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        problem = QStringLiteral("there is no such file");
        return std::nullopt;
    }
    if (!info.isFile()) {
        problem = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot be read: ") + file.errorString();
        return std::nullopt;
    }
    // Reads at most kMaxScoreFileBytes + 1 bytes, so a file over the limit still arrives larger
    // than the limit instead of cut to fit, and a huge file is never read whole.
    return file.read(kMaxScoreFileBytes + 1);
}

// Opens the store once, then tries each file in turn, printing one line per file; a refused file
// does not stop the rest. Exits 0 if all were entered, 1 if any was refused, 2 if the database
// could not be opened.
int runImport(const Options& o, const RunAs& as)
{
    const auto url = databaseOf(o, as);
    if (!url)
        return 2;
    RankingStore store(*url);
    try {
        store.open();
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "herbrank: %s\n", e.what());
        return 2;
    }
    Ranking ranking(store);
    bool allEntered = true;
    for (const QString& path : o.files) {
        QString problem;
        const auto bytes = readSubmitted(path, problem);
        QString said;
        if (!bytes) {
            said = QStringLiteral("refused: ") + problem;
        } else {
            try {
                const Submission s = ranking.submit(*bytes);
                // The score is printed with up to 15 significant digits rather than QString's
                // default of 6.
                said = s.entered() ? QStringLiteral("entered at rank %1 (%2, %3 Gulden)")
                                         .arg(s.entry.rank)
                                         .arg(s.entry.name.isEmpty() ? QStringLiteral("no name") : s.entry.name)
                                         .arg(QString::number(s.entry.score, 'g', 15))
                                   : QStringLiteral("refused: ") + s.reason;
                allEntered = allEntered && s.entered();
            } catch (const DatabaseError& e) {
                // A database failure on one file is reported as that file's refusal and the loop
                // goes on to the next.
                said = QStringLiteral("refused: the database failed: ") + QString::fromUtf8(e.what());
            }
        }
        if (!bytes)
            allEntered = false;
        std::printf("%s: %s\n", qPrintable(path), qPrintable(said));
    }
    return allEntered ? 0 : 1;
}

// The order matters: the address is bound first while still root, so a port below 1024 can be
// taken; then the user switch; only then is the database opened, so it is never open as root.
int runServe(const Options& o, const RunAs& as)
{
    ServerSettings settings;
    if (!splitListen(o.listen, settings))
        return usage("--listen takes HOST:PORT, as in 127.0.0.1:8080");
    settings.trustedProxy = o.proxy;
    settings.log = [](const std::string& line) { std::fprintf(stderr, "herbrank: %s\n", line.c_str()); };
    const auto url = databaseOf(o, as);
    if (!url)
        return 2;

    // Signals are taken by one thread of their own; the workers never see them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGHUP);
    // Threads created after this inherit the blocked mask, which leaves sigwait in the stopper
    // thread as the only taker of these three signals.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // With SIGPIPE ignored, writing to a client that has hung up gives an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);

    RankingStore store(*url);
    Ranking ranking(store);
    RankServer server(ranking, settings);
    std::string problem;
    if (!server.bind(problem)) {
        std::fprintf(stderr, "herbrank: %s\n", problem.c_str());
        return 1;
    }
    if (!becomeUser(as, problem)) {
        std::fprintf(stderr, "herbrank: %s\n", problem.c_str());
        return 1;
    }
    try {
        store.open();
        ranking.refresh();
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "herbrank: %s\n", e.what());
        return 1;
    }
    // Entries from other processes (an import, another server) show within a second or two.
    ranking.watch(1000);

    // The stopper captures the signal set by value and waits for SIGINT, SIGTERM or SIGHUP, then
    // asks the server to stop.
    std::thread stopper([&server, stops] {
        int signal = 0;
        sigwait(&stops, &signal);
        server.stop();
    });
    const std::string shownHost = settings.host.find(':') != std::string::npos ? "[" + settings.host + "]" : settings.host;
    std::printf("herbrank: serving http://%s:%d/ from %s\n", shownHost.c_str(), server.port(), qPrintable(url->shown));
    std::fflush(stdout);
    const bool served = server.run();
    ranking.stopWatching();
    // The stopper waits for a signal; one that ends the server itself wakes it.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    RankingStore::closeThreadConnections();
    return served ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Help is checked before parse, so "-h" is not reported as an unknown command.
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))
        return usage(nullptr);
    Options options;
    std::string problem;
    if (!parse(argc, argv, options, problem))
        return usage(problem.c_str());
    // The database and its folder are the owner's alone.
    umask(077);
    RunAs as;
    if (!checkUser(options, as, problem)) {
        std::fprintf(stderr, "herbrank: %s\n", problem.c_str());
        return 2;
    }
    int appArgc = 1;
    // Only the program name is handed to Qt, so Qt never sees or takes herbrank's own options.
    QCoreApplication app(appArgc, argv);
    if (options.command == "import") {
        // An import switches user right away, as it binds no address; serve switches inside
        // runServe, after binding.
        if (!becomeUser(as, problem)) {
            std::fprintf(stderr, "herbrank: %s\n", problem.c_str());
            return 1;
        }
        return runImport(options, as);
    }
    return runServe(options, as);
}
