/*
 * Answers the events that the inventory subscribes to, and the questions that other code asks
 * about dodges, deaths, chests and elites. Each handler checks the level of its items and then
 * deals area damage, starts a timed boost, or changes a stat or the player's health. Cooldowns,
 * counters and boosts live in the same static state that the inventory's tick reads, and that tick
 * later expires the boosts, the cloak and the time bend. Permanent gains, such as those from kills
 * and chests, are counted there too, so that their caps hold.
 */
#include "endless/core/item_effects.h"
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "endless/enemies/sonsuz_flas.h"
#include "endless/loot/sonsuz_kese.h"
#include "hud/dokunulmazlik_gostergesi.h"
#include "hud/ui_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/zaman_yonetici.h"

using namespace item_effects;
using SonsuzStat::Kanal;

namespace {

constexpr float KUMARBAZ_TAVAN = 0.3f;
constexpr float berserkWindow = 10;
constexpr int berserkKills = 15;

// Maximum health is a whole number, so the halves are saved up and every second kill pays one
// point; level 1 reaches its cap after 200 kills. The leeches give what IyilesmeTalep returns,
// rounded, and nothing if that comes to zero.
void feedOnKill(Ref<HealthSystem> player)
{
    // Half a point of health a kill, up to a hundred points a level.
    if (const float blood = level("iblis_kani");
        blood > 0 && state.iblisKazanilan < 100 * blood && (state.iblisBirikim += 0.5f) >= 1) {
        state.iblisBirikim -= 1;
        state.iblisKazanilan += 1;
        if (player) {
            // The stat channel and the live maximum move together, and the maximum rises before
            // the heal so that the new point has room.
            SonsuzStat::Ekle(Kanal::MaksCan, 1);
            ++player->maxHealth;
            player->AddHealth(1);
        }
    }
    if (const float leeches = level("sulukler"); leeches > 0 && player) {
        if (const int heal = roundToInt(SonsuzDavranis::IyilesmeTalep(leeches, player)); heal > 0)
            player->AddHealth(heal);
    }
}

// The window is fixed, not sliding: it opens with the first kill that comes more than 10 seconds
// after the last opening. Kills made during the boost are still counted, but cannot start it again
// while it runs.
void countTowardsBerserk(Vec3 kill)
{
    const float berserk = level("berserk");
    if (berserk <= 0)
        return;
    if (clocks::now() - state.killPencereBas > berserkWindow) {
        state.killPencereBas = clocks::now();
        state.killPencereSayi = 0;
    }
    if (++state.killPencereSayi < berserkKills || state.berserkBitis.isRunning())
        return;
    state.killPencereSayi = 0;
    // Level 1 gives a factor of 1.5, level 2 gives 1.65, for five seconds.
    state.berserkBitis.start(1.35f + 0.15f * berserk, 5);
    SonsuzFlas::Patlama(kill);
    UIManager::Announce("BERSERK!");
}

// Both times are on the real clock, since the game clock is slowed by the bend itself. The rest
// counts from the bend's end: at level 1 it lasts 3.5 seconds and may return 23.5 seconds after it
// began.
void bendTime()
{
    constexpr float rest = 20;
    const int bender = SonsuzEnvanter::Seviye("zaman_bukucu");
    if (bender < 1 || state.zamanBitis > 0 || clocks::realNow() < state.zamanHazir ||
        ZamanYonetici::Durgun())
        return;
    state.zamanBitis = clocks::realNow() + SonsuzEnvanter::ZamanSure(bender);
    state.zamanHazir = state.zamanBitis + rest;
    ZamanYonetici::AraDegerYaz(ZAMAN_OLCEK);
    SonsuzStat::Ayarla(Kanal::Hasar, "zaman_bukucu", 2);
    UIManager::Announce("ZAMAN BÜKÜLDÜ!");
}

// Level 1 heals 40% of maximum health and then rests for 39 seconds; the rest never falls below
// 15.
void drawLastBreath()
{
    const float breath = level("son_nefes");
    const Ref<HealthSystem> player = livingPlayer();
    if (breath <= 0 || !player || !state.sonNefesHazir.use(std::max(15.0f, 45 - 6 * breath)))
        return;
    player->AddHealth(roundToInt((0.25f + 0.15f * breath) * static_cast<float>(player->maxHealth)));
    UIManager::Announce("SON NEFES!");
}

}  // namespace

void SonsuzEnvanter::Oldurme(Vec3 poz, bool kafaVurusuyla)
{
    feedOnKill(livingPlayer());
    if (kafaVurusuyla && VarMi("nisan_egitimi"))
        SonsuzKese::OldurmeOdulu(level("nisan_egitimi"));
    if (VarMi("kor_patlama") && rng().chance(0.12f * level("kor_patlama")))
        AlanHasari(poz, 3.2f, itemDamage(23), {"kor_patlama", "KOR PATLAMA"}, 6);
    if (kafaVurusuyla && VarMi("zincir_vurus"))
        YildirimDusur(poz, Seviye("zincir_vurus"), itemDamage(45), {"zincir_vurus", "ZİNCİR VURUŞ"},
                      false);
    // Every kill starts the two seconds afresh.
    if (VarMi("ruzgar_ayak"))
        state.ruzgarBitis.start(1 + 0.12f * level("ruzgar_ayak"), 2);
    countTowardsBerserk(poz);
}

void SonsuzEnvanter::Kafa(Vec3 /*poz*/, Ref<HealthSystem> /*hedef*/)
{
    // The third headshot in a row opens the boost. Further ones do not prolong it while it runs.
    if (VarMi("infaz_emri") && SonsuzTetik::KafaSerisi() > 2 && !state.infazBitis.isRunning()) {
        state.infazBitis.start(2, 2.5f + 1.5f * level("infaz_emri"));
        UIManager::Announce("İNFAZ EMRİ!");
    }
}

void SonsuzEnvanter::Atis(int sayac)
{
    const int shrapnel = Seviye("sarapnel");
    const Ref<Camera> camera = Camera::main();
    // Level 1 bursts on every 8th shot and level 2 on every 6th; the floor of 3 keeps the divisor
    // positive at any level.
    if (shrapnel < 1 || sayac % std::max(3, 10 - 2 * shrapnel) != 0 || !camera)
        return;
    const Ray aim{camera->position(), camera->forward()};
    const auto hit = physics::raycast(aim.origin, aim.direction, 90, layers::all, Triggers::Ignore);
    // An aim that meets nothing within 90 units bursts 30 units ahead of the camera.
    AlanHasari(hit ? hit->point : aim.at(30), 3.6f, itemDamage(34), {"sarapnel", "ŞARAPNEL"}, 5);
}

void SonsuzEnvanter::DoldurmaBitti()
{
    if (const float wave = level("sok_dalgasi"); wave > 0) {
        AlanHasari(position(), 6.5f, itemDamage(22 * wave + 30), {"sok_dalgasi", "ŞOK DALGASI"},
                   14);
        CameraShake::Request(0.16f, 0.3f);
    }
}

void SonsuzEnvanter::HasarAlindi(int /*hasar*/, float canOrani)
{
    if (VarMi("deri_zirh"))
        state.deriBitis.start(1 + 0.08f * level("deri_zirh"), 2);
    if (const int thorns = SonsuzYuzuk::Seviye("diken_yuzugu"); thorns > 0)
        AlanHasari(position(), 4.5f, itemDamage(static_cast<float>(60 * thorns + 40)),
                   {"diken_yuzugu", "DİKEN YÜZÜĞÜ"}, 4);
    if (VarMi("kisa_devre") && state.kisaDevreHazir.use(1.2f))
        YildirimDusur(position(), 3 * Seviye("kisa_devre"),
                      itemDamage(30 * level("kisa_devre") + 40), {"kisa_devre", "KISA DEVRE"},
                      true);
    // The health left decides, and the two tests are independent: a hit that leaves 20% may bend
    // time and then heal as well.
    if (canOrani < 0.5f)
        bendTime();
    if (canOrani <= 0.25f)
        drawLastBreath();
}

// The event does not say whose wait ran out, so the shell and the ring both act. The ring's gap is
// measured after the shell has paid, and only a positive gap is filled: a level 2 ring alone lifts
// 20 armour to 60.
void SonsuzEnvanter::HasarsizPencere()
{
    const Ref<HealthSystem> player = livingPlayer();
    if (!player)
        return;
    if (VarMi("kabuk"))
        player->AddArmor(8 * Seviye("kabuk") + 12);
    if (const int missing = 30 * SonsuzYuzuk::Seviye("zirh_yuzugu") - player->currentArmor;
        missing > 0)
        player->AddArmor(missing);
}

bool SonsuzEnvanter::OlumuAtlat()
{
    const float decree = level("olumsuz_ferman");
    const Ref<HealthSystem> player = livingPlayer();
    // The cooldown is asked last, so it is not touched when the item or a living player is
    // lacking. Level 1 waits 80 seconds and protects for 2.2.
    if (decree <= 0 || !player || !state.fermanHazir.use(std::max(45.0f, 100 - 20 * decree)))
        return false;
    player->GeciciDokunulmazlik(1.5f + 0.7f * decree);
    DokunulmazlikGostergesi::Goster(player);
    UIManager::Announce("ÖLÜMSÜZ FERMAN!");
    return true;
}

void SonsuzEnvanter::Kacinildi()
{
    if (const float cloak = level("hayalet_pelerini"); cloak > 0) {
        // Set rather than multiplied, so several dodges before one hit do not stack; VurusOncesi
        // takes it and puts it back to 1.
        state.hayaletCarpan = cloak + 1;
        state.hayaletBitis = clocks::now() + 3;
        SonsuzStat::Ayarla(Kanal::AtisHizi, "hayalet", 1.25f);
        SonsuzStat::Ayarla(Kanal::HareketHizi, "hayalet", 1.25f);
    }
}

void SonsuzEnvanter::KasaAcildi()
{
    if (VarMi("tefeci_karti"))
        SonsuzStat::Ekle(Kanal::Sans, 0.03f);
    const float chip = level("kumarbaz_fisi");
    // The last gain is trimmed to the room left. Level 1 fills its 0.3 in twelve chests, and a
    // further level opens another 0.3.
    if (const float gain = std::min(0.025f * chip, KUMARBAZ_TAVAN * chip - state.kumarbazToplam);
        gain > 0) {
        SonsuzStat::Ekle(Kanal::Hasar, gain);
        state.kumarbazToplam += gain;
    }
}

bool SonsuzEnvanter::BedavaAcilirMi()
{
    return VarMi("anahtar") && rng().chance(SonsuzDenge::AnahtarSansi(Seviye("anahtar")));
}

bool SonsuzEnvanter::EkElmas()
{
    return VarMi("yanki_parcasi") && rng().chance(0.12f * level("yanki_parcasi"));
}

float SonsuzEnvanter::ElitAralikCarpani()
{
    // Dividing shortens the interval without ever reaching zero: level 2 gives 1 / 1.3, about
    // 0.77.
    return 1 / (1 + 0.15f * level("kurban_maskesi"));
}
