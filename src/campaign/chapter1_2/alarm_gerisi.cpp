/*
 * Puts the alarm, wards, lift and slots straight into their finished state when the scene starts
 * again beyond a checkpoint.
 */
#include "campaign/chapter1_2/alarm_gerisi.h"

#include "campaign/chapter1_2/alarm_olayi.h"
#include "campaign/chapter1_2/asansor_anahtari.h"
#include "campaign/chapter1_2/elevator.h"
#include "campaign/chapter1_2/kilitli_oda.h"
#include "campaign/chapter1_2/parca_yuvasi.h"
#include "campaign/story/kontrol_noktasi_gerisi.h"

void AlarmGerisi::onStart()
{
    // It belongs to a checkpoint's zone, and says only what else lies behind that checkpoint.
    const Ref<KontrolNoktasiGerisi> gerisi = get<KontrolNoktasiGerisi>();
    // Without the checkpoint's component, or before it is passed, the building keeps its ordinary
    // start.
    if (!gerisi || !gerisi->Gecildi())
        return;
    for (const Ref<KilitliOda>& oda : odalar) {
        if (oda)
            oda->AcikBasla();
    }
    if (alarm)
        alarm->CalmisBasla();
    for (const Ref<ParcaYuvasi>& yuva : yuvalar) {
        if (yuva)
            yuva->TakiliBasla();
    }
    // The slots above already show their parts fitted, so the loose ones must go.
    for (const Ref<AsansorAnahtari>& parca : parcalar) {
        if (parca)
            destroy(parca->object());
    }
    if (asansor)
        asansor->UstteBasla();
}
