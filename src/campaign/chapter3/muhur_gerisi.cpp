/*
 * Removes the seal and opens its gate when the level starts past the checkpoint; otherwise changes
 * nothing.
 */
#include "campaign/chapter3/muhur_gerisi.h"

#include "campaign/chapter3/lanet_muhru.h"
#include "campaign/chapter3/tapinak_kapisi.h"
#include "campaign/story/kontrol_noktasi_gerisi.h"

void MuhurGerisi::onStart()
{
    if (!gerisi || !gerisi->Gecildi())
        return;
    if (muhur)
        destroy(muhur->object());
    if (kapi)
        kapi->AcikBasla();
}
