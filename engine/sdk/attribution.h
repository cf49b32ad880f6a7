// Attribution service stand-in. In-app events and ad revenue go to the local event journal
// with service "attribution". Events logged before start() are held (up to a limit) and written
// when the service starts, as a real attribution client buffers its first events.
// The developer key is kept only to tell whether one was given; it is never written anywhere.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdk {

// The service's codes for the network that mediated an ad: the direct ad network, or the
// mediation platform in front of several networks.
enum class MediationNetwork { Custom = 0, DirectNetwork = 1, MediationPlatform = 2 };
const char* toString(MediationNetwork n);

using TextPairs = std::vector<std::pair<std::string, std::string>>;

class AttributionService {
public:
    static AttributionService& instance();

    void setDebug(bool on) { debug_ = on; }
    void init(const std::string& devKey, const std::string& appId);
    void start();
    bool started() const { return started_; }

    void logEvent(const std::string& name, const TextPairs& values);
    void logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation,
                      double revenue, const std::string& currency, const TextPairs& additional);

    std::size_t heldEvents() const { return held_.size(); }
    void reset();                                     // tests: back to a fresh launch

    static constexpr std::size_t kMaxHeld = 256;      // older held events beyond this are dropped

private:
    struct Held { std::string name; std::string params; };
    void send(const std::string& name, const std::string& paramsJson);

    bool debug_ = false;
    bool started_ = false;
    bool hasKey_ = false;
    std::string appId_;
    std::vector<Held> held_;
};

} // namespace engine::sdk
