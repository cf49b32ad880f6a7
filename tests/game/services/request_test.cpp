/*
 * Checks the web request, the zipper and the loader for libraries opened on first use. SendRequest
 * delivers its answer through the main-thread queue, so the tests keep draining that queue with
 * waitFor until a callback has left its mark. LoopbackServer plays the other side: its own thread
 * takes one connection, records the request and replies with a fixed status and body. The zip test
 * reads the archive back with libzip, and the loader test looks up functions in libc.
 */
#include "services_fixture.h"

#include "engine/core/late_library.h"
#include "Scripts/Utils/MainUtils.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

namespace {
// A one-connection HTTP server on 127.0.0.1 that records the request and answers with status.
class LoopbackServer {
public:
    explicit LoopbackServer(int status, std::string body) : status_(status), body_(std::move(body)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, and getsockname reads it back after bind. A
        // fixed number could already be in use.
        addr.sin_port = 0;
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 1);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, because serve() needs the listening socket. The socket listens before the
        // constructor returns, so a client may connect at once, even if the thread hasn't reached
        // accept yet.
        thread_ = std::thread([this] { serve(); });
    }
    // shutdown wakes an accept that is still waiting, so the join also ends when no client ever
    // came. The socket is closed only after the thread has stopped using it.
    ~LoopbackServer() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // The join waits until serve() has stored request_, so reading it needs no lock. The
    // destructor joins once more, and joining a thread twice throws, so an empty thread takes the
    // old one's place. Call this only after a client has connected, or it blocks.
    std::string request() {
        thread_.join();
        thread_ = std::thread([] {});
        return request_;
    }

private:
    void serve() {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        std::string req;
        char buf[4096];
        // TCP may deliver the request in pieces. Reading goes on until the blank line after the
        // headers is there, and then until the body is complete: head + 4 for the "\r\n\r\n" +
        // want. For the body {"score":7} want is 11.
        for (;;) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, size_t(n));
            size_t head = req.find("\r\n\r\n");
            if (head == std::string::npos) continue;
            size_t cl = req.find("Content-Length: ");
            // 16 is the length of "Content-Length: ". A request without that header, such as a
            // plain GET, counts as having no body.
            size_t want = cl == std::string::npos ? 0 : std::stoul(req.substr(cl + 16));
            if (req.size() >= head + 4 + want) break;
        }
        request_ = req;
        std::string resp = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: " +
                           std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
        ::send(c, resp.data(), resp.size(), 0);
        ::close(c);
    }
    int fd_ = -1;
    int port_ = 0;
    int status_;
    std::string body_;
    std::string request_;
    std::thread thread_;
};

// Drains the main-thread queue until done or 10 s passed.
bool waitFor(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        engine::MainThreadQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}
} // namespace

class RequestTest : public ServicesTest {};

TEST_F(RequestTest, PostsJsonAndAnswersOnTheMainThread) {
    LoopbackServer server(200, "{\"ok\":true}");
    std::string got, failed;
    std::atomic<bool> done{false};
    const auto mainThread = std::this_thread::get_id();
    bool onMain = false;
    MainUtils::SendRequest("POST", server.url("/api/score"),
                           [&](const std::string& t) { got = t; onMain = std::this_thread::get_id() == mainThread; done = true; },
                           [&](const std::string& e) { failed = e; done = true; }, "{\"score\":7}", false);
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    EXPECT_EQ(got, "{\"ok\":true}");
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(onMain);
    std::string req = server.request();
    // rfind from position 0 can match only at the very start, so this checks the request line and
    // not some later text.
    EXPECT_EQ(req.rfind("POST /api/score HTTP/1.1", 0), 0u) << req;
    EXPECT_NE(req.find("content-type: application/json"), std::string::npos);
    EXPECT_NE(req.find("RvType: 2"), std::string::npos);
    EXPECT_NE(req.find("{\"score\":7}"), std::string::npos);
}

TEST_F(RequestTest, HttpErrorGoesToFailureAndPlainTextHeader) {
    LoopbackServer server(404, "missing");
    std::string got, failed;
    bool done = false;
    MainUtils::SendRequest("GET", server.url("/nothing"), [&](const std::string& t) { got = t; done = true; },
                           [&](const std::string& e) { failed = e; done = true; }, "", true);
    ASSERT_TRUE(waitFor([&] { return done; }));
    // A 404 is a complete reply, yet it goes to the failure callback, with the status alone: the
    // body "missing" is not passed on.
    EXPECT_EQ(failed, "HTTP 404");
    EXPECT_TRUE(got.empty());
    std::string req = server.request();
    // The last argument of SendRequest decides this: true, as here, sends text/plain without
    // RvType, while false in the POST test sends JSON with it.
    EXPECT_NE(req.find("content-type: text/plain"), std::string::npos);
    EXPECT_EQ(req.find("RvType"), std::string::npos);
}

TEST_F(RequestTest, RefusesOtherSchemesAndBadMethods) {
    std::vector<std::string> failures;
    auto ok = [](const std::string&) { ADD_FAILURE() << "must not succeed"; };
    auto fail = [&](const std::string& e) { failures.push_back(e); };
    MainUtils::SendRequest("GET", "file:///etc/passwd", ok, fail, "", true);
    // A line break in the method would spill over into the header lines, so a method that isn't an
    // upper-case word is refused.
    MainUtils::SendRequest("GET\r\nX: y", "http://127.0.0.1:1/", ok, fail, "", true);
    MainUtils::SendRequest("GET", "http://127.0.0.1:1/", nullptr, fail, "", true);   // no onSuccess: not sent
    ASSERT_TRUE(waitFor([&] { return failures.size() >= 2; }));
    // Failures arrive in the order of the calls: index 0 belongs to the file address, index 1 to
    // the bad method.
    EXPECT_NE(failures[0].find("only http and https"), std::string::npos);
    EXPECT_NE(failures[1].find("upper-case word"), std::string::npos);
}

TEST_F(RequestTest, ZipFileReplacesTheArchive) {
    std::string log = engine::data::path("game.log");
    std::string zip = engine::data::path("log.zip");
    writeData("game.log", "first line\nsecond line\n");
    writeData("log.zip", "not a zip at all");   // an old archive in the way is replaced
    ASSERT_TRUE(MainUtils::ZipFile(log, zip));
    int err = 0;
    zip_t* za = zip_open(zip.c_str(), ZIP_RDONLY, &err);
    ASSERT_NE(za, nullptr);
    EXPECT_EQ(zip_get_num_entries(za, 0), 1);
    zip_stat_t st;
    // The entry is named log.txt although the source file is game.log.
    ASSERT_EQ(zip_stat(za, "log.txt", 0, &st), 0);
    // Sized from the entry's unpacked length, so a single read has to return the whole text.
    std::string text(st.size, '\0');
    zip_file_t* f = zip_fopen(za, "log.txt", 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(zip_fread(f, text.data(), st.size), zip_int64_t(st.size));
    zip_fclose(f);
    zip_close(za);
    EXPECT_EQ(text, "first line\nsecond line\n");
    EXPECT_FALSE(MainUtils::ZipFile(engine::data::path("absent.log"), zip));
}

// The web request and the zipper open their libraries on first use: a library or a symbol that
// isn't there is reported, never called.
using engine::LateLibrary;

TEST(LateLibraryTest, OpensOnUseAndReportsWhatIsMissing) {
    LateLibrary missing("libtidyhands-no-such-library.so.1");
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error().empty());
    // Asking a library that failed to open for a symbol gives null, so callers can test the
    // pointer alone.
    EXPECT_EQ(missing.Get<int (*)()>("anything"), nullptr);

    LateLibrary libc("libc.so.6");
    ASSERT_TRUE(libc.ok()) << libc.error();
    // A symbol looked up by name carries no type, so the signature given here must match the real
    // strlen; a wrong one would compile just as well.
    auto len = libc.Get<size_t (*)(const char*)>("strlen");
    ASSERT_NE(len, nullptr);
    EXPECT_EQ(len("tidy"), 4u);
    // The library itself is open, so here null means the symbol is absent, and error() names it.
    EXPECT_EQ(libc.Get<int (*)()>("tidyhands_no_such_symbol"), nullptr);
    EXPECT_NE(libc.error().find("tidyhands_no_such_symbol"), std::string::npos);
}
