#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/SystemServices.h"

// The news strip: a worker thread fetches the ticker file once, then shows
// the entries valid now in a child window of its own over a placeholder
// control of the parent, scrolling, until no entry is left. The main thread
// waits for it only when the program closes, and the worker never talks back.
class StatusBarTicker {
public:
    StatusBarTicker();
    virtual ~StatusBarTicker();
    StatusBarTicker(const StatusBarTicker&) = delete;
    StatusBarTicker& operator=(const StatusBarTicker&) = delete;

    void TickerSetup(HWND parent, int placeholderId, const std::string& url, const std::vector<std::string>& keys,
                     COLORREF textColour, COLORREF backgroundColour);
    // How long the download may take in all.
    void SetDownloadTimeout(int milliseconds);
    // Starts the worker thread, which downloads through `services`.
    bool StartTicker(std::shared_ptr<SystemServices> services);
    // Ends the download or the strip and waits for the worker, at most
    // `waitMs`; a worker still blocked then has its temporary file removed,
    // so the program closing leaves none behind. True when the worker has
    // ended (or never started).
    bool StopTicker(DWORD waitMs);

    // What a finished worker left: empty, or why it gave up.
    std::string Status() const;
    bool Ended() const;
    // The text of the strip's latest paint and how many paints there were.
    std::string Shown(int* paints = nullptr) const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

// Status texts of the window steps.
namespace ticker_status {
inline constexpr const char* kNoPlaceholder = "Wrong resource ID or window handle";
inline constexpr const char* kNoRectangle = "Failed to get size of the status bar";
inline constexpr const char* kNoWindow = "Failed to create ticker window";
}  // namespace ticker_status
