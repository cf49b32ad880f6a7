/*
 * Drives the sound manager through its public calls and checks the outcome on the recorder's
 * silent audio device. Two switches, one for effects and one for music, are kept in prefs as text,
 * so the tests compare the stored string, the value read back and the mute state. Playback is
 * checked on one effect channel, which may loop, and on one-shots that overlap beside it. Clip
 * loading finishes only when a frame runs, so the tests step frames between a request and its
 * check.
 */
#include "game_fixture.h"

#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundButton.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/audio/synth.h"

using namespace engine;

class SoundManagerTest : public GameTest {
protected:
    // Looked up on each call rather than kept, because some tests reset the world midway and a
    // saved pointer could outlive its object.
    SoundManager* sm() { return SoundManager::Instance(); }
    audio::NullAudio& dev() { return rec->audio(); }
};

TEST_F(SoundManagerTest, SwitchesReadTrueUnlessStoredFalse) {
    // Among these rows only the word false, in either casing, turns a switch off. "0" is not read
    // as a number, so it leaves the switch on, and a null row means the key was never stored.
    struct Row { const char* stored; bool expect; } rows[] = {
        {nullptr, true}, {"True", true}, {"False", false}, {"false", false}, {" TRUE ", true}, {"0", true}, {"", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored ? r.stored : "(absent)");
        World::get().Reset();   // a fresh run: nothing cached
        // Clearing comes before the optional store, so a row without text finds the key absent
        // instead of inheriting an earlier value.
        prefs::DeleteAll();
        if (r.stored) {
            prefs::SetString(SoundManager::KeySound, r.stored);
            prefs::SetString(SoundManager::KeyMusic, r.stored);
        }
        EXPECT_EQ(SoundManager::SoundGame(), r.expect);
        EXPECT_EQ(SoundManager::MusicGame(), r.expect);
    }
}

TEST_F(SoundManagerTest, FlippingASwitchStoresItAndMutesTheChannel) {
    // SetSound takes no value: it flips the current one. An absent key reads as on, so the first
    // call lands on off.
    sm()->SetSound();
    EXPECT_EQ(prefs::GetString(SoundManager::KeySound), "False");
    EXPECT_TRUE(dev().effectMuted());
    // Capture starts after the SetSound call, so the line checked below comes from SetMusic.
    LogCapture cap;
    sm()->SetMusic();
    EXPECT_EQ(prefs::GetString(SoundManager::KeyMusic), "False");
    EXPECT_TRUE(dev().musicMuted());
    EXPECT_TRUE(cap.contains("SetMusic: False"));

    // With sound off nothing plays at all.
    sm()->PlayGameSound(Sound::spray, true);
    sm()->PlaySoundAtPoint(Sound::sound_chon_do_vat, -1);
    // The list holds play calls only, so the mute changes above do not show in it. Empty means the
    // requests never reached the device, not that they were played silently.
    EXPECT_TRUE(rec->sounds().empty());

    World::get().Reset();   // a fresh run: nothing cached
    prefs::Reload();
    EXPECT_FALSE(SoundManager::SoundGame()) << "a fresh run reads the stored switch";
    sm()->SetSound();
    EXPECT_FALSE(dev().effectMuted());
}

TEST_F(SoundManagerTest, OneEffectChannelAndOverlappingOneShots) {
    sm()->PlayGameSound(Sound::spray, true);
    sm()->PlayGameSound(Sound::lau, false);
    EXPECT_EQ(dev().effectName(), Sound::lau) << "the second replaces the first";
    EXPECT_TRUE(sm()->IsSoundPlaying());

    sm()->PlayGameSound(Sound::tu_lanh_chay, true);
    sm()->PlaySoundAtPoint(Sound::clack, -1);
    sm()->PlaySoundAtPoint(Sound::clack, -1);
    // Two copies of the same clip count separately: a one-shot does not replace another, unlike
    // effects on the channel.
    EXPECT_EQ(dev().oneShotsPlaying(), 2);
    EXPECT_FALSE(dev().effectLoop()) << "a one-shot lets the looping effect end after its pass";
    ASSERT_FALSE(dev().records().empty());
    // The newest record is the second clack, and its length must equal the synth's own figure
    // apart from rounding.
    EXPECT_NEAR(dev().records().back().seconds, audio::lengthSeconds(Sound::clack), 1e-9);

    sm()->OffSound();
    EXPECT_FALSE(sm()->IsSoundPlaying());
}

TEST_F(SoundManagerTest, LoopStartedAndStoppedInOneFrameStaysStopped) {
    sm()->PlayGameSound(Sound::spray, true);
    // No frame runs between start and stop, so a start that was merely put off would show up
    // during the three frames that follow.
    sm()->OffSound();
    frames(3);
    EXPECT_FALSE(sm()->IsSoundPlaying());

    sm()->PlayGameSound(Sound::spray, true);
    sm()->SetLoopSoundGame(false);
    // Runs one whole pass of the clip plus a small margin, so the end of the pass has been handled
    // before the check.
    seconds(audio::lengthSeconds(Sound::spray) + 0.05);
    EXPECT_FALSE(sm()->IsSoundPlaying()) << "loop off: the pass ends and the channel stops";
}

TEST_F(SoundManagerTest, UnknownNamePlaysNothingAndKeepsTheChannel) {
    sm()->PlayGameSound(Sound::spray, true);
    LogCapture cap;
    // No clip has this misspelt name. The refused call asks for no loop, so the loop flag checked
    // below also shows that its arguments were not applied to the running spray.
    sm()->PlayGameSound("sound_ingame/spary", false);
    sm()->PlaySoundAtPoint("sound_ingame/spary", -1);
    EXPECT_EQ(dev().effectName(), Sound::spray);
    EXPECT_TRUE(dev().effectLoop());
    EXPECT_EQ(dev().oneShotsPlaying(), 0);
}

TEST_F(SoundManagerTest, EveryTablePathHasAClip) {
    const char* paths[] = {
        Sound::nha_vat_nhai, Sound::nhan_Vat_ha_mom, Sound::nhan_vat_idle, Sound::nv_cuoi, Sound::bep_bat,
        Sound::bep_nau, Sound::cat_pizza, Sound::chon_topping, Sound::customer_down, Sound::juice_make,
        Sound::lan_pizza, Sound::lau, Sound::may_nuong_banh_done, Sound::meat_making, Sound::mo_nap_thung_rac,
        Sound::nem_rac, Sound::nuoc_chay, Sound::sound_chon_do_vat, Sound::spray, Sound::tom_hum_nau_xong,
        Sound::tu_lanh_chay, Sound::tu_lanh_xong, Sound::xay_sinh_to, Sound::xoa, Sound::base_button,
        Sound::base_page, Sound::Button_Back, Sound::Button_Confirm, Sound::Button_sai, Sound::chuyen_lv,
        Sound::do_vat_bay_vao, Sound::fail, Sound::find_key, Sound::hoan_thanh, Sound::minigame_wrong,
        Sound::new_level, Sound::ticking, Sound::TurnResult, Sound::TurnSound, Sound::Squish, Sound::ve_sot,
        Sound::clack, Sound::dat_do, Sound::chem_qua, Sound::may_chay, Sound::rot_nuoc, Sound::vuot, Sound::cha,
        Sound::lac, Sound::dong_dinh, Sound::kep, Sound::lauphan, Sound::bopgel, Sound::chaidanhrang,
        Sound::tieng_xi, Sound::nen_phan, Sound::nuoc_chay_1, Sound::mo_ngan_keo, Sound::win,
    };
    // Catches an entry dropped from the list by accident; adding a path above means raising this
    // count too.
    EXPECT_EQ(std::size(paths), 59u);
    for (const char* p : paths) EXPECT_TRUE(audio::hasSound(p)) << p;
}

TEST_F(SoundManagerTest, ClipsArriveAFrameLaterAndButtonsClick) {
    AudioClip got;
    bool called = false;
    // The callback waits for a frame even when the clip exists, so a caller cannot use the result
    // right after the call. The lambda writes to locals by reference, so they must live until that
    // frame has run.
    Sound::LoadSound(Sound::clack, [&](AudioClip c) { got = c; called = true; });
    EXPECT_FALSE(called);
    frames(1);
    EXPECT_TRUE(called);
    EXPECT_NE(got, nullptr);
    // The variable still holds the clack clip here, so finding null afterwards proves that the
    // callback ran for the unknown name and passed null.
    Sound::LoadSound("nope", [&](AudioClip c) { got = c; });
    frames(1);
    EXPECT_EQ(got, nullptr);

    Object* o = Object::Create("Back", canvas);
    o->AddComponent<Image>();
    o->AddComponent<Button>();
    o->AddComponent<SoundButton>()->soundBtn = SoundBtn::ButtonBack;
    frames(1);
    harness::Finger().tap(o);
    // Exactly one: the press and release of a tap together make a single click sound, chosen by
    // soundBtn.
    EXPECT_EQ(rec->soundCount("sound_ui/Button Back"), 1);
}
