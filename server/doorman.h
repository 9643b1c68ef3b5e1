/// Holds each new connection until it has sent its first bytes, and only then hands it to a thread
/// that serves it: a connection that sends nothing holds no thread, and is closed after a few
/// seconds. It also keeps each address to a few connections at once.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class ThreadPool;
}

class Doorman {
public:
    /// How long a new connection may stay silent.
    static constexpr std::chrono::seconds firstByteWait{3};
    /// Connections of one address, waiting or being served; a further one is closed at once.
    static constexpr int connectionsPerAddress = 8;

    /// `serve` runs on one of `threads` threads and must close the socket that it is given.
    Doorman(std::size_t threads, std::function<void(int socket)> serve);
    Doorman(const Doorman&) = delete;
    Doorman& operator=(const Doorman&) = delete;
    ~Doorman();

    /// Takes the socket over.
    void admit(int socket);

private:
    struct Waiting {
        int socket;
        std::string address;
        std::chrono::steady_clock::time_point deadline;
    };

    void watch();
    /// Takes in what `admit` queued, and returns how long to wait for the next deadline.
    int takeAdmitted(std::vector<Waiting>& waiting);
    void release(const std::string& address);
    void wake() const;

    std::function<void(int)> serve_;
    std::unique_ptr<httplib::ThreadPool> pool_;
    int wakeUp_ = -1;  ///< An event that `admit` and the destructor raise.

    std::mutex mutex_;
    std::vector<Waiting> admitted_;
    std::map<std::string, int> perAddress_;
    bool stopping_ = false;

    std::thread watcher_;
};
