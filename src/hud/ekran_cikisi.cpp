/*
 * Keeps the state of a screen's exit in the `interactable` flag of the UiGroup on its root, so
 * that the three functions need no storage of their own.
 */
#include "hud/ekran_cikisi.h"

#include "platform/ui/canvas.h"

bool EkranCikisi::Sec(Ref<Object> ekran)
{
    if (!ekran || SecildiMi(ekran))
        return false;
    ekran->getOrAdd<UiGroup>()->interactable = false;
    return true;
}

bool EkranCikisi::SecildiMi(Ref<Object> ekran)
{
    // A screen without a group counts as not left, since Sec adds the group at the first exit.
    const Ref<UiGroup> grup = ekran ? ekran->get<UiGroup>() : nullptr;
    return grup && !grup->interactable;
}

void EkranCikisi::Ac(Ref<Object> ekran)
{
    if (const Ref<UiGroup> grup = ekran ? ekran->get<UiGroup>() : nullptr)
        grup->interactable = true;
}
