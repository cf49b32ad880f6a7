/*
 * Records in-app events and ad revenue in the local event journal, holding them in memory until
 * the service is started. Both logging methods turn their values into JSON text first, then either
 * queue it or pass it to send. start() flushes the queue once, in the order logged, and from then
 * on events are written directly.
 */
#include "engine/sdk/attribution.h"

#include "engine/log/log.h"
#include "engine/core/world.h"
#include "engine/sdk/event_log.h"

#include <nlohmann/json.hpp>

namespace engine::sdk {

const char* toString(MediationNetwork n) {
    switch (n) {
    case MediationNetwork::Custom: return "custom";
    case MediationNetwork::DirectNetwork: return "direct_network";
    case MediationNetwork::MediationPlatform: return "mediation_platform";
    }
    return "?";
}

// Kept by the world: a reset world is a fresh launch for the service as well.
AttributionService& AttributionService::instance() { return World::get().Local<AttributionService>(); }

void AttributionService::init(const std::string& devKey, const std::string& appId) {
    hasKey_ = !devKey.empty();
    appId_ = appId;
}

void AttributionService::start() {
    if (started_) return;
    // A missing key only brings a warning; the service still starts and writes the held events.
    if (!hasKey_) log::warning("ATTRIBUTION: started without a developer key; events stay on this device");
    if (debug_) log::info("ATTRIBUTION: started in debug mode");
    started_ = true;
    for (const auto& h : held_) send(h.name, h.params);
    held_.clear();
}

void AttributionService::send(const std::string& name, const std::string& paramsJson) {
    eventlog::append("attribution", name, nlohmann::json::parse(paramsJson));
}

static nlohmann::json toJson(const TextPairs& pairs) {
    nlohmann::json p = nlohmann::json::object();
    for (const auto& [k, v] : pairs) p[k] = v;
    return p;
}

void AttributionService::logEvent(const std::string& name, const TextPairs& values) {
    // With the replace handler, invalid UTF-8 in a value becomes a replacement character; the
    // default handler would throw here.
    std::string params = toJson(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!started_) {
        // Make room before adding: with 256 events held, the oldest goes and the new one brings
        // the count back to 256.
        if (held_.size() >= kMaxHeld) held_.erase(held_.begin());
        held_.push_back({name, std::move(params)});
        return;
    }
    send(name, params);
}

void AttributionService::logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation,
                                      double revenue, const std::string& currency,
                                      const TextPairs& additional) {
    // The caller's extra values go in first, so the fixed fields below overwrite any of the same
    // name, such as "revenue".
    nlohmann::json p = toJson(additional);
    p["monetization_network"] = monetizationNetwork;
    p["mediation_network"] = toString(mediation);
    p["revenue"] = revenue;
    p["currency"] = currency;
    std::string params = p.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!started_) {
        if (held_.size() >= kMaxHeld) held_.erase(held_.begin());
        held_.push_back({"ad_revenue", std::move(params)});
        return;
    }
    send("ad_revenue", params);
}

void AttributionService::reset() {
    debug_ = false;
    started_ = false;
    hasKey_ = false;
    appId_.clear();
    // Events still held are discarded, not written.
    held_.clear();
}

} // namespace engine::sdk
