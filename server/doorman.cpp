/*
 * One watcher thread polls the connections that are still silent, and a pool serves those that
 * have spoken. admit queues a socket under the mutex and raises an event that interrupts the poll;
 * the watcher then moves the queue into a list of its own, which needs no lock. The count for an
 * address goes up in admit and comes down in release, once the connection is served or has timed
 * out.
 */
#include "doorman.h"

#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

/// The longest that the watcher sleeps, so that it never misses its stop for long.
constexpr int longestSleepMs = 1000;

// Gives an empty string on failure, so sockets without a known address share one count.
std::string addressOf(int socket)
{
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    char host[NI_MAXHOST];
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&storage), &length) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&storage), length, host, sizeof host, nullptr, 0,
                    NI_NUMERICHOST) != 0)
        return {};
    return host;
}

void hangUp(int socket)
{
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace

Doorman::Doorman(std::size_t threads, std::function<void(int socket)> serve)
    : serve_(std::move(serve)), pool_(std::make_unique<httplib::ThreadPool>(threads)),
      wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (wakeUp_ < 0)
        throw std::runtime_error("cannot make an event to wake the doorman");
    // Starts last, since the thread uses the event and the other members at once.
    watcher_ = std::thread([this] { watch(); });
}

// The order matters: the watcher must end before the pool, which it feeds, and the pool's tasks
// must finish while the mutex and the counts they use still exist. What is left in admitted_ was
// never served, so it is closed here.
Doorman::~Doorman()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    watcher_.join();
    pool_->shutdown();
    for (const Waiting& left : admitted_)
        hangUp(left.socket);
    close(wakeUp_);
}

void Doorman::admit(int socket)
{
    std::string address = addressOf(socket);
    {
        const std::lock_guard lock(mutex_);
        // Looking up a new address creates a count of 0, which is erased again below if the socket
        // is refused.
        int& open = perAddress_[address];
        if (stopping_ || open >= connectionsPerAddress) {
            if (open == 0)
                perAddress_.erase(address);
            hangUp(socket);
            return;
        }
        ++open;
        admitted_.push_back({socket, std::move(address), Clock::now() + firstByteWait});
    }
    wake();
}

void Doorman::wake() const
{
    const std::uint64_t one = 1;
    // The result can be ignored: a write fails on a full counter, but then the event is already
    // raised.
    [[maybe_unused]] const ssize_t written = write(wakeUp_, &one, sizeof one);
}

void Doorman::release(const std::string& address)
{
    const std::lock_guard lock(mutex_);
    if (const auto found = perAddress_.find(address);
        found != perAddress_.end() && --found->second <= 0)
        perAddress_.erase(found);
}

int Doorman::takeAdmitted(std::vector<Waiting>& waiting)
{
    const std::lock_guard lock(mutex_);
    std::ranges::move(admitted_, std::back_inserter(waiting));
    admitted_.clear();
    Clock::time_point next = Clock::now() + std::chrono::milliseconds(longestSleepMs);
    for (const Waiting& each : waiting)
        next = std::min(next, each.deadline);
    // Rounds up, so that poll doesn't return just before a deadline and spin: 2.4 ms left gives 3.
    // A deadline already past gives 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
    return std::max(0, static_cast<int>(left.count()));
}

void Doorman::watch()
{
    std::vector<Waiting> waiting;
    std::vector<pollfd> watched;
    for (;;) {
        const int timeout = takeAdmitted(waiting);
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) {
                // Hands the silent sockets back for the destructor to close after the join.
                std::ranges::move(waiting, std::back_inserter(admitted_));
                return;
            }
        }
        // The event takes slot 0, so waiting[i] is found at watched[i + 1].
        watched.assign(1, {.fd = wakeUp_, .events = POLLIN});
        for (const Waiting& each : waiting)
            watched.push_back({.fd = each.socket, .events = POLLIN});
        // After an interrupting signal the revents are still the zeros set above, so the pass
        // below acts on deadlines alone.
        if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
            continue;
        if (watched[0].revents) {
            std::uint64_t raised = 0;
            // Reading resets the event; otherwise each later poll would return at once.
            [[maybe_unused]] const ssize_t read = ::read(wakeUp_, &raised, sizeof raised);
        }

        // What has spoken goes to a thread; what stayed silent past its time is closed.
        const Clock::time_point now = Clock::now();
        std::vector<Waiting> still;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            Waiting& each = waiting[i];
            // A hang-up or an error counts as well as data, and goes to serve_, which closes the
            // socket.
            if (watched[i + 1].revents != 0) {
                pool_->enqueue([this, socket = each.socket, address = std::move(each.address)] {
                    serve_(socket);
                    release(address);
                });
            } else if (now >= each.deadline) {
                hangUp(each.socket);
                release(each.address);
            } else {
                still.push_back(std::move(each));
            }
        }
        waiting = std::move(still);
    }
}
