#include "engine/audio/audio.h"
#include "engine/audio/null_audio.h"
#include "engine/audio/synth.h"
#include "engine/log/log.h"
#include "engine/platform/sdl_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace engine::audio;

namespace {

int peakOf(const Pcm& pcm) {
    int peak = 0;
    for (int16_t s : pcm) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Registers a test clip for the life of the fixture and drives a NullAudio on a hand clock.
struct ChannelTest : ::testing::Test {
    double t = 0;
    NullAudio audio{[this] { return t; }};
    void SetUp() override {
        registerSound("test/one", SynthParams{.freq = 440, .length = 1.0f});   // 1 s passes
        registerSound("test/half", SynthParams{.freq = 660, .length = 0.5f});
    }
    void TearDown() override {
        unregisterSound("test/one");
        unregisterSound("test/half");
    }
};

} // namespace

TEST(Synth, RendersDeterministicAudibleClipsOfTheAskedLength) {
    struct Case { const char* what; SynthParams p; double seconds; };
    const Case cases[] = {
        {"tone", {.wave = Wave::Square, .freq = 200, .length = 0.3f}, 0.3},
        {"filtered noise", {.wave = Wave::None, .noise = 1, .noiseLow = 500, .noiseHigh = 3000, .length = 0.25f}, 0.25},
        {"crackle only", {.wave = Wave::None, .crackle = 200, .length = 0.5f}, 0.5},
        {"sequence x2", {.wave = Wave::Triangle, .notes = {{440, 0.1f}, {0, 0.05f, 0}, {880, 0.2f}}, .repeat = 2}, 0.7},
        {"whoosh", {.wave = Wave::None, .noise = 1, .noiseHigh = 300, .noiseSweep = 10, .length = 0.4f, .tremoloHz = 5, .tremoloDepth = 0.5f}, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pcm a = Synth::render(c.p), b = Synth::render(c.p);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a.size(), size_t(std::lround(c.seconds * kSampleRate)));
        EXPECT_NEAR(Synth::durationOf(c.p), c.seconds, 1e-4);
        // normalised to the volume, and the envelope fades the last sample out (no click on loop)
        EXPECT_NEAR(peakOf(a), c.p.volume * 32767, 2);
        EXPECT_LT(std::abs(int(a.back())), 200);
    }
}

TEST(Synth, DifferentParametersOrSeedsGiveDifferentClips) {
    SynthParams base{.wave = Wave::None, .noise = 1, .length = 0.1f};
    SynthParams otherSeed = base;
    otherSeed.seed = 2;
    SynthParams tone{.freq = 440, .length = 0.1f}, higher{.freq = 450, .length = 0.1f};
    EXPECT_NE(Synth::render(base), Synth::render(otherSeed));
    EXPECT_NE(Synth::render(tone), Synth::render(higher));
}

TEST(SynthRegistry, CachesRendersAndReplacesOnReregister) {
    registerSound("test/reg", {.freq = 300, .length = 0.2f});
    ASSERT_TRUE(hasSound("test/reg"));
    auto first = pcm("test/reg");
    EXPECT_EQ(first, pcm("test/reg"));             // rendered once
    EXPECT_NEAR(lengthSeconds("test/reg"), 0.2, 1e-4);

    registerSound("test/reg", {.freq = 300, .length = 0.4f});
    auto second = pcm("test/reg");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->size(), size_t(0.2 * kSampleRate));   // old holders keep valid samples
    EXPECT_NEAR(lengthSeconds("test/reg"), 0.4, 1e-4);

    unregisterSound("test/reg");
    EXPECT_FALSE(hasSound("test/reg"));
    EXPECT_EQ(pcm("test/reg"), nullptr);
    EXPECT_EQ(lengthSeconds("test/reg"), 0.0);
}

TEST_F(ChannelTest, LoopingEffectRunsUntilStoppedOrUntilThePassWhereLoopWentOff) {
    audio.playEffect("test/one", true);
    t = 5.2;
    EXPECT_TRUE(audio.isEffectPlaying());
    audio.setEffectLoop(false);                    // inside pass 6: it ends at 6.0
    t = 5.99;
    EXPECT_TRUE(audio.isEffectPlaying());
    t = 6.0;
    EXPECT_FALSE(audio.isEffectPlaying());
    audio.setEffectLoop(true);                     // too late: nothing to loop any more
    EXPECT_FALSE(audio.isEffectPlaying());

    audio.playEffect("test/one", true);
    t = 6.5;
    audio.stopEffect();
    EXPECT_FALSE(audio.isEffectPlaying());         // stop is immediate
}

TEST_F(ChannelTest, EffectChannelEdgeCases) {
    // switched off in the frame it started: the first pass still plays through
    audio.playEffect("test/one", true);
    audio.setEffectLoop(false);
    t = 0.9;
    EXPECT_TRUE(audio.isEffectPlaying());
    t = 1.0;
    EXPECT_FALSE(audio.isEffectPlaying());

    // started and stopped in the same frame
    audio.playEffect("test/one", true);
    audio.stopEffect();
    EXPECT_FALSE(audio.isEffectPlaying());

    // a single pass asked to loop while it plays keeps going
    audio.playEffect("test/half", false);
    t += 0.3;
    audio.setEffectLoop(true);
    t += 3;
    EXPECT_TRUE(audio.isEffectPlaying());

    // a new play replaces the old one, loop flag and all
    audio.playEffect("test/one", false);
    EXPECT_EQ(audio.effectName(), "test/one");
    t += 1.01;
    EXPECT_FALSE(audio.isEffectPlaying());

    // replay starts the current clip over with the channel's loop flag; mute keeps it running
    audio.setEffectLoop(true);
    audio.replayEffect();
    audio.setEffectMute(true);
    t += 10;
    EXPECT_TRUE(audio.isEffectPlaying());
    EXPECT_TRUE(audio.effectMuted());
}

TEST_F(ChannelTest, OneShotsOverlapAndStopAfterTheirTime) {
    audio.playOneShot("test/one", -1);             // its own length: 1 s
    t = 0.2;
    audio.playOneShot("test/one", 0.3);            // cut short at 0.5
    audio.playOneShot("test/half", 5);             // a clip can't outlast itself: ends at 0.7
    EXPECT_EQ(audio.oneShotsPlaying(), 3);
    t = 0.5;
    EXPECT_EQ(audio.oneShotsPlaying(), 2);
    t = 0.7;
    EXPECT_EQ(audio.oneShotsPlaying(), 1);
    EXPECT_FALSE(audio.isOneShotPlaying("test/half"));
    t = 1.0;
    EXPECT_EQ(audio.oneShotsPlaying(), 0);
    EXPECT_FALSE(audio.isEffectPlaying());         // one-shots never touch the effect channel

    ASSERT_EQ(audio.records().size(), 3u);
    EXPECT_EQ(audio.records()[0].seconds, 1.0);
    EXPECT_EQ(audio.records()[1].time, 0.2);
}

TEST_F(ChannelTest, MusicLoopsAndMutesWithoutStopping) {
    audio.playMusic("test/half", true);
    audio.setMusicMute(true);
    t = 20;
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("test/half", false);
    t = 20.5;
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.musicMuted());
}

TEST_F(ChannelTest, RecordsEveryCallWithItsTime) {
    using K = AudioRecord::Kind;
    audio.playEffect("test/one", true);
    t = 0.5;
    audio.setEffectLoop(false);
    audio.setEffectMute(true);
    audio.stopEffect();
    audio.playMusic("test/half", true);
    struct Want { K kind; const char* name; bool flag; double time; };
    const Want want[] = {{K::PlayEffect, "test/one", true, 0}, {K::EffectLoop, "test/one", false, 0.5},
                         {K::EffectMute, "test/one", true, 0.5}, {K::StopEffect, "test/one", false, 0.5},
                         {K::PlayMusic, "test/half", true, 0.5}};
    ASSERT_EQ(audio.records().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(audio.records()[i].kind, want[i].kind);
        EXPECT_EQ(audio.records()[i].name, want[i].name);
        EXPECT_EQ(audio.records()[i].flag, want[i].flag);
        EXPECT_EQ(audio.records()[i].time, want[i].time);
    }
}

TEST_F(ChannelTest, UnknownNameWarnsOncePlaysNothingAndKeepsTheCurrentEffect) {
    engine::LogCapture log;
    audio.playEffect("test/one", true);
    audio.clearRecords();
    audio.playEffect("test/missing", false);
    audio.playOneShot("test/missing", -1);
    audio.playMusic("test/missing", true);
    EXPECT_EQ(log.count("test/missing"), 1);
    EXPECT_TRUE(audio.records().empty());
    EXPECT_EQ(audio.effectName(), "test/one");
    t = 3;
    EXPECT_TRUE(audio.isEffectPlaying());
    EXPECT_EQ(audio.oneShotsPlaying(), 0);
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST(AudioDevice, GlobalDeviceDefaultsToSilentAndCanBeSwapped) {
    double t = 0;
    NullAudio mine([&] { return t; });
    engine::LogCapture log;
    device().playEffect("test/nothing-here", false);   // the default is silent, never null
    setDevice(&mine);
    EXPECT_EQ(&device(), &mine);
    setDevice(nullptr);
    EXPECT_NE(&device(), &mine);
}

// Under CI the dummy driver opens; with no driver at all it must fall back silently. Either way
// every call is safe and the channel answers sensibly.
TEST(SdlAudio, OpensOrFallsBackAndSurvivesEveryCall) {
    registerSound("test/sdl", {.freq = 500, .length = 0.2f});
    {
        engine::platform::SdlAudio sdl;
        sdl.playEffect("test/sdl", true);
        EXPECT_TRUE(sdl.isEffectPlaying());
        sdl.setEffectLoop(false);
        sdl.setEffectLoop(true);
        sdl.setEffectMute(true);
        for (int i = 0; i < 40; ++i) sdl.playOneShot("test/sdl", i % 2 ? -1 : 0.05);
        sdl.playMusic("test/sdl", true);
        sdl.setMusicMute(true);
        EXPECT_TRUE(sdl.isMusicPlaying());
        sdl.stopEffect();
        sdl.stopMusic();
        EXPECT_FALSE(sdl.isEffectPlaying());
        EXPECT_FALSE(sdl.isMusicPlaying());
        sdl.update();
    }
    unregisterSound("test/sdl");
}
