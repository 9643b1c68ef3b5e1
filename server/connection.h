/// One client's connection, plain or TLS, with a budget of bytes and of time.
///
/// The HTTP library's own connections let a client send headers without end, or drip them for ever.
#pragma once

#include <httplib.h>

class Connection : public httplib::Stream {
public:
    /// Takes the socket over. `tls` is null for plain HTTP.
    Connection(int socket, SSL_CTX* tls);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() override;

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    /// Fails once a budget is spent.
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    bool refill();

    int socket_;
    std::unique_ptr<BIO, void (*)(BIO*)> channel_;
    std::chrono::steady_clock::time_point deadline_;
    std::size_t received_ = 0;
    std::array<char, 2048> buffer_{};
    std::string_view unread_;
};
