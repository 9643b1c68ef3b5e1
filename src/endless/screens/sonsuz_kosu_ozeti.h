/// End-of-run summary: damage by source, the run's figures and next goal, and kills by enemy. It
/// holds the game until the player plays again or leaves.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class Label;
struct Sprite;

class SonsuzKosuOzeti : public Component {
public:
    /// What it holds the game's clock for while it is open.
    static constexpr std::string_view DurdurmaSebebi = "kosuOzeti";

    /// Opens it, unless it is open.
    static void Goster();
    static bool AcikMi() { return ornek && !ornek->leaving; }
    /// An enemy template's name for the player: "Z_HizliZombi" becomes "HIZLI ZOMBI".
    static std::string Guzellestir(std::string_view key);
    /// A hand weapon's icon: "Rust Pistol" is looked for as "SilahIkon/Rust_Pistol", then as
    /// "SilahIkon/RustPistol". None for an empty name.
    static Shared<Sprite> SilahIkonu(std::string_view ad);

    /// How the damage and the hunted lists stand on a window taller than wide.
    struct ListeDuzeni {
        bool ustUste;  ///< One above the other across the width, rather than side by side.
        float olcek;   ///< How much larger than as built their rows are drawn.
    };
    /// For the room below the summary (`alan`, in canvas units, with `ara` between two panels)
    /// and the heights that the lists' rows take as built: one above the other where that draws
    /// them larger than side by side, each in half the width, would.
    static ListeDuzeni ListeDuzeniSec(Vec2 alan, float ara, float hasarBoyu, float avBoyu);

    void YenidenOyna() { Leave("SonsuzMod"); }
    void AnaMenuyeDon() { Leave("MainMenu"); }

private:
    void onUpdate() override { Yerlestir(); }
    void Kur();
    /// Lays the panels out for the window's shape, when it has changed.
    void Yerlestir();
    /// On a window taller than wide, sizes the summary's column to its panel.
    void BuyutSutun();
    /// On a window taller than wide, stands the lists below the summary.
    void DikListeler();
    void OzetPaneli(Ref<Object> panel);
    /// Returns the distance from the panel's top at which the next element goes.
    float AddGold(Ref<Object> panel, float y);
    void AddButtons(Ref<Object> panel, int kills, int level);
    void DoubleGold(Ref<Object> button, int gold);
    /// Tells the player for a moment that the run was handed on.
    void ShowShared(Ref<Label> caption);
    Sequence ShareNotice(Ref<Label> caption);
    void Leave(std::string scene);

    static inline Ref<SonsuzKosuOzeti> ornek;

    Ref<Object> ekran;
    Ref<Object> hasarPaneli;
    Ref<Object> ozetPaneli;
    /// What the summary panel holds below its title: as wide as the panel, or on a window taller
    /// than wide, which gives the panel the whole width, as wide as it stands in a landscape.
    Ref<Object> ozetSutunu;
    Ref<Object> avPaneli;
    /// The least height, in the column's units, that its content takes: from its top to the
    /// bottom of the icon strip, and from there past a gap to its foot.
    float ozetYuksekligi = 0;
    /// The heights that the damage and the hunted lists' rows take, in their own units.
    float hasarYuksekligi = 0;
    float avYuksekligi = 0;
    Ref<Object> butonlar;
    std::optional<bool> dikYerlesim;  ///< The panels stand one above the other.
    Ref<Label> altinYazi;
    SequenceHandle shareNotice;
    bool altinKatlandi = false;
    bool leaving = false;
};
