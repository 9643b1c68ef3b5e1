/*
 * Passes a press on as a jump, provided both components are running, the game is not paused and
 * the neighbouring button is interactable.
 */
#include "player/kampanya_zipla_butonu.h"

#include "platform/ui/button.h"
#include "player/player_controller.h"
#include "player/player_rules.h"

void KampanyaZiplaButonu::onPress(const PointerEvent& /*event*/)
{
    ZiplaIstegi();
}

void KampanyaZiplaButonu::ZiplaIstegi()
{
    if (!isRunning() || !oyuncu || !oyuncu->isRunning() || player_rules::isPaused())
        return;
    if (const Ref<Button> buton = get<Button>(); buton && buton->isInteractable())
        oyuncu->Zipla();
}
