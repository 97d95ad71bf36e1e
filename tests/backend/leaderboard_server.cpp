#include "backend/leaderboard_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

std::string Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

} // namespace

LeaderboardServer::Fields LeaderboardServer::Request::Form() const {
    Fields fields;
    std::size_t begin = 0;
    while (begin < body.size()) {
        std::size_t end = body.find('&', begin);
        if (end == std::string::npos)
            end = body.size();
        const std::string_view pair = std::string_view(body).substr(begin, end - begin);
        const std::size_t equals = pair.find('=');
        fields.emplace_back(Decode(pair.substr(0, equals)),
                            equals == std::string_view::npos ? "" : Decode(pair.substr(equals + 1)));
        begin = end + 1;
    }
    return fields;
}

LeaderboardServer::LeaderboardServer() {
    // One worker: the server library's own workers race each other in its code, as the thread sanitizer shows, and
    // the tests never need two requests served at once.
    _server.new_task_queue = [] { return new httplib::ThreadPool(1); };
    // One request a connection, so that stopping never waits for an idle client.
    _server.set_keep_alive_max_count(1);
    _server.Post(".*",
                 [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); });
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("cannot listen on loopback");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop that comes before the server is listening is lost, and the join after it would wait for ever.
    while (!_server.is_running())
        std::this_thread::yield();
}

LeaderboardServer::~LeaderboardServer() {
    Release();
    _server.stop();
    _thread.join();
}

void LeaderboardServer::Answer(const std::string& path, int status, std::string body) {
    const std::scoped_lock lock(_mutex);
    _answers[path] = {status, std::move(body)};
}

void LeaderboardServer::Hold() {
    const std::scoped_lock lock(_mutex);
    _holding = true;
}

void LeaderboardServer::Release() {
    {
        const std::scoped_lock lock(_mutex);
        _holding = false;
    }
    _released.notify_all();
}

std::vector<LeaderboardServer::Request> LeaderboardServer::Received() const {
    const std::scoped_lock lock(_mutex);
    return _received;
}

std::vector<std::string> LeaderboardServer::Paths() const {
    std::vector<std::string> paths;
    for (const Request& request : Received())
        paths.push_back(request.path);
    return paths;
}

int LeaderboardServer::Answered() const {
    const std::scoped_lock lock(_mutex);
    return _answered;
}

int LeaderboardServer::ClosedPort() {
    // Bound for a moment and never listened on, so a connection to it is refused.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

void LeaderboardServer::Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(_mutex);
    _received.push_back({request.path, request.get_header_value("Content-Type"), request.body});
    _released.wait(lock, [this] { return !_holding; });
    const auto answer = _answers.find(request.path);
    response.status = answer == _answers.end() ? 200 : answer->second.first;
    response.set_content(answer == _answers.end() ? "" : answer->second.second, "text/plain");
    ++_answered;
}
