/*
 * Polls the post until it is broken, then switches itself off and narrows the column across x and
 * z at full height, or hides it at once if the post was already broken at the start.
 */
#include "content/props/direk_isareti.h"

#include "campaign/story/zincir_diregi.h"

void DirekIsareti::onStart()
{
    if (!direk || !direk->Kirildi())
        return;
    setEnabled(false);
    if (isin)
        isin->setActive(false);
}

void DirekIsareti::onUpdate()
{
    if (!direk || !direk->Kirildi())
        return;
    // Off before the fade starts, so the next frame cannot start a second one.
    setEnabled(false);
    if (isin)
        start(Son());
}

Sequence DirekIsareti::Son()
{
    const Vec3 olcek = isin->localScale();
    co_await tween(sonmeSuresi, [&](float t) {
        const float kalan = 1 - ease::in(t);
        isin->setLocalScale({olcek.x * kalan, olcek.y, olcek.z * kalan});
    });
    isin->setActive(false);
}
