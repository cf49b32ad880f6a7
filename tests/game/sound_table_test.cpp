/*
 * Checks the sound table without the game fixture, by registering the sounds and asking the audio
 * layer for them by name. One test looks up a fixed list of paths and the background music; the
 * other walks the registered names and checks length, loudness and that no two clips have the same
 * samples. Each test registers the sounds itself, so either can run alone.
 */
#include "Scripts/Sounds/SoundSynthTable.h"

#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace engine::audio;

namespace {

// Every path the game plays a clip by.
const char* const kGamePaths[] = {
    "sound_ingame/nhan_Vat/nha_vat_nhai", "sound_ingame/nhan_Vat/nhan_Vat_ha_mom",
    "sound_ingame/nhan_Vat/nhan_vat_idle", "sound_ingame/nhan_Vat/nv_cuoi",
    "sound_ingame/bep_bat", "sound_ingame/bep_nau", "sound_ingame/cat_pizza",
    "sound_ingame/chon_topping", "sound_ingame/customer_down", "sound_ingame/juice_make",
    "sound_ingame/lan_pizza", "sound_ingame/lau", "sound_ingame/may_nuong_banh_done",
    "sound_ingame/meat_making", "sound_ingame/mo_nap_thung_rac", "sound_ingame/nem_rac",
    "sound_ingame/nuoc_chay", "poc_4", "sound_ingame/spray", "sound_ingame/tom_hum_nau_xong",
    "sound_ingame/tu_lanh_chay", "sound_ingame/tu_lanh_xong", "sound_ingame/xay_sinh_to",
    "sound_ingame/xoa", "sound_ui/base_button", "sound_ui/base_page", "sound_ui/Button Back",
    "sound_ui/Button Confirm", "sound_ui/Button_sai", "sound_ui/chuyen_lv",
    "sound_ui/do_vat_bay_vao", "sound_ui/fail", "sound_ui/find_key", "sound_ui/hoan_thanh",
    "sound_ui/minigame_wrong", "sound_ui/new_level", "sound_ui/ticking", "sound_ui/TurnResult",
    "sound_ui/TurnSound", "Squish", "ve_sot", "clack", "dat_do", "chem_qua", "may_chay",
    "rot_nuoc", "vuot", "cha", "lac", "dong_dinh", "kep_1", "lauphan", "bopgel", "chaidanhrang",
    "chaphanmin", "nen_phan", "nuoc_chay_1", "mo_ngan_keo", "chuyen_lv",
};

// Root mean square in raw 16-bit units: samples 3 and -4 give sqrt(25 / 2), about 3.54. Each
// sample is widened to double before it is multiplied, and an empty clip gives 0 instead of a
// division by zero.
double rms(const Pcm& pcm) {
    double sum = 0;
    for (int16_t s : pcm) sum += double(s) * s;
    return pcm.empty() ? 0 : std::sqrt(sum / pcm.size());
}

} // namespace

TEST(SoundTable, HasEveryGamePathAndTheMusic) {
    RegisterGameSounds();
    for (const char* path : kGamePaths) EXPECT_TRUE(hasSound(path)) << path;
    EXPECT_TRUE(hasSound(kBackgroundMusic));
}

TEST(SoundTable, EverySoundIsAudibleDistinctAndOfASensibleLength) {
    RegisterGameSounds();
    // Keyed by the whole sample buffer, so a repeat is found by content and the stored name tells
    // which clip had it first.
    std::map<Pcm, std::string> seen;
    for (const std::string& name : soundNames()) {
        // A search from position 0 can match only at the start, so a name with "test/" further in
        // is still checked.
        if (name.rfind("test/", 0) == 0) continue;             // other tests' clips
        SCOPED_TRACE(name);
        auto clip = pcm(name);
        ASSERT_NE(clip, nullptr);
        double len = lengthSeconds(name);
        if (name == kBackgroundMusic) EXPECT_GT(len, 5.0);
        else EXPECT_TRUE(len >= 0.04 && len <= 3.5) << len;
        EXPECT_GT(rms(*clip), 1000.0);                          // clearly audible, not a whisper
        auto [it, fresh] = seen.emplace(*clip, name);
        EXPECT_TRUE(fresh) << "same samples as " << it->second;
    }
}
