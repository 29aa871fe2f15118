// A minimal HTTP server on loopback for the upload benchmark: it takes PUT
// and POST requests with a Content-Length, answers "100 Continue" when asked,
// reads and drops the body, and answers 200. It costs next to nothing, so
// that the time of an upload is the uploader's. One connection at a time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <thread>

namespace bench {

class HttpSink
{
public:
    HttpSink()
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is left at 0 so the system picks a free one, which getsockname reads back. Any
        // failure returns here, leaving m_port 0, no thread, and IsRunning false.
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_listener, 4) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // On Linux, shutting down the listener makes a blocked accept fail, so Serve returns and the
    // join can end; the descriptor is closed only after the join, so the thread never uses a
    // closed socket.
    ~HttpSink()
    {
        m_stopping = true;
        if (m_listener >= 0)
            shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            close(m_listener);
    }
    HttpSink(const HttpSink&) = delete;
    HttpSink& operator=(const HttpSink&) = delete;

    bool IsRunning() const { return m_port != 0; }
    // "http://127.0.0.1:<port>/"
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    // The body size of the last request that was read whole.
    long long LastBodySize() const { return m_lastBody.load(); }

private:
    // Requests are handled one after another on this thread; a failing accept, as after shutdown,
    // ends it.
    void Serve()
    {
        while (!m_stopping) {
            const int connection = accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                return;
            Handle(connection);
            close(connection);
        }
    }

    // Reads until the blank line that ends the headers; body bytes that came in the same reads are
    // counted from after the four-byte terminator, e.g. 150 bytes read with the terminator at 100
    // gives 46 body bytes already in hand.
    void Handle(int connection)
    {
        std::string head;
        char buffer[1 << 16];
        size_t end;
        while ((end = head.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            head.append(buffer, size_t(n));
        }
        // Without a Content-Length this is 0, so only the body bytes already read are counted.
        long long remaining = HeaderNumber(head, "content-length:");
        if (Contains(head, "expect: 100-continue"))
            Send(connection, "HTTP/1.1 100 Continue\r\n\r\n");
        long long body = static_cast<long long>(head.size() - end - 4);
        remaining -= body;
        while (remaining > 0) {
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            remaining -= n;
            body += n;
        }
        // Only reached when the declared length arrived; a connection closed early returns before
        // this.
        m_lastBody = body;
        // Each response closes its connection, matching Serve, which closes after one request.
        Send(connection, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }

    static std::string Lower(std::string text)
    {
        for (char& c : text)
            c = char(tolower(static_cast<unsigned char>(c)));
        return text;
    }
    static bool Contains(const std::string& head, const char* field)
    {
        return Lower(head).find(field) != std::string::npos;
    }
    // Works on a lowercased copy; atoll skips the spaces after the colon and stops at the first
    // non-digit, and a missing field gives 0.
    static long long HeaderNumber(const std::string& head, const char* field)
    {
        const std::string lower = Lower(head);
        const size_t at = lower.find(field);
        return at == std::string::npos ? 0 : std::atoll(lower.c_str() + at + std::string(field).size());
    }
    // MSG_NOSIGNAL keeps a peer that already closed from raising SIGPIPE; failures are ignored.
    static void Send(int connection, const std::string& text)
    {
        (void)send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    // Atomic because the serving thread writes it while the caller reads it through LastBodySize.
    std::atomic<long long> m_lastBody{0};
    std::thread m_thread;
};

}
