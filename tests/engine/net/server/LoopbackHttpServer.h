#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// A tiny HTTP/1.1 server for tests, on 127.0.0.1 only, at a port of the system's choice. It answers
// one connection at a time with the responses set up by path, and stops with the object. Each read
// and each wait is bounded, so a test never hangs on it.
class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        bool sendLength = true;     // false: no Content-Length, the body ends with the connection
        double stallSeconds = 0.0;  // wait this long before answering
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;

    void Serve(const std::string& path, Response response);
    void Serve(const std::string& path, std::string body) {
        Serve(path, Response{200, std::move(body), {}, true, 0.0});
    }
    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;
    int Requests(const std::string& path) const;

private:
    void Run();
    void Answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Response> responses_;
    std::map<std::string, int> requests_;
    std::thread thread_;
};

}  // namespace testing_support
