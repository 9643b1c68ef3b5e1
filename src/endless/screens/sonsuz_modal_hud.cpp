#include "endless/screens/sonsuz_modal_hud.h"

#include "endless/screens/run_screen_kit.h"
#include "endless/screens/sonsuz_kosu_ozeti.h"
#include "shell/game_manager.h"
#include "shell/pause_menu.h"
#include "shell/zaman_yonetici.h"

namespace {

constexpr std::string_view MODALLAR[] = {"kart",
                                         "sunak",
                                         "sandik",
                                         "kasa_rulet",
                                         SonsuzKosuOzeti::DurdurmaSebebi,
                                         GameManager::OlumSebebi};
constexpr float HIZ = 9;  ///< Alpha a second.
constexpr float searchInterval = 0.5f;

void install()
{
    if (!findFirst<SonsuzModalHud>())
        Object::create("SonsuzModalHud")->add<SonsuzModalHud>();
}

Ref<UiGroup> GrupAl(std::string_view ad)
{
    const Ref<Object> object = findObject(ad);
    return object ? object->getOrAdd<UiGroup>() : nullptr;
}

}  // namespace

void SonsuzModalHud::Kur()
{
    run_screen::whenLoaded<install>();
}

bool SonsuzModalHud::ModalAcik()
{
    return ZamanYonetici::Durgun() && !PauseMenu::Acik() &&
           std::ranges::any_of(MODALLAR, ZamanYonetici::Kilitli);
}

void SonsuzModalHud::onUpdate()
{
    FindMissingGroups();
    const float target = ModalAcik() ? 0 : 1;
    if (alfa != target) {
        alfa = moveTowards(alfa, target, HIZ * clocks::realDelta());
        for (const Ref<UiGroup>& group : {anaGrup, xpGrup}) {
            if (group) {
                group->alpha = alfa;
                group->blocksTouches = alfa > 0.5f;
            }
        }
    }

    // The death screen and the summary only dim the game: the run's clock, counters and build
    // would show through them and cross their titles, so once the run is over they go at once.
    // Fading with the rest, they would still cross the title for the first frames of its own fade.
    const bool runOver = ZamanYonetici::Kilitli(GameManager::OlumSebebi) ||
                         ZamanYonetici::Kilitli(SonsuzKosuOzeti::DurdurmaSebebi);
    if (hudGrup)
        hudGrup->alpha = PauseMenu::Acik() || runOver ? 0 : 1;
    if (seritGrup)
        seritGrup->alpha = runOver ? 0 : 1;
}

void SonsuzModalHud::FindMissingGroups()
{
    if (anaGrup && xpGrup && hudGrup && seritGrup)
        return;
    arama -= clocks::realDelta();
    if (arama > 0)
        return;
    arama = searchInterval;
    anaGrup = anaGrup ? anaGrup : GrupAl("Canvas");
    xpGrup = xpGrup ? xpGrup : GrupAl("XPKutu");
    hudGrup = hudGrup ? hudGrup : GrupAl("SonsuzHUD_Canvas");
    seritGrup = seritGrup ? seritGrup : GrupAl("SonsuzBuildSeridi_Canvas");
}
