/// Endless atmosphere: every five minutes the fog thickens towards the map's doom colour, and the
/// light dims. The volcano valley switches it off, and has phases of its own.
#pragma once

#include "platform/scene/component.h"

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
    /// Start-up hook: gives every endless scene one.
    static void OtomatikKur();

private:
    static void SahneYuklendi(const std::string& sahne);

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void FazaGec(int faz);

    std::optional<Hava> baslangic;
    bool sisAcikti = false;
    int aktifFaz = -1;
    Hava kaynak;
    Hava hedef;
    float gecis = 1;  ///< From 0 to 1 while one blends into the other.
};
