#pragma once

#include <functional>
#include <mutex>
#include <utility>

// Lets another thread end a download: the one under way fails at once, and
// one that starts after the stop fails without trying.
class DownloadStop {
public:
    void Stop() {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
        if (end_) std::exchange(end_, nullptr)();
    }

    // For the download: `end` fails the call under way when a stop comes.
    // False when the stop came first.
    bool WhileDownloading(std::function<void()> end) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (stopped_) return false;
        end_ = std::move(end);
        return true;
    }
    // The download is over; a stop from now on ends nothing. Waits for a
    // stop that is ending it right now.
    void Done() {
        const std::lock_guard<std::mutex> lock(mutex_);
        end_ = nullptr;
    }

private:
    std::mutex mutex_;
    bool stopped_ = false;
    std::function<void()> end_;
};
