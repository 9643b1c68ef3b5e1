/*
 * Keeps a stock of charges, shows each as a plate circling the player, and trades one charge for
 * one hit. A hit taken through VurusuYut lowers the stock, starts the recharge timer if it has run
 * out, and sets off the burst; onUpdate then refills one charge at a time. Each change to the
 * stock is followed by a redraw, because the plates show it only through their active state.
 */
#include "endless/autoweapons/oto_kalkan.h"

#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/enemies/sonsuz_itme.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"
#include "player/camera_shake.h"

namespace {

constexpr float shortestRecharge = 3.5f;
constexpr float burstPush = 6;

Ref<Object> KalkanYap(Ref<Object> player)
{
    static const Shared<Material> govdeMat = OtoMat::Saydam({0.3f, 0.62f, 1, 0.4f}, 0.9f);
    static const Shared<Material> panoMat = OtoMat::Saydam({0.55f, 0.84f, 1, 0.3f}, 1.4f);
    static const Shared<Material> tokaMat = OtoMat::Saydam({0.9f, 0.97f, 1, 0.85f}, 2.4f);

    const Ref<Object> shield = Object::create("Kalkan", player);
    effectShape(OtoMesh::Kalkan(), govdeMat, {.name = "Govde", .parent = shield});
    effectShape(OtoMesh::Kalkan(), panoMat,
                {.name = "Pano",
                 .parent = shield,
                 .position = {0, 0.02f, -0.012f},
                 .scale = {0.68f, 0.68f, 1}});
    effectShape(Shape::Sphere, tokaMat,
                {.parent = shield, .position = {0, 0.04f, -0.03f}, .scale = {0.1f, 0.1f, 0.05f}});
    return shield;
}

}  // namespace

void OtoKalkan::SeviyeAyarla(int level)
{
    seviye = level;
    // Clamped to the new level's maximum: going from level 1 to 2 with one charge left gives two,
    // while level 2 to 3 adds one only if a charge was missing.
    mevcut = std::min(mevcut + 1, MaksKalkan());
    GorselleriKur();
}

bool OtoKalkan::VurusuYut()
{
    if (!KalkanVar())
        return false;
    --mevcut;
    // A recharge already under way keeps its time, so a second hit does not push the next charge
    // back.
    if (yenilenmeSayac <= 0)
        yenilenmeSayac = RechargeTime();
    GorselleriGuncelle();
    Burst();
    return true;
}

void OtoKalkan::onStart()
{
    mevcut = MaksKalkan();
    GorselleriKur();
}

void OtoKalkan::onUpdate()
{
    if (mevcut < MaksKalkan() && oto::tick(yenilenmeSayac, RechargeTime())) {
        ++mevcut;
        GorselleriGuncelle();
    }
    for (int i = 0; i < countOf(gorseller); ++i) {
        const float angle = 360.0f / countOf(gorseller) * i + 32 * clocks::now();
        const float height = 0.75f + 0.04f * std::sin(0.8f * clocks::now() + i);
        gorseller[i]->setLocalPose(withY(onCircle(angle * degToRad, 1.55f), height),
                                   euler(0, 90 - angle, 0));
    }
}

void OtoKalkan::onDisable()
{
    if (Aktif == this)
        Aktif = nullptr;
}

float OtoKalkan::RechargeTime() const
{
    // The floor applies after the fire rate: level 3 at a rate of 2 gives 6 / 2 = 3, raised to 3.5
    // s.
    return std::max(std::max(9 - seviye, 4) / oto::fireRate(), shortestRecharge);
}

void OtoKalkan::Burst() const
{
    const oto::Area area{.center = position(),
                         .radius = (2.6f + 0.5f * seviye) * oto::boundedArea(),
                         .slots = 24,
                         .cap = SonsuzDenge::AlanHedefTavani(seviye)};
    oto::forEachEnemy(area, [&](Ref<HealthSystem> enemy) {
        oto::hit("kalkan", enemy, oto::damage(14 * seviye + 20));
        SonsuzItme::Uygula(enemy->object(), flat(enemy->position() - area.center),
                           SonsuzStat::Itme() + burstPush);
    });
    SonsuzSes::KalkanBlok();
    CameraShake::Request(0.1f, 0.05f);
}

void OtoKalkan::GorselleriKur()
{
    // Plates are only added here; those above the current stock are hidden, not destroyed.
    while (countOf(gorseller) < MaksKalkan())
        gorseller.push_back(KalkanYap(object()));
    GorselleriGuncelle();
}

void OtoKalkan::GorselleriGuncelle()
{
    for (int i = 0; i < countOf(gorseller); ++i)
        gorseller[i]->setActive(i < mevcut);
}
