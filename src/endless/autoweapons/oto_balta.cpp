/*
 * Keeps a number of axes circling its object and sends one of them out whenever a throw is due.
 * Each update first makes the set match seviye, then starts a throw, and then moves every axe and
 * cuts round its new place. An axe's position comes from the clock, its index and its throw phase,
 * so nothing else has to be stored for it. All axes share sonVurulan, the set of enemies cut
 * lately.
 */
#include "endless/autoweapons/oto_balta.h"

#include "endless/autoweapons/oto_kit.h"
#include "endless/core/sonsuz_denge.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

constexpr float circleRadius = 1.5f;
constexpr float throwRadius = 7.5f;
constexpr float timeOutwards = 0.55f;
/// Shared between the axes: the more there are, the sooner an enemy can be cut again.
constexpr float cutCooldown = 0.35f;

Ref<Object> makeAxe(Ref<Object> player)
{
    static const Shared<Material> baltaMat = Material::lit({0.88f, 0.91f, 0.97f}, 1.9f);
    static const Shared<Material> sapMat = Material::lit({0.42f, 0.26f, 0.14f}, 0.4f);

    // The axes are children of the player, so the local poses set in onUpdate carry them along
    // with him.
    const Ref<Object> axe = Object::create("Balta", player);
    effectShape(Shape::Cube, sapMat, {.parent = axe, .scale = {0.08f, 0.62f, 0.08f}});
    effectShape(Shape::Cube, baltaMat,
                {.parent = axe,
                 .position = {0, 0.26f, 0},
                 .rotation = euler(0, 0, 45),
                 .scale = {0.3f, 0.3f, 0.06f}});
    return axe;
}

}  // namespace

void OtoBalta::SeviyeAyarla(int level)
{
    seviye = level;
    BaltalariKur();
}

void OtoBalta::BaltalariKur()
{
    for (const Balta& axe : baltalar)
        destroy(axe.object);
    baltalar.clear();
    while (countOf(baltalar) < Adet(seviye))
        baltalar.push_back({.object = makeAxe(object())});
}

void OtoBalta::onUpdate()
{
    if (!oto::runIsLive())
        return;
    // Also catches a seviye that was set directly, without SeviyeAyarla. Levels 2 and 3 both give
    // two axes, so that step rebuilds nothing here.
    if (countOf(baltalar) != Adet(seviye))
        BaltalariKur();
    if (oto::due(sonrakiFirlat, Periyot()))
        Throw();

    const float olcek = Olcek();
    for (int i = 0; i < countOf(baltalar); ++i) {
        float& phase = baltalar[i].firlatmaFaz;
        // Only a thrown axe moves on: 0.55 seconds take it from 0 to 1, and as long again to 2,
        // where it goes back to exactly 0.
        if (phase > 0)
            phase += clocks::delta() / timeOutwards;
        if (phase >= 2)
            phase = 0;
        // pingPong folds the way back onto the way out: a phase of 1.5 becomes 0.5, halfway
        // between the radii, at 4.5.
        const float radius = smoothLerp(circleRadius, throwRadius, pingPong(phase, 1));
        // The axes are spread evenly, three of them 120 degrees apart. A thrown axe keeps turning
        // with the rest and so comes back into its own gap.
        const float angle = 130 * clocks::now() + 360.0f / countOf(baltalar) * i;
        Object& axe = *baltalar[i].object;
        axe.setLocalPose(withY(onCircle(angle * degToRad, radius), 1),
                         euler(0, 2.4f * angle, repeat(720 * clocks::now(), 360)), Vec3(olcek));
        Kes(axe.position(), 1.9f * olcek);
    }
}

int OtoBalta::Hasar() const
{
    return oto::damage(16 + 7 * seviye);
}

float OtoBalta::Periyot() const
{
    // The floor is reached at level 6, where 2.9 - 1.8 = 1.1 is raised to 1.2. The fire rate can
    // still shorten it.
    return std::max(2.9f - 0.3f * seviye, 1.2f) / oto::fireRate();
}

float OtoBalta::Olcek() const
{
    return std::min(0.52f + 0.07f * seviye, 0.85f);
}

void OtoBalta::Throw()
{
    // Comparing with exactly 0 works because onUpdate resets the phase to that very value. If
    // every axe is out, there is no throw.
    const auto circling = std::ranges::find(baltalar, 0.0f, &Balta::firlatmaFaz);
    if (circling == baltalar.end())
        return;
    // Anything above 0 marks the axe as thrown; at 0 onUpdate would leave it circling.
    circling->firlatmaFaz = 0.001f;
    SonsuzSes::BaltaFirlat();
}

void OtoBalta::Kes(Vec3 point, float radius)
{
    if (oto::tick(temizlemeSayac, cutCooldown))
        sonVurulan.clear();
    const oto::Area area{.center = point,
                         .radius = radius,
                         .slots = 24,
                         .cap = SonsuzDenge::AlanHedefTavani(seviye)};
    oto::forEachEnemy(area, [&](Ref<HealthSystem> enemy) {
        // An enemy already in the set is passed over, or an axe would hurt it again in every frame
        // of contact.
        if (!sonVurulan.add(enemy))
            return;
        oto::hit("balta", enemy, Hasar());
        SonsuzSes::BaltaVurus();
    });
}
