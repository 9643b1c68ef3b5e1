/*
 * Turns a shot's ray into text: what it hit, and which living enemy lay closest to its direction.
 * `AtisRaporu` joins the two parts, and `TeshisYaz` logs them and shows them on a label that it
 * creates when first needed.
 */
#include "player/atis_teshisi.h"

#include "platform/core/number_format.h"
#include "platform/ui/builder.h"
#include "player/silah_hasari.h"
#include "shell/zivo_font.h"

namespace {

constexpr float aramaMenzili = 40;

std::string IsabetMetni(const std::optional<RayHit>& isabet)
{
    if (!isabet || !isabet->collider)
        return "HICBIR SEY (-)";
    // Stays so when neither the collider nor its parents have a `HealthSystem`.
    std::string durum = "cansiz";
    if (const Ref<HealthSystem> can = isabet->collider->getInParents<HealthSystem>())
        durum = can->isPlayer ? "OYUNCU!" : text::format("dusman {0}", can->currentHealth);
    return text::format("{0} @{1:F1}m ({2})", isabet->object()->name, isabet->distance, durum);
}

// Nearest means the smallest angle off the ray, not the shortest distance: an enemy 30 m away and
// 2 degrees off beats one 5 m away and 20 degrees off. Walls are not considered.
std::string EnYakinMetni(Vec3 goz, Vec3 yon)
{
    std::vector<Ref<Collider>> adaylar;
    physics::overlapSphereAll(goz, aramaMenzili, adaylar, layers::only(layers::enemy),
                              Triggers::Ignore);
    std::erase_if(adaylar, [](const Ref<Collider>& aday) {
        return !SilahHasari::CanliDusman(aday->getInParents<HealthSystem>());
    });
    // `min_element` below needs at least one candidate. The empty text simply leaves this part out
    // of the report.
    if (adaylar.empty())
        return {};

    const auto sapma = [&](const Ref<Collider>& aday) {
        return angleBetween(yon, aday->bounds().center - goz);
    };
    const Ref<Collider> enYakin = *std::ranges::min_element(adaylar, {}, sapma);
    return text::format("\nEN YAKIN: {0}  sapma {1:F1} derece  {2:F1}m", enYakin->object()->name,
                        sapma(enYakin), distance(goz, enYakin->bounds().center));
}

Ref<Label> EtiketYap()
{
    const Ref<Object> silahAdi = findObject("WeaponName");
    // Borrows the font of the weapon's name label where there is one.
    const Ref<Label> ornek = silahAdi ? silahAdi->get<Label>() : nullptr;
    return ui::label(ui::overlay("TeshisCanvas", 900, {1280, 720}, 0), "TeshisMetin")
        .box(24, 150, 1000, 200)
        .font(ornek ? ornek->font : ZivoFont::Baslik(), 28)
        .bold()
        .color({0.35f, 1, 0.35f})
        .align(ui::topLeft)
        .noWrap();
}

}  // namespace

void AtisTeshisi::AtisRaporu(Vec3 goz, Vec3 yon, const std::optional<RayHit>& isabet)
{
    TeshisYaz("CARPTI: " + IsabetMetni(isabet) + EnYakinMetni(goz, yon));
}

void AtisTeshisi::TeshisYaz(std::string_view metin)
{
    static Ref<Label> teshisEtiket;
    // Line breaks become bars, so that a report stays one log entry.
    logInfo("[ATIS] {}", text::replace(metin, "\n", "  |  "));
    if (!teshisEtiket)
        teshisEtiket = EtiketYap();
    teshisEtiket->text = metin;
}
