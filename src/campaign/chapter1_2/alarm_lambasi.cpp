/*
 * Drives one beacon through two phases. On creation it darkens its glow, and at the start it
 * registers with the alarm; once made active, it builds two opposite beams under a turning object
 * and recomputes their brightness every frame from game time.
 */
#include "campaign/chapter1_2/alarm_lambasi.h"

#include "campaign/chapter1_2/alarm_olayi.h"
#include "platform/render/light.h"

namespace {

constexpr Color ParlamaRengi{1, 0.1f, 0.05f};
constexpr Color HuzmeRengi{1, 0.11f, 0.05f};
constexpr float ParlamaMenzili = 9;
constexpr float IlkParlama = 2.2f;
constexpr float IcKoniPayi = 0.35f;

}  // namespace

float AlarmLambasi::HuzmeNabzi(float zaman)
{
    // Swings between 0.64 and 1, so the beams never go dark; at 14 that is 8.96 to 14.
    return 0.82f + 0.18f * std::sin(5.5f * zaman);
}

float AlarmLambasi::ParlamaSiddeti(float zaman)
{
    return 1.8f + pingPong(2.6f * zaman, 1.4f);
}

void AlarmLambasi::onCreate()
{
    if (!isik)
        isik = getInChildren<Light>(Search::IncludeInactive);
    if (isik)
        isik->setEnabled(false);
}

void AlarmLambasi::onStart()
{
    // The alarm registers what exists when it first runs, so registering waits for the start, by
    // which time every object of the scene has been made.
    if (const Ref<AlarmOlayi> alarm = AlarmOlayi::I())
        alarm->KayitLamba(Ref<AlarmLambasi>(this));
}

void AlarmLambasi::Baslat()
{
    // The alarm may have set the flag and built the beams already; a second build would add
    // another pair.
    if (aktif)
        return;
    aktif = true;
    Kur();
}

void AlarmLambasi::Kur()
{
    // Precondition: run once for a lamp, since each call makes two new beams.
    if (!donen) {
        donen = Object::create("DonenHuzme", object());
        donen->setLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    }
    if (isik) {
        isik->type = LightType::Point;
        isik->color = ParlamaRengi;
        isik->range = ParlamaMenzili;
        isik->intensity = IlkParlama;
        isik->setEnabled(true);
    }
    for (int i = 0; i < 2; ++i) {
        const Ref<Object> huzme = Object::create(fmt::format("Huzme{}", i), donen);
        // The half turn between the beams makes them point opposite ways: 0 and 180 degrees.
        huzme->setLocalPose(Vec3(0), euler(egim, static_cast<float>(i) * 180, 0));
        huzmeler[i] = huzme->add<Light>([&](Light& isin) {
            isin.type = LightType::Spot;
            isin.spotAngle = koniAcisi;
            isin.innerSpotAngle = IcKoniPayi * koniAcisi;
            isin.range = menzil;
            isin.color = HuzmeRengi;
            isin.intensity = huzmeSiddeti;
            isin.castsShadows = false;
            isin.important = true;
        });
    }
}

void AlarmLambasi::onUpdate()
{
    if (!aktif)
        return;
    const float zaman = clocks::now();
    if (donen)
        donen->rotateLocal(aroundAxis(donusHizi * clocks::delta(), axis::up));
    for (const Ref<Light>& huzme : huzmeler) {
        // Worked out from the base value each frame, so the pulse doesn't build up.
        if (huzme)
            huzme->intensity = HuzmeNabzi(zaman) * huzmeSiddeti;
    }
    if (isik)
        isik->intensity = ParlamaSiddeti(zaman);
}
