// The game's sound paths (below the resource folder "sound/") and the clip loader.
#pragma once
#include "engine/audio/synth.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

using AudioClip = std::shared_ptr<const engine::audio::Pcm>;

// Holds no state of its own per object: the names are constants and the loaders are static. Each
// constant must match, character for character, a name registered in RegisterGameSounds, because
// playing and loading look sounds up by that text. Adding a sound therefore takes a recipe there
// as well as a constant here.
struct Sound {
    // LoadSound puts this in front of the name for its log line only; the clip itself is looked up
    // by the bare name.
    static constexpr const char* SoundPath = "sound/";

    static constexpr const char* nha_vat_nhai = "sound_ingame/nhan_Vat/nha_vat_nhai";
    static constexpr const char* nhan_Vat_ha_mom = "sound_ingame/nhan_Vat/nhan_Vat_ha_mom";
    static constexpr const char* nhan_vat_idle = "sound_ingame/nhan_Vat/nhan_vat_idle";
    static constexpr const char* nv_cuoi = "sound_ingame/nhan_Vat/nv_cuoi";
    static constexpr const char* bep_bat = "sound_ingame/bep_bat";
    // Made for looping: 2 seconds at a 0.5 Hz tremolo is exactly one cycle. Change length and rate
    // together, or the seam is heard.
    static constexpr const char* bep_nau = "sound_ingame/bep_nau";
    static constexpr const char* cat_pizza = "sound_ingame/cat_pizza";
    static constexpr const char* chon_topping = "sound_ingame/chon_topping";
    static constexpr const char* customer_down = "sound_ingame/customer_down";
    static constexpr const char* juice_make = "sound_ingame/juice_make";
    static constexpr const char* lan_pizza = "sound_ingame/lan_pizza";
    static constexpr const char* lau = "sound_ingame/lau";
    static constexpr const char* may_nuong_banh_done = "sound_ingame/may_nuong_banh_done";
    static constexpr const char* meat_making = "sound_ingame/meat_making";
    static constexpr const char* mo_nap_thung_rac = "sound_ingame/mo_nap_thung_rac";
    static constexpr const char* nem_rac = "sound_ingame/nem_rac";
    // Also loops: in 2 seconds the 9 Hz tremolo makes 18 cycles and the 13 Hz vibrato 26.
    static constexpr const char* nuoc_chay = "sound_ingame/nuoc_chay";
    // LoadSounds tests this name to learn whether the recipes are registered yet, so its recipe
    // must stay in the table.
    static constexpr const char* sound_chon_do_vat = "poc_4";
    static constexpr const char* spray = "sound_ingame/spray";
    static constexpr const char* tom_hum_nau_xong = "sound_ingame/tom_hum_nau_xong";
    // Loops over 3 seconds, in which the tremolo of 2/3 Hz completes two cycles.
    static constexpr const char* tu_lanh_chay = "sound_ingame/tu_lanh_chay";
    static constexpr const char* tu_lanh_xong = "sound_ingame/tu_lanh_xong";
    static constexpr const char* xay_sinh_to = "sound_ingame/xay_sinh_to";
    static constexpr const char* xoa = "sound_ingame/xoa";
    // The click SoundButton falls back on for every kind without a sound of its own.
    static constexpr const char* base_button = "sound_ui/base_button";
    static constexpr const char* base_page = "sound_ui/base_page";
    // The path has a space where the constant has an underscore; the space belongs to the
    // registered name.
    static constexpr const char* Button_Back = "sound_ui/Button Back";
    static constexpr const char* Button_Confirm = "sound_ui/Button Confirm";
    static constexpr const char* Button_sai = "sound_ui/Button_sai";
    static constexpr const char* chuyen_lv = "sound_ui/chuyen_lv";
    static constexpr const char* do_vat_bay_vao = "sound_ui/do_vat_bay_vao";
    static constexpr const char* fail = "sound_ui/fail";
    static constexpr const char* find_key = "sound_ui/find_key";
    static constexpr const char* hoan_thanh = "sound_ui/hoan_thanh";
    static constexpr const char* minigame_wrong = "sound_ui/minigame_wrong";
    static constexpr const char* new_level = "sound_ui/new_level";
    // Two ticks of 0.03 s, each followed by 0.47 s of silence, make one pass exactly one second
    // long.
    static constexpr const char* ticking = "sound_ui/ticking";
    static constexpr const char* TurnResult = "sound_ui/TurnResult";
    // One pass lasts 1.2 seconds: a 0.02 s click and a 0.055 s gap, 16 times.
    static constexpr const char* TurnSound = "sound_ui/TurnSound";
    static constexpr const char* Squish = "Squish";
    static constexpr const char* ve_sot = "ve_sot";
    static constexpr const char* clack = "clack";
    static constexpr const char* dat_do = "dat_do";
    static constexpr const char* chem_qua = "chem_qua";
    static constexpr const char* may_chay = "may_chay";
    static constexpr const char* rot_nuoc = "rot_nuoc";
    static constexpr const char* vuot = "vuot";
    static constexpr const char* cha = "cha";
    static constexpr const char* lac = "lac";
    static constexpr const char* dong_dinh = "dong_dinh";
    // The registered name ends in "_1", unlike the constant.
    static constexpr const char* kep = "kep_1";
    static constexpr const char* lauphan = "lauphan";
    static constexpr const char* bopgel = "bopgel";
    static constexpr const char* chaidanhrang = "chaidanhrang";
    // Constant and path differ completely here, so search for the path to find the recipe.
    static constexpr const char* tieng_xi = "chaphanmin";
    static constexpr const char* nen_phan = "nen_phan";
    // A recipe separate from nuoc_chay, with its own length and pitch.
    static constexpr const char* nuoc_chay_1 = "nuoc_chay_1";
    static constexpr const char* mo_ngan_keo = "mo_ngan_keo";
    // Not the same sound as the constant chuyen_lv: that one lies under "sound_ui/", and the full
    // name selects the recipe.
    static constexpr const char* win = "chuyen_lv";

    // Every clip loaded at start, by clip name (the last part of its path).
    static std::map<std::string, AudioClip>& soundClips();

    // Hands the clip "sound/" + soundName (null when there is none) to onComplete one frame later.
    static void LoadSound(const std::string& soundName, std::function<void(AudioClip)> onComplete);
    // Loads every clip below parentFolder ("sound" for all) into soundClips.
    static void LoadSounds(const std::string& parentFolder);
};
