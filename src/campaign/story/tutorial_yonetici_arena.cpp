// The tutorial's enemies, turret, ammunition and exit door.

#include "campaign/story/tutorial_kapi.h"
#include "campaign/story/tutorial_yonetici.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/piksel_efekt.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/projectile.h"
#include "player/weapon_system.h"
#include "shell/dil.h"

namespace {

constexpr Color dogumRengi{1, 0.6f, 0.25f, 1};
constexpr Color namluRengi{1, 0.55f, 0.15f, 1};
constexpr Color kapiIsikRengi{0.45f, 0.85f, 1};
/// What the free distance in front of the player sees: the world, not the player, enemies or
/// what ignores rays.
constexpr LayerMask bosMaske = layers::allBut(layers::ignoreRays, layers::player, layers::enemy);
// A level to fill up to, not an amount to hand out: CephaneVer adds only what is missing.
constexpr int hedefCephane = 60;
constexpr float kuleIlkAtes = 1.2f;
constexpr float kuleAraligi = 2.4f;

/// The rotation that looks along the flat part of `yon`, or none when that is too short.
std::optional<Quat> DuzBakis(Vec3 yon)
{
    const Vec3 duz = flat(yon);
    // Looking straight up or down leaves almost no flat part, and a zero vector gives no rotation.
    // The limit is on the squared length, so it means 0.1 units.
    if (lengthSquared(duz) <= 0.01f)
        return std::nullopt;
    return lookRotation(duz);
}

}  // namespace

// The null test must come first, since the rest reads through the reference. An active enemy
// without a HealthSystem counts as alive, and so does one spawned asleep, because only its
// components are off.
bool TutorialYonetici::OlduMu(const Ref<EnemyAI>& e)
{
    if (!e || !e->object()->isActive())
        return true;
    const Ref<HealthSystem> can = e->get<HealthSystem>();
    return can && can->IsDead();
}

bool TutorialYonetici::HepsiOldu(const std::vector<Ref<EnemyAI>>& liste)
{
    // An empty list counts as all dead.
    return std::ranges::all_of(liste, OlduMu);
}

float TutorialYonetici::DogumMesafesi(float mesafe, float bos)
{
    constexpr float duvarPayi = 1.5f;
    constexpr float enAz = 2.5f;
    // With 12 wanted, 14 free gives 12, 8 free gives 6.5 and 3 free gives 2.5. The minimum is
    // applied last, so it wins over the wall margin and nothing is placed on top of the player.
    return std::max(std::min(mesafe, bos - duvarPayi), enAz);
}

Ref<EnemyAI> TutorialYonetici::DogurMutlak(Ref<Object> sablon, Vec3 p, bool uyusun)
{
    // The height of `p` is ignored; the floor's is used instead.
    Vec3 nokta{clamp(p.x, sinir.x, sinir.y), kuzey.y, clamp(p.z, sinir.z, sinir.w)};
    // The near search goes first, so that the spawn moves as little as possible. The height test
    // turns down walkable ground on another level, such as a ledge. If both searches fail, the
    // clamped point is used as it is.
    for (const float yaricap : {2.5f, 5.0f}) {
        const std::optional<Vec3> zemin = navigation::nearestPoint(nokta, yaricap);
        if (zemin && std::abs(zemin->y - kuzey.y) < 1.2f) {
            nokta = *zemin;
            break;
        }
    }
    Quat donus{};
    if (const auto bakis = DuzBakis(oyuncu ? oyuncu->position() - nokta : -axis::forward))
        donus = *bakis;

    const Ref<Object> kopya = clone(sablon, nokta, donus);
    const Ref<EnemyAI> beyin = kopya->get<EnemyAI>();
    if (beyin && uyusun) {
        beyin->setEnabled(false);
        if (const Ref<NavAgent> ajan = kopya->get<NavAgent>()) {
            // With its agent off, nothing else applies the agent's base offset, so the sleeping
            // body is raised by hand.
            kopya->setPosition(kopya->position() + axis::up * ajan->baseOffset);
            ajan->setEnabled(false);
        }
    }
    // Comes after the switches above, so that a copy of an inactive template wakes with its brain
    // already off.
    kopya->setActive(true);
    PikselEfekt::Flas(nokta + axis::up, dogumRengi, 1.4f, 0.12f);
    if (!beyin)
        return {};
    // Temizle removes only what is in this list.
    dogan.push_back(beyin);
    return beyin;
}

Ref<EnemyAI> TutorialYonetici::Dogur(Ref<Object> sablon, Vec3 ofset, bool uyusun)
{
    if (!sablon || !oyuncu)
        return {};
    return DogurMutlak(sablon, oyuncu->position() + ofset, uyusun);
}

std::pair<Vec3, float> TutorialYonetici::DogumYonu(float mesafe) const
{
    Vec3 yon = DuzIleri();
    // Looks 2 further than wanted, which is more than the 1.5 wall margin, so a clear view yields
    // the full distance.
    float bos = BosMesafe(yon, mesafe + 2);
    // Wanting 12, the spawn turns toward `kuzey` when less than 6 is free; wanting 4, when less
    // than 4 is. Within 1 unit of `kuzey` that direction means little, so the view direction
    // stays.
    if (bos < std::min(mesafe, 6.0f) && oyuncu) {
        const Vec3 kuzeye = flat(kuzey - oyuncu->position());
        if (length(kuzeye) > 1) {
            yon = normalize(kuzeye);
            bos = BosMesafe(yon, mesafe + 2);
        }
    }
    return {yon, DogumMesafesi(mesafe, bos)};
}

Vec3 TutorialYonetici::DuzIleri() const
{
    if (!oyuncu)
        return axis::forward;
    const Vec3 duz = flat(oyuncu->forward());
    return lengthSquared(duz) <= 0.01f ? axis::forward : normalize(duz);
}

float TutorialYonetici::BosMesafe(Vec3 yon, float maks) const
{
    if (!oyuncu)
        return maks;
    // Cast from 1 above the player's position, so that the floor and low edges don't block it.
    const auto carpma =
        physics::raycast(oyuncu->position() + axis::up, yon, maks, bosMaske, Triggers::Ignore);
    return carpma ? carpma->distance : maks;
}

Vec3 TutorialYonetici::KuzeyNokta(Vec3 ofset) const
{
    // Dogur adds the player's position to its offset. Taking it away here makes the two cancel
    // out, and the enemy lands at `kuzey + ofset` wherever the player stands.
    return kuzey + ofset - (oyuncu ? oyuncu->position() : Vec3(0));
}

void TutorialYonetici::GorusDisiUyar(Vec3 yon)
{
    // About 53 degrees off the view.
    if (dot(yon, DuzIleri()) < 0.6f)
        Ipucu(Dil::M("ETRAFINA BAK!", "LOOK AROUND!", "¡MIRA A TU ALREDEDOR!"), 2.4f);
}

Ref<EnemyAI> TutorialYonetici::KurbanDogur()
{
    constexpr int kurbanCani = 80;
    const auto [yon, uzak] = DogumYonu(12);
    const Ref<EnemyAI> kurban = Dogur(kosucuPrefab, yon * uzak, false);
    if (!kurban)
        return {};
    // It staggers at 44 health, and long enough for the finisher.
    kurban->canBeStaggered = true;
    kurban->staggerHealthFraction = 0.55f;
    kurban->staggerDuration = 15;
    // Both values are set together, so that the victim starts at full health and the stagger
    // fraction is taken of 80.
    if (const Ref<HealthSystem> can = kurban->get<HealthSystem>())
        can->maxHealth = can->currentHealth = kurbanCani;
    return kurban;
}

Sequence TutorialYonetici::KuleAtesi(std::function<Ref<EnemyAI>()> kuleAl)
{
    co_await seconds(kuleIlkAtes);
    // Never ends by itself, so the caller has to stop it. The turret is asked for again before
    // each shot, so it may appear late, die or be replaced while this runs.
    for (;;) {
        const Ref<EnemyAI> kule = kuleAl();
        if (!OlduMu(kule) && mermiPrefab && oyuncu)
            KuleAtesle(*kule);
        co_await seconds(kuleAraligi);
    }
}

void TutorialYonetici::KuleAtesle(const EnemyAI& kule)
{
    constexpr float namluYuksekligi = 0.9f;
    const Vec3 namlu = kule.position() + axis::up * namluYuksekligi;
    Ref<Camera> kamera = pc ? pc->playerCamera : nullptr;
    if (!kamera && pc)
        kamera = pc->getInChildren<Camera>();
    // Needs `oyuncu`, which KuleAtesi has checked. The shot goes slightly below the camera, or to
    // 1.25 above the player's position when there is none.
    const Vec3 hedef =
        (kamera ? kamera->position() : oyuncu->position() + axis::up * 1.5f) - axis::up * 0.25f;
    const Vec3 yon = normalize(hedef - namlu);
    // The turret turns only on the flat, while the projectile below keeps the full slope of `yon`.
    if (const auto bakis = DuzBakis(yon))
        kule.object()->setRotation(*bakis);
    PikselEfekt::Flas(namlu, namluRengi, 1, 0.1f);

    const Ref<Object> kopya = clone(mermiPrefab, namlu + yon * 0.7f, lookRotation(yon));
    kopya->setActive(true);
    if (const Ref<Projectile> mermi = kopya->get<Projectile>()) {
        mermi->speed = 7;
        mermi->lifeTime = 6;
        mermi->Init(5, yon, false);
    }
}

void TutorialYonetici::Temizle()
{
    for (const Ref<EnemyAI>& e : dogan) {
        // Also skips empty references, which the lines below could not use. Dead enemies are left
        // as they are and merely forgotten.
        if (OlduMu(e))
            continue;
        PikselEfekt::Flas(e->position() + axis::up, dogumRengi, 1.4f, 0.12f);
        destroy(e->object());
    }
    dogan.clear();
}

void TutorialYonetici::CephaneVer()
{
    if (!ws)
        return;
    const auto doldur = [this](AmmoType tip) {
        const int var = ws->GetAmmo(tip);
        // 45 rounds get 15 more; 60 or above stay untouched.
        if (var < hedefCephane)
            ws->AddAmmo(tip, hedefCephane - var);
    };
    if (const WeaponData* silah = ws->CurrentWeapon())
        doldur(silah->ammoType);
    // If the weapon in hand already uses slugs, this finds them topped up and adds nothing.
    doldur(AmmoType::Slug);
}

int TutorialYonetici::SilahBul(std::string_view ad) const
{
    if (!ws)
        return -1;
    const auto bulunan = std::ranges::find(ws->weapons, ad, &WeaponData::weaponName);
    return bulunan == ws->weapons.end() ? -1 : int(bulunan - ws->weapons.begin());
}

void TutorialYonetici::StilHedefiKur()
{
    // Keeps a repeated call from adding a second node.
    if (findObject("StilHedef", Search::IncludeInactive))
        return;
    const Ref<Object> sayac = findObject("StilSayaci", Search::IncludeInactive);
    const Ref<Object> panel = sayac ? sayac->findChild("StilHUD/Panel") : nullptr;
    if (!panel)
        return;
    ui::node(panel, "StilHedef").pin(ui::topRight).at(10, 8).size(150, 96);
}

void TutorialYonetici::KapiHazirla()
{
    if (!cikisKapisi) {
        // With no door to walk through, the exit counts as open at once, so nothing waits for it
        // forever.
        kapiAcildi = true;
        return;
    }
    // Holds a reference and tests it, not a bare `this`, because the door may call back after the
    // manager is gone.
    cikisKapisi->getOrAdd<TutorialKapi>()->acildi = [yonetici = Ref<TutorialYonetici>(this)] {
        if (yonetici)
            yonetici->kapiAcildi = true;
    };

    const Vec3 kapi = cikisKapisi->position();
    const Vec3 kuzeye = flat(kuzey - kapi);
    const Vec3 yon = length(kuzeye) <= 0.1f ? -axis::forward : normalize(kuzeye);
    const Ref<Object> isikObj = Object::create("KapiIsigi");
    isikObj->setPosition(kapi + axis::up * 1.2f + yon * 1.5f);
    addPointLight(isikObj, kapiIsikRengi, 3, 9);
    start(KapiNabiz(isikObj));
}

Sequence TutorialYonetici::KapiNabiz(Ref<Object> isik)
{
    while (isik && !kapiAcildi) {
        // Swings between 0 and 1 about every 1.6 seconds, which takes the intensity from 2.2 to
        // 4.2. The real clock keeps the pace steady when game time slows.
        const float nabiz = 0.5f + 0.5f * std::sin(4 * clocks::realNow());
        isik->get<Light>()->intensity = 2.2f + 2 * nabiz;
        co_await nextFrame();
    }
    destroy(isik, 0.6f);
}
