/*
 * Recycles short-lived pieces through stacks of idle ones, one stack for each pair of material and
 * shape. `Al` takes a piece from its stack or makes one, `Kur` starts it, `onUpdate` moves it
 * until its time is up, and `Birak` puts it back. Only the map holds on to the stacks, so clearing
 * it on a scene load also makes pieces still in flight destroy themselves when they end.
 */
#include "endless/arenas/kisa_omur.h"

#include "endless/arenas/oto_gorsel3.h"
#include "platform/scene/scenes.h"

#include <map>

namespace {

constexpr float shortestLife = 0.05f;
constexpr Vec3 gravity{0, -6, 0};
constexpr float shrinkRate = 2.6f;

using Stack = std::vector<Ref<KisaOmur>>;
using KisaOmurHavuz = std::map<std::pair<Shared<Material>, Shape>, Shared<Stack>>;

void HavuzTemizle(const std::string& /*scene*/)
{
    immortal<KisaOmurHavuz>().clear();
}

}  // namespace

Ref<KisaOmur> KisaOmur::Al(Shape tip, const Shared<Material>& mat)
{
    Shared<Stack>& stack = immortal<KisaOmurHavuz>()[{mat, tip}];
    if (!stack)
        stack = std::make_shared<Stack>();

    // A stacked reference can have become empty, so such entries are dropped until a live piece
    // turns up.
    while (!stack->empty()) {
        const Ref<KisaOmur> idle = stack->back();
        stack->pop_back();
        if (idle) {
            idle->object()->setActive(true);
            return idle;
        }
    }
    const Ref<KisaOmur> piece = OtoGorsel3::Primitif(tip, {}, mat)->add<KisaOmur>();
    piece->havuz = stack;
    return piece;
}

void KisaOmur::Kur(float omur, Vec3 baslangicHizi)
{
    kalan = std::max(omur, shortestLife);
    hiz = baslangicHizi;
}

void KisaOmur::Firlat(Shape tip, const Shared<Material>& mat, Vec3 konum, float boy, float omur,
                      Vec3 hiz, Quat donus)
{
    const Ref<KisaOmur> piece = Al(tip, mat);
    // A reused piece comes back shrunk by its last flight, so its scale must be set again.
    piece->object()->setLocalPose(konum, donus, Vec3(boy));
    piece->Kur(omur, hiz);
}

void KisaOmur::HavuzKur()
{
    scenes::loaded.subscribe(HavuzTemizle);
}

void KisaOmur::onUpdate()
{
    const float dt = clocks::delta();
    kalan -= dt;
    if (kalan <= 0) {
        Birak();
        return;
    }
    hiz += gravity * dt;
    object()->move(hiz * dt);
    object()->setLocalScale(object()->localScale() * (1 - shrinkRate * dt));
}

void KisaOmur::Birak()
{
    const Shared<Stack> stack = havuz.lock();
    if (!stack || countOf(*stack) >= HAVUZ_TAVAN) {
        destroy(object());
        return;
    }
    object()->setActive(false);
    stack->emplace_back(this);
}
