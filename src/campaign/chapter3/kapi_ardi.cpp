/*
 * Polls the gate; once its state rises above zero, wakes the waiting objects and disables itself.
 */
#include "campaign/chapter3/kapi_ardi.h"

#include "campaign/chapter3/tapinak_kapisi.h"

void KapiArdi::onUpdate()
{
    if (!kapi || kapi->Durum() <= 0)
        return;
    for (const Ref<Object>& bekleyen : bekleyenler) {
        if (bekleyen)
            bekleyen->setActive(true);
    }
    setEnabled(false);
}
