#include "endless/screens/arka_tehdit_uyarisi.h"

#include "endless/enemies/sonsuz_spawner.h"
#include "endless/screens/run_screen_kit.h"
#include "feedback/titresim.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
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

void pointAt(Image& arrow, const ArkaTehditUyarisi::Tehdit& threat, float radius)
{
    const float far = inverseLerp(kritikMesafe, menzil, threat.mesafe);
    const float pulse = 0.5f + 0.5f * std::sin((9 - 5.8f * far) * clocks::now());
    const float crowd = std::min(0.22f, 0.05f * static_cast<float>(threat.adet - 1));

    ui::edit(arrow.object()->parent()).angle(-threat.aci);
    ui::edit(arrow.object()).at(0, radius).scale(crowd + 1.22f - 0.36f * far + 0.06f * pulse);
    arrow.color = {1, 0.16f + 0.5f * far, 0.1f + 0.08f * far,
                   (0.95f - 0.53f * far) * (0.72f + 0.28f * pulse)};
}

}  // namespace

void ArkaTehditUyarisi::OtomatikKur()
{
    run_screen::whenLoaded<install>();
}

void ArkaTehditUyarisi::Kumele(std::vector<Tehdit>& threats)
{
    std::ranges::sort(threats, {}, &Tehdit::mesafe);
    for (int i = 0; i < countOf(threats); ++i) {
        for (int j = countOf(threats) - 1; j > i; --j) {
            if (std::abs(deltaAngle(threats[i].aci, threats[j].aci)) <= kumeAcisi) {
                threats[i].adet += threats[j].adet;
                threats.erase(threats.begin() + j);
            }
        }
    }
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
    } else if ((taramaSayac -= clocks::delta()) <= 0) {
        taramaSayac = scanInterval;
        Tara(flat(camera->forward()));
    }
    Ciz();
}

void ArkaTehditUyarisi::Tara(Vec3 facing)
{
    tehditler.clear();
    if (!spawner)
        spawner = findFirst<SonsuzSpawner>();
    if (!spawner || lengthSquared(facing) < 0.001f)
        return;

    yeniKritikTampon.clear();
    for (const Ref<Object>& enemy : spawner->canlilar) {
        if (!enemy)
            continue;
        const Vec3 offset = flat(enemy->position() - oyuncuCan->position());
        const float gap = length(offset);
        if (gap < 0.5f || gap > menzil)
            continue;
        const float angle = signedAngle(facing, offset, axis::up);
        const Ref<HealthSystem> health = enemy->get<HealthSystem>();
        if (std::abs(angle) < arkaAci || (health && health->IsDead()))
            continue;
        tehditler.push_back({.aci = angle, .mesafe = gap});
        if (gap <= kritikMesafe)
            NoteCritical(enemy.id());
    }
    std::swap(kritikteOlanlar, yeniKritikTampon);
    Kumele(tehditler);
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

void ArkaTehditUyarisi::Ciz()
{
    const float radius = yaricapOran * std::min(canvas->size().x, canvas->size().y);
    for (int i = 0; i < azamiOk; ++i) {
        Image& arrow = *okGorseller[i];
        if (i < countOf(tehditler))
            pointAt(arrow, tehditler[i], radius);
        else
            arrow.color.a = moveTowards(arrow.color.a, 0, 4 * clocks::realDelta());
    }
}
