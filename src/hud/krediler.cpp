#include "hud/krediler.h"

namespace Krediler {
namespace {

using enum Tur;

constexpr std::string_view project = "ZOOF, MIRVANE";
constexpr std::string_view madeInCode = "Bu proje için kodla üretildi";

constexpr Satir lines[] = {
    {Baslik, "GELİŞTİRME"},
    {Ad, project},
    {Not, "Tasarım, kod, seviye tasarımı"},
    {Baslik, "MÜZİK"},
    {Not, madeInCode},
    {Baslik, "3B MODELLER"},
    {Not, madeInCode},
    {Baslik, "SES EFEKTLERİ"},
    {Not, madeInCode},
    {Baslik, "MOTOR"},
    {Not, "Projenin kendi platform katmanı"},
    {Baslik, "KÜTÜPHANELER"},
    {Ad, "SDL2 · Bullet · Recast & Detour"},
    {Not, "zlib License"},
    {Ad, "OpenAL Soft"},
    {Not, "GNU LGPL"},
    {Ad, "FreeType"},
    {Not, "Portions of this software are copyright © The FreeType Project. All rights reserved."},
    {Ad, "GLM · fmt · utf8proc · meshoptimizer · stb · nlohmann-json · cpp-httplib"},
    {Not, "MIT License"},
    {Ad, "SQLite · OpenSSL · CLI11"},
    {Not, "Public domain · Apache License 2.0 · BSD 3-Clause License"},
    {Baslik, "YAZI TİPLERİ"},
    {Ad, "Press Start 2P · Liberation Sans"},
    {Not, "SIL Open Font License 1.1"},
    {Ad, "DejaVu Sans"},
    {Not, "Bitstream Vera License"},
};

}  // namespace

std::span<const Satir> Liste()
{
    return lines;
}

}  // namespace Krediler
