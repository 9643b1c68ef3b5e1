/*
 * Builds the portal from flat quads, a point light and sparks under one child object, then
 * animates it each frame. The two swirls hang under empty pivots, which onUpdate turns, while the
 * backing disc and the frame stay still. The light's strength swings around a stored base.
 */
#include "campaign/story/cikis_portali.h"

#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

namespace {

constexpr Color IsikRengi{0.42f, 1, 0.3f};
constexpr float NabizHizi = 2.3f;
// At the default strength of 5.5 the light swings between about 4.5 and 6.5, once every 2.7 s or
// so.
constexpr float NabizPayi = 0.18f;

// One flat layer. The depth is a local z, and smaller is nearer the viewer: the inner swirl at
// 0.02 stands before the backing disc at 0.06. The colour counts only when no ready material is
// found.
struct Katman {
    std::string_view ad;
    std::string_view malzeme;
    float derinlik;
    float boy;
    Color renk;
};

/// Back to front as seen from the portal's face, which looks along its −z.
constexpr Katman arkaDisk{"ArkaDisk", "matPortalArka", 0.06f, 2.35f, {0.02f, 0.09f, 0.03f, 1}};
constexpr Katman girdapDoku{
    "GirdapDoku", "matPortalGirdapYeni", 0.04f, 2.45f, {0.42f, 1.7f, 0.32f, 1}};
constexpr Katman icGirdap{"IcGirdapDoku", "matPortalIcGirdap", 0.02f, 1.3f, {0.55f, 2.2f, 0.4f, 1}};
constexpr Katman cerceve{"Cerceve", "matPortalHalkaYeni", 0.08f, 2.62f, {0.7f, 3.1f, 0.5f, 1}};

Ref<Object> Kat(Ref<Object> ebeveyn, const Katman& katman)
{
    return CikisPortali::Quad(ebeveyn, std::string(katman.ad), {0, 0, katman.derinlik}, katman.boy,
                              CikisPortali::Mat(katman.malzeme, katman.renk));
}

// Matches part of the material's name, case included. Both swirl layers contain "Girdap" and share
// one picture; "matPortalArka" matches neither word and stays a plain colour.
Shared<Texture> Resim(std::string_view ad)
{
    if (ad.find("Girdap") != std::string_view::npos)
        return resources::load<Texture>("PortalDoku/portal_girdap");
    if (ad.find("Halka") != std::string_view::npos)
        return resources::load<Texture>("PortalDoku/portal_halka");
    return {};
}

// At 18 sparks a second living 1.4 s, about 25 are alive at once, below the cap of 40. Alpha
// climbs from zero over the first fifth of a life and falls back to zero, so sparks neither pop in
// nor cut off.
ParticleSettings Kivilcimlar()
{
    return {.maxParticles = 40,
            .lifetime = 1.4f,
            .speed = 0.9f,
            .size = 0.1f,
            .color = {0.55f, 1, 0.45f, 0.9f},
            .rate = 18,
            .shape = EmitterShape::circle(1.15f, 0.15f),
            .drift = {.orbit = {0, 0, 2.2f}, .radial = -0.35f},
            .colorOverLife = {.colorKeys = {{0, {0.6f, 1, 0.5f}}, {1, {0.25f, 0.9f, 0.35f}}},
                              .alphaKeys = {{0, 0}, {0.2f, 1}, {1, 0}}}};
}

}  // namespace

Shared<Material> CikisPortali::Mat(std::string_view ad, Color renk)
{
    // A ready material wins and is returned as it is, with `renk` ignored. Otherwise each call
    // makes a new one.
    if (Shared<Material> hazir = resources::load<Material>(fmt::format("PortalMat/{}", ad)))
        return hazir;
    const Shared<Material> mat = Material::unlit(renk, Blend::Alpha);
    mat->name = ad;
    if (const Shared<Texture> resim = Resim(ad))
        mat->setTexture(resim);
    mat->queue = Material::transparentQueue;
    return mat;
}

const Shared<Mesh>& CikisPortali::QuadMesh()
{
    static const Shared<Mesh> quad = shapeMesh(Shape::Quad);
    return quad;
}

Ref<Object> CikisPortali::Quad(Ref<Object> ebeveyn, std::string ad, Vec3 yerel, float boy,
                               Shared<Material> mat)
{
    const Ref<Object> kare = createModel(QuadMesh(), std::move(ad), ebeveyn, std::move(mat));
    kare->setLocalPose(yerel, {}, {boy, boy, 1});
    const Ref<MeshRenderer> gorsel = kare->get<MeshRenderer>();
    gorsel->castsShadows = gorsel->receivesShadows = false;
    gorsel->occludable = false;
    return kare;
}

Ref<Object> CikisPortali::Parcacik(Ref<Object> ebeveyn)
{
    const Shared<Material> malzeme = Shader::unlitParticle()
                                         ? Material::particle(Blend::Additive)
                                         : Material::unlit(colors::white, Blend::Additive);
    malzeme->setColor({0.6f, 1, 0.5f, 1});
    const Ref<ParticleEmitter> kivilcim =
        createParticles("PortalParcacik", ebeveyn, malzeme, Kivilcimlar());
    // Puts the sparks in front of the layers, whose depths are all positive.
    kivilcim->object()->setLocalPosition({0, 0, -0.1f});
    return kivilcim->object();
}

void CikisPortali::onStart()
{
    Kur();
}

void CikisPortali::Kur()
{
    const Ref<Object> gorsel = Object::create("CikisPortalGorsel", object());
    // Offset, turn and scale are set once here and carry to every part. The default half turn
    // points the −z face along the object's +z, and the scale of 1.6 makes the 2.62 frame about
    // 4.2 across.
    gorsel->setLocalPose(yerelKayma, euler(0, yonY, 0), Vec3(olcek));
    Kat(gorsel, arkaDisk);
    girdap = Object::create("Girdap", gorsel);
    Kat(girdap, girdapDoku);
    icDisk = Object::create("IcDisk", gorsel);
    Kat(icDisk, icGirdap);
    Kat(gorsel, cerceve);

    const Ref<Object> lamba = Object::create("PortalIsik", gorsel);
    lamba->setLocalPosition({0, 0, -0.7f});
    isik = addPointLight(lamba, IsikRengi, isikSiddeti, isikMenzili);
    isik->castsShadows = false;
    // onUpdate overwrites the light's intensity, so the pulse is worked out from this copy and
    // does not build on itself.
    isikTaban = isikSiddeti;
    Parcacik(gorsel);
}

void CikisPortali::onUpdate()
{
    const float dt = clocks::delta();
    // Scaled by frame time: at the defaults the outer swirl takes about 6.5 s a turn and the inner
    // one 4 s.
    if (girdap)
        girdap->rotateLocal(aroundAxis(donusHizi * dt, axis::forward));
    if (icDisk)
        icDisk->rotateLocal(aroundAxis(icDonusHizi * dt, axis::forward));
    if (isik)
        isik->intensity = isikTaban * (1 + NabizPayi * std::sin(NabizHizi * clocks::now()));
}
