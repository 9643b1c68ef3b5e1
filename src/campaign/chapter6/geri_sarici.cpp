/*
 * Answers a keeper's hits with either a short blink across the navigation mesh or, once, a delayed
 * restoration of its health. Both start from `HasarAldi`, which listens to the brain's damage
 * event while the component is enabled and tries the rewind before the blink. The flags `uyariyor`
 * and `geriSardi` keep a second rewind from starting during or after the first. Blinks and the
 * rewind both call `Iz`, which leaves a baked, bleached copy of the body that `YankiSolma` fades
 * and enlarges until its timed destruction.
 */
#include "campaign/chapter6/geri_sarici.h"

#include "campaign/chapter6/bekci_anim.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/ses_3d.h"
#include "hud/ui_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_random.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace {

constexpr float sekmeSesi = 0.7f;
constexpr float geriSarmaSesi = 0.9f;
constexpr float solmaHizi = 2;  ///< Of the age factor, a second.
constexpr float buyumeHizi = 0.35f;

/// Washes out a copy's paint to pale greys, so that the echo's cyan tints it evenly and only a
/// trace of its shading shows through.
void Soldur(Mesh& kopya)
{
    constexpr float iz = 0.3f;
    for (Color& renk : kopya.colors) {
        // Maps brightness into 0.7..1: black becomes 0.7 and white stays 1.
        const float gri = 1 - iz + iz * renk.luminance();
        renk = Color(gri, gri, gri, 1);
    }
    kopya.markChanged();
}

}  // namespace

int GeriSarici::HedefCan(int azami, float oran)
{
    return roundToInt(oran * float(azami));
}

Shared<Material> GeriSarici::YankiMat()
{
    // Built on the first call and then reused. Echoes fade separately all the same, because
    // `YankiSolma` writes its alpha to the renderer's overrides and not to this material.
    static const Shared<Material> malzeme = [] {
        const Shared<Material> yeni = Material::unlit(YankiSolma::renk, Blend::Additive);
        yeni->name = "Bekci_Yanki";
        yeni->queue = Material::transparentQueue;
        return yeni;
    }();
    return malzeme;
}

void GeriSarici::onCreate()
{
    ai = get<EnemyAI>();
    can = get<HealthSystem>();
    ajan = get<NavAgent>();
    anim = getInChildren<BekciAnim>(Search::IncludeInactive);
    sonrakiSekme = clocks::now() + sekmeAraligi;
}

void GeriSarici::onEnable()
{
    if (ai)
        ai->OnHasarAldi.subscribe(this, &GeriSarici::HasarAldi);
}

void GeriSarici::onDisable()
{
    if (ai)
        ai->OnHasarAldi.unsubscribe(this);
}

// Missing health counts as dead, so callers that pass this test may use `can` without checking it.
bool GeriSarici::Yasiyor() const
{
    return can && !can->IsDead();
}

void GeriSarici::HasarAldi()
{
    if (!Yasiyor())
        return;
    if (!geriSardi && !uyariyor && float(can->currentHealth) <= esik * float(can->maxHealth)) {
        start(GeriSar());
        return;
    }
    // Hits during the warning or after the rewind also end up here, so the keeper can still blink
    // then.
    if (clocks::now() >= sonrakiSekme)
        Sek();
}

bool GeriSarici::Sek()
{
    if (!ajan || !ajan->isEnabled() || !ajan->isOnMesh() || (ai && ai->Sersem()))
        return false;
    const Ref<Object> oyuncu = findByTag("Player");
    Random& zar = scenes::random<GeriSarici, 67>();
    for (int deneme = 0; deneme < sekmeDenemesi; ++deneme) {
        const Vec2 yon = normalized(zar.insideCircle());
        const float uzaklik = zar.range(sekmeMinMesafe, sekmeYaricap);
        const Vec3 aday = position() + Vec3(yon.x, 0, yon.y) * uzaklik;
        // A refused candidate costs one of the eight attempts. Without a player in the scene this
        // distance is not tested.
        if (oyuncu && distance(aday, oyuncu->position()) < oyuncuPayi)
            continue;
        // The candidate is moved onto the mesh, then accepted only if a complete path leads there,
        // which rules out spots cut off from the keeper, such as an island of the mesh.
        const std::optional<Vec3> nokta = navigation::nearestPoint(aday, agPayi);
        if (!nokta || navigation::findPath(position(), *nokta).status != PathStatus::Complete)
            continue;
        // Left before the warp, while `position()` still gives the place of departure.
        Iz(position());
        ajan->warp(*nokta);
        // Restarted only by a successful blink: after eight failed attempts the next hit may try
        // again at once.
        sonrakiSekme = clocks::now() + sekmeAraligi;
        if (sekmeSes)
            Ses3D::Cal(sekmeSes, *nokta, sekmeSesi, 1);
        Iz(*nokta);
        return true;
    }
    return false;
}

Sequence GeriSarici::GeriSar()
{
    uyariyor = true;
    if (anim)
        anim->Konus(true);
    if (geriSarmaSes)
        Ses3D::Cal(geriSarmaSes, position(), geriSarmaSesi, 1);
    for (float gecen = 0; gecen < telegrafSuresi; gecen += clocks::delta()) {
        if (!Yasiyor()) {
            uyariyor = false;
            if (anim)
                anim->Konus(false);
            co_return;
        }
        co_await nextFrame();
    }
    geriSardi = true;
    uyariyor = false;
    if (anim)
        anim->Konus(false);
    // Catches a death in the last frame of the warning, after the loop made its final check.
    if (!Yasiyor())
        co_return;
    const int hedef = HedefCan(can->maxHealth, geriSarmaOrani);
    // Tops health up and never lowers it: of 100, a keeper at 30 gains 40, while one already above
    // 70 gains nothing.
    if (can->currentHealth < hedef)
        can->AddHealth(hedef - can->currentHealth);
    Iz(position());
    if (UIManager::Instance)
        UIManager::Instance->ShowMessage(Dil::T(mesaj));
}

Ref<Object> GeriSarici::Iz(Vec3 konum)
{
    const Ref<SkinnedRenderer> deri = getInChildren<SkinnedRenderer>();
    if (!deri)
        return {};
    const Ref<Object> yanki = Object::create("Yanki");
    yanki->setPose(konum, rotation());
    // The pose is baked without its scale, which the echo's object carries instead.
    yanki->setLocalScale(deri->object()->worldScale());
    const Shared<Mesh> kopya = deri->bakePose(BakedScale::LeftOut);
    Soldur(*kopya);
    // The renderer goes on before the fade, which looks it up in its `onCreate`.
    yanki->add<MeshRenderer>([&](MeshRenderer& it) {
        it.mesh = kopya;
        it.setMaterial(YankiMat());
        it.castsShadows = false;
    });
    yanki->add<YankiSolma>();
    destroy(yanki, yankiOmru);
    return yanki;
}

void YankiSolma::onCreate()
{
    cizim = get<Renderer>();
}

void YankiSolma::onUpdate()
{
    const float dt = clocks::delta();
    // At 2 a second the age reaches 1 after 0.5 s, the moment `yankiOmru` destroys the echo.
    // Halfway, at 0.25 s, the alpha is 0.35 × 0.5 = 0.175.
    t += solmaHizi * dt;
    if (cizim)
        cizim->overrides.set(Property::baseColor, renk.withAlpha(renk.a * (1 - clamp01(t))));
    // Multiplies the present scale, so the size that `Iz` took from the body is kept as the base;
    // over half a second it grows by about 19 percent.
    object()->setLocalScale(object()->localScale() * (1 + buyumeHizi * dt));
}
