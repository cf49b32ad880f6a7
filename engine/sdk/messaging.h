// Messaging and deep-link service stand-ins.
//
// MessagingService hands out a registration token on request and raises "token received" and
// "message received" to its listeners; the platform side (tests, the command line) delivers
// tokens and messages. DeepLinkService raises "link received"; a link that arrives before
// anyone listens is kept and handed to the first listener, so a link given at launch is not
// lost. LinkBuilder makes long links locally and short links with a random path.
// Every listener call and every answer goes through the main-thread queue.
#pragma once
#include "engine/sdk/task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

struct MessagingMessage {
    std::string from;
    std::string messageId;
    std::map<std::string, std::string> data;
    std::vector<uint8_t> rawData;
};

class MessagingService {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const MessagingMessage&)>;
    using TokenDone = std::function<void(TaskStatus, const std::string& token, const std::string& error)>;

    static MessagingService& instance();

    int addTokenReceived(TokenHandler h);          // returns an id for removal
    void removeTokenReceived(int id);
    int addMessageReceived(MessageHandler h);
    void removeMessageReceived(int id);
    void getTokenAsync(TokenDone done);            // the current token, made on first request

    // Platform / test side.
    void deliverToken(const std::string& token);   // a new token: becomes current, listeners hear it
    void deliverMessage(const MessagingMessage& m);
    void failTokenRequests(bool fail) { failToken_ = fail; }
    int tokenRequests() const { return tokenRequests_; }
    void reset();

private:
    std::map<int, TokenHandler> tokenHandlers_;
    std::map<int, MessageHandler> messageHandlers_;
    int nextId_ = 1;
    std::string token_;
    bool failToken_ = false;
    int tokenRequests_ = 0;
};

class DeepLinkService {
public:
    using LinkHandler = std::function<void(const std::string& url)>;
    static DeepLinkService& instance();

    int addLinkReceived(LinkHandler h);            // also receives a link that waited for a listener
    void removeLinkReceived(int id);
    void receiveLink(const std::string& url);      // platform side: a link opened the app
    void reset();

    static constexpr std::size_t kMaxLinkLength = 4096;

private:
    std::map<int, LinkHandler> handlers_;
    int nextId_ = 1;
    std::optional<std::string> waiting_;
};

// The part of url after '?' and before '#', without the '?'; "" when it has none.
std::string queryOf(const std::string& url);
std::string percentEncode(const std::string& text);   // RFC 3986 unreserved characters kept

struct LinkComponents {
    std::string link;                // the deep link the app receives
    std::string domainUriPrefix;     // e.g. https://example.page.link
    std::string iosBundleId;
    std::string androidPackageName;
    bool unguessablePath = true;     // short links: long random path
};

struct LinkBuilder {
    static std::string longLink(const LinkComponents& c);
    using ShortDone = std::function<void(TaskStatus, const std::string& link, const std::string& error)>;
    static void shortLinkAsync(const LinkComponents& c, ShortDone done);
};

} // namespace engine::sdk
