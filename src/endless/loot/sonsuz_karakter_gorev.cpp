/*
 * Turns progress into character unlocks. A saved count of finished runs is tested when a run ends,
 * and figures of the current run are tested about once a second. Both feed a list of goals to
 * Duyur, where SonsuzKarakter::Ac decides whether there is anything new to announce.
 */
#include "endless/loot/sonsuz_karakter_gorev.h"

#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_seviye.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "endless/loot/sonsuz_karakter.h"
#include "endless/loot/sonsuz_kese.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/storage/prefs.h"
#include "shell/dil.h"

namespace {

constexpr const char* KOSU_SAYAC = "ZIVO_KOSU_SAYISI";
constexpr float checkInterval = 1;

struct Goal {
    const char* character;
    bool met;
};

void announce(std::initializer_list<Goal> goals)
{
    for (const Goal& goal : goals) {
        if (goal.met)
            SonsuzKarakterGorev::Duyur(goal.character);
    }
}

}  // namespace

void SonsuzKarakterGorev::KosuBitti()
{
    const int runs = ToplamKosu() + 1;
    prefs::setInt(KOSU_SAYAC, runs);
    prefs::save();
    // A count of 12 still meets the first goal, so it is offered again after every later run, and
    // Ac turns it down.
    announce({{"tetikci", runs >= 10}, {"kesis", runs >= 25}});
}

int SonsuzKarakterGorev::ToplamKosu()
{
    return prefs::getInt(KOSU_SAYAC);
}

void SonsuzKarakterGorev::Duyur(std::string_view id)
{
    // A goal stays met once reached and comes back at each check. Stopping here is what keeps the
    // toast and the sound from repeating.
    if (!SonsuzKarakter::Ac(id))
        return;
    SonsuzGorevToast::Metin(Dil::T("KARAKTER AÇILDI"), SonsuzKarakter::Bul(id)->Ad(),
                            Dil::T("HAZIRLIK EKRANINDAN SEÇ"), nullptr);
    SonsuzSes::Sandik();
}

void SonsuzKarakterGorev::onUpdate()
{
    if (clocks::realNow() - sonKontrol < checkInterval)
        return;
    // Stamped before the run is looked at, so waiting without a run also costs one test a second.
    sonKontrol = clocks::realNow();
    const Ref<SonsuzMod> run = SonsuzMod::Instance;
    if (!run || run->Bitti)
        return;
    announce({
        {"kacak", run->Sure >= 900},
        {"suikastci", run->Sure >= 1500},
        {"demirci", run->KillSayisi >= 500},
        {"cephaneci", SonsuzOtoSilah::AlinanSayisi() >= 4},
        {"kumarbaz", SonsuzGorev::SandikSayisi >= 6},
        {"gulyabani", SonsuzGorev::BossSayisi >= 2},
        {"golge", SonsuzGorev::MutasyonSayisi >= 3},
        {"hurdaci", SonsuzGorev::EvrimSayisi >= 2},
        {"simyaci", SonsuzKese::ToplamKazanilan() >= 3000},
        {"mezarci", SonsuzSeviye::Instance && SonsuzSeviye::Instance->seviye >= 30},
    });
}
