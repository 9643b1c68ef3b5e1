/// Holds a child process at every call that writes, renames or deletes a file, so that it can be
/// killed exactly before the write chosen, in the middle of a save.
#pragma once

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace write_watch {

/// The writing calls that a kill can come before.
inline constexpr std::array watchedCalls{
    SYS_write,     SYS_pwrite64, SYS_writev,   SYS_pwritev,   SYS_pwritev2, SYS_ftruncate,
    SYS_fallocate, SYS_rename,   SYS_renameat, SYS_renameat2, SYS_unlink,   SYS_unlinkat,
};
/// Where the child leaves the listener for its parent to take.
inline constexpr int listenerNumber = 931;

/// The filter that holds every watched call, made before the fork: a child forked from a process
/// with threads may only make plain system calls until it starts a program.
inline std::vector<sock_filter> holdingFilter()
{
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    const auto count = static_cast<unsigned char>(watchedCalls.size());
    for (unsigned char i = 0; i < count; ++i) {
        // Jumps to the last line, which holds the call, past the remaining tests and the leave.
        const auto toHold = static_cast<unsigned char>(count - i);
        program.push_back(
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(watchedCalls[i]), toHold, 0));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    return program;
}

/// Called in the child: from here on each watched call waits for the parent's leave. Makes
/// plain system calls only.
inline void holdEveryWrite(std::vector<sock_filter>& program)
{
    const sock_fprog filter{.len = static_cast<unsigned short>(program.size()),
                            .filter = program.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        _exit(90);
    const long listener =
        syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter);
    if (listener < 0 || dup2(static_cast<int>(listener), listenerNumber) < 0)
        _exit(91);
    close(static_cast<int>(listener));
}

/// What a held call writes to: the file behind its descriptor, or "" for a call by path and for
/// what is no file (pipes, the terminal).
inline std::string targetOf(const seccomp_notif& call)
{
    if (call.data.nr == SYS_rename || call.data.nr == SYS_renameat ||
        call.data.nr == SYS_renameat2 || call.data.nr == SYS_unlink || call.data.nr == SYS_unlinkat)
        return "";
    std::error_code unknown;
    return std::filesystem::read_symlink(
               fmt::format("/proc/{}/fd/{}", call.pid, static_cast<int>(call.data.args[0])),
               unknown)
        .string();
}

struct Watch {
    int status = 0;  ///< As `waitpid` gives it.
    bool timedOut = false;
    std::map<std::string, int> writes;  ///< Per file in `folder`, how many calls wrote to it.
    int byPath = 0;                     ///< Renames and deletions, anywhere.

    /// Every call counted.
    int total() const
    {
        int count = byPath;
        for (const auto& [file, calls] : writes)
            count += calls;
        return count;
    }
};

/// Chooses, per held call, whether the child dies before it.
using Verdict = std::function<bool(const std::string& file, const Watch& sofar)>;

/// Lets every held call of `child` through until `killBefore` returns true, then kills the child.
/// `ready` closes at the child's end once its listener is there.
inline Watch watchChild(pid_t child, int ready, const std::filesystem::path& folder,
                        const Verdict& killBefore, int patienceMs)
{
    pollfd starting{.fd = ready, .events = POLLIN, .revents = 0};
    int woken = 0;
    do
        woken = poll(&starting, 1, patienceMs);
    while (woken < 0 && errno == EINTR);
    char nothing = 0;
    const bool started = woken == 1 && read(ready, &nothing, 1) == 0;
    close(ready);
    Watch watch;
    watch.timedOut = woken == 0;
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    const int listener = started && pidfd >= 0
                             ? static_cast<int>(syscall(SYS_pidfd_getfd, pidfd, listenerNumber, 0))
                             : -1;
    if (pidfd >= 0)
        close(pidfd);

    const std::string inFolder = std::filesystem::weakly_canonical(folder).string() + "/";
    while (listener >= 0) {
        pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
        const int woke = poll(&waiting, 1, patienceMs);
        if (woke == 0) {
            watch.timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        if (woke < 0 && errno == EINTR)
            continue;
        if (woke < 0 || !(waiting.revents & POLLIN))
            break;  // The child is gone.

        seccomp_notif call{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0)
            continue;
        const std::string target = targetOf(call);
        const bool counted = target.empty() || target.starts_with(inFolder);
        if (counted) {
            const std::string file = target.empty() ? "" : target.substr(inFolder.size());
            if (killBefore(file, watch)) {
                kill(child, SIGKILL);
                break;
            }
            (file.empty() ? watch.byPath : watch.writes[file]) += 1;
        }
        seccomp_notif_resp leave{
            .id = call.id, .val = 0, .error = 0, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &leave);
    }
    if (listener < 0)
        kill(child, SIGKILL);
    else
        close(listener);
    waitpid(child, &watch.status, 0);
    return watch;
}

/// A pipe whose ends no program started by another thread meanwhile inherits: it could hold the
/// write end open, and the parent would wait for ever.
inline std::array<int, 2> readyPipe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    return ends;
}

/// Forks `body` in a child with its writes held, lets every call through until `killBefore`
/// returns true, then kills the child. Renames and deletions are offered with the file "".
/// Only writes to files in `folder`, and calls by path, are counted and offered. The child is a
/// copy of this process with one thread: `body` must need no other thread, nor any lock that
/// another could hold, so it cannot be the game. `runProgram` starts that.
template <class Body>
Watch run(const std::filesystem::path& folder, Body body, const Verdict& killBefore,
          int patienceMs = 60'000)
{
    std::vector<sock_filter> filter = holdingFilter();
    const auto [readEnd, writeEnd] = readyPipe();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        close(readEnd);
        holdEveryWrite(filter);
        close(writeEnd);  // Closing is no write: it tells the parent the listener is there.
        body();
        _exit(0);
    }
    close(writeEnd);
    return watchChild(child, readEnd, folder, killBefore, patienceMs);
}

/// As `run`, for the program `words` (its path first) started afresh in the child with its
/// writes held.
inline Watch runProgram(const std::filesystem::path& folder, std::vector<std::string> words,
                        const Verdict& killBefore, int patienceMs = 60'000)
{
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<sock_filter> filter = holdingFilter();
    const auto [readEnd, writeEnd] = readyPipe();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        // Plain system calls only, up to the program's start, which closes the write end.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        holdEveryWrite(filter);
        execv(arguments[0], arguments.data());
        _exit(92);
    }
    close(writeEnd);
    return watchChild(child, readEnd, folder, killBefore, patienceMs);
}

}  // namespace write_watch
