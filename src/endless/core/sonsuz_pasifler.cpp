/*
 * Builds the rows for two kinds of special upgrade, limit breaks and evolutions, as data plus
 * callbacks. `LimitKur` and `EvrimKur` return new rows, which `Sifirla` stores in `LimitPasifler`
 * and `EvrimPasifler` for the card draw to pick from. The effects write to the run stats, the
 * behaviour flags, the silver pouch or the player's health. The `lb_bunye` effect looks its own
 * level up in the stored table, so its strength follows what that table holds when the effect
 * runs.
 */
#include "endless/core/sonsuz_pasifler.h"

#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/loot/sonsuz_kese.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace SonsuzYukseltmeler {

namespace {

using SonsuzStat::Kanal;

constexpr int silverPerPouch = 60;
constexpr float firstHealthStep = 12;
constexpr int leastHealthStep = 2;

/// A repeated limit break gives less after each of `n` earlier picks.
float LimitAdim(float taban, int n)
{
    // The divisor grows by 0.08 per earlier pick: a base of 12 gives 12, then 11.1, then 10.3.
    // Clamping `n` at zero keeps a negative count from raising the step.
    return taban / (1 + 0.08f * float(std::max(n, 0)));
}

int Sv(std::string_view id)
{
    // Searches the stored table, not one that is being built. The first match wins, so ids must be
    // unique, and an unknown id counts as level 0.
    const auto row = std::ranges::find(LimitPasifler, id, &Pasif::id);
    return row == LimitPasifler.end() ? 0 : row->seviye;
}

bool EsyaMax(std::string_view id)
{
    const SonsuzEsyaVeri::Tanim* item = SonsuzEsyaVeri::Bul(id);
    // An unknown id is not at its maximum, so an evolution that depends on it cannot be earned.
    return item && SonsuzEnvanter::Seviye(id) >= item->MaksSeviye();
}

bool OtoMax(std::string_view id)
{
    const SonsuzOtoSilah::Tanim* weapon = SonsuzOtoSilah::Bul(id);
    return weapon && SonsuzOtoSilah::Seviye(id) >= weapon->maxSeviye;
}

int healthStep(int earlierPicks)
{
    // Rounded, then held at 2 or more: after 88 earlier picks the curve alone would round to 1.
    return std::max(leastHealthStep, roundToInt(LimitAdim(firstHealthStep, earlierPicks)));
}

void growHealth(int amount)
{
    // Without a player this does nothing. The maximum rises first, so that the added health has
    // room under it.
    if (const Ref<HealthSystem> health = OyuncuCan()) {
        health->maxHealth += amount;
        health->AddHealth(amount);
    }
}

Pasif silverPouch(std::string id, std::string_view name)
{
    return {.id = std::move(id),
            .ad = Dil::T(name),
            .limit = true,
            .aciklama = [](int) { return Dil::T("+{0} GÜMÜŞ", silverPerPouch); },
            .uygula = [] { SonsuzKese::Ekle(silverPerPouch); }};
}

Pasif constitution()
{
    const auto describe = [](int seviye) {
        // The text takes the level that the pick leads to, hence the minus one. The effect below
        // reads the row's current level, so the two agree when `seviye` is raised after `uygula`
        // has run.
        return Dil::T("MAKSİMUM CAN +{0} VE ANINDA İYİLEŞ", healthStep(seviye - 1));
    };
    return {.id = "lb_bunye",
            .ad = Dil::T("SINIR AŞIMI: BÜNYE"),
            .limit = true,
            .aciklama = describe,
            .uygula = [] { growHealth(healthStep(Sv("lb_bunye"))); }};
}

void becomeApocalypseEngine()
{
    // Both go into the channels' sums, so factors on the channel scale them and its clamp still
    // applies.
    SonsuzStat::Ekle(Kanal::Hasar, 0.4f);
    SonsuzStat::Ekle(Kanal::AtisHizi, 0.2f);
}

void becomeVampireLord()
{
    growHealth(60);
    ++SonsuzDavranis::KanVergisi;
}

void becomeDeathStorm()
{
    SonsuzStat::Ekle(Kanal::HareketHizi, 0.15f);
    SonsuzDavranis::AlevliCark = true;
}

void becomeExecutioner()
{
    SonsuzStat::Ekle(Kanal::Rejen, 3);
    SonsuzDavranis::CesetPatlamasi = true;
}

struct Evolution {
    const char* id;
    const char* name;
    const char* text;
    bool (*earned)();
    void (*apply)();
};

// Names and texts are untranslated keys here; `EvrimKur` passes them to `Dil::T`. The lambdas
// capture nothing, so they convert to the plain function pointers of a constexpr table. When
// several rows are earned, the earliest in this order is offered first.
constexpr std::array evolutions{
    Evolution{.id = "ev_kiyamet",
              .name = "KIYAMET MOTORU",
              .text = "KESKİN UÇ + HIZLI TETİK BİRLEŞTİ:\nHASAR +%40 VE ATIŞ HIZI +%20",
              .earned = [] { return EsyaMax("kesin_uc") && EsyaMax("hizli_tetik"); },
              .apply = becomeApocalypseEngine},
    Evolution{.id = "ev_vampir",
              .name = "VAMPİR LORDU",
              .text = "KAN VERGİSİ + ET YIĞINI:\nMAKS CAN +60 VE EMİŞ BİR KADEME ARTAR",
              .earned = [] { return EsyaMax("kanvergisi") && EsyaMax("et_yigini"); },
              .apply = becomeVampireLord},
    Evolution{.id = "ev_firtina",
              .name = "ÖLÜM FIRTINASI",
              .text = "RUH ÇARKI + HAFİF BOT:\nBIÇAKLAR TUTUŞUR VE ARKALARINDA ALEV BIRAKIR",
              .earned = [] { return OtoMax("cark") && EsyaMax("hafif_bot"); },
              .apply = becomeDeathStorm},
    Evolution{.id = "ev_cellat",
              .name = "CELLAT",
              .text = "İNFAZ BALTASI + ZİNCİR:\nÖLDÜRDÜĞÜN HER DÜŞMAN PATLAR",
              .earned = [] { return EsyaMax("balta") && EsyaMax("zincir"); },
              .apply = becomeExecutioner},
};

}  // namespace

std::vector<Pasif> LimitKur()
{
    return {
        silverPouch("lb_hasar", "GANİMET: KÜL KESESİ"),
        silverPouch("lb_tetik", "GANİMET: KEMİK KESESİ"),
        silverPouch("lb_surat", "GANİMET: KOR KESESİ"),
        constitution(),
        silverPouch("lb_cekim", "GANİMET: LANET KESESİ"),
    };
}

std::vector<Pasif> EvrimKur()
{
    std::vector<Pasif> rows;
    rows.reserve(evolutions.size());
    for (const Evolution& evolution : evolutions) {
        // The name is translated now, the description at each call. The captured pointer stays
        // valid because it points to a string literal.
        rows.push_back({.id = evolution.id,
                        .ad = Dil::T(evolution.name),
                        .evrim = true,
                        .sart = evolution.earned,
                        .aciklama = [text = evolution.text](int) { return Dil::T(text); },
                        .uygula = evolution.apply});
    }
    return rows;
}

bool OtoEvrimParcasiMi(std::string_view otoId)
{
    // Keep this in step with the `OtoMax` conditions in `evolutions`, where `cark` is the one
    // auto-weapon named.
    return otoId == "cark";
}

}  // namespace SonsuzYukseltmeler
