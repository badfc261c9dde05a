// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// x_connection_cutter: stands between X clients and a real X server and breaks a
// client's connection at the moment it sends a given request, as if the server had died
// right then; the tests of a display lost at start-up use it to make that moment
// repeatable.
//
//   x_connection_cutter LISTEN_SOCKET SERVER_SOCKET OPCODE
//   x_connection_cutter LISTEN_SOCKET SERVER_SOCKET connection:N
//
// Serves every client that connects to LISTEN_SOCKET (a Unix socket path, such as
// /tmp/.X11-unix/X42 for DISPLAY=:42) over its own connection to SERVER_SOCKET, and
// closes both ends when the client's request of that major opcode arrives (1 CreateWindow,
// 8 MapWindow, 16 InternAtom), before the server sees it. With connection:N the server
// takes no more clients from the Nth on, as if it had died while the ones before kept
// what they had asked already: that one is closed, the socket no longer accepts, and
// the open connections are served on.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int unixSocket(const std::string& path, bool listening) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    const auto* raw = reinterpret_cast<const sockaddr*>(&address);
    if (listening) {  // a socket already there is someone else's: never taken over
        if (::bind(fd, raw, sizeof address) != 0 || ::listen(fd, 8) != 0) return -1;
    } else if (::connect(fd, raw, sizeof address) != 0) {
        return -1;
    }
    return fd;
}

// Follows the client's byte stream: its connection set-up, then request after request,
// each with the length its header gives (BIG-REQUESTS: 0, then 32 bits).
class RequestStream {
public:
    // Takes the bytes; whether the request of the opcode began among them.
    bool take(const std::uint8_t* bytes, std::size_t count, int opcode) {
        buffer_.insert(buffer_.end(), bytes, bytes + count);
        for (;;) {
            if (!setUp_) {
                if (buffer_.size() < 12) return false;
                littleEndian_ = buffer_[0] == 'l';
                const std::size_t size = 12 + padded(word(6)) + padded(word(8));
                if (buffer_.size() < size) return false;
                consume(size);
                setUp_ = true;
                continue;
            }
            if (buffer_.size() < 4) return false;
            if (buffer_[0] == opcode) return true;
            std::size_t size = 4u * word(2);
            if (size == 0) {
                if (buffer_.size() < 8) return false;
                size = 4u * (static_cast<std::size_t>(word(4)) | static_cast<std::size_t>(word(6)) << 16);
                if (!littleEndian_) size = 4u * (static_cast<std::size_t>(word(4)) << 16 | word(6));
            }
            if (size < 4 || buffer_.size() < size) return false;
            consume(size);
        }
    }

private:
    static std::size_t padded(std::size_t n) { return (n + 3) & ~std::size_t{3}; }
    unsigned word(std::size_t at) const {
        return littleEndian_ ? buffer_[at] | buffer_[at + 1] << 8 : buffer_[at] << 8 | buffer_[at + 1];
    }
    void consume(std::size_t n) { buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(n)); }

    std::vector<std::uint8_t> buffer_;
    bool setUp_ = false;
    bool littleEndian_ = true;
};

struct Connection {
    int client;
    int server;
    RequestStream requests;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: x_connection_cutter LISTEN_SOCKET SERVER_SOCKET OPCODE\n");
        return 2;
    }
    const std::string serverPath = argv[2];
    const std::string cut = argv[3];
    const bool byConnection = cut.starts_with("connection:");
    const int opcode = byConnection ? -1 : std::atoi(argv[3]);
    const int lastConnection = byConnection ? std::atoi(argv[3] + 11) : 0;
    int accepted = 0;
    int listener = unixSocket(argv[1], true);
    if (listener < 0) {
        std::perror("x_connection_cutter: listen");
        return 1;
    }
    std::vector<Connection> connections;
    for (;;) {
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        for (const Connection& c : connections) {
            watched.push_back({c.client, POLLIN, 0});
            watched.push_back({c.server, POLLIN, 0});
        }
        if (::poll(watched.data(), watched.size(), -1) < 0) continue;
        if (watched[0].revents & POLLIN) {
            const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0 && byConnection && ++accepted == lastConnection) {
                ::close(client);
                ::close(listener);
                listener = -1;  // poll passes over it from now on
                continue;
            }
            const int server = client >= 0 ? unixSocket(serverPath, false) : -1;
            if (server >= 0) {
                connections.push_back({client, server, {}});
            } else if (client >= 0) {
                ::close(client);
            }
            continue;
        }
        for (std::size_t i = 0; i < connections.size(); ++i) {
            Connection& c = connections[i];
            const pollfd& fromClient = watched[1 + 2 * i];
            const pollfd& fromServer = watched[2 + 2 * i];
            std::uint8_t bytes[65536];
            bool cut = false;
            if (fromClient.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::read(c.client, bytes, sizeof bytes);
                cut = n <= 0 || c.requests.take(bytes, static_cast<std::size_t>(n), opcode) ||
                      ::write(c.server, bytes, static_cast<std::size_t>(n)) != n;
            }
            if (!cut && (fromServer.revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t n = ::read(c.server, bytes, sizeof bytes);
                cut = n <= 0 || ::write(c.client, bytes, static_cast<std::size_t>(n)) != n;
            }
            if (cut) {
                ::close(c.client);
                ::close(c.server);
                connections.erase(connections.begin() + static_cast<long>(i));
                break;  // the poll list no longer matches: poll again
            }
        }
    }
}
