/*
 * Runs one endless game from the scene's creation to its teardown: it clears what an earlier run
 * left, prepares the player, then advances the clock that the enemy curves are computed from.
 * Kills accrue fractional gold, which AltinOdulVer turns into whole coins at each periodic save,
 * on pause, at death and on destruction. Death sets Bitti, which stops the clock, the regeneration
 * and the periodic saves until Dirildi clears it.
 */
#include "endless/core/sonsuz_mod.h"

#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_mutasyon.h"
#include "endless/core/sonsuz_oto_ates.h"
#include "endless/core/sonsuz_seviye.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/enemies/sonsuz_baski_denetci.h"
#include "endless/enemies/sonsuz_formasyon.h"
#include "endless/loot/sonsuz_gorev_takip.h"
#include "endless/loot/sonsuz_karakter.h"
#include "endless/loot/sonsuz_karakter_gorev.h"
#include "endless/loot/sonsuz_kasa_dagitici.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_kilometre.h"
#include "endless/loot/sonsuz_meta.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "endless/loot/sonsuz_skor.h"
#include "endless/loot/sonsuz_sunak.h"
#include "endless/loot/sonsuz_sunak_kart_ui.h"
#include "endless/screens/sonsuz_altin_ozet.h"
#include "endless/screens/sonsuz_build_seridi.h"
#include "endless/screens/sonsuz_lanet_ui.h"
#include "hud/dokunulmazlik_gostergesi.h"
#include "hud/weapon_wheel.h"
#include "online/dunya_skor.h"
#include "online/sonsuz_skor_online.h"
#include "platform/core/text.h"
#include "platform/render/render.h"
#include "platform/storage/prefs.h"
#include "platform/ui/ui_rect.h"
#include "player/health_system.h"
#include "player/weapon_system.h"
#include "shell/altin.h"
#include "shell/zaman_yonetici.h"

namespace {

constexpr float MODAL_KORUMA = 1.5f;
constexpr float saveInterval = 5;
constexpr float lateGameMinute = 15;
/// The shares of the health and damage curves that enemies have at the very start.
constexpr float openingHealthShare = 0.88f;
constexpr float openingDamageShare = 0.7f;
/// How much farther from the eye than elsewhere the bodies' shader fades them in a run.
const Property crowdFade = "_ZivoYakinSahne";
constexpr float crowdFadeStretch = 1.5f;

constexpr float goldPerKill = 0.5f;
constexpr float silverPerKill = 0.45f;
constexpr float silverPerElite = 26;
constexpr float healthBonusPerElite = 0.07f;
// The tenth elite brings the health bonus to this cap; the damage bonus meets its own at the
// twelfth, where 12 * 0.03 = 0.36 is cut to 0.35.
constexpr float highestEliteHealthBonus = 0.7f;
constexpr float damageBonusPerElite = 0.03f;
constexpr float highestEliteDamageBonus = 0.35f;

// Pause reasons that onDestroy releases, so that a run left with one of these screens open does
// not hand its pause on to the next scene.
constexpr std::array modalPauseReasons{"kart", "sandik", "lanet", "sunak"};

std::string newRunId()
{
    std::string id(32, '0');
    for (char& digit : id)
        digit = "0123456789abcdef"[rng().rangeInt(0, 16)];
    return id;
}

int runLevel()
{
    // Falls back to level 1 when there is no level component, so a score can still be written
    // during teardown.
    return SonsuzSeviye::Instance ? SonsuzSeviye::Instance->seviye : 1;
}

/// Leaves the player with one hand weapon, in hand.
void SilahlariSifirla(Ref<WeaponSystem> ws, int baslangicIndex)
{
    if (!ws)
        return;
    ws->testHepsiAcik = false;
    if (ws->weapons.empty())
        return;
    // An index outside the list means the first weapon, so exactly one weapon ends up unlocked.
    if (baslangicIndex < 0 || baslangicIndex >= countOf(ws->weapons))
        baslangicIndex = 0;
    for (int i = 0; i < countOf(ws->weapons); ++i)
        ws->weapons[i].unlocked = i == baslangicIndex;
    ws->EquipWeaponIndex(baslangicIndex);
    SonsuzYukseltmeler::SilahaCephaneBas(ws);
}

int startingWeaponIndex(const WeaponSystem& ws, std::string_view name)
{
    if (name.empty())
        return 0;
    for (int i = 0; i < countOf(ws.weapons); ++i) {
        if (text::equalsIgnoreCase(ws.weapons[i].weaponName, name))
            return i;
    }
    // An unknown name is logged and gives the first weapon; an empty name gives it silently.
    logWarning("[SonsuzMod] Baslangic silahi bulunamadi: '{}' - Rust Pistol'e dusuldu.", name);
    return 0;
}

/// With one weapon to carry, the weapon wheel has no use.
void CarkiGizle()
{
    if (const Ref<WeaponWheel> wheel = findFirst<WeaponWheel>(Search::IncludeInactive))
        wheel->object()->setActive(false);
    for (const Ref<UiRect>& element : findAll<UiRect>(Search::IncludeInactive)) {
        if (element->object()->name == "CarkButonu")
            element->object()->setActive(false);
    }
}

void addRunComponents(Object& player)
{
    // getOrAdd keeps a component that the player already has, so none of these is doubled.
    player.getOrAdd<SonsuzOtoAtes>();
    player.getOrAdd<SonsuzGorevTakip>();
    player.getOrAdd<SonsuzKilometre>();
    player.getOrAdd<SonsuzMutasyon>();
    player.getOrAdd<SonsuzFormasyon>();
    player.getOrAdd<SonsuzBuildSeridi>();
    player.getOrAdd<SonsuzKarakterGorev>();
    player.getOrAdd<SonsuzEnvanter>();
}

}  // namespace

void SonsuzMod::onCreate()
{
    Instance = this;
    // A run's horde presses round the player from every side; the gun aims itself, so what the
    // player needs is to see a way out between the bodies: they thin out farther from the eye
    // than in the campaign.
    render::globals().set(crowdFade, crowdFadeStretch);
    object()->getOrAdd<SonsuzBaskiDenetci>();
    SonsuzYukseltmeler::Sifirla();
    SonsuzEnvanter::Sifirla();
    SonsuzTetik::Sifirla();
    SonsuzKese::Sifirla();
    // Fixes the tier for the whole run from the stored selection.
    SonsuzKat::KosuBasla();
    kosuId = newRunId();
}

// The scene's load has reset the stats and the hub since `onCreate`, so only what is written or
// subscribed from here on lasts.
void SonsuzMod::onStart()
{
    oyuncu = findByTag("Player");
    if (oyuncu) {
        // Has to come before KaliciGucleriUygula, which reads the oyuncuCan that is set here.
        OyuncuyuHazirla();
        SonsuzSunak::Dagit(oyuncu->position());
        object()->getOrAdd<SonsuzKasaDagitici>();
        SonsuzKarakter::Uygula();
        SonsuzIstatistik::Sifirla();
        SonsuzSilahSeviye::Sifirla();
        SonsuzSunakKartUI::ReklamKullanildi = false;
        KaliciGucleriUygula();
    }
    SonsuzSkorOnline::Baslat();
}

void SonsuzMod::onUpdate()
{
    if (Bitti)
        return;
    Sure += clocks::delta();
    CanYenile();
    // The counter starts at 0, so the first save falls in the first update. SkorYaz writes nothing
    // then unless there has been a kill.
    skorSayac -= clocks::delta();
    if (skorSayac <= 0) {
        skorSayac = saveInterval;
        SkorYaz();
        AltinOdulVer(true);
    }
}

void SonsuzMod::onDestroy()
{
    // The health component can outlive this controller, and must not call back into it afterwards.
    if (oyuncuCan)
        oyuncuCan->OnDeath.unsubscribe(this);
    {
        // What the run leaves behind reaches the disk in one save, at once, its last gold included.
        const prefs::Batch runEnd;
        SkorlariGonder();
        // After a death this finds no new kills and no accrued gold, and returns without paying
        // twice.
        AltinOdulVer();
        SonsuzSilahGorev::Kaydet();
        Altin::Yaz();
    }
    // Another controller may have taken the slot already; its registration has to stay.
    if (Instance == this)
        Instance = nullptr;
    render::globals().remove(crowdFade);
    // The campaign's hits go through the same pipeline, and must not meet this run's power.
    SonsuzEnvanter::Sifirla();
    SonsuzSilahSeviye::Sifirla();
    for (const char* reason : modalPauseReasons)
        ZamanYonetici::Durdur(reason, false);
    clocks::setScale(1);
}

void SonsuzMod::onApplicationPause(bool duraklatildi)
{
    // Only going into the background matters. The system may end the process there without
    // onDestroy, so the gold is paid and written now.
    if (!duraklatildi)
        return;
    AltinOdulVer(true);
    Altin::Yaz();
}

void SonsuzMod::OyuncuyuHazirla()
{
    oyuncuCan = oyuncu->get<HealthSystem>();
    if (oyuncuCan)
        oyuncuCan->OnDeath.subscribe(this, &SonsuzMod::OyuncuOldu);
    SilahlariSifirla(oyuncu->get<WeaponSystem>(), 0);
    addRunComponents(*oyuncu);
    CarkiGizle();
}

void SonsuzMod::KaliciGucleriUygula()
{
    using SonsuzStat::Kanal;
    SonsuzStat::Ekle(Kanal::Hasar, SonsuzMeta::HasarBonus() + SonsuzMeta::MirasBonus());
    SonsuzStat::Ekle(Kanal::HareketHizi, SonsuzMeta::HizBonus());
    SonsuzStat::Ekle(Kanal::Miknatis, SonsuzMeta::MiknatisBonus());
    if (const int extra = SonsuzMeta::EkMaxCan(); oyuncuCan && extra > 0) {
        oyuncuCan->maxHealth += extra;
        // Raising maxHealth alone would leave the new part of the bar empty, so the same amount is
        // given as health.
        oyuncuCan->AddHealth(extra);
    }
}

void SonsuzMod::CanYenile()
{
    if (!oyuncuCan || oyuncuCan->IsDead())
        return;
    // Scaled by the frame's time, this is usually a small fraction of a point. At 3 health a
    // second and 60 frames a second it is 0.05, so if IyilesmeTalep grants it in full, a point is
    // handed over about every 20 frames.
    const float wanted = SonsuzYukseltmeler::RejenCanSaniye() * clocks::delta();
    rejenBirikim += SonsuzDavranis::IyilesmeTalep(wanted, oyuncuCan);
    if (const int whole = floorToInt(rejenBirikim); whole > 0) {
        // Only the whole part is taken off; the fraction stays for later frames, so slow
        // regeneration is not lost to rounding.
        rejenBirikim -= float(whole);
        oyuncuCan->AddHealth(whole);
    }
}

float SonsuzMod::HpCarpan() const
{
    const float m = Dakika();
    // Zero up to minute 15, so the gecKare term bends the curve only after that.
    const float late = std::max(0.0f, m - lateGameMinute);
    // With the default terms, minute 10 gives 0.55 + 4.2 + 3 = 7.75. Minute 20 gives 0.55 + 8.4 +
    // 12 + 0.085 * 25 = 23.075, before the tier, the elite bonus and the warm-up.
    const float curve = hpTaban + hpDogrusal * m + hpKare * square(m) + gecKare * square(late);
    return SonsuzKat::CanCarpan() * (1 + elitHpBonus) * curve *
           SonsuzDenge::Isinma(m, openingHealthShare);
}

float SonsuzMod::DusmanHasarCarpan() const
{
    const float m = Dakika();
    // With the default terms, minute 10 gives 0.75 + 1.1 + 0.4 = 2.25, so damage climbs far more
    // slowly than health.
    const float curve = hasarTaban + hasarDogrusal * m + hasarKare * square(m);
    return SonsuzKat::HasarCarpan() * curve * (1 + elitHasarBonus) * SonsuzBaskiDenetci::HasarEk() *
           SonsuzDenge::Isinma(m, openingDamageShare);
}

float SonsuzMod::MiknatisYaricap() const
{
    return tabanMiknatisYaricap * SonsuzYukseltmeler::MiknatisCarpan();
}

void SonsuzMod::KillEkle()
{
    ++KillSayisi;
    // Gold per kill follows the square root of enemy health: a multiplier of 4 accrues 1 gold, one
    // of 9 accrues 1.5. Below 1 the multiplier counts as 1, so an early kill still accrues 0.5.
    altinBirikim += goldPerKill * std::sqrt(std::max(1.0f, HpCarpan()));
    SonsuzKese::OldurmeOdulu(silverPerKill);
}

void SonsuzMod::ElitYenildi()
{
    elitHpBonus = std::min(elitHpBonus + healthBonusPerElite, highestEliteHealthBonus);
    elitHasarBonus = std::min(elitHasarBonus + damageBonusPerElite, highestEliteDamageBonus);
    SonsuzKese::OldurmeOdulu(silverPerElite);
}

void SonsuzMod::OyuncuOldu()
{
    // The count of runs, the record and the last gold reach the disk in one save, at once: a kill
    // between two would keep the run counted and recorded but its gold lost.
    const prefs::Batch runEnd;
    // From here onUpdate returns at once, so the clock stands still and the Sure that is submitted
    // below is the time of death.
    Bitti = true;
    SonsuzKarakterGorev::KosuBitti();
    SkorlariGonder();
    AltinOdulVer();
    Altin::Yaz();
    SonsuzAltinOzet::Ertele();
}

void SonsuzMod::Dirildi()
{
    SonsuzAltinOzet::BayrakSifirla();
    // The clock, the kill count and kosuId are kept, so the revived run goes on as the same run.
    Bitti = false;
}

void SonsuzMod::BaslangicSilahiniUygula(std::string_view ad)
{
    const Ref<WeaponSystem> ws = oyuncu ? oyuncu->get<WeaponSystem>() : nullptr;
    if (ws && !ws->weapons.empty())
        SilahlariSifirla(ws, startingWeaponIndex(*ws, ad));
}

void SonsuzMod::SkorYaz()
{
    // A run without a kill leaves no local record. Passing the same kosuId each time marks the
    // repeated writes as one run.
    if (KillSayisi > 0)
        SonsuzSkor::KosuGuncelle(kosuId, KillSayisi, runLevel(), Sure);
}

void SonsuzMod::SkorlariGonder()
{
    SkorYaz();
    SonsuzSkorOnline::SkorGonder(KillSayisi, runLevel(), Sure);
    // Tiers count from 0 inside the game, but are submitted as 1 to 3.
    DunyaSkor::Gonder(KillSayisi, runLevel(), Sure, SonsuzKat::Aktif() + 1);
}

void SonsuzMod::AltinOdulVer(bool ara)
{
    // Nothing to do when no kill has been added since the last pay-out and no fraction is waiting.
    if (KillSayisi <= altinVerilenKill && altinBirikim <= 0)
        return;
    altinVerilenKill = KillSayisi;
    const float factor = SonsuzMeta::AltinCarpan() * SonsuzLanetUI::LanetAltinCarpani;
    const float due = altinBirikim * factor;
    // A pay-out in mid-run rounds down and keeps the rest; a final one rounds to the nearest coin
    // and drops what is left.
    const int paid = ara ? floorToInt(due) : roundToInt(due);
    // The unpaid rest is divided by the factor, because the accrual is held before multipliers.
    // With 10.5 accrued and a factor of 1.3, 13.65 is due: 13 are paid and 0.65 / 1.3 = 0.5 stays.
    // A factor of 0 clears the accrual without paying and avoids a division by zero.
    altinBirikim = ara && factor > 0 ? std::max(0.0f, (due - float(paid)) / factor) : 0;
    if (paid > 0) {
        Altin::Ekle(paid);
        ToplamKazanilanAltin += paid;
    }
}

void SonsuzMod::ModalSonrasiKoruma()
{
    // This is static and may be called with no run, so Instance is tested before it is used.
    if (SonsuzLanetUI::ModalKorumaKapali || !Instance || Instance->Bitti)
        return;
    if (const Ref<HealthSystem> health = Instance->oyuncuCan; health && !health->IsDead()) {
        health->GeciciDokunulmazlik(MODAL_KORUMA);
        DokunulmazlikGostergesi::Goster(health);
    }
}
