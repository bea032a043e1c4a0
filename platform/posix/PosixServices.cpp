#include "platform/posix/PosixServices.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

bool PosixServices::ShellOpen(const std::string& target) {
    // The target is one argument of xdg-open, never shell text.
    std::string program = "xdg-open", argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open hands over to the opener and returns at once.
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool PosixServices::PlaySoundFile(const std::string&) { return false; }

bool PosixServices::DeleteUrlCacheEntryA(const std::string&) { return false; }

bool PosixServices::DownloadToFile(const std::string&, const std::string&, std::size_t, int, DownloadStop*) {
    return false;
}

std::string PosixServices::GetModuleFileNameA() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}
