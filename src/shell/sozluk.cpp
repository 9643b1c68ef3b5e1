/*
 * Fills the table once, in the constructor, and afterwards only looks texts up in it. The lookups
 * share one find that gives null for an unknown key, and an empty cell counts as missing just as
 * an absent row does.
 */
#include "shell/sozluk.h"

#include "platform/core/log.h"
#include "platform/core/text.h"

Sozluk::Sozluk(std::string_view tsv)
{
    for (const std::string& satir : text::split(tsv, '\n', text::EmptyParts::Skip)) {
        if (!satir.starts_with('#'))
            Ekle(satir);
    }
}

std::string_view Sozluk::Ingilizce(std::string_view tr) const
{
    const Karsilik* karsilik = Bul(tr);
    // The view points into the table or is the caller's own `tr`, so it must not outlive either.
    return karsilik && !karsilik->en.empty() ? karsilik->en : tr;
}

std::string_view Sozluk::Ispanyolca(std::string_view tr) const
{
    const Karsilik* karsilik = Bul(tr);
    return karsilik && !karsilik->es.empty() ? karsilik->es : Ingilizce(tr);
}

bool Sozluk::EsVar(std::string_view tr) const
{
    const Karsilik* karsilik = Bul(tr);
    return karsilik && !karsilik->es.empty();
}

void Sozluk::Ekle(std::string_view satir)
{
    // Rows are already split, so a line break made here stays inside its cell.
    const auto hucreler = text::split(text::replace(satir, "\\n", "\n"), '\t');
    if (hucreler.size() != 3)
        logError("A translation needs three cells: {}", satir);
    else if (!satirlar_.emplace(hucreler[0], Karsilik{.en = hucreler[1], .es = hucreler[2]}).second)
        logError("A translation's key is repeated: {}", satir);
}

const Sozluk::Karsilik* Sozluk::Bul(std::string_view tr) const
{
    const auto bulunan = satirlar_.find(tr);
    return bulunan != satirlar_.end() ? &bulunan->second : nullptr;
}
