/*
 * Keeps groups of enemies hidden until the player walks into a trigger box, then shows them and
 * feeds them into the fight. Entering arms the zone; from then on the trigger callbacks and the
 * per-frame update share one retry timer and go through `Dene`, which opens the zone, refuses with
 * a warning, or finds the groups shown already. Opening happens once, guarded by `tetiklendi`: it
 * starts a joining sequence per group, ties an alarm to the group's enemies and wakes the nearest
 * few.
 */
#include "campaign/chapter6/bolge_tetik.h"

#include "enemies/enemy_ai.h"
#include "hud/ui_manager.h"
#include "platform/physics/collider.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace {

constexpr const char* TemizleUyarisi = "ÖNCE BÖLGEYİ TEMİZLE";

// An enemy without a health component counts as not living, so it is neither woken nor counted as
// a fighter.
bool Yasiyor(const EnemyAI& dusman)
{
    const Ref<HealthSystem> can = dusman.get<HealthSystem>();
    return can && !can->IsDead();
}

/// Living, shown and still idle: one that waking would send into a chase.
bool Bekliyor(const EnemyAI& dusman)
{
    return dusman.object()->isActive() && Yasiyor(dusman) && !dusman.IsAggro();
}

bool Savasiyor(const EnemyAI& dusman)
{
    return dusman.object()->isActive() && dusman.IsAggro();
}

/// The idle enemy nearest to `nokta`, or none.
Ref<EnemyAI> EnYakinBekleyen(const std::vector<Ref<EnemyAI>>& dusmanlar, Vec3 nokta)
{
    Ref<EnemyAI> secilen;
    // Starts at the largest float so that the first idle enemy is taken; at equal distances the
    // earlier one in the list stays.
    float enAz = std::numeric_limits<float>::max();
    for (const Ref<EnemyAI>& dusman : dusmanlar) {
        if (!dusman || !Bekliyor(*dusman))
            continue;
        const float uzaklik = distance(dusman->position(), nokta);
        if (uzaklik < enAz) {
            enAz = uzaklik;
            secilen = dusman;
        }
    }
    return secilen;
}

Vec3 OyuncuYeri()
{
    const Ref<Object> oyuncu = findByTag("Player");
    return oyuncu ? oyuncu->position() : Vec3(0);
}

}  // namespace

void BolgeTetik::onCreate()
{
    if (const Ref<Collider> kutu = get<Collider>())
        kutu->setTrigger(true);
    // `Dene` depends on this hiding: it takes a group that is active by itself as a sign that the
    // zone was opened from elsewhere.
    for (const Ref<Object>& grup : acilacak) {
        if (grup)
            grup->setActive(false);
    }
}

bool BolgeTetik::Temizlendi() const
{
    if (!tetiklendi)
        return false;
    for (const Ref<Object>& grup : acilacak) {
        if (!grup || !grup->isActive())
            continue;
        // Health components on inactive children count too, so a living enemy switched off inside
        // a shown group still keeps the zone from being cleared.
        for (const Ref<HealthSystem>& can :
             grup->getAllInChildren<HealthSystem>(Search::IncludeInactive)) {
            if (!can->IsDead())
                return false;
        }
    }
    return true;
}

bool BolgeTetik::Mesgul(float yaricap, int esik)
{
    const Ref<Object> oyuncu = findByTag("Player");
    if (!oyuncu)
        return false;
    const Vec3 merkez = oyuncu->position();
    int sayi = 0;
    // The list holds the enabled brains alone; removal reorders it, so walk it by index.
    for (std::size_t i = 0; i < EnemyAI::Aktifler.size(); ++i) {
        const Ref<EnemyAI>& dusman = EnemyAI::Aktifler[i];
        if (!dusman || !dusman->object()->isActive() || !dusman->isEnabled())
            continue;
        if (dusman->object()->getByTypeName("Rumetadra") || !Yasiyor(*dusman) || !dusman->IsAggro())
            continue;
        if (distance(dusman->position(), merkez) <= yaricap)
            ++sayi;
    }
    // Strictly more: with the default threshold of 2, two fighters let the zone open and three
    // hold it back.
    return sayi > esik;
}

void BolgeTetik::onTriggerEnter(Collider& other)
{
    if (other.object()->tag != "Player" || tetiklendi)
        return;
    kuruldu = true;
    sonrakiDeneme = clocks::now() + iceridekiDeneme;
    Dene();
}

void BolgeTetik::onTriggerStay(Collider& other)
{
    if (other.object()->tag != "Player" || tetiklendi || clocks::now() < sonrakiDeneme)
        return;
    sonrakiDeneme = clocks::now() + iceridekiDeneme;
    Dene();
}

void BolgeTetik::onUpdate()
{
    if (!kuruldu || tetiklendi || clocks::now() < sonrakiDeneme)
        return;
    // These slower tries go on after the player has left the box, so a refused zone still opens
    // once the fight elsewhere thins out.
    sonrakiDeneme = clocks::now() + bekleyenDeneme;
    Dene();
}

void BolgeTetik::Dene()
{
    if (tetiklendi)
        return;
    // Something else has shown the groups already: a script, or a level started past here.
    if (std::ranges::any_of(acilacak,
                            [](const Ref<Object>& grup) { return grup && grup->isActiveSelf(); })) {
        // The zone only marks itself as opened: `Ac` is skipped, so no message, alarm or joining
        // sequence follows.
        tetiklendi = true;
        return;
    }
    if (oncekiDalgayiBekle && Mesgul(yakinSavasYaricapi, yakinDusmanEsigi)) {
        // The warning has a timer of its own, since tries come far more often: at one every 0.35 s
        // and 2.5 s between warnings, about one refusal in eight speaks. The timer begins at 0, so
        // the first refusal can speak at once.
        if (UIManager::Instance && clocks::now() >= sonrakiUyari) {
            sonrakiUyari = clocks::now() + uyariAraligi;
            UIManager::Instance->ShowMessage(Dil::T(TemizleUyarisi));
        }
        return;
    }
    Ac();
}

void BolgeTetik::Ac()
{
    tetiklendi = true;
    for (const Ref<Object>& grup : acilacak) {
        if (!grup)
            continue;
        // Must come before the waking below, because `Bekliyor` rejects an enemy whose object is
        // inactive.
        grup->setActive(true);
        start(Katil(grup));
        AlarmBagla(*grup);
        OncuUyandir(*grup);
    }
    if (!mesaj.empty() && UIManager::Instance)
        UIManager::Instance->ShowMessage(Dil::T(mesaj));
}

void BolgeTetik::OncuUyandir(Object& grup) const
{
    const std::vector<Ref<EnemyAI>> dusmanlar = grup.getAllInChildren<EnemyAI>();
    const Vec3 oyuncu = OyuncuYeri();
    // Relies on a forced enemy no longer being idle, so that the next pass picks the second
    // nearest. Passes beyond the number of idle enemies do nothing.
    for (int i = 0; i < oncuSayisi; ++i) {
        if (const Ref<EnemyAI> oncu = EnYakinBekleyen(dusmanlar, oyuncu))
            oncu->ZorlaAggro();
    }
}

void BolgeTetik::AlarmBagla(Object& grup)
{
    // The group's handlers share this one list, which lives as long as a handler holds it. The
    // radius is copied, so a later change of `alarmYaricapi` does not reach them.
    const auto dusmanlar = std::make_shared<std::vector<Ref<EnemyAI>>>(
        grup.getAllInChildren<EnemyAI>(Search::IncludeInactive));
    const float yaricap = alarmYaricapi;
    for (const Ref<EnemyAI>& dusman : *dusmanlar) {
        dusman->OnHasarAldi.subscribe(dusman, [dusmanlar, yaricap, vurulan = dusman] {
            if (!vurulan)
                return;
            const Vec3 yer = vurulan->position();
            for (const Ref<EnemyAI>& es : *dusmanlar) {
                // No cap applies here: an alarm may push the group past `aktifTavan`, which limits
                // the joins of `Katil` alone.
                if (es && es != vurulan && Bekliyor(*es) &&
                    distance(es->position(), yer) <= yaricap)
                    es->ZorlaAggro();
            }
        });
    }
}

Sequence BolgeTetik::Katil(Ref<Object> grup)
{
    const std::vector<Ref<EnemyAI>> dusmanlar =
        grup->getAllInChildren<EnemyAI>(Search::IncludeInactive);
    const Ref<Object> oyuncu = findByTag("Player");
    while (oyuncu && grup) {
        co_await seconds(katilmaAraligi);
        if (!oyuncu || !grup)
            break;
        const auto savasan = std::ranges::count_if(dusmanlar, [](const Ref<EnemyAI>& dusman) {
            return dusman && Yasiyor(*dusman) && Savasiyor(*dusman);
        });
        const Ref<EnemyAI> siradaki = EnYakinBekleyen(dusmanlar, oyuncu->position());
        // With nobody idle the sequence ends for good; it does not resume should an enemy fall
        // idle later.
        if (!siradaki)
            break;
        // At the cap nobody is added but the polling goes on, so with four fighting a death lets
        // the nearest idle one in at the next interval.
        if (savasan < aktifTavan)
            siradaki->ZorlaAggro();
    }
}
