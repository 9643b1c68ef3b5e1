#include "endless/screens/arka_tehdit_uyarisi.h"

#include "endless/enemies/sonsuz_spawner.h"
#include "endless/screens/run_screen_kit.h"
#include "feedback/titresim.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/beat.h"
#include "platform/ui/inspection.h"
#include "player/health_system.h"

namespace {

constexpr float menzil = 14;
constexpr float arkaAci = 100;
constexpr float kritikMesafe = 5;
constexpr int azamiOk = 3;
constexpr float kumeAcisi = 32;
constexpr float yaricapOran = 0.4f;
constexpr float okBoyut = 74;
constexpr float titresimAralik = 1.4f;
constexpr float scanInterval = 0.12f;
/// How many enemies ahead a scan asks for the places that it will read.
constexpr std::size_t onceden = 8;
/// The screens drawn from here up come and go themselves, or freeze the run.
constexpr int hudLayers = 2900;
/// An arrow that would lie over a HUD number or control comes in along its way, in these steps of
/// the circle's radius, as far as the least share.
constexpr float radiusStep = 0.05f;
constexpr float leastRadius = 0.55f;
/// The chevron's strokes reach this share of its square's half.
constexpr float chevronReach = 0.92f;

void install()
{
    if (const Ref<Object> hud = findObject("Canvas"); hud && !findFirst<ArkaTehditUyarisi>())
        hud->add<ArkaTehditUyarisi>();
}

float SegmentUzaklik(Vec2 point, Vec2 from, Vec2 to)
{
    const float along = dot(point - from, to - from) / lengthSquared(to - from);
    return distance(point, lerp(from, to, along));
}

/// A soft chevron that points up.
Shared<Sprite> OkDokusu()
{
    const Shared<Texture> texture = Texture::paint(64, 64, [](int x, int y) {
        const Vec2 mirrored = Vec2(std::abs(x - 32), y - 32) / 32.0f;
        const float gap = SegmentUzaklik(mirrored, {0, 0.58f}, {0.72f, -0.3f});
        return colors::white.withAlpha(1 - ease::smooth(inverseLerp(0.11f, 0.2f, gap)));
    });
    texture->wrap = Wrap::Clamp;
    return Sprite::create(texture);
}

/// Without the pulse, which adds up to 0.06.
float sizeOf(const ArkaTehditUyarisi::Tehdit& threat)
{
    const float far = inverseLerp(kritikMesafe, menzil, threat.mesafe);
    const float crowd = std::min(0.22f, 0.05f * static_cast<float>(threat.adet - 1));
    return crowd + 1.22f - 0.36f * far;
}

void pointAt(Image& arrow, const ArkaTehditUyarisi::Tehdit& threat, float radius)
{
    const float far = inverseLerp(kritikMesafe, menzil, threat.mesafe);
    const float pulse = 0.5f + 0.5f * std::sin((9 - 5.8f * far) * clocks::now());

    ui::edit(arrow.object()->parent()).angle(-threat.aci);
    ui::edit(arrow.object()).at(0, radius).scale(sizeOf(threat) + 0.06f * pulse);
    arrow.color = {1, 0.16f + 0.5f * far, 0.1f + 0.08f * far,
                   (0.95f - 0.53f * far) * (0.72f + 0.28f * pulse)};
}

}  // namespace

void ArkaTehditUyarisi::OtomatikKur()
{
    run_screen::whenLoaded<install>();
}

float ArkaTehditUyarisi::Yaricap(std::span<const Rect> areas, Vec2 centre, float angle,
                                 float radius, float half)
{
    const Vec2 way{std::sin(angle * degToRad), std::cos(angle * degToRad)};
    for (float share = 1; share >= leastRadius - 1e-4f; share -= radiusStep) {
        const Vec2 at = centre + way * (radius * share);
        const Rect arrow = Rect::between(at - half, at + half);
        if (std::ranges::none_of(areas, [&](const Rect& area) { return area.overlaps(arrow); }))
            return radius * share;
    }
    return radius;
}

void ArkaTehditUyarisi::Kumele(std::vector<Tehdit>& threats)
{
    std::ranges::sort(threats, {}, &Tehdit::mesafe);
    // Each threat joins the nearest group that it lies within the angle of, or else begins a
    // group of its own: one pass over the nearest first, the groups kept at the front.
    std::size_t groups = 0;
    for (const Tehdit& threat : threats) {
        const auto within = [&](const Tehdit& group) {
            return std::abs(deltaAngle(group.aci, threat.aci)) <= kumeAcisi;
        };
        const auto end = threats.begin() + static_cast<std::ptrdiff_t>(groups);
        if (const auto group = std::find_if(threats.begin(), end, within); group != end)
            group->adet += threat.adet;
        else
            threats[groups++] = threat;
    }
    threats.resize(groups);
}

void ArkaTehditUyarisi::onStart()
{
    canvas = getInParents<Canvas>();
    const auto root = ui::node(this, "ArkaTehditOklari").size(0, 0);
    const Shared<Sprite> chevron = OkDokusu();
    for (int i = 0; i < azamiOk; ++i) {
        const auto carrier = ui::node(root, fmt::format("Tasiyici{}", i)).size(0, 0);
        okGorseller.push_back(ui::image(carrier, fmt::format("Ok{}", i), chevron, {1, 1, 1, 0})
                                  .size(okBoyut, okBoyut)
                                  .untouchable());
    }
}

void ArkaTehditUyarisi::onUpdate()
{
    if (!oyuncuCan) {
        const Ref<Object> player = findByTag("Player");
        oyuncuCan = player ? player->get<HealthSystem>() : nullptr;
    }
    const Ref<Camera> camera = Camera::main();
    if (!oyuncuCan || !camera || oyuncuCan->IsDead()) {
        tehditler.clear();
        TurBaslat();
    } else {
        Tara(flat(camera->forward()), clocks::delta());
    }
    Ciz();
}

std::size_t ArkaTehditUyarisi::TaramaPayi(std::size_t enemies, float dt)
{
    return static_cast<std::size_t>(std::ceil(static_cast<float>(enemies) * dt / scanInterval));
}

void ArkaTehditUyarisi::TurBaslat()
{
    bulunanlar.clear();
    yeniKritikTampon.clear();
    siradaki = 0;
}

/// A round looks at every living enemy once in about `scanInterval`, a share of them in each
/// frame, so that no frame pays for the whole horde; the arrows show the last whole round.
void ArkaTehditUyarisi::Tara(Vec3 facing, float dt)
{
    if (!spawner)
        spawner = findFirst<SonsuzSpawner>();
    if (!spawner || lengthSquared(facing) < 0.001f) {
        tehditler.clear();
        TurBaslat();
        return;
    }
    // The upkeep may have pruned the list since the last share: an enemy moved back past the
    // place reached is looked at in the next round.
    const std::vector<Ref<Object>>& enemies = spawner->canlilar;
    const std::size_t end = std::min(enemies.size(), siradaki + TaramaPayi(enemies.size(), dt));
    const Vec3 player = oyuncuCan->position();
    for (std::size_t i = siradaki; i < end; ++i) {
        // The enemies lie apart in memory: ask for the places of those ahead, so that the reads
        // wait together rather than one by one.
        if (i + onceden < end) {
            if (const Object* enemyAhead = enemies[i + onceden].get()) {
                const auto* ahead = reinterpret_cast<const char*>(enemyAhead);
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 2 * cacheLineSize);
            }
        }
        const Ref<Object>& enemy = enemies[i];
        if (!enemy)
            continue;
        const Vec3 offset = flat(enemy->position() - player);
        const float gap = length(offset);
        if (gap < 0.5f || gap > menzil)
            continue;
        const float angle = signedAngle(facing, offset, axis::up);
        // Held by the spawner, where a search would read each of the root's parts.
        const Ref<HealthSystem> health = spawner->CanliCani(i);
        if (std::abs(angle) < arkaAci || (health && health->IsDead()))
            continue;
        bulunanlar.push_back({.aci = angle, .mesafe = gap});
        if (gap <= kritikMesafe)
            NoteCritical(enemy.id());
    }
    siradaki = end;
    if (siradaki < enemies.size() || dt <= 0)
        return;
    std::swap(tehditler, bulunanlar);
    std::swap(kritikteOlanlar, yeniKritikTampon);
    Kumele(tehditler);
    olculecek = true;
    TurBaslat();
}

/// Measuring where the HUD lies walks all that it draws: after every update, on a frame that no
/// other work on a beat of its own bears. Till then the arrows keep clear of where it last lay.
void ArkaTehditUyarisi::onLateUpdate()
{
    if (olculecek && beat::take()) {
        olculecek = false;
        Olc();
    }
}

void ArkaTehditUyarisi::NoteCritical(int enemyId)
{
    yeniKritikTampon.push_back(enemyId);
    const bool isNew = std::ranges::find(kritikteOlanlar, enemyId) == kritikteOlanlar.end();
    if (isNew && clocks::now() - sonTitresim >= titresimAralik) {
        sonTitresim = clocks::now();
        Titresim::Titret(20, 120);
    }
}

/// Where the HUD's numbers, texts and controls lie, which the arrows keep clear of.
void ArkaTehditUyarisi::Olc()
{
    engeller.clear();
    if (tehditler.empty())
        return;
    for (const ui::SeenArea& area : ui::seenAreas()) {
        if (area.sortOrder < hudLayers)
            engeller.push_back(area.bounds);
    }
}

void ArkaTehditUyarisi::Ciz()
{
    const float radius = yaricapOran * std::min(canvas->size().x, canvas->size().y);
    const float pixels = canvas->scaleFactor();
    for (int i = 0; i < azamiOk; ++i) {
        Image& arrow = *okGorseller[i];
        if (i < countOf(tehditler)) {
            const Tehdit& threat = tehditler[i];
            const float half = okBoyut / 2 * (sizeOf(threat) + 0.06f) * chevronReach * pixels;
            const float clear =
                Yaricap(engeller, screen::size() / 2.0f, threat.aci, radius * pixels, half);
            pointAt(arrow, threat, clear / pixels);
        } else
            arrow.color.a = moveTowards(arrow.color.a, 0, 4 * clocks::realDelta());
    }
}
