#include "content/props/chain_resource.h"

#include "campaign/story/zincir_kaynak.h"
#include "content/kit/shapes.h"
#include "content/sounds/foley.h"
#include "content/sounds/registry.h"
#include "platform/physics/collider.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

using namespace kit;
using namespace sfx;

namespace {

constexpr Color iron = Color::hex(0x5a606a);
constexpr Color darkIron = Color::hex(0x2c2f36);
constexpr Color brass{0.85f, 0.68f, 0.25f};
constexpr Color timeGlow{0.4f, 0.95f, 1};

/// One link, standing along +z. Its hole is as long as the chain's step of 0.072 m, so that
/// each link reaches through its neighbours.
Solid ring()
{
    return kit::ring(0.026f, 0.009f, 8).turned(0, 0, 90).scaled({1, 1, 2.1f}).painted(iron);
}

/// A barbed hook on a short shank, pointing along +z, with the eye for the chain behind: torn from
/// a keeper of time, its barbs are brass and its point and eye glow cyan. Half as large again as a
/// hand would hold, so that it reads in flight at a dozen metres.
Solid hook()
{
    constexpr float readable = 1.5f;
    const Solid shank = rod({0, 0, -0.12f}, {0, 0, 0.12f}, 0.025f, 6);
    const Solid eye = kit::ring(0.04f, 0.015f, 8).turned(0, 0, 90).at(0, 0, -0.16f);
    const Solid barb = horn({0, 0.02f, 0.2f}, {0, 0.08f, 0.16f}, {0, 0.07f, 0.06f}, 0.02f);
    const Solid point = spike({0, 0, 0.1f}, {0, 0, 0.26f}, 0.03f, 4);
    // The eye glows too: flying away, the hook is seen from behind.
    const Solid whole = shank.painted(darkIron) + eye.painted({timeGlow, 2.5f}) +
                        barb.around(3, {0, 0, 1}).painted({brass, 1}) +
                        point.painted(iron).faded({timeGlow, 2.2f}, {0, 0, 0.1f}, {0, 0, 0.26f});
    return whole.scaled(readable);
}

/// Links knocking on each other as the chain runs taut: a quick, uneven run of small clinks.
Sound rattle(float seconds)
{
    constexpr float clinkGap = 0.032f;
    Sound links(seconds);
    for (int i = 0; static_cast<float>(i) * clinkGap < seconds - 0.05f; ++i) {
        const float hz = i % 3 == 0 ? 2300.0f : i % 3 == 1 ? 2750.0f : 3100.0f;
        const float gain = 0.55f + 0.45f * static_cast<float>((i * 7) % 5) / 4;
        links.add(clang(hz, 0.07f), gain, static_cast<float>(i) * clinkGap + 0.004f * (i % 2));
    }
    return links;
}

void addSounds()
{
    sounds::add("Zincir/Firlat", [] {
        return mix({{whoosh({600, 2400}, 0.32f)},
                    {hiss({.hz = 4200, .q = 3, .seconds = 0.3f, .grains = 40}), 0.35f}});
    });
    sounds::add("Zincir/Saplanma", [] {
        // A bite in the middle of the range, where a phone's speaker hears it, over the thud.
        return mix({{crack(3200), 0.8f},
                    {thump(90, 0.18f), 0.5f},
                    {clang(620, 0.3f), 1, 0.005f},
                    {crunch(1300, 0.12f), 0.9f}})
            .room(0.3f, 0.15f);
    });
    sounds::add("Zincir/Cekme", [] {
        return mix({{scrape({900, 500}, 0.45f), 0.5f},
                    {rattle(0.42f), 0.7f},
                    {hiss({.hz = 3000, .q = 2, .seconds = 0.45f, .fall = 1, .grains = 30}), 0.4f}});
    });
    sounds::add("Zincir/Sangir", [] {
        return mix({{crack(4000)}, {clang(880, 0.5f), 0.9f}, {clang(1320, 0.3f), 0.4f, 0.04f}});
    });
}

void build(Ref<Object> root)
{
    const Ref<Object> hookModel = Object::create("Kanca", root);
    createModel(hook().weathered().mesh("ZincirKanca"), "Model", hookModel, Material::lit());
    hookModel->add<SphereCollider>()->setRadius(0.12f);
    hookModel->setActive(false);

    root->add<ZincirKaynak>([&](ZincirKaynak& it) {
        it.halka = ring().mesh("ZincirHalka");
        it.halkaMat = Material::lit();
        it.halkaMat->setFinish(0.6f, 0.35f);
        it.kancaPrefab = hookModel;
        it.firlatSes = resources::load<AudioClip>("Zincir/Firlat");
        it.saplanmaSes = resources::load<AudioClip>("Zincir/Saplanma");
        it.cekmeSes = resources::load<AudioClip>("Zincir/Cekme");
        it.sangirSes = resources::load<AudioClip>("Zincir/Sangir");
    });
}

}  // namespace

void registerChainResource()
{
    addSounds();
    resources::addTemplate(ZincirKaynak::Yol, build);
}
