#include "endless/enemies/elit_can_bari.h"

#include "feedback/effects/effect_shape.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/ui/world_text.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr int BOLUM = 10;
constexpr float HAYALET_GECIKME = 0.35f;
constexpr float measureInterval = 0.5f;
constexpr float headroom = 0.55f;
constexpr float barHeight = 0.28f;
constexpr float fillHeight = 0.74f * barHeight;
/// Each layer lies this much nearer to the camera than the last.
constexpr float layerStep = -0.008f;
/// The percentage is drawn in the pixel font, which stays legible at the world's coarse
/// resolution where a smooth font of a fifth of a metre melts into a smudge: a line of 0.56 m
/// is about seven pixels at 18 m on the lowest resolution, where the bar is smallest on screen.
constexpr int textFontSize = 40;
constexpr float textCharacterSize = 0.14f;
/// Its foot stands this far above the bar, times the bar's scale.
constexpr float textGap = 0.01f;
/// Beyond this distance the bar grows, up to a limit, to stay readable.
constexpr float plainSizeDistance = 18;
constexpr float largestScale = 2.6f;

Color fillColor(float share)
{
    if (share > 0.5f)
        return {0.92f, 0.14f, 0.09f};
    return share > 0.25f ? Color{0.96f, 0.46f, 0.07f} : Color{1, 0.86f, 0.15f};
}

Shared<Mesh> notches()
{
    const Shared<Mesh> mesh = Mesh::create("CanBariCentik");
    for (int k = 1; k < BOLUM; ++k)
        mesh->append(*shapeMesh(Shape::Quad),
                     placement({float(k) / BOLUM - 0.5f, 0, 0}, Quat(), {0.012f, 1, 1}));
    return mesh;
}

/// Sizes a layer to a share of the bar, from its left end.
void stretch(Object& layer, Vec2 size, float share = 1)
{
    layer.setLocalPose({(share - 1) * size.x / 2, 0, layer.localPosition().z}, Quat(),
                       {size.x * share, size.y, 1});
}

}  // namespace

void ElitCanBari::onStart()
{
    hs = getInChildren<HealthSystem>(Search::IncludeInactive);
    if (!hs)
        hs = getInParents<HealthSystem>();
    if (!hs) {
        setEnabled(false);
        return;
    }
    Kur();
    hayaletOran = sonOran = Oran();
}

void ElitCanBari::Kur()
{
    kok = Object::create("ElitCanBari_" + object()->name);
    const auto layer = [this](const char* name, Shared<Mesh> mesh, Shared<Material> material) {
        const Vec3 depth{0, 0, layerStep * float(kok->childCount())};
        return effectShape(std::move(mesh), std::move(material),
                           {.name = name, .parent = kok, .position = depth});
    };
    const Shared<Mesh>& quad = shapeMesh(Shape::Quad);
    matOn = Material::unlit(fillColor(1));
    arka = layer("Arka", quad, Material::unlit({0.04f, 0.02f, 0.03f}));
    hayalet = layer("Hayalet", quad, Material::unlit({1, 0.93f, 0.88f}));
    on = layer("On", quad, matOn);
    centik = layer("Centik", notches(), Material::unlit({0.03f, 0.02f, 0.02f}));

    yazi = Object::create("Yuzde", kok)->add<WorldText>();
    yazi->font = ZivoFont::Baslik();
    yazi->fontSize = textFontSize;
    yazi->characterSize = textCharacterSize;
    yazi->alignment = ui::bottom;
    yazi->richText = false;
    yazi->color = {1, 0.96f, 0.9f};
    yazi->castsShadows = false;
    kok->setActive(false);
}

float ElitCanBari::Oran() const
{
    return inverseLerp(0, float(hs->maxHealth), float(hs->currentHealth));
}

float ElitCanBari::TepeHesapla() const
{
    float top = yukseklik;
    for (const Ref<Renderer>& renderer : getAllInChildren<Renderer>()) {
        if (renderer->isEnabled() && !renderer.as<ParticleEmitter>())
            top = std::max(top, renderer->bounds().max().y - position().y);
    }
    return top + headroom;
}

void ElitCanBari::onLateUpdate()
{
    if (!kok || !hs || hs->IsDead()) {
        destroy(kok);
        setEnabled(false);
        return;
    }
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return;
    tepeSayac -= clocks::delta();
    if (tepeSayac <= 0) {
        tepeSayac = measureInterval;
        tepe = TepeHesapla();
    }

    const Vec3 place = position() + axis::up * tepe;
    const Vec3 sight = place - camera->position();
    kok->setActive(length(sight) <= gorunurMenzil && dot(sight, camera->forward()) > 0);
    if (!kok->isActiveSelf())
        return;
    kok->setPose(place, lookRotation(sight));
    const float share = Oran();
    HayaletiIzlet(share);
    Yerlestir(clamp(length(sight) / plainSizeDistance, 1, largestScale), share);
    Yaz(share);
}

void ElitCanBari::HayaletiIzlet(float oran)
{
    const float dt = clocks::delta();
    if (oran > hayaletOran) {
        hayaletOran = oran;
        gecikmeSayac = 0;
    } else if (sonOran - oran > 0.0001f) {
        gecikmeSayac = HAYALET_GECIKME - dt;
    } else if (gecikmeSayac > 0) {
        gecikmeSayac -= dt;
    } else {
        const float speed = std::max(2.5f * (hayaletOran - oran), 0.2f);
        hayaletOran = moveTowards(hayaletOran, oran, speed * dt);
    }
    sonOran = oran;
}

void ElitCanBari::Yerlestir(float olcek, float oran) const
{
    const Vec2 fill = Vec2(genislik, fillHeight) * olcek;
    stretch(*arka, Vec2(genislik, barHeight) * olcek);
    stretch(*hayalet, fill, hayaletOran);
    stretch(*on, fill, oran);
    stretch(*centik, fill);
    yazi->object()->setLocalPose({0, olcek * (textGap + barHeight / 2), 4 * layerStep}, Quat(),
                                 Vec3(olcek));
}

void ElitCanBari::Yaz(float oran)
{
    // The colour changes only at whole percentages, so one test serves both.
    const int percent = ceilToInt(oran * 100);
    if (std::exchange(sonYuzde, percent) == percent)
        return;
    yazi->text = Dil::T("%{0}", percent);  // the sign stands where each language writes it
    matOn->setColor(fillColor(oran));
}
