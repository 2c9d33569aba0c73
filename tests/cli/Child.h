// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// sumwright-eval as a child process on descriptors of the test's choosing: pipes, a
// pseudo-terminal, /dev/full. Every wait has a deadline, so a program that hangs fails
// the test instead of stopping the suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sw::test {

constexpr auto kDeadline = std::chrono::seconds(30);

// A private folder for settings, state and HOME, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        char pattern[] = "/tmp/sw-cli-XXXXXX";
        if (::mkdtemp(pattern)) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The environment the program sees: only these variables and the sanitizers' options.
inline std::vector<std::string> ChildEnvironment(const std::filesystem::path& folder, std::vector<std::string> extra = {}) {
    std::vector<std::string> env{"HOME=" + folder.string(), "XDG_CONFIG_HOME=" + folder.string(),
                                 "INPUTRC=" + (folder / "inputrc").string()};
    // C.UTF-8 unless extra names a locale of its own.
    if (std::none_of(extra.begin(), extra.end(), [](const std::string& e) { return e.starts_with("LC_ALL="); }))
        env.push_back("LC_ALL=C.UTF-8");
    for (const char* inherited : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(inherited)) env.push_back(std::string(inherited) + "=" + value);
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Strings as the char* arrays execve wants; valid while `strings` lives.
inline std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

struct Ended {
    bool exited = false; // by exit, not by a signal or the deadline
    int status = -1;
    rusage usage{};
};

// Waits for pid until the deadline; a child still running then is killed.
inline Ended WaitForChild(pid_t pid, std::chrono::milliseconds deadline = kDeadline) {
    Ended ended;
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        pollfd p{.fd = pidfd, .events = POLLIN, .revents = 0};
        if (::poll(&p, 1, static_cast<int>(deadline.count())) == 0) {
            ADD_FAILURE() << "sumwright-eval did not end within " << deadline.count() << " ms";
            ::kill(pid, SIGKILL);
        }
        ::close(pidfd);
    }
    int status = 0;
    if (::wait4(pid, &status, 0, &ended.usage) != pid) return ended;
    ended.exited = WIFEXITED(status);
    ended.status = ended.exited ? WEXITSTATUS(status) : -1;
    return ended;
}

// Reads from fd until `wanted` has arrived (true) or the deadline, end or error (false);
// everything read is appended to `seen`.
inline bool ReadUntil(int fd, std::string_view wanted, std::string& seen, std::chrono::milliseconds deadline = kDeadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (seen.find(wanted) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// Everything fd gives until its end; an end that has not come by the deadline fails the test.
inline std::string ReadAll(int fd, std::chrono::milliseconds deadline = kDeadline) {
    std::string seen;
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
        const int ready = left.count() > 0 ? ::poll(&p, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return seen;
        if (ready == 0) {
            ADD_FAILURE() << "the output did not end within " << deadline.count() << " ms; it gave " << seen.size()
                          << " bytes, ending in:\n"
                          << seen.substr(seen.size() - std::min<std::size_t>(seen.size(), 200));
            return seen;
        }
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return seen;
        seen.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace sw::test
