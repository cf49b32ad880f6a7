#include "Scripts/Sounds/SoundSynthTable.h"

#include "engine/audio/synth.h"

#include <cstdint>
#include <string>

using engine::audio::Note;
using engine::audio::SynthParams;
using engine::audio::Wave;

namespace {

// Pitches (Hz) used by the jingles.
constexpr float E4 = 329.6f, F4 = 349.2f, G4 = 392.0f, A4 = 440.0f, B4 = 493.9f;
constexpr float C5 = 523.3f, D5 = 587.3f, E5 = 659.3f, G5 = 784.0f, A5 = 880.0f, B5 = 987.8f;
constexpr float C6 = 1046.5f, D6 = 1174.7f, E6 = 1318.5f, G6 = 1568.0f, C7 = 2093.0f;
constexpr float Fs4 = 370.0f;

// Noise gets a seed of its own per name, so two recipes that look alike still differ.
uint32_t seedOf(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h ? h : 1;
}

void add(std::string name, SynthParams p) {
    if (p.seed == 1) p.seed = seedOf(name);
    engine::audio::registerSound(std::move(name), std::move(p));
}

} // namespace

void RegisterGameSounds() {
    // Sounds marked "loops" are played looped by the levels: they keep their fades short and their
    // wobbles a whole number of cycles long, so the seam between passes is not heard.

    // ---- UI -----------------------------------------------------------------------------
    // soft tick of a finger on a button
    add("sound_ui/base_button", {.wave = Wave::Sine, .freq = 1000, .sweep = 0.6f, .layer = 0.2f, .attack = 0.001f, .decay = 0.06f, .sustain = 0, .release = 0.01f, .length = 0.07f});
    // a page turning: a short airy swish
    add("sound_ui/base_page", {.wave = Wave::None, .noise = 1, .noiseLow = 600, .noiseHigh = 2500, .noiseSweep = 2.5f, .attack = 0.03f, .decay = 0.12f, .sustain = 0.2f, .release = 0.06f, .length = 0.22f, .volume = 0.5f});
    // back: two clicks going down
    add("sound_ui/Button Back", {.wave = Wave::Triangle, .attack = 0.002f, .decay = 0.05f, .sustain = 0.2f, .release = 0.02f, .notes = {{880, 0.06f}, {587, 0.08f}}});
    // confirm: two bright blips going up
    add("sound_ui/Button Confirm", {.wave = Wave::Triangle, .layer = 0.25f, .attack = 0.002f, .decay = 0.05f, .sustain = 0.3f, .release = 0.02f, .notes = {{C6, 0.06f}, {G6, 0.1f}}});
    // wrong answer: a low square buzz sagging a little
    add("sound_ui/Button_sai", {.wave = Wave::Square, .freq = 150, .sweep = 0.85f, .attack = 0.005f, .decay = 0.05f, .sustain = 0.8f, .release = 0.06f, .length = 0.32f, .vibratoHz = 18, .vibratoDepth = 0.03f, .volume = 0.4f});
    // level change: quick rising arpeggio
    add("sound_ui/chuyen_lv", {.wave = Wave::Triangle, .layer = 0.3f, .attack = 0.003f, .decay = 0.06f, .sustain = 0.5f, .release = 0.05f, .notes = {{C5, 0.08f}, {E5, 0.08f}, {G5, 0.08f}, {C6, 0.3f}}});
    // something flying in: a rising noise whoosh
    add("sound_ui/do_vat_bay_vao", {.wave = Wave::None, .noise = 1, .noiseLow = 150, .noiseHigh = 350, .noiseSweep = 14, .attack = 0.25f, .decay = 0.05f, .sustain = 0.9f, .release = 0.2f, .length = 0.5f, .volume = 0.55f});
    // time up / pause: a sad falling line
    add("sound_ui/fail", {.wave = Wave::Saw, .layer = 0.3f, .layerRatio = 0.5f, .attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.08f, .vibratoHz = 5, .vibratoDepth = 0.01f, .notes = {{G4, 0.22f}, {Fs4, 0.22f}, {F4, 0.22f}, {E4, 0.6f}}, .volume = 0.45f});
    // a key found: high sparkle
    add("sound_ui/find_key", {.wave = Wave::Sine, .layer = 0.3f, .attack = 0.002f, .decay = 0.05f, .sustain = 0.4f, .release = 0.05f, .tremoloHz = 24, .tremoloDepth = 0.3f, .notes = {{E6, 0.06f}, {G6, 0.06f}, {C7, 0.06f}, {E6 * 2, 0.25f}}});
    // task done: the big rising fanfare
    add("sound_ui/hoan_thanh", {.wave = Wave::Triangle, .layer = 0.35f, .attack = 0.004f, .decay = 0.08f, .sustain = 0.6f, .release = 0.1f, .vibratoHz = 6, .vibratoDepth = 0.004f, .notes = {{C5, 0.1f}, {E5, 0.1f}, {G5, 0.1f}, {C6, 0.1f}, {E6, 0.45f}}});
    // lost a mini-game: two low square buzzes going down
    add("sound_ui/minigame_wrong", {.wave = Wave::Square, .attack = 0.005f, .decay = 0.05f, .sustain = 0.8f, .release = 0.05f, .notes = {{196, 0.16f}, {0, 0.04f, 0}, {131, 0.38f}}, .volume = 0.4f});
    // a new level opens: a longer rising arpeggio with a fifth on top
    add("sound_ui/new_level", {.wave = Wave::Sine, .layer = 0.3f, .layerRatio = 1.5f, .attack = 0.003f, .decay = 0.05f, .sustain = 0.6f, .release = 0.06f, .notes = {{G4, 0.07f}, {B4, 0.07f}, {D5, 0.07f}, {G5, 0.07f}, {B5, 0.07f}, {D6, 0.35f}}});
    // a clock: tick ... tock (one second, loops well)
    add("sound_ui/ticking", {.wave = Wave::Sine, .noise = 0.4f, .noiseLow = 3000, .attack = 0.001f, .decay = 0.025f, .sustain = 0, .release = 0.005f, .notes = {{2200, 0.03f}, {0, 0.47f, 0}, {1600, 0.03f}, {0, 0.47f, 0}}, .volume = 0.6f});
    // the wheel stops on a prize: a bell ding
    add("sound_ui/TurnResult", {.wave = Wave::Sine, .freq = G6, .layer = 0.35f, .layerRatio = 2.76f, .attack = 0.002f, .decay = 0.7f, .sustain = 0, .release = 0.05f, .length = 0.8f});
    // the wheel spinning: a ratchet of clicks
    add("sound_ui/TurnSound", {.wave = Wave::Square, .freq = 1400, .sweep = 0.5f, .noise = 0.3f, .noiseLow = 2000, .attack = 0.001f, .decay = 0.015f, .sustain = 0, .release = 0.002f, .notes = {{1400, 0.02f}, {0, 0.055f, 0}}, .repeat = 16, .volume = 0.5f});

    // ---- the customer -----------------------------------------------------------------------
    // chewing: crunchy noise bursts
    add("sound_ingame/nhan_Vat/nha_vat_nhai", {.wave = Wave::None, .noise = 1, .noiseLow = 400, .noiseHigh = 3000, .crackle = 400, .attack = 0.005f, .decay = 0.06f, .sustain = 0.2f, .release = 0.02f, .notes = {{0, 0.09f}, {0, 0.08f, 0}, {0, 0.07f, 0.8f}, {0, 0.1f, 0}}, .repeat = 3, .volume = 0.6f});
    // opening wide: an "aah" rising a little
    add("sound_ingame/nhan_Vat/nhan_Vat_ha_mom", {.wave = Wave::Saw, .freq = 260, .sweep = 1.35f, .layer = 0.4f, .layerRatio = 2, .noise = 0.1f, .noiseHigh = 3000, .attack = 0.04f, .decay = 0.1f, .sustain = 0.7f, .release = 0.12f, .length = 0.4f, .vibratoHz = 6, .vibratoDepth = 0.02f, .volume = 0.45f});
    // waiting: a soft humming "mm-hm"
    add("sound_ingame/nhan_Vat/nhan_vat_idle", {.wave = Wave::Sine, .layer = 0.3f, .attack = 0.05f, .decay = 0.1f, .sustain = 0.7f, .release = 0.1f, .tremoloHz = 4, .tremoloDepth = 0.3f, .notes = {{E4, 0.28f}, {0, 0.06f, 0}, {A4, 0.32f}}, .volume = 0.45f});
    // laughing: "ha-ha-ha-ha", a wobbling falling voice
    add("sound_ingame/nhan_Vat/nv_cuoi", {.wave = Wave::Saw, .layer = 0.3f, .noise = 0.15f, .noiseHigh = 4000, .attack = 0.01f, .decay = 0.05f, .sustain = 0.7f, .release = 0.04f, .vibratoHz = 9, .vibratoDepth = 0.04f, .notes = {{560, 0.12f}, {0, 0.05f, 0}, {520, 0.12f}, {0, 0.05f, 0}, {480, 0.12f}, {0, 0.05f, 0}, {430, 0.2f}}, .volume = 0.45f});

    // ---- the kitchen ------------------------------------------------------------------------
    // the hob lighting: a spark click, then the gas catching
    add("sound_ingame/bep_bat", {.wave = Wave::None, .noise = 1, .noiseLow = 150, .noiseHigh = 900, .noiseSweep = 3, .attack = 0.03f, .decay = 0.25f, .sustain = 0.3f, .release = 0.15f, .notes = {{0, 0.03f}, {0, 0.05f, 0}, {0, 0.5f}}, .volume = 0.6f});
    // cooking on the hob (loops): crackly sizzle
    add("sound_ingame/bep_nau", {.wave = Wave::None, .noise = 0.6f, .noiseLow = 2500, .crackle = 90, .attack = 0.015f, .decay = 0.1f, .sustain = 1, .release = 0.015f, .length = 2.0f, .tremoloHz = 0.5f, .tremoloDepth = 0.3f, .volume = 0.5f});
    // the pizza wheel cutting: a short thump with a blade hiss
    add("sound_ingame/cat_pizza", {.wave = Wave::Sine, .freq = 140, .sweep = 0.5f, .noise = 0.5f, .noiseLow = 300, .noiseHigh = 1800, .attack = 0.002f, .decay = 0.12f, .sustain = 0, .release = 0.02f, .length = 0.16f});
    // a topping picked: a little pop upwards
    add("sound_ingame/chon_topping", {.wave = Wave::Sine, .freq = 520, .sweep = 1.9f, .attack = 0.001f, .decay = 0.07f, .sustain = 0, .release = 0.01f, .length = 0.09f});
    // a customer sits down: two soft low notes
    add("sound_ingame/customer_down", {.wave = Wave::Triangle, .layer = 0.2f, .layerRatio = 0.5f, .attack = 0.005f, .decay = 0.12f, .sustain = 0.3f, .release = 0.05f, .notes = {{E4, 0.14f}, {B4 / 2, 0.22f}}});
    // the juicer: motor hum and liquid
    add("sound_ingame/juice_make", {.wave = Wave::Saw, .freq = 95, .layer = 0.3f, .noise = 0.45f, .noiseLow = 300, .noiseHigh = 2200, .attack = 0.08f, .decay = 0.1f, .sustain = 0.9f, .release = 0.12f, .length = 1.5f, .tremoloHz = 12, .tremoloDepth = 0.35f, .vibratoHz = 2, .vibratoDepth = 0.05f, .volume = 0.5f});
    // rolling out dough: a low soft rumble rocking back and forth
    add("sound_ingame/lan_pizza", {.wave = Wave::None, .noise = 1, .noiseLow = 80, .noiseHigh = 600, .attack = 0.1f, .decay = 0.1f, .sustain = 0.9f, .release = 0.15f, .length = 1.0f, .tremoloHz = 3, .tremoloDepth = 0.7f, .volume = 0.55f});
    // wiping a surface (loops): a squeaky rub
    add("sound_ingame/lau", {.wave = Wave::Sine, .freq = 1500, .layer = 0.2f, .noise = 0.7f, .noiseLow = 1000, .noiseHigh = 4500, .attack = 0.01f, .decay = 0.05f, .sustain = 1, .release = 0.01f, .length = 0.5f, .tremoloHz = 6, .tremoloDepth = 0.8f, .vibratoHz = 6, .vibratoDepth = 0.08f, .volume = 0.45f});
    // the toaster pops: a click then a ding
    add("sound_ingame/may_nuong_banh_done", {.wave = Wave::Sine, .layer = 0.3f, .layerRatio = 2.76f, .attack = 0.001f, .decay = 0.4f, .sustain = 0, .release = 0.05f, .notes = {{300, 0.04f}, {A5 * 2, 0.6f}}});
    // mincing meat: a wet squelchy churn
    add("sound_ingame/meat_making", {.wave = Wave::Sine, .freq = 110, .noise = 0.7f, .noiseLow = 100, .noiseHigh = 900, .crackle = 35, .attack = 0.05f, .decay = 0.1f, .sustain = 0.9f, .release = 0.1f, .length = 1.2f, .tremoloHz = 5, .tremoloDepth = 0.6f, .vibratoHz = 5, .vibratoDepth = 0.2f, .volume = 0.55f});
    // the bin lid swinging open: a creak up
    add("sound_ingame/mo_nap_thung_rac", {.wave = Wave::Saw, .freq = 170, .sweep = 1.5f, .noise = 0.2f, .noiseHigh = 2000, .attack = 0.02f, .decay = 0.1f, .sustain = 0.7f, .release = 0.08f, .length = 0.35f, .vibratoHz = 28, .vibratoDepth = 0.04f, .volume = 0.45f});
    // rubbish dropped in: a falling swish and a thud
    add("sound_ingame/nem_rac", {.wave = Wave::Sine, .noise = 0.6f, .noiseLow = 100, .noiseHigh = 3000, .noiseSweep = 0.15f, .attack = 0.01f, .decay = 0.15f, .sustain = 0.3f, .release = 0.06f, .notes = {{0, 0.18f}, {90, 0.14f}}});
    // running water (loops): noisy with a bubbling wobble
    add("sound_ingame/nuoc_chay", {.wave = Wave::Sine, .freq = 700, .noise = 0.8f, .noiseLow = 300, .noiseHigh = 3500, .attack = 0.015f, .decay = 0.1f, .sustain = 1, .release = 0.015f, .length = 2.0f, .tremoloHz = 9, .tremoloDepth = 0.35f, .vibratoHz = 13, .vibratoDepth = 0.3f, .volume = 0.5f});
    // picking something up: a short pop
    add("poc_4", {.wave = Wave::Sine, .freq = 480, .sweep = 2.3f, .layer = 0.15f, .attack = 0.001f, .decay = 0.05f, .sustain = 0, .release = 0.008f, .length = 0.06f});
    // a spray can (loops): bright hiss
    add("sound_ingame/spray", {.wave = Wave::None, .noise = 1, .noiseLow = 3500, .noiseHigh = 11000, .attack = 0.01f, .decay = 0.05f, .sustain = 1, .release = 0.01f, .length = 1.0f, .volume = 0.5f});
    // the lobster is done: a happy three-note chime
    add("sound_ingame/tom_hum_nau_xong", {.wave = Wave::Sine, .layer = 0.3f, .layerRatio = 2.0f, .attack = 0.002f, .decay = 0.15f, .sustain = 0.3f, .release = 0.08f, .notes = {{G5, 0.1f}, {B5, 0.1f}, {E6, 0.4f}}});
    // the fridge running (loops): a low electric hum
    add("sound_ingame/tu_lanh_chay", {.wave = Wave::Saw, .freq = 60, .layer = 0.4f, .noise = 0.15f, .noiseHigh = 500, .attack = 0.02f, .decay = 0.1f, .sustain = 1, .release = 0.02f, .length = 3.0f, .tremoloHz = 2.0f / 3, .tremoloDepth = 0.2f, .volume = 0.4f});
    // the fridge is done: three beeps
    add("sound_ingame/tu_lanh_xong", {.wave = Wave::Square, .attack = 0.003f, .decay = 0.02f, .sustain = 0.8f, .release = 0.01f, .notes = {{1000, 0.1f}, {0, 0.08f, 0}}, .repeat = 3, .volume = 0.4f});
    // the blender: a whirring motor
    add("sound_ingame/xay_sinh_to", {.wave = Wave::Saw, .freq = 150, .sweep = 1.2f, .layer = 0.3f, .layerRatio = 3, .noise = 0.5f, .noiseLow = 500, .noiseHigh = 5000, .attack = 0.15f, .decay = 0.1f, .sustain = 1, .release = 0.15f, .length = 2.0f, .tremoloHz = 15, .tremoloDepth = 0.3f, .vibratoHz = 20, .vibratoDepth = 0.04f, .volume = 0.45f});
    // scrubbing something away (loops): scratchy noise strokes
    add("sound_ingame/xoa", {.wave = Wave::None, .noise = 1, .noiseLow = 1500, .noiseHigh = 6000, .crackle = 150, .attack = 0.01f, .decay = 0.05f, .sustain = 1, .release = 0.01f, .length = 0.75f, .tremoloHz = 8, .tremoloDepth = 0.6f, .volume = 0.5f});

    // ---- tools and hands --------------------------------------------------------------------
    // a sauce bottle squeezed: a wet squelch falling
    add("Squish", {.wave = Wave::Sine, .freq = 260, .sweep = 0.4f, .noise = 0.5f, .noiseHigh = 900, .attack = 0.01f, .decay = 0.15f, .sustain = 0.2f, .release = 0.05f, .length = 0.25f, .vibratoHz = 30, .vibratoDepth = 0.1f});
    // drawing with sauce (loops): a slow oozing burble
    add("ve_sot", {.wave = Wave::Sine, .freq = 160, .noise = 0.5f, .noiseHigh = 500, .attack = 0.015f, .decay = 0.1f, .sustain = 0.9f, .release = 0.015f, .length = 1.0f, .tremoloHz = 4, .tremoloDepth = 0.5f, .vibratoHz = 7, .vibratoDepth = 0.15f, .volume = 0.55f});
    // a hard clack
    add("clack", {.wave = Wave::Square, .freq = 1300, .sweep = 0.5f, .noise = 0.5f, .noiseLow = 1500, .attack = 0.001f, .decay = 0.04f, .sustain = 0, .release = 0.005f, .length = 0.05f});
    // setting something down: a soft low thud
    add("dat_do", {.wave = Wave::Sine, .freq = 170, .sweep = 0.6f, .noise = 0.3f, .noiseHigh = 600, .attack = 0.002f, .decay = 0.1f, .sustain = 0, .release = 0.02f, .length = 0.12f});
    // a knife chopping fruit: a crisp thump
    add("chem_qua", {.wave = Wave::Sine, .freq = 110, .sweep = 0.5f, .noise = 0.55f, .noiseLow = 200, .noiseHigh = 2500, .crackle = 60, .attack = 0.001f, .decay = 0.1f, .sustain = 0, .release = 0.02f, .length = 0.14f});
    // a machine running (loops): a buzzing motor
    add("may_chay", {.wave = Wave::Square, .freq = 75, .layer = 0.3f, .layerRatio = 1.5f, .noise = 0.3f, .noiseHigh = 1200, .attack = 0.015f, .decay = 0.1f, .sustain = 1, .release = 0.015f, .length = 2.0f, .tremoloHz = 25, .tremoloDepth = 0.25f, .volume = 0.35f});
    // pouring a drink: a gurgle rising as the cup fills
    add("rot_nuoc", {.wave = Wave::Sine, .freq = 380, .sweep = 1.8f, .noise = 0.5f, .noiseLow = 400, .noiseHigh = 3000, .attack = 0.05f, .decay = 0.1f, .sustain = 0.9f, .release = 0.15f, .length = 1.2f, .tremoloHz = 7, .tremoloDepth = 0.4f, .vibratoHz = 11, .vibratoDepth = 0.2f, .volume = 0.55f});
    // a stroke of the hand: a gentle swish
    add("vuot", {.wave = Wave::None, .noise = 1, .noiseLow = 400, .noiseHigh = 1500, .noiseSweep = 2, .attack = 0.1f, .decay = 0.1f, .sustain = 0.6f, .release = 0.15f, .length = 0.35f, .volume = 0.5f});
    // scrubbing with a brush (loops): rhythmic rough strokes
    add("cha", {.wave = Wave::None, .noise = 1, .noiseLow = 800, .noiseHigh = 4000, .crackle = 60, .attack = 0.01f, .decay = 0.05f, .sustain = 1, .release = 0.01f, .length = 0.8f, .tremoloHz = 5, .tremoloDepth = 0.9f, .volume = 0.5f});
    // shaking: a rattle
    add("lac", {.wave = Wave::None, .noise = 0.7f, .noiseLow = 2000, .noiseHigh = 8000, .crackle = 250, .attack = 0.01f, .decay = 0.05f, .sustain = 1, .release = 0.05f, .length = 0.6f, .tremoloHz = 10, .tremoloDepth = 1, .volume = 0.5f});
    // hammering a nail: a metallic clank
    add("dong_dinh", {.wave = Wave::Square, .freq = 1150, .layer = 0.4f, .layerRatio = 2.7f, .noise = 0.3f, .noiseLow = 1000, .attack = 0.001f, .decay = 0.22f, .sustain = 0, .release = 0.03f, .length = 0.28f, .volume = 0.5f});
    // tweezers / a clip: a tiny snap
    add("kep_1", {.wave = Wave::Square, .freq = 1800, .sweep = 0.3f, .noise = 0.4f, .noiseLow = 2500, .attack = 0.001f, .decay = 0.03f, .sustain = 0, .release = 0.005f, .length = 0.045f, .volume = 0.55f});
    // dusting powder on with a puff (loops): a soft breathy rub
    add("lauphan", {.wave = Wave::None, .noise = 1, .noiseLow = 700, .noiseHigh = 3000, .attack = 0.01f, .decay = 0.05f, .sustain = 1, .release = 0.01f, .length = 0.75f, .tremoloHz = 4, .tremoloDepth = 0.6f, .volume = 0.4f});
    // squeezing a gel tube: a short wet squeeze
    add("bopgel", {.wave = Wave::Sine, .freq = 320, .sweep = 0.6f, .noise = 0.4f, .noiseHigh = 700, .attack = 0.01f, .decay = 0.2f, .sustain = 0.2f, .release = 0.05f, .length = 0.3f, .vibratoHz = 20, .vibratoDepth = 0.12f});
    // brushing teeth (loops): fast bristly strokes
    add("chaidanhrang", {.wave = Wave::None, .noise = 1, .noiseLow = 2000, .noiseHigh = 7000, .attack = 0.01f, .decay = 0.05f, .sustain = 1, .release = 0.01f, .length = 1.0f, .tremoloHz = 12, .tremoloDepth = 0.8f, .volume = 0.45f});
    // a powder puffer: "psst"
    add("chaphanmin", {.wave = Wave::None, .noise = 1, .noiseLow = 4500, .attack = 0.01f, .decay = 0.22f, .sustain = 0, .release = 0.03f, .length = 0.3f, .volume = 0.5f});
    // pressing powder down: two soft pats
    add("nen_phan", {.wave = Wave::Sine, .freq = 100, .sweep = 0.7f, .noise = 0.5f, .noiseHigh = 450, .attack = 0.002f, .decay = 0.08f, .sustain = 0, .release = 0.02f, .notes = {{100, 0.1f}, {0, 0.06f, 0}, {90, 0.12f}}});
    // the tap running (loops): water on a basin, lower and rounder than the kitchen tap
    add("nuoc_chay_1", {.wave = Wave::Sine, .freq = 450, .noise = 0.85f, .noiseLow = 200, .noiseHigh = 2500, .attack = 0.015f, .decay = 0.1f, .sustain = 1, .release = 0.015f, .length = 2.5f, .tremoloHz = 6, .tremoloDepth = 0.4f, .vibratoHz = 8, .vibratoDepth = 0.35f, .volume = 0.5f});
    // a drawer sliding open and stopping
    add("mo_ngan_keo", {.wave = Wave::Sine, .noise = 0.8f, .noiseLow = 100, .noiseHigh = 700, .noiseSweep = 1.5f, .attack = 0.03f, .decay = 0.05f, .sustain = 0.8f, .release = 0.03f, .tremoloHz = 30, .tremoloDepth = 0.3f, .notes = {{0, 0.35f}, {140, 0.07f}}, .volume = 0.55f});
    // a win: the level-change arpeggio, a step brighter
    add("chuyen_lv", {.wave = Wave::Triangle, .layer = 0.4f, .attack = 0.003f, .decay = 0.06f, .sustain = 0.5f, .release = 0.05f, .notes = {{D5, 0.08f}, {G5, 0.08f}, {B5, 0.08f}, {D6, 0.35f}}});

    // ---- music ------------------------------------------------------------------------------
    // a gentle pentatonic tune that loops every 12.8 seconds
    SynthParams music{.wave = Wave::Triangle, .layer = 0.25f, .layerRatio = 0.5f, .attack = 0.02f, .decay = 0.2f, .sustain = 0.5f, .release = 0.12f, .vibratoHz = 5, .vibratoDepth = 0.003f, .volume = 0.35f};
    music.notes = {{C5, 0.4f}, {E5, 0.4f}, {G5, 0.4f}, {E5, 0.4f}, {A5, 0.6f}, {G5, 0.2f}, {E5, 0.8f},
                   {D5, 0.4f}, {E5, 0.4f}, {G5, 0.4f}, {D5, 0.4f}, {C5, 1.2f}, {0, 0.4f, 0},
                   {A4, 0.4f}, {C5, 0.4f}, {D5, 0.4f}, {E5, 0.4f}, {G5, 0.6f}, {E5, 0.2f}, {D5, 0.8f},
                   {C5, 0.4f}, {D5, 0.4f}, {E5, 0.4f}, {G4, 0.4f}, {C5, 1.2f}, {0, 0.4f, 0}};
    add(kBackgroundMusic, music);
}
