#include "shell/cihaz_profili.h"

#include "platform/core/text.h"
#include "platform/host/device.h"

#include <algorithm>

namespace {

using CihazProfili::Bilinmiyor;

constexpr int AzBellekMb = 3300;
constexpr int OrtaBellekMb = 4600;
constexpr int AzCekirdek = 4;

/// The models from this number up to the next step's.
struct Basamak {
    int ilkModel;
    int sinif;
};

constexpr Basamak Adreno[] = {{0, Bilinmiyor}, {1, 0},   {540, 1}, {600, 0},
                              {618, 1},        {650, 2}, {700, 1}, {725, 2}};
constexpr Basamak Xclipse[] = {{0, 1}, {900, 2}};
constexpr Basamak MaliG[] = {{0, 0},  {68, 1}, {69, 0},  {76, 1},
                             {78, 2}, {79, 0}, {610, 1}, {710, 2}};

struct Aile {
    std::string_view ad;
    std::span<const Basamak> modeller{};
    int sinif = 0;  ///< Of a family whose model numbers do not matter.
};

/// The first family that the name mentions decides.
constexpr Aile Aileler[] = {
    {.ad = "adreno", .modeller = Adreno},   {.ad = "immortalis", .sinif = 2},
    {.ad = "xclipse", .modeller = Xclipse}, {.ad = "mali-g", .modeller = MaliG},
    {.ad = "mali g", .modeller = MaliG},    {.ad = "mali", .sinif = 0},
};

/// The first number from `bas` on, of at most four digits; 0 when there is none.
int Sayi(std::string_view s, std::size_t bas)
{
    constexpr std::string_view rakamlar = "0123456789";
    const std::string_view sayi = s.substr(std::min(s.find_first_of(rakamlar, bas), s.size()), 4);
    return text::parseInt(sayi.substr(0, sayi.find_first_not_of(rakamlar))).value_or(0);
}

int AileSinifi(const Aile& aile, int model)
{
    int sinif = aile.sinif;
    for (const Basamak& basamak : aile.modeller) {
        if (model >= basamak.ilkModel)
            sinif = basamak.sinif;
    }
    return sinif;
}

/// A count of 0 or less is unknown, and is not held against the device.
int BellekSinifi(int bellekMb, int cekirdek)
{
    const auto enCok = [](int deger, int sinir) { return deger >= 1 && deger <= sinir; };
    if (enCok(bellekMb, AzBellekMb) || enCok(cekirdek, AzCekirdek))
        return 0;
    return enCok(bellekMb, OrtaBellekMb) ? 1 : 2;
}

}  // namespace

int CihazProfili::GpuSinifi(std::string_view ad)
{
    const std::string kucuk = text::toLower(ad);
    for (const Aile& aile : Aileler) {
        if (const std::size_t yer = kucuk.find(aile.ad); yer != std::string::npos)
            return AileSinifi(aile, Sayi(kucuk, yer));
    }
    if (text::contains(kucuk, "powervr"))
        return text::containsAny(kucuk, {"dxt", "cxt", "d-series"}) ? 1 : 0;
    return text::containsAny(kucuk, {"nvidia", "tegra", "radeon"}) ? 1 : Bilinmiyor;
}

int CihazProfili::Kalite(const DeviceFacts& cihaz)
{
    int gpu = GpuSinifi(cihaz.gpuName);
    if (gpu == Bilinmiyor)
        gpu = cihaz.memoryMb == 0 || cihaz.memoryMb > AzBellekMb ? 1 : 0;
    return std::min(BellekSinifi(cihaz.memoryMb, cihaz.cores), gpu);
}
