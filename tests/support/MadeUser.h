// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A real user with a private group of its own (a group of the same name, with no other
// member), made with useradd for one test and removed with its group when the object goes,
// whatever the test's outcome. Where no user can be made (not root, no useradd), SkipReason
// says why.
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sw::test {

// Runs a system tool with arguments, without a shell; true when it exits with 0.
inline bool RunTool(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    char* const noEnvironment[] = {nullptr};
    posix_spawn_file_actions_t quiet; // what the tools say is no part of the test's output
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), noEnvironment);
    ::posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class MadeUser {
public:
    MadeUser() {
        if (::geteuid() != 0) {
            skipReason_ = "making a user needs root";
            return;
        }
        if (::access(kUserAdd, X_OK) != 0 || ::access(kUserDel, X_OK) != 0) {
            skipReason_ = std::string(kUserAdd) + " or " + kUserDel + " is missing";
            return;
        }
        static int made = 0;
        name_ = "swtest" + std::to_string(::getpid()) + "x" + std::to_string(++made);
        // Tests running at once may find the user database locked for a moment.
        bool added = false;
        for (int attempt = 0; !added && attempt < 50; ++attempt) {
            added = RunTool({kUserAdd, "--user-group", "--no-create-home", "--home-dir", "/nonexistent", "--shell",
                             "/usr/sbin/nologin", name_});
            if (!added) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const passwd* entry = added ? ::getpwnam(name_.c_str()) : nullptr;
        if (!entry) {
            skipReason_ = "useradd could not make the user " + name_;
            Remove();
            return;
        }
        uid_ = entry->pw_uid;
        gid_ = entry->pw_gid;
    }
    ~MadeUser() { Remove(); }
    MadeUser(const MadeUser&) = delete;
    MadeUser& operator=(const MadeUser&) = delete;

    const std::string& SkipReason() const { return skipReason_; }
    const std::string& Name() const { return name_; }
    uid_t Uid() const { return uid_; }
    gid_t Gid() const { return gid_; }

    // Makes another user a member of the private group, which is then private no more.
    bool AddToGroup(const std::string& member) const {
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (RunTool({"/usr/bin/gpasswd", "--add", member, name_})) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    static constexpr const char* kUserAdd = "/usr/sbin/useradd";
    static constexpr const char* kUserDel = "/usr/sbin/userdel";

    void Remove() {
        if (name_.empty()) return;
        for (int attempt = 0; ::getpwnam(name_.c_str()) && attempt < 50; ++attempt)
            if (!RunTool({kUserDel, name_})) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // userdel takes the group with it where the system made it; else it goes here.
        for (int attempt = 0; ::getgrnam(name_.c_str()) && attempt < 50; ++attempt)
            if (!RunTool({"/usr/sbin/groupdel", name_})) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        name_.clear();
    }

    std::string skipReason_;
    std::string name_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

// A group that this user may give a folder to and that another user has as primary
// group, so that group write lets that user change the folder: any such group for root,
// this user's own otherwise (nogroup for nobody); nothing where there is none.
inline std::optional<gid_t> SharedGroup() {
    const uid_t self = ::geteuid();
    std::optional<gid_t> found;
    ::setpwent();
    while (const passwd* user = ::getpwent())
        if (!found && user->pw_uid != self && (self == 0 || user->pw_gid == ::getegid())) found = user->pw_gid;
    ::endpwent();
    return found;
}

} // namespace sw::test
