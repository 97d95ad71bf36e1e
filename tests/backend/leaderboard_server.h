#pragma once

#include <condition_variable>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

/// A leaderboard backend on loopback, serving on a thread of its own. It records every request and answers each
/// path as told, 200 with an empty body unless told otherwise.
class LeaderboardServer {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string path;
        std::string contentType;
        std::string body;

        /// The form's fields in the order sent, decoded.
        Fields Form() const;
    };

    LeaderboardServer();
    ~LeaderboardServer();

    /// Where a client sends its requests to, without a trailing slash.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

    void Answer(const std::string& path, int status, std::string body = "");

    /// Replies wait until `Release`.
    void Hold();
    void Release();

    std::vector<Request> Received() const;
    std::vector<std::string> Paths() const;
    /// Requests whose handler has finished.
    int Answered() const;

    /// A port on which nothing listens.
    static int ClosedPort();

private:
    void Handle(const httplib::Request& request, httplib::Response& response);

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;

    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _holding = false;
    std::map<std::string, std::pair<int, std::string>> _answers;
    std::vector<Request> _received;
    int _answered = 0;
};
