/*
 * Collects the functions that the game runs at launch into three ordered lists and hands them over
 * as one value. Nothing is called here: the lists only name functions, and whoever receives the
 * value decides when each list runs. A system's place depends on its needs: resets of static state
 * go in the first list, services that the first scene already uses in the second, and makers of
 * persistent objects and event subscriptions in the third. One system may appear in two lists, as
 * GoruntuAyarlari does with its reset in the first and its start in the second.
 */
#include "app/start_up_hooks.h"

#include "campaign/story/boss_giris.h"
#include "campaign/story/kalkan_ipucu.h"
#include "content/scenes/left_behind.h"
#include "content/sounds/sounds.h"
#include "endless/arenas/kisa_omur.h"
#include "endless/arenas/prop_birlestir.h"
#include "endless/arenas/sonsuz_atmosfer.h"
#include "endless/arenas/sonsuz_gorsel.h"
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/enemies/sonsuz_mesh_veri.h"
#include "endless/enemies/sonsuz_varyant.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_skor.h"
#include "endless/screens/arka_tehdit_uyarisi.h"
#include "endless/screens/sonsuz_ipucu.h"
#include "endless/screens/sonsuz_lanet_ui.h"
#include "endless/screens/sonsuz_modal_hud.h"
#include "endless/screens/sonsuz_tus_rehberi.h"
#include "enemies/death_burst.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/efekt_isik_butcesi.h"
#include "feedback/effects/piksel_efekt.h"
#include "feedback/sound/ses_karisimi.h"
#include "feedback/sound/synthesis.h"
#include "feedback/sound/zombi_ses.h"
#include "hud/dil_uygulayici.h"
#include "hud/hud_stil_uygulayici.h"
#include "hud/hud_yerlesim_uygulayici.h"
#include "hud/ui_kit_uygulayici.h"
#include "online/analitik.h"
#include "online/dunya_skor.h"
#include "online/reklam_yoneticisi.h"
#include "online/sonsuz_perf_ornek.h"
#include "online/sonsuz_skor_online.h"
#include "online/surum_kilidi.h"
#include "player/silah_piksel_gorunum.h"
#include "player/stil_sayaci.h"
#include "player/ultra_hareket.h"
#include "player/weapon_system.h"
#include "player/zincir_kanca.h"
#include "shell/altin.h"
#include "shell/dil_ui_koruyucu.h"
#include "shell/goruntu_ayarlari.h"
#include "shell/gorunurluk_koruma.h"
#include "shell/guvenli_zemin_takibi.h"
#include "shell/harita_paleti.h"
#include "shell/immersive_mod.h"
#include "shell/kontrol_noktasi.h"
#include "shell/probe_parlaklik.h"
#include "shell/tam_ekran_teshis.h"
#include "shell/zaman_yonetici.h"

#include <vector>

namespace {

// One hook a line, in the order in which they run.
// clang-format off

/// These only reset static state.
const std::vector<scenes::Hook> registration = {
    GoruntuAyarlari::Sifirla,
    EnemyAI::AktifleriSifirla,
    DeathBurst::HavuzSifirla,
    PikselEfekt::Sifirla,
    EfektIsikButcesi::Sifirla,
    StilSayaci::Sifirla,
    SonsuzMeshVeri::Sifirla,
    PropBirlestir::Sifirla,
    SonsuzVaryant::Sifirla,
    KalkanIpucu::Sifirla,
    BossGiris::_BayrakSifirla,
};

/// These start the services that the first scene already needs.
const std::vector<scenes::Hook> beforeFirstScene = {
    GoruntuAyarlari::Baslat,
    KontrolNoktasi::Baglan,
    HudYerlesimUygulayici::Baslat,
    synth::warmUp,
    ZombiSes::Hazirla,
    Analitik::Baslat,
    SurumKilidi::Baslat,
};

/// These make persistent objects and subscribe to the scene events.
const std::vector<scenes::Hook> afterFirstScene = {
    DilUIKoruyucu::Kur,
    DilUygulayici::Kur,
    GuvenliZeminTakibi::Kur,
    HaritaPaleti::Kur,
    ProbeParlaklik::Kur,
    GorunurlukKoruma::Kur,
    ImmersiveMod::OtomatikKur,
    TamEkranTeshis::Kur,
    ZamanYonetici::Kur,
    Altin::Kur,
    HudStilUygulayici::Kur,
    UIKitUygulayici::Kur,
    SesKarisimi::Kur,
    WeaponSystem::CephaneKapsamiKur,
    KisaOmur::HavuzKur,
    SonsuzAtmosfer::OtomatikKur,
    SonsuzGorsel::OtomatikKur,
    SonsuzStat::Kur,
    SonsuzKese::Kur,
    SonsuzTetik::Kur,
    SonsuzDavranis::Kur,
    SonsuzYukseltmeler::Kur,
    ReklamYoneticisi::ErkenKur,
    SonsuzSkorOnline::ErkenBaslat,
    SonsuzSkor::DunyayaTasi,
    DunyaSkor::Baslat,
    SonsuzPerfOrnek::Kur,
    UltraHareket::Kur,
    ZincirKanca::Kur,
    sounds::forgetMusicThatNoSceneHolds,
    leftBehind::forgetAfterEachLoad,
    SonsuzModalHud::Kur,
    SonsuzIpucu::Kur,
    SonsuzTusRehberi::Kur,
    ArkaTehditUyarisi::OtomatikKur,
    SilahPikselGorunum::Kur,
    SonsuzLanetUI::OtomatikKur,
};

// clang-format on

}  // namespace

// The lists are constants of this source file with dynamic initialisation, so they are filled
// before main's work but in no fixed order relative to other source files. Call this from running
// code, not from the initialiser of another file's global, which could find the lists not yet
// built.
scenes::StartUpHooks startUpHooks()
{
    // The braces fill the result by position, and all three lists have the same type. Swapping two
    // of them would still compile, yet would run, say, the persistent objects' set-up in the place
    // of the resets. Keep this order in step with the fields of StartUpHooks.
    return {registration, beforeFirstScene, afterFirstScene};
}
