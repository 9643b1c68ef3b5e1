/// Endless atmosphere: every five minutes the fog thickens towards the map's doom colour, and the
/// light dims. The volcano valley switches it off, and has phases of its own.
#pragma once

#include "platform/scene/component.h"

#include <array>
#include <span>
#include <string>

/// Air: the fog and the light from the sky, as far as phases change them.
struct Hava {
    Color sis;
    float yogunluk = 0;
    Color ambient;

    /// The scene's, as it is now.
    static Hava Oku();
    static Hava Karistir(const Hava& kaynak, const Hava& hedef, float t);
    void Uygula() const;
};

class SonsuzAtmosfer : public Component {
public:
    /// The air of the run from its minute `dakika` on.
    struct Faz {
        float dakika = 0;
        Hava hava;
    };

    static constexpr float GECIS_SURE = 20;  ///< Seconds that each phase takes to blend in.

    /// Start-up hook: gives every endless scene one.
    static void OtomatikKur();
    /// The phases of a run that began in `ilk`, its fog turning towards `kiyamet`.
    static std::array<Faz, 4> FazTablosu(const Hava& ilk, Color kiyamet);
    /// The phase that holds at run minute `dakika`: a boundary minute belongs to the later one.
    static int FazBul(std::span<const Faz> fazlar, float dakika);

private:
    static void SahneYuklendi(const std::string& sahne);

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    /// Builds the table for the map palette that is shown now, whose doom colour it turns to.
    void FazlariKur();
    void FazaGec(int faz);

    std::vector<Faz> fazlar;  ///< Empty until it starts.
    int aktifFaz = -1;
    Hava ilk;  ///< The scene's air when it started.
    bool sisAcikti = false;
    Hava kaynak;
    Hava hedef;
    float gecis = 1;         ///< From 0 to 1 while one blends into the other.
    std::string fazAnahtar;  ///< The palette key that the table was built for.
};
