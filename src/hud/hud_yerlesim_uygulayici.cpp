#include "hud/hud_yerlesim_uygulayici.h"

#include "campaign/story/ac_button_yonetici.h"
#include "hud/hud_stil_uygulayici.h"
#include "hud/hud_yerlesim_editor.h"
#include "hud/kanvas_olcegi.h"
#include "platform/host/screen.h"
#include "platform/scene/beat.h"
#include "platform/scene/persistent.h"
#include "platform/scene/roll.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "player/virtual_joystick.h"

using HudYerlesimi::Oge;
using HudYerlesimi::Tanim;
using HudYerlesimi::Tanimlar;

namespace {

/// Real seconds. Controls are mostly made while a scene is young, so it is scanned more often then.
constexpr float youngSceneAge = 10;
constexpr float youngScanInterval = 1;
constexpr float scanInterval = 5;
constexpr float signatureInterval = 0.25f;

unsigned treeSize(const Object& root)
{
    unsigned size = 1;
    for (const Object* child : root.childrenView())
        size += treeSize(*child);
    return size;
}

/// The row of the control that this rectangle is, or null.
const Tanim* rowOf(Ref<UiRect> rt)
{
    if (VirtualJoystick::Instance && VirtualJoystick::Instance->background == rt)
        return &Tanimlar.front();
    const auto found = std::ranges::find(Tanimlar, rt->object()->name, &Tanim::nesne);
    return found == Tanimlar.end() ? nullptr : &*found;
}

/// The HUD's canvas units in pixels.
float hudScale()
{
    return KanvasOlcegi::Olcek(screen::size(), HudStilUygulayici::kanvas);
}

/// Where the HUD puts a control on this screen, in pixels: a standard button at its offset from a
/// right-hand corner of the safe area, and any other, such as the stick, as far from the nearest
/// corner as its default point lies on the screen that the HUD is drawn for.
Vec2 hudPoint(const Tanim& tanim, std::string_view mod)
{
    const Rect safe = screen::safeArea();
    const float scale = hudScale();
    if (const auto yer = HudStilUygulayici::VarsayilanYer(tanim.nesne, mod)) {
        const Vec2 corner{safe.max().x, yer->ustSag ? safe.max().y : safe.min().y};
        return corner + yer->ofset * scale;
    }
    const Vec2 reference = tanim.konum * HudStilUygulayici::kanvas;
    const Vec2 fromMax = (reference - HudStilUygulayici::kanvas) * scale;
    return glm::mix(safe.min() + reference * scale, safe.max() + fromMax,
                    glm::greaterThanEqual(tanim.konum, Vec2(0.5f)));
}

}  // namespace

void HudYerlesimUygulayici::Baslat()
{
    if (ins)
        return;
    ins = createPersistent<HudYerlesimUygulayici>("HudYerlesimUygulayici");
}

void HudYerlesimUygulayici::Tazele()
{
    if (!ins)
        return;
    ins->profil = HudYerlesimi::Oku(HudYerlesimi::Mod());
    ins->degisti = true;
}

const HudYerlesimUygulayici::Bag* HudYerlesimUygulayici::BagBul(const Tanim& tanim,
                                                                std::string_view mod)
{
    if (!ins || mod != HudYerlesimi::Mod())
        return nullptr;
    const auto found = ins->baglar.find(tanim.id);
    return found != ins->baglar.end() && found->second.rt ? &found->second : nullptr;
}

Oge HudYerlesimUygulayici::Varsayilan(const Tanim& tanim, std::string_view mod)
{
    Oge oge = tanim.Varsayilan();
    // A control that the scene lacks is shown where the HUD would put it, so that the player sees
    // the layout that an untouched control really takes.
    const Bag* bag = BagBul(tanim, mod);
    const Rect safe = screen::safeArea();
    const Vec2 point = bag ? bag->defaultPoint : (hudPoint(tanim, mod) - safe.min()) / safe.size();
    oge.x = point.x;
    oge.y = point.y;
    return oge;
}

Vec2 HudYerlesimUygulayici::Olcu(const Tanim& tanim, std::string_view mod)
{
    if (const Bag* bag = BagBul(tanim, mod))
        return bag->olcu;
    const auto yer = HudStilUygulayici::VarsayilanYer(tanim.nesne, mod);
    return (yer ? yer->boy : tanim.boyut) * hudScale();
}

Vec2 HudYerlesimUygulayici::Sinirla(Rect alan, Vec2 nokta, Vec2 yarim)
{
    const Vec2 margin = glm::min(yarim, alan.size() / 2.0f);
    return glm::clamp(nokta, alan.min() + margin, alan.max() - margin);
}

void HudYerlesimUygulayici::onCreate()
{
    scenes::loaded.subscribe(this, &HudYerlesimUygulayici::Sahne);
    profil = HudYerlesimi::Oku(HudYerlesimi::Mod());
}

void HudYerlesimUygulayici::Sahne(const std::string& /*ad*/)
{
    baglar.clear();
    uiKokleri.clear();
    kokImza.reset();
    sonrakiTarama = 0;
    sahneBas = clocks::sinceLaunch();
    Tazele();
}

void HudYerlesimUygulayici::onLateUpdate()
{
    if (TaramaZamani())
        Tara();
    if (!degisti && alan == screen::safeArea() && ekran == screen::size())
        return;
    degisti = false;
    alan = screen::safeArea();
    ekran = screen::size();
    for (auto& [id, bag] : baglar) {
        if (bag.rt)
            Uygula(id, bag);
    }
}

bool HudYerlesimUygulayici::TaramaZamani()
{
    const float now = clocks::sinceLaunch();
    // The scan that comes round may wait a frame or two for one that no other such work bears;
    // a young scene's, which finds its controls as they come, does not.
    if (now >= sonrakiTarama && (now - sahneBas < youngSceneAge || beat::take()))
        return true;
    if (now < sonrakiImzaKontrol)
        return false;
    sonrakiImzaKontrol = now + signatureInterval;
    return KokImza() != kokImza;
}

void HudYerlesimUygulayici::Tara()
{
    const float now = clocks::sinceLaunch();
    sonrakiImzaKontrol = now + signatureInterval;
    sonrakiTarama = now + (now - sahneBas < youngSceneAge ? youngScanInterval : scanInterval);

    // From the rectangles' roll, in the order of a walk of the scene, without reading a horde's
    // every object and part.
    for (const Ref<UiRect>& rt : findAllRolled<UiRect>()) {
        const Ref<Object> root = rt->object()->root();
        if (std::ranges::find(uiKokleri, root) == uiKokleri.end())
            uiKokleri.push_back(root);
        const Tanim* tanim = rowOf(rt);
        if (tanim && rt->getInParents<Canvas>() && !rt->getInParents<HudYerlesimEditor>())
            Bagla(*tanim, rt);
    }
    kokImza = KokImza();
}

void HudYerlesimUygulayici::Bagla(const Tanim& tanim, Ref<UiRect> rt)
{
    Bag& bag = baglar[tanim.id];
    if (bag.rt == rt)
        return;
    const Rect safe = screen::safeArea();
    const Ref<UiGroup> group = rt->get<UiGroup>();
    bag = {.rt = rt,
           .scale = rt->object()->localScale(),
           .anchoredPos = rt->anchoredPosition,
           .anchorMin = rt->anchorMin,
           .anchorMax = rt->anchorMax,
           .pivot = rt->pivot,
           .defaultPoint = (rt->screenPosition() - safe.min()) / safe.size(),
           .olcu = rt->screenBounds().size(),
           .grup = group,
           .alpha = group ? group->alpha : 1};
    degisti = true;
}

unsigned HudYerlesimUygulayici::KokImza()
{
    unsigned hash = 0;
    for (auto root = uiKokleri.rbegin(); root != uiKokleri.rend(); ++root)
        hash = *root ? hash * 31 + treeSize(**root) : hash + 7919;
    std::erase_if(uiKokleri, [](const Ref<Object>& root) { return !root; });
    return hash + static_cast<unsigned>(uiKokleri.size());
}

void HudYerlesimUygulayici::Uygula(std::string_view id, Bag& bag)
{
    const Oge* oge = profil.Bul(id);
    const Ref<VirtualJoystick> stick = VirtualJoystick::Instance;
    if (stick && id == Tanimlar.front().id) {
        stick->YerlesimUygula(oge != nullptr, oge ? oge->saydamlik : bag.alpha);
        Yerlestir(bag, oge);
        stick->YerlesimMerkeziKaydet();
    } else {
        Yerlestir(bag, oge);
        Soldur(bag, oge);
    }
}

void HudYerlesimUygulayici::Yerlestir(const Bag& bag, const Oge* oge) const
{
    UiRect& rt = *bag.rt;
    rt.object()->setLocalScale(bag.scale * (oge ? oge->boyut : 1));
    if (!oge) {
        rt.anchorMin = bag.anchorMin;
        rt.anchorMax = bag.anchorMax;
        rt.pivot = bag.pivot;
        rt.anchoredPosition = bag.anchoredPos;
        return;
    }
    rt.anchorMin = rt.anchorMax = rt.pivot = ui::center;
    const Vec2 wanted = alan.min() + alan.size() * Vec2(oge->x, oge->y);
    rt.setScreenPosition(Sinirla(alan, wanted, rt.screenBounds().size() / 2.0f));
}

void HudYerlesimUygulayici::Soldur(Bag& bag, const Oge* oge)
{
    // The interact button shows and hides itself through its group, so that is not ours to write.
    if (const Ref<AcButtonYonetici> interact = bag.rt->get<AcButtonYonetici>()) {
        interact->SetSaydamlik(oge ? oge->saydamlik : 1);
        return;
    }
    if (oge && !bag.grup)
        bag.grup = bag.rt->object()->getOrAdd<UiGroup>();
    if (bag.grup)
        bag.grup->alpha = oge ? oge->saydamlik : bag.alpha;
}
