/*
 * Builds the alarm's parts of a level and ties each to its campaign behaviour. A bare object
 * carries the siren and the lights, and a beacon is a mesh, a point light and a turning pivot
 * under one root. The checkpoint's behaviour is filled by searching the scene, so it finds only
 * what has been built by then.
 */
#include "content/levels/alarm.h"

#include "campaign/chapter1_2/alarm_gerisi.h"
#include "campaign/chapter1_2/alarm_lambasi.h"
#include "campaign/chapter1_2/alarm_olayi.h"
#include "campaign/chapter1_2/asansor_anahtari.h"
#include "campaign/chapter1_2/elevator.h"
#include "campaign/chapter1_2/kilitli_oda.h"
#include "campaign/chapter1_2/parca_yuvasi.h"
#include "content/kit/shapes.h"
#include "content/levels/hospital_models.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/light.h"
#include "platform/scene/resources.h"

using namespace kit;
using namespace level::hospital;

namespace level {

namespace {

/// A steel base plate on the ceiling, a short neck, and a red dome in a wire cage, hanging down
/// from its origin.
Solid beaconModel()
{
    // The plate is 0.06 thick and centred 0.03 down, so its top lies on the origin's plane and
    // touches the ceiling that the beacon is placed on.
    Solid model = box({0.5f, 0.06f, 0.5f}, 0.015f).at(0, -0.03f, 0).painted(darkSteel);
    model += ball(0.02f, 4).at(0.2f, -0.07f, 0.2f).around(4).painted(steel);
    model += lathe({{0.1f, -0.06f}, {0.12f, -0.16f}, {0.14f, -0.2f}}, 8).painted(steel);
    model +=
        lathe({{0.14f, -0.2f}, {0.15f, -0.3f}, {0.11f, -0.4f}, {0, -0.44f}}, 8).painted(redGlow);
    for (int i = 0; i < 4; ++i)
        model += rod({0.16f, -0.2f, 0}, {0.13f, -0.42f, 0}, 0.008f, 4)
                     .turned(0, 45.0f + 90.0f * static_cast<float>(i), 0)
                     .painted(darkSteel);
    model += ring(0.16f, 0.012f, 10).at(0, -0.3f, 0).painted(darkSteel);
    return model;
}

}  // namespace

Ref<AlarmOlayi> addAlarm(std::vector<Ref<Light>> lights)
{
    return Object::create("AlarmOlayi")->add<AlarmOlayi>([&](AlarmOlayi& it) {
        // The initialiser takes over the by-value list, so `lights` holds nothing dependable
        // afterwards.
        it.acilacakIsiklar = std::move(lights);
        it.sirenKlip = resources::load<AudioClip>("Ses/Hastane/sirenDongu");
    });
}

Ref<AlarmLambasi> addAlarmBeacon(Vec3 ceiling)
{
    const Ref<Object> root = Object::create("AlarmLambasi");
    root->setPosition(ceiling);
    // Half as large again as a lamp of its kind would be: it must read from across a hall.
    show(beaconModel().scaled(1.5f), "Model", root);
    // The glow and the pivot hang from the unscaled root, so their heights are in finished metres:
    // the dome spans 0.2 to 0.44 below the origin in the model and 0.3 to 0.66 once scaled, with
    // both inside it.
    const Ref<Object> glow = Object::create("Parlama", root);
    glow->setLocalPosition({0, -0.5f, 0});
    addPointLight(glow, {1, 0.1f, 0.05f}, 2.2f, 9);
    const Ref<Object> pivot = Object::create("DonenHuzme", root);
    pivot->setLocalPosition({0, -0.45f, 0});
    return root->add<AlarmLambasi>([&](AlarmLambasi& it) { it.donen = pivot; });
}

void pastTheAlarm(const Ref<Object>& checkpoint)
{
    checkpoint->add<AlarmGerisi>([](AlarmGerisi& behind) {
        // Inactive objects count too, so a part that is switched off at this moment is still
        // linked.
        behind.alarm = findFirst<AlarmOlayi>(Search::IncludeInactive);
        behind.odalar = findAll<KilitliOda>(Search::IncludeInactive);
        behind.asansor = findFirst<Elevator>(Search::IncludeInactive);
        behind.yuvalar = findAll<ParcaYuvasi>(Search::IncludeInactive);
        behind.parcalar = findAll<AsansorAnahtari>(Search::IncludeInactive);
    });
}

}  // namespace level
