/*
 * Publishes the running mutation as static values, which are neutral between spells. onUpdate
 * either counts down the current spell or waits for the next planned minute; Basla copies a table
 * row into the statics and Bitir resets them. Both also rewrite the speed of enemies already out,
 * as the statics reach only those made later. Nothing advances while the player is dead.
 */
#include "endless/core/sonsuz_mutasyon.h"

#include "endless/core/sahne_sifirlama.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/ui_manager.h"
#include "player/camera_shake.h"
#include "shell/dil.h"

namespace {

// The defaults are neutral, so a table row names only what it changes.
struct Tur {
    const char* ad;
    const char* bedel;  ///< What it costs the player,
    const char* odul;   ///< and what it pays.
    float aralik = 1;
    float hp = 1;
    float hiz = 1;
    float elmas = 1;
    int tavan = 0;
    Color renk;
};

constexpr std::array turler{
    Tur{.ad = "SÜRÜ AKINI",
        .bedel = "DÜŞMANLAR ÇOK DAHA SIK GELİYOR",
        .odul = "ELMAS x1.6",
        .aralik = 0.5f,
        .elmas = 1.6f,
        .tavan = 10,
        .renk = {1, 0.62f, 0.15f}},
    Tur{.ad = "KANLI AY",
        .bedel = "DÜŞMANLAR ÇOK DAHA HIZLI",
        .odul = "ELMAS x2",
        .hiz = 1.38f,
        .elmas = 2,
        .renk = {1, 0.26f, 0.26f}},
    Tur{.ad = "ZIRHLI DALGA",
        .bedel = "DÜŞMANLAR ÇOK DAHA DAYANIKLI",
        .odul = "ELMAS x2.5",
        .hp = 1.65f,
        .elmas = 2.5f,
        .renk = {0.55f, 0.6f, 1}},
};

constexpr float speedPerMinute = 0.05f;
// The cap is met at minute 11, as 11 * 0.05 = 0.55.
constexpr float mostSpeedFromTime = 0.55f;

/// Overwrites the speed bonus of the enemies that are already out.
void MevcutSuruyuHizlandir(float carpan)
{
    const Ref<SonsuzSpawner> spawner = findFirst<SonsuzSpawner>();
    if (!spawner)
        return;
    const float byTime =
        std::min(speedPerMinute * SonsuzMod::Instance->Dakika(), mostSpeedFromTime);
    // An entry may be empty or have no EnemyAI; both are passed over.
    for (const Ref<Object>& enemy : spawner->canlilar) {
        if (const Ref<EnemyAI> brain = enemy ? enemy->get<EnemyAI>() : nullptr)
            brain->sonsuzHizBonusu = carpan * (1 + byTime);
    }
}

void announce(const Tur& tur)
{
    UIManager::Announce(Dil::T(tur.ad) + "  -  " + Dil::T(tur.bedel));
    SonsuzGorevToast::Metin(Dil::T("MUTASYON"), Dil::T(tur.ad), Dil::T(tur.odul), nullptr);
    SonsuzSes::Elit();
    CameraShake::Request(0.8f, 0.4f);
}

/// Tests write the running mutation with no game started too.
const HerSahneKurulurkenSifirla<&SonsuzMutasyon::Sifirla> sahneyleSifirlanir;

}  // namespace

void SonsuzMutasyon::Sifirla()
{
    AralikCarpan = HpCarpan = HizCarpan = ElmasCarpan = 1;
    TavanEk = 0;
    AktifAd.clear();
    AktifBedel.clear();
    Kalan = 0;
    AktifRenk = colors::white;
}

void SonsuzMutasyon::onUpdate()
{
    if (!SonsuzMod::Aktif() || SonsuzMod::Instance->Bitti)
        return;
    if (Kalan > 0) {
        Kalan -= clocks::delta();
        if (Kalan <= 0)
            Bitir();
    } else if (SonsuzMod::Instance->Dakika() >= sonrakiDakika) {
        // Counts from the planned minute, not from now, so a late start does not shift the
        // schedule: 11, 14, 17.
        sonrakiDakika += ARALIK_DK;
        Basla();
    }
}

void SonsuzMutasyon::Basla()
{
    const int drawn = rng().rangeInt(0, countOf(turler));
    // A repeated draw moves on to the next row, wrapping at the end: 2 after 2 becomes 0. The
    // initial -1 matches no draw.
    sonTur = drawn == sonTur ? (drawn + 1) % countOf(turler) : drawn;
    const Tur& tur = turler[sonTur];

    AralikCarpan = tur.aralik;
    TavanEk = tur.tavan;
    HpCarpan = tur.hp;
    HizCarpan = tur.hiz;
    ElmasCarpan = tur.elmas;
    AktifAd = tur.ad;
    AktifBedel = tur.bedel;
    AktifRenk = tur.renk;
    Kalan = SURE;
    if (tur.hiz != 1)
        MevcutSuruyuHizlandir(tur.hiz);
    announce(tur);
}

void SonsuzMutasyon::Bitir()
{
    SonsuzGorev::MutasyonAtlatildi();
    // The name has to be read before Sifirla clears it.
    UIManager::Announce(Dil::T("{0} GEÇTİ", Dil::T(AktifAd)));
    Sifirla();
    // Puts the living horde back to its time bonus alone, 1.55 once the cap is met.
    MevcutSuruyuHizlandir(1);
}
