#include "endless/screens/sonsuz_hasar_yazi.h"

#include "endless/core/sonsuz_mod.h"
#include "platform/core/number_format.h"
#include "platform/render/camera.h"
#include "platform/ui/world_text.h"
#include "player/health_system.h"
#include "shell/zivo_font.h"

namespace {

constexpr int TAVAN = 28;
constexpr float OMUR = 0.85f;
constexpr float BIRIKME_PENCERE = 0.45f;
constexpr float YUKSELME = 1.9f;
constexpr float MAX_MESAFE = 42;
constexpr float YAKIN_REF = 6;  ///< Nearer than this, a number shrinks so as not to fill the view.
constexpr float heavyShare = 0.2f;
/// Drawn after the fire, smoke and glows of the fight, which keep the sorting order of 0.
constexpr int overTheEffects = 5000;
/// A dark rim of most of one of the pixel font's dots (8 units of its 64): the lethal orange and
/// the heavy gold are the colours of the hell plain's sky and the desert's sand.
constexpr Graphic::Edge rim{.color = {0.08f, 0.03f, 0.02f, 0.85f}, .offset = {5, -5}};

struct Look {
    Color color;
    float scale;
};

constexpr Look lethal{{1, 0.45f, 0.12f}, 0.055f};
constexpr Look heavy{{1, 0.84f, 0.22f}, 0.046f};
constexpr Look normal{{0.95f, 0.95f, 0.92f}, 0.034f};

bool isHeavy(Ref<HealthSystem> target, int total)
{
    return target && target->maxHealth > 0 &&
           static_cast<float>(total) / static_cast<float>(target->maxHealth) >= heavyShare;
}

}  // namespace

void SonsuzHasarYazi::Goster(Ref<HealthSystem> hedef, Vec3 poz, int hasar, bool olumcul)
{
    if (hasar > 0 && SonsuzMod::Aktif())
        SonsuzMod::Instance->object()->getOrAdd<SonsuzHasarYazi>()->Ekle(hedef, poz, hasar,
                                                                         olumcul);
}

std::string SonsuzHasarYazi::Bicim(int value)
{
    if (value < 1'000)
        return std::to_string(value);
    if (value < 10'000)
        return text::number(value / 1e3, "0.0") + "K";
    if (value < 1'000'000)
        return std::to_string(value / 1'000) + "K";
    return text::number(value / 1e6, "0.0") + "M";
}

void SonsuzHasarYazi::Ekle(Ref<HealthSystem> hedef, Vec3 poz, int hasar, bool olumcul)
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return;
    const Vec3 offset = poz - camera->position();
    if (length(offset) > MAX_MESAFE || dot(offset, camera->forward()) <= 0)
        return;

    const float now = clocks::now();
    for (Sayi& sayi : havuz) {
        if (hedef && sayi.aktif && sayi.hedef == hedef && now - sayi.sonEk <= BIRIKME_PENCERE) {
            sayi.dogum = std::max(sayi.dogum, now - 0.35f * OMUR);
            sayi.Add(hasar, olumcul);
            return;
        }
    }

    Sayi* sayi = BosBul();
    if (!sayi)
        return;
    *sayi = {.tm = sayi->tm, .hedef = hedef, .dogum = now, .aktif = true};
    sayi->Add(hasar, olumcul);
    const Vec3 scatter{rng().range(-0.28f, 0.28f), rng().range(0.9f, 1.35f),
                       rng().range(-0.28f, 0.28f)};
    sayi->tm->object()->setPosition(poz + scatter);
    sayi->tm->object()->setActive(true);
    sayi->Animate(*camera);
}

SonsuzHasarYazi::Sayi* SonsuzHasarYazi::BosBul()
{
    if (const auto idle = std::ranges::find(havuz, false, &Sayi::aktif); idle != havuz.end())
        return &*idle;
    if (countOf(havuz) >= TAVAN)
        return nullptr;

    const Ref<WorldText> number = Object::create("HasarYazi", object())->add<WorldText>();
    number->font = ZivoFont::Baslik();
    number->fontSize = 64;
    number->richText = false;
    // Over the fire, smoke and glows of the fight, which would otherwise hide the number of an
    // enemy that stands in them.
    number->sortingOrder = overTheEffects;
    number->outline = rim;
    number->castsShadows = number->receivesShadows = false;
    number->object()->setActive(false);
    return &havuz.emplace_back(Sayi{.tm = number});
}

void SonsuzHasarYazi::onLateUpdate()
{
    const Ref<Camera> camera = Camera::main();
    for (Sayi& sayi : havuz) {
        if (sayi.aktif && camera)
            sayi.Animate(*camera);
    }
}

void SonsuzHasarYazi::Sayi::Add(int amount, bool olumcul)
{
    toplam += std::min(amount, std::numeric_limits<int>::max() - toplam);
    sonEk = clocks::now();
    zipla = 1;

    const Look& look = olumcul ? lethal : isHeavy(hedef, toplam) ? heavy : normal;
    taban = look.scale;
    tm->color = look.color;
    tm->text = Bicim(toplam);
}

/// The top middle of the screen holds the run's clock, its countdown, a boss's bar and the
/// mutation badge under it: a number rising into it, as over a tall boss close by, is held just
/// under them, where both stay readable. The foot leaves room for the tallest number, a heavy hit
/// as it pops, under the badge's lower edge.
void SonsuzHasarYazi::Sayi::KoseyeGirmesin(Object& number, const Camera& camera)
{
    constexpr float bannersFoot = 0.72f;
    constexpr float bannersHalfWidth = 0.3f;
    Vec3 seen = camera.worldToViewport(number.position());
    if (seen.z <= 0 || std::abs(seen.x - 0.5f) >= bannersHalfWidth || seen.y <= bannersFoot)
        return;
    seen.y = bannersFoot;
    number.setPosition(camera.viewportToWorld(seen));
}

void SonsuzHasarYazi::Sayi::Animate(const Camera& camera)
{
    Object& number = *tm->object();
    const float age = clocks::now() - dogum;
    if (age >= OMUR) {
        aktif = false;
        number.setActive(false);
        return;
    }

    number.setPose(number.position() + axis::up * YUKSELME * clocks::delta(), camera.rotation());
    KoseyeGirmesin(number, camera);
    zipla = moveTowards(zipla, 0, 6 * clocks::delta());
    const float nearness =
        clamp(distance(number.position(), camera.position()) / YAKIN_REF, 0.3f, 1);
    number.setLocalScale(nearness * taban * (1 + 0.45f * zipla));
    tm->color.a = 1 - inverseLerp(0.6f * OMUR, OMUR, age);
}
