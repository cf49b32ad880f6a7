// Fixture for the service layer: the engine fixture plus fresh service stand-ins.
#pragma once
#include "harness/fixture.h"

#include "Scripts/Utils/ServiceSettings.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/attribution.h"
#include "engine/sdk/event_log.h"
#include "engine/sdk/messaging.h"
#include "engine/sdk/remote_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

class ServicesTest : public EngineTest {
protected:
    // The engine comes up first and goes down last, so the services are reset while it is there.
    void SetUp() override {
        EngineTest::SetUp();
        resetServices();
    }
    void TearDown() override {
        resetServices();
        EngineTest::TearDown();
    }
    // Tests also call this halfway through to play a new launch. The journal cap returns to
    // 1048576 bytes, because a test that lowers it would otherwise affect the next one.
    static void resetServices() {
        engine::MainThreadQueue::instance().clear();
        engine::sdk::AnalyticsService::instance().reset();
        engine::sdk::AttributionService::instance().reset();
        engine::sdk::RemoteConfigService::defaultInstance().reset();
        engine::sdk::MessagingService::instance().reset();
        engine::sdk::DeepLinkService::instance().reset();
        engine::sdk::eventlog::setCapBytes(1u << 20);
        ServiceSettings::Reload();
    }
    // Every line of the event journal, parsed.
    static std::vector<nlohmann::json> journal(const std::string& file = engine::sdk::eventlog::path()) {
        std::vector<nlohmann::json> out;
        // A file that doesn't exist yields no lines and so an empty list. A line that isn't JSON
        // makes parse throw, which fails the test.
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    void writeData(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is written before
        // the caller goes on. An existing file is replaced.
        std::ofstream(engine::data::path(name)) << text;
    }
};
