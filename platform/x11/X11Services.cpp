#include "platform/x11/X11Services.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

bool X11Services::ShellOpen(const std::string& target) {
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

bool X11Services::PlaySoundFile(const std::string&) { return false; }

bool X11Services::DeleteUrlCacheEntryA(const std::string&) { return false; }

bool X11Services::DownloadToFile(const std::string&, const std::string&, std::size_t, int, DownloadStop*) {
    return false;
}

std::string X11Services::GetModuleFileNameA() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}
