/*
 * Keeps a single list of sound names and generates from it what needs them all. `FOR_EACH_SOUND`
 * applies the macro it is given to each name: `Sounds` passes one that declares a string constant,
 * and `SoundPaths::Paths` one that makes a map entry. A name added to the list therefore appears
 * in both. It must be a valid C++ identifier and stand in the list only once, since a repeat would
 * declare the same member twice.
 */
#pragma once

#include <map>
#include <string>

// clang-format off
#define FOR_EACH_SOUND(X) \
    X(Quillon_Alright) X(Quillon_Yeah) X(Zephyrin_Alright) X(Zephyrin_AwYeah) X(Zephyrin_Laugh) X(Zephyrin_Whoa) \
    X(Zephyrin_Woohoo_01) X(Zephyrin_YeahYeah) X(Power_UP_Zephyrin) X(Projectile_Furball1) X(Projectile_Furball2) \
    X(Projectile_Furball3) X(SndZephyrinSpecial1) X(TavrickSwimming) X(Tavrick_Alright) X(Tavrick_Whoa) \
    X(Tavrick_Woohoo_01) X(Tavrick_Yeah) X(Tavrick_Yes) X(Power_UP_Tavrick) X(SndTavrickSpecial1) \
    X(SndTavrickSpecial2) X(Powerup_SelvraMagnet) X(SndSelvraHoverLoop1) X(SndMagnet1) X(Veltor_OhYeah) \
    X(Veltor_Whoa) X(Veltor_Woohoo_01) X(Veltor_Yeah_01) X(RaithBus_Engine_Rev) X(Obstacle_Gumsnare) \
    X(Plumara_Alright) X(Plumara_Woohoo) X(Plumara_Yeah) X(Power_UP_Plumara) X(SndPlumara1) X(SndPlumaraSpecial1) \
    X(SndPlumaraSpecial2) X(GrizmoldJetpackExit) X(GameplayVesperra) X(GameplayGrizmoldSubLab) X(SubLocationLoop) \
    X(mainMusicIntro) X(mainMusicLoop) X(musicGameplay) X(musicMenu) X(saveMeLoop) X(Zephyrcar_Engine_Loop) \
    X(Zephyrcar_Engine_Rev) X(Zephyrcar_Engine_Skid) X(CelebrateWithKick) X(EnterPortal) \
    X(Tavrickmobile_Engine_Skid) X(TavrickMobile) X(TavrickmobileUpgrade_Engine_Loop) \
    X(TavrickmobileUpgrade_Engine_Rev) X(GenericEngine) X(GrabberDown) X(GrabberDownSpray) X(PlumoGlider) \
    X(Plumoglider_Engine_Loop) X(Plumoglider_Engine_Rev) X(Plumoglider_Engine_Skid) X(Powerup_SuperSpeed) \
    X(SndAlarm1) X(SndButton1) X(SndButton2) X(SndButton3) X(SndButton4) X(SndClang2) X(SndClang3) X(SndCollect1) \
    X(SndCollect2) X(SndCollect3) X(SndCollect4) X(SndCollect5) X(SndCollect6) X(SndCollect7) X(SndCollide1) \
    X(SndCollide2) X(SndCollide3) X(SndCollide4) X(SndCollide5) X(SndCollide6) X(SndError1) X(SndError2) \
    X(SndError3) X(SndFootstep1) X(SndFootstep2) X(SndJump1) X(SndJump2) X(SndJump3) X(SndJump4) X(SndJump5) \
    X(SndJump6) X(SndJump7) X(SndLand1) X(SndPowerupPickedUp) X(SndPunch1) X(SndPunch2) X(SndPunch3) X(SndPunch4) \
    X(SndPunch5) X(SndSmash1) X(SndSmash2) X(SndSmash3) X(SndSplat1) X(SndSplat2) X(SndSplat3) X(SndSplat4) \
    X(SndSplat5) X(SndSplat6) X(SndUIOpen1) X(SndWindGust1) X(SndWindGust2) X(SndWindLoop1) X(SndWindStart1) \
    X(SndZap1) X(engineFX2) X(explosion) X(oops_01) X(swoosh) X(swoosh_2) X(throwSplat_1) X(throwSplat_2) \
    X(QVRobot_moving_05) X(QVRobot_moving_05_a) X(QVRobot_moving_05_b) X(Click) X(LoopRun) X(UI_Drop) \
    X(UI_Drop_Error) X(UI_PickUp) X(UI_Tick) X(machinery_01) X(swipe_in) X(swipe_out) X(swoosh_03) X(qv_fail2) \
    X(qv_sting1) X(qv_sting2) X(qv_sting3)
// clang-format on

/// The names of the sounds that are played by name: `Sounds::musicMenu` is "musicMenu".
struct Sounds {
// `#name` turns the identifier into text, so `SndJump1` becomes a constant holding "SndJump1". A
// misspelt `Sounds::` member fails to compile, which a misspelt string would not.
#define DECLARE_SOUND(name) static constexpr const char* name = #name;
    // Needs no semicolon, as each expansion brings its own.
    FOR_EACH_SOUND(DECLARE_SOUND)
#undef DECLARE_SOUND
};

/// The content key of each of those names.
struct SoundPaths {
    // The reference stays valid after the call, because the map is a static one. A name outside
    // the list has no entry, so look it up with `find` or `contains`.
    static const std::map<std::string, std::string>& Paths();
};
