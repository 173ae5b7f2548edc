// SPDX-License-Identifier: GPL-3.0-or-later
// The Internet Top 100: takes coded score files, checks them, keeps them in
// the store, and holds the page and the list that every reader gets, built
// anew whenever a score enters.
#pragma once
#include "rank/store.h"
#include <QByteArray>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

constexpr int kTopSize = 100;
constexpr int kLatestSize = 20;

// What readers see: the best 100 and the latest 20.
struct Board {
    std::vector<RankedEntry> best;
    std::vector<RankedEntry> latest;
    RankingStamp stamp;
};

// What became of a submitted file, with the HTTP status that says it.
struct Submission {
    int status = 0;       // 201 entered, 409 entered before, 413 too large, 422 refused
    QString reason;       // for a refusal
    RankedEntry entry;    // when entered, with its rank
    bool entered() const { return status == 201; }
};

extern const QString kAlreadyRanked;

class Ranking {
public:
    // `now` gives the time of entry, milliseconds since 1970 (UTC).
    explicit Ranking(RankingStore& store, std::function<qint64()> now = {});
    ~Ranking();

    // Checks a file and enters it. Throws DatabaseError when the database
    // cannot be reached; nothing is entered then.
    Submission submit(const QByteArray& file);

    std::shared_ptr<const Board> board();
    // The page without a message, and the best 100 as JSON, as cached.
    std::shared_ptr<const std::string> page();
    std::shared_ptr<const std::string> topJson();

    // Builds the board anew; entries of this process are in it afterwards.
    void refresh();
    // Builds it anew if the database changed (entries from other processes).
    void refreshIfChanged();
    // Looks for changes every `intervalMs` on a thread of its own, until stopped.
    void watch(int intervalMs);
    void stopWatching();

    RankingStore& store() { return store_; }

private:
    void rebuild();
    void commitInTurns();

    // A verified entry on its way into the store, and what became of it:
    // the entry with its rank, or nothing when it was there before.
    struct Pending {
        ScoreFileEntry entry;
        qint64 entered = 0;
        std::promise<std::optional<RankedEntry>> added;
    };

    RankingStore& store_;
    std::function<qint64()> now_;

    std::mutex boardMutex_;
    std::shared_ptr<const Board> board_;
    std::shared_ptr<const std::string> page_;
    std::shared_ptr<const std::string> topJson_;

    std::mutex rebuildMutex_;
    std::atomic<uint64_t> wanted_{0};
    uint64_t built_ = 0;

    // Entries are written by one thread in turns: all that wait go into
    // one transaction, one commit (one write to the disk) for all.
    std::mutex commitMutex_;
    std::condition_variable commitWake_;
    std::deque<Pending*> pending_;
    bool closing_ = false;
    std::thread committer_;

    std::mutex watchMutex_;
    std::condition_variable watchWake_;
    bool watching_ = false;
    std::thread watcher_;
};
