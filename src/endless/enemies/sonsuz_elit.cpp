/*
 * Calls a named elite through the spawner whenever its due minute has passed and the cap for that
 * minute leaves room. A list of living elites enforces the cap; the death callback frees the slot,
 * reports the kill and drops the chest.
 */
#include "endless/enemies/sonsuz_elit.h"

#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_sandik.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/ui_manager.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace {

constexpr std::array isimler{"ÇÜRÜK DEV",   "KOR CANAVARI", "KÜL LORDU", "KEMİK KRALI",
                             "ZAMAN YIYEN", "DİLSİZ KASAP", "SON BEKÇİ"};
// At minute 10 the default interval of 5 shrinks to 3.5. At minute 30 it would be 0.5, so the
// floor of 0.75 applies. The inventory's factor comes after the floor and can go below it.
constexpr float intervalLossPerMinute = 0.15f;

}  // namespace

int SonsuzElit::EsZamanliTavan(float dk)
{
    if (dk >= 28)
        return 3;
    return dk >= 20 ? 2 : 1;
}

// Falls from 2 at minute 12 to 0.75 at minute 30; halfway, at 21, it is 1.375.
float SonsuzElit::AralikTabani(float dk)
{
    return lerp(2, 0.75f, inverseLerp(12, 30, dk));
}

std::string SonsuzElit::ElitAdi(int i)
{
    return Dil::T(isimler[i % isimler.size()]);
}

void SonsuzElit::Duyur(std::string_view metin)
{
    UIManager::Announce(metin);
}

void SonsuzElit::onStart()
{
    spawner = findFirst<SonsuzSpawner>();
    sonrakiDakika = ilkDakika;
}

void SonsuzElit::onUpdate()
{
    const SonsuzMod* mod = SonsuzMod::Instance.get();
    if (!mod || mod->Bitti || !spawner)
        return;
    // Elites that vanish without a death callback would otherwise hold their slot under the cap.
    std::erase_if(aktifElitler, [](const Ref<Object>& elite) { return !elite; });
    const float dk = mod->Dakika();
    if (dk < sonrakiDakika || countOf(aktifElitler) >= EsZamanliTavan(dk))
        return;
    // Added to the schedule, not to the clock: elites held back by the cap follow quickly.
    sonrakiDakika += std::max(AralikTabani(dk), aralikDakika - intervalLossPerMinute * dk) *
                     SonsuzEnvanter::ElitAralikCarpani();
    ElitCagir();
}

// Checks neither the schedule nor the cap; the update does that before calling.
void SonsuzElit::ElitCagir()
{
    const std::string name = ElitAdi(rng().rangeInt(0, countOf(isimler)));
    const Ref<Object> elite =
        spawner->ElitUret(hpCarpani, hasarCarpani, boyCarpani, hizCarpani, name);
    if (!elite)
        return;
    aktifElitler.push_back(elite);
    if (const Ref<HealthSystem> health = elite->getInChildren<HealthSystem>())
        health->OnDeath.subscribe(this, [this, elite, name] { ElitOldu(elite, name); });
    SonsuzSes::Elit();
    Duyur(Dil::T("ELİT GELİYOR: {0}", name));
}

void SonsuzElit::ElitOldu(Ref<Object> elit, std::string_view isim)
{
    // Removed at once, without waiting for the body to be destroyed, so the slot is free from this
    // moment.
    std::erase(aktifElitler, elit);
    if (SonsuzMod::Instance)
        SonsuzMod::Instance->ElitYenildi();
    SonsuzGorev::ElitYenildi();
    SonsuzSandik::Olustur(elit->position());
    Duyur(Dil::T("{0} DÜŞTÜ! SANDIĞI AL! ... SÜRÜ ÖFKELENDİ", isim));
}
