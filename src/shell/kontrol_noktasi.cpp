#include "shell/kontrol_noktasi.h"

#include "platform/scene/scenes.h"

namespace {

struct Nokta {
    std::string sahne;
    Vec3 konum;
};

std::optional<Nokta> nokta;

void SahneYuklendi(const std::string& sahne)
{
    if (!KontrolNoktasi::Al(sahne))
        KontrolNoktasi::Temizle();
}

}  // namespace

void KontrolNoktasi::Kaydet(std::string_view sahne, Vec3 konum)
{
    nokta = Nokta{std::string(sahne), konum};
    // Forgotten with the next scene however the game was started, even with no start-up hooks.
    scenes::loaded.subscribe(SahneYuklendi);
    kaydedildi.raise();
}

std::optional<Vec3> KontrolNoktasi::Al(std::string_view sahne)
{
    if (nokta && nokta->sahne == sahne)
        return nokta->konum;
    return std::nullopt;
}

void KontrolNoktasi::Temizle()
{
    nokta.reset();
}

void KontrolNoktasi::Baglan()
{
    scenes::loaded.subscribe(SahneYuklendi);
}
