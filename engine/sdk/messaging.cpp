#include "engine/sdk/messaging.h"

#include "engine/log/log.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

#include <cctype>
#include <random>
#include <utility>

namespace engine::sdk {

namespace {
std::string randomText(std::size_t n) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::uniform_int_distribution<int> pick(0, int(sizeof(kAlphabet)) - 2);
    std::string s;
    s.reserve(n);
    for (std::size_t i = 0; i < n; ++i) s.push_back(kAlphabet[pick(rd)]);
    return s;
}
} // namespace

// Kept by the world: a reset world is a fresh launch for the service as well.
MessagingService& MessagingService::instance() { return World::get().Local<MessagingService>(); }

int MessagingService::addTokenReceived(TokenHandler h) {
    tokenHandlers_[nextId_] = std::move(h);
    return nextId_++;
}
void MessagingService::removeTokenReceived(int id) { tokenHandlers_.erase(id); }
int MessagingService::addMessageReceived(MessageHandler h) {
    messageHandlers_[nextId_] = std::move(h);
    return nextId_++;
}
void MessagingService::removeMessageReceived(int id) { messageHandlers_.erase(id); }

void MessagingService::getTokenAsync(TokenDone done) {
    ++tokenRequests_;
    if (failToken_) {
        MainThreadQueue::instance().enqueue([done = std::move(done)] {
            if (done) done(TaskStatus::Faulted, "", "the messaging service has no token for this device");
        });
        return;
    }
    if (token_.empty()) token_ = randomText(152);
    MainThreadQueue::instance().enqueue([token = token_, done = std::move(done)] {
        if (done) done(TaskStatus::Completed, token, "");
    });
}

void MessagingService::deliverToken(const std::string& token) {
    token_ = token;
    MainThreadQueue::instance().enqueue([this, token] {
        auto handlers = tokenHandlers_;   // a listener may unsubscribe while we dispatch
        for (auto& [id, h] : handlers)
            if (h) h(token);
    });
}

void MessagingService::deliverMessage(const MessagingMessage& m) {
    MainThreadQueue::instance().enqueue([this, m] {
        auto handlers = messageHandlers_;
        for (auto& [id, h] : handlers)
            if (h) h(m);
    });
}

void MessagingService::reset() {
    tokenHandlers_.clear();
    messageHandlers_.clear();
    token_.clear();
    failToken_ = false;
    tokenRequests_ = 0;
}

// Kept by the world: a reset world is a fresh launch for the service as well.
DeepLinkService& DeepLinkService::instance() { return World::get().Local<DeepLinkService>(); }

int DeepLinkService::addLinkReceived(LinkHandler h) {
    int id = nextId_++;
    handlers_[id] = std::move(h);
    if (waiting_) {
        std::string url = *std::exchange(waiting_, std::nullopt);
        MainThreadQueue::instance().enqueue([this, id, url] {
            auto it = handlers_.find(id);
            if (it != handlers_.end() && it->second) it->second(url);
        });
    }
    return id;
}

void DeepLinkService::removeLinkReceived(int id) { handlers_.erase(id); }

void DeepLinkService::receiveLink(const std::string& url) {
    if (url.empty() || url.size() > kMaxLinkLength) {
        log::warning("DEEPLINK: ignored a link that is empty or longer than 4096 bytes");
        return;
    }
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) {
            log::warning("DEEPLINK: ignored a link with control characters");
            return;
        }
    }
    if (handlers_.empty()) {
        waiting_ = url;
        return;
    }
    MainThreadQueue::instance().enqueue([this, url] {
        auto handlers = handlers_;
        for (auto& [id, h] : handlers)
            if (h) h(url);
    });
}

void DeepLinkService::reset() {
    handlers_.clear();
    waiting_.reset();
}

std::string queryOf(const std::string& url) {
    auto hash = url.find('#');
    std::string base = url.substr(0, hash);
    auto q = base.find('?');
    if (q == std::string::npos) return "";
    return base.substr(q + 1);
}

std::string percentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string LinkBuilder::longLink(const LinkComponents& c) {
    std::string prefix = c.domainUriPrefix;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    std::string out = prefix + "/?link=" + percentEncode(c.link);
    if (!c.androidPackageName.empty()) out += "&apn=" + percentEncode(c.androidPackageName);
    if (!c.iosBundleId.empty()) out += "&ibi=" + percentEncode(c.iosBundleId);
    return out;
}

void LinkBuilder::shortLinkAsync(const LinkComponents& c, ShortDone done) {
    std::string prefix = c.domainUriPrefix;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    TaskStatus status = TaskStatus::Completed;
    std::string link, error;
    if (prefix.rfind("https://", 0) != 0) {
        status = TaskStatus::Faulted;
        error = "the domain prefix must be an https address";
    } else {
        link = prefix + "/" + randomText(c.unguessablePath ? 17 : 4);
    }
    MainThreadQueue::instance().enqueue([status, link, error, done = std::move(done)] {
        if (done) done(status, link, error);
    });
}

} // namespace engine::sdk
