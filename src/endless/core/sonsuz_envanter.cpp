/*
 * Keeps the held items and their levels in a shared static state and drives the effects that
 * depend on time. Taking a level runs the item's own action, then refreshes the greed bonus and
 * the weapons. While the component is enabled it listens to the hub's events, and four times a
 * second it runs poison, expiries, armour, the rift and the quiet watch. Most effects look their
 * item up by id when they run, so an item that is not held reads as level 0 and does nothing. The
 * time bend runs on the real clock, the other timers here on the game clock.
 */
#include "endless/core/sonsuz_envanter.h"

#include "endless/core/item_effects.h"
#include "endless/core/sonsuz_silah_seviye.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "endless/loot/sonsuz_kese.h"
#include "hud/ui_manager.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/zaman_yonetici.h"

using namespace item_effects;
using SonsuzStat::Kanal;

namespace {

constexpr float tickLength = 0.25f;
constexpr float poisonTickLength = 0.5f;
constexpr float firstRiftDelay = 20;
constexpr float armorRefillInterval = 8;
constexpr float CIZME_GUMUS = 0.06f;
constexpr float longestStride = 12;  ///< Any further in one tick is a teleport.

// The first call has no earlier position and measures a stride of zero. Metres gather until there
// is at least one, then all are paid: 1.5 m at level 2 gives 1.5 * 0.06 * 2 = 0.18 silver.
void payForWalking()
{
    const float boots = level("gezgin_cizmesi");
    const Ref<HealthSystem> player = boots > 0 ? livingPlayer() : nullptr;
    if (!player)
        return;
    const Vec3 here = player->position();
    const float stride = flatDistance(std::exchange(state.cizmeSonPoz, here).value_or(here), here);
    if (stride < longestStride && (state.cizmeMetre += stride) >= 1)
        SonsuzKese::OldurmeOdulu(std::exchange(state.cizmeMetre, 0.0f) * CIZME_GUMUS * boots);
}

// Waits for the shorter of the two items' times; infinity means that neither is held, so no check
// is made.
void watchForQuiet()
{
    float wait = infinity;
    if (const int shell = SonsuzEnvanter::Seviye("kabuk"); shell > 0)
        wait = SonsuzEnvanter::KabukSure(shell);
    if (const int ring = SonsuzYuzuk::Seviye("zirh_yuzugu"); ring > 0)
        wait = std::min(wait, SonsuzYuzuk::ZirhSure(ring));
    if (wait < infinity)
        SonsuzTetik::HasarsizKontrol(wait);
}

void ZamanPatlamasi()
{
    const float rift = level("zaman_yirtigi");
    const Ref<HealthSystem> player = rift > 0 ? livingPlayer() : nullptr;
    if (!player || !state.yirtikSonraki.use(std::max(12.0f, 30 - 6 * rift)))
        return;
    // At level 1 the rift strikes every 24 seconds with a base of 120 damage.
    AlanHasari(player->position(), 9, itemDamage(50 * rift + 70),
               {"zaman_yirtigi", "ZAMAN YIRTIĞI"}, 18);
    CameraShake::Request(0.25f, 0.45f);
    UIManager::Announce("ZAMAN YIRTIĞI");
}

}  // namespace

int SonsuzEnvanter::Seviye(std::string_view id)
{
    // Looks up without inserting, because an entry made by a mere question would break the tests
    // for an empty inventory.
    const auto found = state.seviyeler.find(id);
    return found != state.seviyeler.end() ? found->second : 0;
}

int SonsuzEnvanter::FarkliSayisi()
{
    return countOf(state.sira);
}

const std::vector<std::string>& SonsuzEnvanter::Sirali()
{
    return state.sira;
}

bool SonsuzEnvanter::MaksMi(const Tanim* t)
{
    return t && Seviye(t->id) >= t->MaksSeviye();
}

bool SonsuzEnvanter::Uygun(const Tanim* t)
{
    return t && !MaksMi(t) && (!t->uygunMu || t->uygunMu());
}

void SonsuzEnvanter::SeviyeVer(const Tanim* t)
{
    if (!t || MaksMi(t))
        return;
    // The level rises before the action runs, and the id joins the order only at level 1, so it is
    // listed once.
    if (++state.seviyeler[t->id] == 1)
        state.sira.emplace_back(t->id);
    if (t->uygula)
        t->uygula();
    AcgozlulukGuncelle(SonsuzKese::Gumus());
    SonsuzSilahSeviye::TumunuYenile();
}

void SonsuzEnvanter::Sifirla()
{
    // Must come before the state is cleared: zamanBitis is the only mark that time is still
    // slowed.
    if (state.zamanBitis > 0)
        ZamanBitir();
    state = {};
    SonsuzYuzuk::Sifirla();
}

void SonsuzEnvanter::GucluKaydet(Ref<HealthSystem> hs)
{
    // A second registration of the same enemy inserts nothing, so its death is subscribed to only
    // once.
    if (hs && state.gucluler.insert(hs).second)
        hs->OnDeath.subscribe(hs, [hs] { state.gucluler.erase(hs); });
}

bool SonsuzEnvanter::GucluMu(Ref<HealthSystem> hs)
{
    return hs && state.gucluler.contains(hs);
}

float SonsuzEnvanter::EsyaCarpani()
{
    // Holds the product with the auto-weapon channel to 16: with that channel at 2, a damage stat
    // of 10 counts as 8.
    return std::min(SonsuzStat::Hasar(), 16 / std::max(1.0f, SonsuzStat::Al(Kanal::OtoHasar)));
}

void SonsuzEnvanter::AcgozlulukGuncelle(int gumus)
{
    const float greed = level("acgozluluk");
    // At level 3, 900 silver gives 1 + 3 * 0.1 = 1.3; the bonus stops growing at 4500 silver.
    if (greed <= 0)
        SonsuzStat::Kaldir(Kanal::Hasar, "acgozluluk");
    else
        SonsuzStat::Ayarla(Kanal::Hasar, "acgozluluk",
                           1 + greed * std::min(static_cast<float>(gumus) / 90 * 0.01f, 0.5f));
}

void SonsuzEnvanter::ZamanBitir()
{
    state.zamanBitis = 0;
    SonsuzStat::Kaldir(Kanal::Hasar, "zaman_bukucu");
    // A time scale that something else has changed meanwhile is left alone.
    if (std::abs(clocks::scale() - ZAMAN_OLCEK) < 0.01f)
        ZamanYonetici::AraDegerYaz(1);
}

bool SonsuzEnvanter::ZamanBukuluyor()
{
    // The end mark is cleared by a tick that may come late, so the clock is asked too.
    return state.zamanBitis > 0 && clocks::realNow() < state.zamanBitis;
}

void SonsuzEnvanter::onEnable()
{
    Instance = this;
    SonsuzTetik::Oldurme.subscribe(this, &SonsuzEnvanter::Oldurme);
    SonsuzTetik::KafaVurusu.subscribe(this, &SonsuzEnvanter::Kafa);
    SonsuzTetik::Atis.subscribe(this, &SonsuzEnvanter::Atis);
    SonsuzTetik::Doldurma.subscribe(this, &SonsuzEnvanter::DoldurmaBitti);
    SonsuzTetik::HasarAlindi.subscribe(this, &SonsuzEnvanter::HasarAlindi);
    SonsuzTetik::HasarsizPencere.subscribe(this, &SonsuzEnvanter::HasarsizPencere);
    state.yirtikSonraki.readyAt = clocks::now() + firstRiftDelay;
}

void SonsuzEnvanter::onDisable()
{
    SonsuzTetik::Oldurme.unsubscribe(this);
    SonsuzTetik::KafaVurusu.unsubscribe(this);
    SonsuzTetik::Atis.unsubscribe(this);
    SonsuzTetik::Doldurma.unsubscribe(this);
    SonsuzTetik::HasarAlindi.unsubscribe(this);
    SonsuzTetik::HasarsizPencere.unsubscribe(this);
    if (state.zamanBitis > 0)
        ZamanBitir();
    // Another component may have taken the place meanwhile, and must keep it.
    if (Instance == this)
        Instance = {};
}

void SonsuzEnvanter::onUpdate()
{
    kontrolSayac -= clocks::delta();
    if (kontrolSayac > 0)
        return;
    kontrolSayac = tickLength;

    AcgozlulukGuncelle(SonsuzKese::Gumus());
    YeniEsyaTik();
    watchForQuiet();
    RefillArmor();
    ZamanPatlamasi();
    for (Boost* boost :
         {&state.deriBitis, &state.ruzgarBitis, &state.berserkBitis, &state.infazBitis})
        boost->expireIfDue();
}

void SonsuzEnvanter::YeniEsyaTik()
{
    if ((state.zehirSayac += tickLength) >= poisonTickLength)
        ZehirTik(std::exchange(state.zehirSayac, 0.0f));
    // Only the speed bonuses end here; the cloak's stronger hit waits until a hand weapon uses it.
    if (state.hayaletBitis > 0 && clocks::now() >= state.hayaletBitis) {
        state.hayaletBitis = 0;
        SonsuzStat::Kaldir(Kanal::AtisHizi, "hayalet");
        SonsuzStat::Kaldir(Kanal::HareketHizi, "hayalet");
    }
    if (state.zamanBitis > 0 && clocks::realNow() >= state.zamanBitis)
        ZamanBitir();
    payForWalking();
}

void SonsuzEnvanter::RefillArmor()
{
    const int ring = SonsuzYuzuk::Seviye("zirh_yuzugu");
    // With a level 2 ring, each 8 seconds bring 15 armour up to 60, so 50 gains only 10.
    if (ring < 1 || (zirhTikSayac += tickLength) < armorRefillInterval)
        return;
    zirhTikSayac = 0;
    if (const Ref<HealthSystem> player = livingPlayer(); player && player->currentArmor < 30 * ring)
        player->AddArmor(std::min(roundToInt(7.5f * static_cast<float>(ring)),
                                  30 * ring - player->currentArmor));
}
