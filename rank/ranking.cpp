// SPDX-License-Identifier: GPL-3.0-or-later
#include "rank/ranking.h"
#include "rank/page.h"
#include <QDateTime>
#include <algorithm>
#include <cstdio>

// The reason submit gives with status 409, when the store already held the coded line.
const QString kAlreadyRanked = QStringLiteral("already in the ranking");

// The board starts empty, and the page and JSON are rendered from it, so page() and topJson()
// never return null even before the first refresh. The constructor does not read the store. The
// committer thread starts last, once every member it uses is set.
Ranking::Ranking(RankingStore& store, std::function<qint64()> now) : store_(store), now_(std::move(now))
{
    if (!now_)
        now_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
    board_ = std::make_shared<Board>();
    page_ = std::make_shared<std::string>(renderPage(*board_, PageNote{}));
    topJson_ = std::make_shared<std::string>(renderTopJson(board_->best, kTopSize));
    committer_ = std::thread([this] { commitInTurns(); });
}

// The watcher is stopped first because it can call refresh. The committer leaves its loop only
// when the queue is empty, so submitters still waiting in submit are all answered before the join
// returns.
Ranking::~Ranking()
{
    stopWatching();
    {
        std::lock_guard lock(commitMutex_);
        closing_ = true;
    }
    commitWake_.notify_all();
    committer_.join();
}

void Ranking::commitInTurns()
{
    // At most 256 entries go into one addAll, and so one transaction. The rest wait for the next
    // turn.
    constexpr size_t kMostAtOnce = 256;
    for (;;) {
        std::vector<Pending*> batch;
        {
            std::unique_lock lock(commitMutex_);
            commitWake_.wait(lock, [this] { return closing_ || !pending_.empty(); });
            // Reached with an empty queue only when closing_ is set. With entries left, the loop
            // keeps draining even while closing.
            if (pending_.empty())
                break;
            while (!pending_.empty() && batch.size() < kMostAtOnce) {
                batch.push_back(pending_.front());
                pending_.pop_front();
            }
        }
        std::vector<std::pair<ScoreFileEntry, qint64>> entries;
        for (Pending* p : batch)
            entries.emplace_back(p->entry, p->entered);
        std::vector<bool> added;
        try {
            // addAll gives one flag per entry, in order: added[i] belongs to batch[i]. A false
            // flag means the line was there before, so that submitter gets an empty optional and
            // answers 409.
            added = store_.addAll(entries);
        } catch (...) {
            // Nothing of the batch was committed: each submitter hears so.
            for (Pending* p : batch)
                p->added.set_exception(std::current_exception());
            // Every submitter of the failed batch gets the exception back from its future, and the
            // thread goes on with the next batch.
            continue;
        }
        // The page shows the new entries before anyone hears they are in.
        try {
            // A rebuild is needed only if at least one entry is new. A failure here is logged and
            // not passed to the submitters, since their entries are already committed.
            if (std::find(added.begin(), added.end(), true) != added.end())
                refresh();
        } catch (const DatabaseError& e) {
            std::fprintf(stderr, "herbrank: %s\n", e.what());
        }
        for (size_t i = 0; i < batch.size(); ++i) {
            std::optional<RankedEntry> ranked;
            if (added[i]) {
                try {
                    ranked = store_.find(batch[i]->entry.scoreLine);
                } catch (const DatabaseError& e) {
                    std::fprintf(stderr, "herbrank: %s\n", e.what());
                }
                // The entry is in the store, but its rank could not be read. The answer still
                // carries its name, score and coded line.
                if (!ranked) { // in, but its rank could not be read just now
                    ranked = RankedEntry{};
                    ranked->name = batch[i]->entry.name;
                    ranked->score = batch[i]->entry.score;
                    ranked->scoreLine = batch[i]->entry.scoreLine;
                }
            }
            // set_value wakes the submitter, whose stack holds this Pending. After it, batch[i]
            // must not be touched.
            batch[i]->added.set_value(ranked);
        }
    }
    RankingStore::closeThreadConnections();
}

// File faults are answered at once, 413 for a file too large and 422 for any other, without
// touching the queue. Otherwise the Pending lives on this stack and only its address is queued.
// get() blocks until the committer answers, so the object outlives every use the committer makes
// of it.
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
    // The time of entry is taken here, at submission, not when the batch commits.
    Pending pending{e, now_(), {}};
    auto added = pending.added.get_future();
    {
        std::lock_guard lock(commitMutex_);
        pending_.push_back(&pending);
    }
    commitWake_.notify_one();
    const std::optional<RankedEntry> ranked = added.get(); // throws what the commit threw
    if (!ranked) {
        out.status = 409;
        out.reason = kAlreadyRanked;
        return out;
    }
    out.status = 201;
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

// Worked example: A and B both call this, and wanted_ becomes 1 for A and 2 for B. A takes the
// lock, reads covering = 2, rebuilds and sets built_ = 2. B then finds built_ >= 2 and returns,
// since its entry was committed before its increment and A's rebuild read it.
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

// Takes the board lock only briefly, through board(), to compare the store's stamp with the one
// the current board was built from.
void Ranking::refreshIfChanged()
{
    const RankingStamp now = store_.stamp();
    if (now != board()->stamp)
        refresh();
}

// The queries and the rendering run outside boardMutex_, so readers are not held up meanwhile. The
// three pointers are swapped together under the lock, so board, page and JSON always come from the
// same read. Readers still holding the old ones keep them alive.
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

// A call while watching replaces the old watcher. wait_for returns early when stopWatching
// notifies; a spurious wake-up only means an earlier look. The lock is released around
// refreshIfChanged, so stopWatching can clear the flag while a look is running and then joins
// after it.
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

// With no watcher running, this only clears the flag; joinable guards the join.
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
