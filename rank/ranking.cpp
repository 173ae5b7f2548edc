#include "rank/ranking.h"
#include "rank/page.h"
#include <QDateTime>
#include <cstdio>

const QString kAlreadyRanked = QStringLiteral("already in the ranking");

Ranking::Ranking(RankingStore& store, std::function<qint64()> now) : store_(store), now_(std::move(now))
{
    if (!now_)
        now_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
    board_ = std::make_shared<Board>();
    page_ = std::make_shared<std::string>(renderPage(*board_, PageNote{}));
    topJson_ = std::make_shared<std::string>(renderTopJson(board_->best, kTopSize));
}

Ranking::~Ranking()
{
    stopWatching();
}

Submission Ranking::submit(const QByteArray& file)
{
    Submission out;
    const ScoreFileReading reading = readScoreFile(file);
    if (!reading.ok()) {
        out.status = reading.fault == ScoreFileFault::TooLarge ? 413 : 422;
        out.reason = reading.reason();
        return out;
    }
    const ScoreFileEntry& e = reading.entry;
    if (!store_.add(e, now_())) {
        out.status = 409;
        out.reason = kAlreadyRanked;
        return out;
    }
    refresh();
    out.status = 201;
    const auto ranked = store_.find(e.scoreLine);
    if (ranked)
        out.entry = *ranked;
    return out;
}

std::shared_ptr<const Board> Ranking::board()
{
    std::lock_guard lock(boardMutex_);
    return board_;
}

std::shared_ptr<const std::string> Ranking::page()
{
    std::lock_guard lock(boardMutex_);
    return page_;
}

std::shared_ptr<const std::string> Ranking::topJson()
{
    std::lock_guard lock(boardMutex_);
    return topJson_;
}

void Ranking::refresh()
{
    // Whoever rebuilds after this point sees this thread's entry: submitters
    // that arrive together share one rebuild.
    const uint64_t mine = ++wanted_;
    std::lock_guard lock(rebuildMutex_);
    if (built_ >= mine)
        return;
    const uint64_t covering = wanted_.load();
    rebuild();
    built_ = covering;
}

void Ranking::refreshIfChanged()
{
    const RankingStamp now = store_.stamp();
    if (now != board()->stamp)
        refresh();
}

void Ranking::rebuild()
{
    auto fresh = std::make_shared<Board>();
    // The stamp first: a change that comes in while the lists are read is
    // seen as a change at the next look.
    fresh->stamp = store_.stamp();
    fresh->best = store_.best(kTopSize);
    fresh->latest = store_.latest(kLatestSize);
    auto page = std::make_shared<std::string>(renderPage(*fresh, PageNote{}));
    auto json = std::make_shared<std::string>(renderTopJson(fresh->best, kTopSize));
    std::lock_guard lock(boardMutex_);
    board_ = std::move(fresh);
    page_ = std::move(page);
    topJson_ = std::move(json);
}

void Ranking::watch(int intervalMs)
{
    stopWatching();
    watching_ = true;
    watcher_ = std::thread([this, intervalMs] {
        std::unique_lock lock(watchMutex_);
        while (watching_) {
            watchWake_.wait_for(lock, std::chrono::milliseconds(intervalMs));
            if (!watching_)
                break;
            lock.unlock();
            try {
                refreshIfChanged();
            } catch (const DatabaseError& e) {
                std::fprintf(stderr, "herbrank: %s\n", e.what());
            }
            lock.lock();
        }
        lock.unlock();
        RankingStore::closeThreadConnections();
    });
}

void Ranking::stopWatching()
{
    {
        std::lock_guard lock(watchMutex_);
        watching_ = false;
    }
    watchWake_.notify_all();
    if (watcher_.joinable())
        watcher_.join();
}
