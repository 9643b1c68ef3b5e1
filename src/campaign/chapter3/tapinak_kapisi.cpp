/*
 * Derives both wings' poses from one openness value, `durum`, which Git tweens and Uygula applies
 * as an offset or turn from the shut poses that onCreate must record first.
 */
#include "campaign/chapter3/tapinak_kapisi.h"

void TapinakKapisi::onCreate()
{
    if (solKanat) {
        solKapali = solKanat->localPosition();
        solQ = solKanat->localRotation();
    }
    if (sagKanat) {
        sagKapali = sagKanat->localPosition();
        sagQ = sagKanat->localRotation();
    }
    if (baslangictaAcik) {
        durum = 1;
        Uygula(1);
    }
}

void TapinakKapisi::Uygula(float k)
{
    if (kayarak) {
        if (solKanat)
            solKanat->setLocalPosition(solKapali + solOfset * k);
        if (sagKanat)
            sagKanat->setLocalPosition(sagKapali + sagOfset * k);
        return;
    }
    if (solKanat)
        solKanat->setLocalRotation(solQ * euler(0, solAci * k, 0));
    if (sagKanat)
        sagKanat->setLocalRotation(sagQ * euler(0, sagAci * k, 0));
}

void TapinakKapisi::Hedefle(float hedef)
{
    co.stop();
    co = start(Git(hedef));
}

Sequence TapinakKapisi::Git(float hedef)
{
    // Starting at the current openness avoids a jump on reversal: closing from 0.4 runs 0.4 to 0,
    // still over the whole `sure`.
    const float bas = durum;
    co_await tween(sure, [this, bas, hedef](float t) {
        durum = lerp(bas, hedef, ease::smooth(t));
        Uygula(durum);
    });
    durum = hedef;
    Uygula(hedef);
}

void TapinakKapisi::AcikBasla()
{
    co.stop();
    durum = 1;
    Uygula(1);
}
