/*
 * Gives each test its own folder under the system temp directory. The name combines the run's
 * random seed, a per-process count and the steady clock, so names differ within a run and between
 * runs. Any leftover of that name is removed before the folder is created. The destructor removes
 * it again, catching errors in an error_code so it never throws.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

// A fresh folder for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("bv-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 std::to_string(++counter) + "-" + std::to_string(Unique()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    static long Unique() {
        return static_cast<long>(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000007);
    }
    std::filesystem::path path_;
};
