/*
 * Plays a flash and a caption on one overlay, each with a timer that counts up from 0 and returns
 * to -1 at its end. Savusturma rewinds both timers and enables the canvas; onUpdate advances those
 * that run and disables the canvas when both have ended.
 */
#include "hud/ekran_geri_bildirim.h"

#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr float FLAS_SURE = 0.16f;
constexpr float YAZI_SURE = 0.55f;
constexpr Color YAZI_RENK{1, 0.84f, 0.4f};

}  // namespace

Ref<EkranGeriBildirim> EkranGeriBildirim::I()
{
    if (!ins) {
        ins = ui::overlay("EkranGeriBildirim", 42, {1920, 1080}, 1).with<EkranGeriBildirim>();
        ins->Kur();
    }
    return ins;
}

void EkranGeriBildirim::Kur()
{
    cv = get<Canvas>();
    flas = ui::image(this, "Flas").stretch().untouchable();
    yazi = ui::label(this, "Yazi")
               .font(ZivoFont::Baslik(), 54)
               .color(YAZI_RENK)
               .noWrap()
               .outline({4, -4}, {0.08f, 0.02f, 0.02f, 0.95f})
               .at(0, -150)
               .size(900, 90);
    flas->setEnabled(false);
    yazi->setEnabled(false);
    cv->setEnabled(false);
}

void EkranGeriBildirim::Savusturma()
{
    const Ref<EkranGeriBildirim> self = I();
    self->flasRenk = {1, 0.93f, 0.76f, 0.3f};
    self->yazi->text = Dil::M("SAVUŞTURMA!", "PARRY!", "¡PARADA!");
    self->flasT = self->yaziT = 0;
    self->cv->setEnabled(true);
}

void EkranGeriBildirim::onUpdate()
{
    if (flasT >= 0)
        FlasiIlerlet();
    if (yaziT >= 0)
        YaziyiIlerlet();
    // Only the canvas is disabled, not the object, so this update goes on and can serve the next
    // call.
    cv->setEnabled(flasT >= 0 || yaziT >= 0);
}

void EkranGeriBildirim::FlasiIlerlet()
{
    flasT += clocks::realDelta();
    const float left = 1 - flasT / FLAS_SURE;
    // Fades with the square of the time left: at 0.08 s `left` is 0.5, and an alpha of 0.3 has
    // dropped to 0.075. Past the end the square would grow again, but the image is disabled below.
    flas->color = flasRenk.withAlpha(square(left) * flasRenk.a);
    flas->setEnabled(left > 0);
    if (left <= 0)
        flasT = -1;
}

void EkranGeriBildirim::YaziyiIlerlet()
{
    yaziT += clocks::realDelta();
    const float t = yaziT / YAZI_SURE;
    yazi->rect()->setScale(lerp(1.6f, 1, t / 0.12f));
    // Opaque for the first 70% of the caption's life, about 0.39 s, then fades out.
    yazi->color.a = 1 - inverseLerp(0.7f, 1, t);
    yazi->setEnabled(t < 1);
    if (t >= 1)
        yaziT = -1;
}
