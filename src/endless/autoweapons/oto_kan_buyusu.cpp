/*
 * Strikes a few random enemies on a timer, and separately listens for kills to raise the player's
 * maximum health. The strike looks up its targets afresh, sends drops from each to the player and
 * then deals the damage; the drops are for show and carry no healing. The gain comes from the
 * Oldurme event that onStart subscribes to, and a static total holds it under a ceiling that
 * depends on the level.
 */
#include "endless/autoweapons/oto_kan_buyusu.h"

#include "endless/arenas/kisa_omur.h"
#include "endless/arenas/oto_gorsel3.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_tetik.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"

namespace {

constexpr float range = 9;

}  // namespace

void OtoKanBuyusu::onStart()
{
    SonsuzTetik::Oldurme.subscribe(this, [this](Vec3, bool) { Oldurme(); });
}

void OtoKanBuyusu::onUpdate()
{
    if (!oto::runIsLive() || !oto::due(sonraki, Periyot()))
        return;
    SonsuzOtoSilah::RastgeleDusmanlar(position(), range, Adet(), hedefler);
    for (const Ref<Object>& target : hedefler) {
        // An earlier hit in this loop may have killed a later target, so each is asked again.
        if (const Ref<HealthSystem> enemy = oto::living(target)) {
            Isaret(target->position() + Vec3(0, 1.2f, 0));
            oto::hit("kanbuyusu", enemy, Hasar());
        }
    }
}

int OtoKanBuyusu::Hasar() const
{
    return oto::damage(14 + 9 * seviye);
}

int OtoKanBuyusu::Adet() const
{
    return std::min(seviye / 2, 2) + 1;
}

float OtoKanBuyusu::CanSansi() const
{
    return 0.03f + 0.02f * seviye;
}

int OtoKanBuyusu::CanMiktar() const
{
    return seviye + 2;
}

float OtoKanBuyusu::Periyot() const
{
    return std::max(2.2f - 0.24f * seviye, 0.8f) / oto::fireRate();
}

void OtoKanBuyusu::Oldurme()
{
    if (!rng().chance(CanSansi()))
        return;
    const Ref<HealthSystem> health = oto::living(object());
    // The room left under the ceiling limits the gain: with a ceiling of 20 and 18 gained, level 3
    // offers 5 but yields 2. At the ceiling nothing is left and the kill adds nothing.
    const int gain =
        std::min(CanMiktar(), roundToInt(SonsuzDenge::KanBuyusuCanTavani(seviye)) - KazanilanCan);
    if (!health || gain < 1)
        return;

    KazanilanCan += gain;
    // The maximum rises first, so the healing is worked out and added against the new one.
    health->maxHealth += gain;
    health->AddHealth(roundToInt(SonsuzDavranis::IyilesmeTalep(gain, health)));
    SonsuzStat::Ekle(SonsuzStat::Kanal::MaksCan, gain);
    for (int i = 0; i < 6; ++i) {
        KisaOmur::Firlat(Shape::Sphere, OtoGorsel3::KanDamla(), position() + axis::up,
                         effects::dice().range(0.1f, 0.17f), 0.55f,
                         oto::splash(0.5f, 0.7f, 1.8f, 3.4f));
    }
}

void OtoKanBuyusu::Isaret(Vec3 point)
{
    const float duration = clamp(distance(point, position()) / 22, 0.16f, 0.55f);
    for (int i = 0; i < 5; ++i)
        start(KanDamlasi(point + effects::dice().insideSphere() * 0.35f, duration));
}

Sequence OtoKanBuyusu::KanDamlasi(Vec3 from, float duration)
{
    Random& dice = effects::dice();
    const Vec3 sapma =
        normalized(Vec3{dice.signedValue(), dice.range(0.2f, 1), dice.signedValue()}) * 0.9f;
    const Ref<Object> drop =
        effectShape(Shape::Sphere, OtoGorsel3::KanDamla(),
                    {.name = "KanDamlasi", .scale = Vec3(dice.range(0.1f, 0.19f))});
    const ScopeGuard tidy([drop] { destroy(drop); });
    co_await tween(duration, [&](float t) {
        // The end point is read each frame so the drop follows a moving player, and the sine
        // brings the sideways bend to zero at both ends.
        drop->setPosition(lerp(from, position() + axis::up, ease::in(t)) +
                          sapma * std::sin(pi * t));
        drop->setLocalScale(drop->localScale() * (1 - 0.5f * clocks::delta()));
    });
}
