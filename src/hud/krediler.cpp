#include "hud/krediler.h"

namespace Krediler {
namespace {

using enum Tur;

constexpr std::string_view project = "ZOOF, MIRVANE";
// Used as the remark of three sections, so a change of wording changes the translation key for all
// three at once.
constexpr std::string_view madeInCode = "Bu proje için kodla üretildi";

// One licence remark can cover several names: "zlib License" stands once, for the three libraries
// above it. A new library must therefore go in above the remark that holds its own licence.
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
    {Ad, "SDL2"},
    {Telif, "© 1997–2023 Sam Lantinga"},
    {Ad, "Bullet Physics"},
    {Telif, "© 2003–2020 Erwin Coumans"},
    {Ad, "Recast & Detour"},
    {Telif, "© 2009–2010 Mikko Mononen"},
    {Not, "zlib License"},
    {Ad, "OpenAL Soft"},
    {Telif, "© 1999–2014 the OpenAL team · © 2009–2015 Chris Robinson"},
    {Not, "GNU LGPL 2 veya sonraki sürümleri"},
    {Ad, "FreeType"},
    // A line too long for the column would run into the next: its rows are one line high.
    {Telif, "Portions of this software are copyright © 2022"},
    {Telif, "The FreeType Project (www.freetype.org). All rights reserved."},
    {Not, "FreeType License"},
    {Ad, "GLM"},
    {Telif, "© 2005–2015 G-Truc Creation"},
    {Ad, "fmt"},
    {Telif, "© 2012–2020 Victor Zverovich"},
    {Ad, "meshoptimizer"},
    {Telif, "© 2016–2022 Arseny Kapoulkine"},
    {Ad, "stb"},
    {Telif, "© 2014–2022 Sean Barrett"},
    {Ad, "JSON for Modern C++"},
    {Telif, "© 2013–2022 Niels Lohmann"},
    {Ad, "cpp-httplib"},
    {Telif, "© 2012 Yuji Hirose"},
    {Ad, "libglvnd"},
    {Telif, "© 2013–2017 NVIDIA Corporation"},
    {Not, "MIT License"},
    {Ad, "utf8proc"},
    {Telif, "© 2014–2018 Steven G. Johnson, Jiahao Chen, Tony Kelman, Jonas Fonseca"},
    {Telif, "© 2009, 2013 Public Software Group e. V."},
    {Not, "MIT License · Unicode License"},
    {Ad, "CLI11"},
    {Telif, "© 2017–2020 University of Cincinnati"},
    {Not, "BSD 3-Clause License"},
    {Ad, "OpenSSL"},
    {Telif, "© 1995–2020 The OpenSSL Project Authors"},
    {Not, "Apache License 2.0"},
    {Ad, "SQLite"},
    {Not, "Kamu malı"},

    {Baslik, "YAZI TİPLERİ"},
    {Ad, "Press Start 2P"},
    {Telif, "© 2012 The Press Start 2P Project Authors"},
    {Not, "SIL Open Font License 1.1"},
    {Ad, "Liberation Sans"},
    {Telif, "© 2007 Red Hat, Inc."},
    {Not, "GNU GPL 2, yazı tipi istisnasıyla"},
    {Ad, "DejaVu Sans"},
    {Telif, "© 2003 Bitstream, Inc. · © 2006 Tavmjong Bah"},
    {Not, "Bitstream Vera License · Arev Fonts License"},
};

}  // namespace

// The span points at static storage, so a caller may keep it for the whole run.
std::span<const Satir> Liste()
{
    return lines;
}

}  // namespace Krediler
