/*
 * Carries the HTTP library's stream calls over a socket through an OpenSSL BIO chain, with a TLS
 * layer on top if a context is given. Reads come from a small buffer, and the byte and time
 * budgets are checked whenever it is refilled. The object owns the socket and closes it when
 * destroyed.
 */
#include "connection.h"

namespace {

constexpr std::size_t maxRequestBytes = 32 * 1024;
constexpr std::chrono::seconds maxRequestTime{5};
constexpr timeval maxSilence{.tv_sec = 3};

/// `locate` is `getpeername` or `getsockname`.
void readAddress(int socket, decltype(&getpeername) locate, std::string& ip, int& port)
{
    sockaddr_storage storage{};
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    socklen_t length = sizeof storage;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    // On failure ip and port keep the caller's values. The numeric flags avoid name lookups and
    // give stoi digits to read.
    if (locate(socket, address, &length) == 0 &&
        getnameinfo(address, length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::stoi(service);
    }
}

BIO* openChannel(int socket, SSL_CTX* tls)
{
    // BIO_NOCLOSE leaves closing the socket to the destructor, so it isn't closed twice.
    BIO* plain = BIO_new_socket(socket, BIO_NOCLOSE);
    return tls ? BIO_push(BIO_new_ssl(tls, /*client=*/0), plain) : plain;
}

}  // namespace

Connection::Connection(int socket, SSL_CTX* tls)
    : socket_(socket), channel_(openChannel(socket, tls), BIO_free_all),
      deadline_(std::chrono::steady_clock::now() + maxRequestTime)
{
    // The deadline is checked only between reads, so a blocked receive or send needs this timeout
    // to end.
    for (const int direction : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(socket, SOL_SOCKET, direction, &maxSilence, sizeof maxSilence);
}

Connection::~Connection()
{
    // Goes first, while the socket is still open, as freeing the TLS layer may send its closing
    // message.
    channel_.reset();
    shutdown(socket_, SHUT_RDWR);
    close(socket_);
}

ssize_t Connection::read(char* data, size_t size)
{
    // Refilling only when nothing is unread keeps unread_ from pointing at overwritten bytes.
    if (unread_.empty() && !refill())
        return -1;
    const std::size_t count = unread_.copy(data, size);
    unread_.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

bool Connection::refill()
{
    // Neither budget is reset, so both cover the whole connection. The check comes before the
    // read, so the last refill may pass the byte limit by less than one buffer.
    if (received_ >= maxRequestBytes || std::chrono::steady_clock::now() > deadline_)
        return false;
    std::size_t count = 0;
    if (!BIO_read_ex(channel_.get(), buffer_.data(), buffer_.size(), &count))
        return false;
    received_ += count;
    unread_ = {buffer_.data(), count};
    return true;
}

ssize_t Connection::write(const char* data, size_t size)
{
    std::size_t count = 0;
    return BIO_write_ex(channel_.get(), data, size, &count) ? static_cast<ssize_t>(count) : -1;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const
{
    readAddress(socket_, getpeername, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const
{
    readAddress(socket_, getsockname, ip, port);
}
