/*
 * Points an arc at each recent source of damage, from a fixed pool of marks. Goster creates the
 * overlay at the first hit, provided there is a player, and Ekle gives the source a mark with a
 * full lifetime. onLateUpdate turns the live marks relative to the camera in every frame; a mark
 * whose `kalan` has run out is hidden and free for reuse.
 */
#include "hud/hasar_yon_gostergesi.h"

#include "endless/core/sonsuz_mod.h"
#include "hud/radial_sprite.h"
#include "platform/render/camera.h"
#include "platform/ui/builder.h"

namespace {

constexpr float sameSourceRange = 3;
/// A source nearer than this, on the ground, has no direction.
constexpr float overheadRange = 0.1f;

Shared<Sprite> YayCiz()
{
    // Multiplies a ring by a wedge, with the peak at radius 0.78 and 0 degrees. At radius 0.86 and
    // 13 degrees both factors are 0.5, and the square of their product is about 0.06.
    const auto alphaAt = [](float radius, float degrees) {
        return square(clamp01(1 - std::abs(radius - 0.78f) / 0.16f) * clamp01(1 - degrees / 26));
    };
    static const Shared<Sprite> yay = radialSprite({1, 0.25f, 0.18f}, alphaAt, 0.5f);
    return yay;
}

}  // namespace

void HasarYonGostergesi::Goster(Vec3 kaynak)
{
    if (!_ornek) {
        // Without a player nothing is created, and the next hit tries again.
        const Ref<Object> player =
            SonsuzMod::Instance ? SonsuzMod::Instance->Oyuncu() : findByTag("Player");
        if (!player)
            return;
        _ornek = ui::overlay("HasarYonGostergesi", 2500).with<HasarYonGostergesi>();
        _ornek->oyuncu = player;
        _ornek->Kur();
    }
    _ornek->Ekle(kaynak);
}

namespace {

/// A dark edge round each arc, so that a red arc reads on a red hall.
constexpr Color yayKenari{0.06f, 0, 0.01f, 0.9f};

}  // namespace

void HasarYonGostergesi::Kur()
{
    for (int i = 0; i < HAVUZ; ++i) {
        isaretler[i].img = ui::image(this, fmt::format("yon{}", i), YayCiz())
                               .size(320, 320)
                               .outline({3, -3}, yayKenari)
                               .untouchable()
                               .hidden();
    }
}

void HasarYonGostergesi::Ekle(Vec3 kaynak)
{
    Isaret& isaret = IsaretSec(kaynak);
    isaret.kaynak = kaynak;
    isaret.kalan = SURE;
    isaret.img->object()->setActive(true);
}

HasarYonGostergesi::Isaret& HasarYonGostergesi::IsaretSec(Vec3 kaynak)
{
    for (Isaret& isaret : isaretler) {
        // A hit from within 3 units of a live mark's source renews that mark, so that an attacker
        // who moves a little between hits does not fill the pool.
        if (isaret.kalan > 0 && distance(isaret.kaynak, kaynak) < sameSourceRange)
            return isaret;
    }
    for (Isaret& isaret : isaretler) {
        if (isaret.kalan <= 0)
            return isaret;
    }
    // With every mark in use the first is taken over, whatever time it has left.
    return isaretler.front();
}

// Runs late, so that moves of the player and camera made in this frame's updates already count in
// the angles.
void HasarYonGostergesi::onLateUpdate()
{
    const Ref<Camera> camera = Camera::main();
    // Without a camera or player the lifetimes stand still as well.
    if (!camera || !oyuncu)
        return;
    for (Isaret& isaret : isaretler) {
        if (isaret.kalan <= 0)
            continue;
        isaret.kalan -= clocks::realDelta();
        isaret.img->object()->setActive(isaret.kalan > 0);
        if (isaret.kalan <= 0)
            continue;

        const Vec3 offset = flat(isaret.kaynak - oyuncu->position());
        // Too close to give an angle: the mark keeps its last rotation and alpha while its time
        // runs on.
        if (length(offset) < overheadRange)
            continue;
        // With half the lifetime left, the alpha is 0.425 and the scale 1.03: the arc grows
        // slightly as it fades.
        const float life = clamp01(isaret.kalan / SURE);
        isaret.img->color.a = 0.85f * life;
        isaret.img->rect()->setAngle(-signedAngle(flat(camera->forward()), offset, axis::up));
        isaret.img->rect()->setScale(lerp(1.06f, 1, life));
    }
}
