#pragma once

#include <chrono>
#include <string>

// What a long run has done so far, as one line on the terminal redrawn in
// place ("read-check: 120/400 scenes") and cleared at the end. Nothing at
// all when standard error is not a terminal, so logs and pipes stay clean.
class Progress {
public:
    Progress(std::string what, int total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Done(int count);

private:
    std::string what_;
    int total_;
    bool shown_;
    std::chrono::steady_clock::time_point last_;
};
