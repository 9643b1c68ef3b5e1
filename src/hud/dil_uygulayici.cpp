/*
 * Passes the texts of labels and world signs through Dil::T, once when installed and again after
 * each scene load. Kur keeps one persistent instance, and Basla runs its sequence of two passes a
 * frame apart, first stopping one that still waits from an earlier load.
 */
#include "hud/dil_uygulayici.h"

#include "platform/core/text.h"
#include "platform/scene/persistent.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "platform/ui/world_text.h"
#include "shell/dil.h"

void DilUygulayici::Kur()
{
    if (ins)
        return;
    ins = createPersistent<DilUygulayici>("DilUygulayici");
    scenes::loaded.subscribe(ins, [](const std::string&) { ins->Basla(); });
    ins->Basla();
}

void DilUygulayici::Gez()
{
    for (const Ref<Label> label : findAll<Label>(Search::IncludeInactive)) {
        if (!SadeceSayi(label->text))
            label->text = Dil::T(label->text);
    }
    for (const Ref<WorldText> sign : findAll<WorldText>(Search::IncludeInactive)) {
        if (SadeceSayi(sign->text))
            continue;
        const std::string_view trimmed = text::trim(sign->text);
        std::string translated = Dil::T(sign->text);
        // The padded text found no translation, so the trimmed one is tried. A sign is written
        // only if the result differs from its trimmed text, which leaves an untranslated sign its
        // padding.
        if (translated == sign->text)
            translated = Dil::T(trimmed);
        if (translated != trimmed)
            sign->text = std::move(translated);
    }
}

bool DilUygulayici::SadeceSayi(std::string_view s)
{
    // "12/30" and an empty text both pass; "x3" does not.
    return std::ranges::none_of(text::decode(s), text::isLetter);
}

void DilUygulayici::Basla()
{
    if (!Dil::Ceviri())
        return;
    stopAllSequences();
    start(Uygula());
}

/// The second pass catches the texts that components write when they start.
Sequence DilUygulayici::Uygula()
{
    Gez();
    co_await nextFrame();
    Gez();
}
